#include "FloatFromChars.h"

#include <charconv>
#include <system_error>

bool floatFromChars(std::string_view text, double &value)
{
    const char *const end = text.data() + text.size();
    double read = 0.0;
    const auto [ptr, ec] = std::from_chars(text.data(), end, read, std::chars_format::general);
    if (ec != std::errc() || ptr != end)
        return false;
    value = read;
    return true;
}
