#pragma once

#include <charconv>
#include <fstream>
#include <string>

// What the benchmarks read of their own process's memory, from Linux's /proc/self/status: a
// field in kB, such as "VmRSS" (the resident set now) or "VmHWM" (its peak); -1 where the field
// is missing. And a count as its decimal digits, as they print them.
namespace processmemory {

inline long statusKb(const char *field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string name = std::string(field) + ":";
    while (std::getline(status, line)) {
        if (line.rfind(name, 0) == 0)
            return std::stol(line.substr(name.size()));
    }
    return -1;
}

inline long residentKb()
{
    return statusKb("VmRSS");
}

inline std::string decimal(long value)
{
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    return std::string(digits, end);
}

} // namespace processmemory
