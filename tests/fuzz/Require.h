#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

// Stops a fuzz run when a property does not hold, naming the property and the text it failed on.
// libFuzzer then saves the input that got there, so it can be replayed.
namespace fuzz {

inline void require(bool holds, const char *property, const std::u16string &text = {})
{
    if (holds)
        return;
    std::fprintf(stderr, "property broken: %s\ntext (UTF-16 code units):", property);
    for (const char16_t c : text)
        std::fprintf(stderr, " %04x", unsigned(c));
    std::fputc('\n', stderr);
    std::abort();
}

} // namespace fuzz
