#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

// Stops a fuzz run when a property does not hold, naming the property and the text it failed on
// (printable ASCII as it is, any other code unit as \uXXXX). libFuzzer then saves the input that
// got there, so that it can be replayed.
namespace fuzz {

inline void require(bool holds, const char *property, const std::u16string &text = {})
{
    if (holds)
        return;
    std::fprintf(stderr, "property broken: %s\ntext: \"", property);
    for (const char16_t c : text) {
        if (c >= 0x20 && c < 0x7f)
            std::fputc(int(c), stderr);
        else
            std::fprintf(stderr, "\\u%04x", unsigned(c));
    }
    std::fputs("\"\n", stderr);
    std::abort();
}

} // namespace fuzz
