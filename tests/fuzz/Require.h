#pragma once

#include "Escaped.h"

#include <cstdio>
#include <cstdlib>
#include <string>

// Stops a fuzz run when a property does not hold, naming the property and the text it failed on.
// libFuzzer then saves the input that got there, so that it can be replayed.
namespace fuzz {

inline void require(bool holds, const char *property, const std::u16string &text = {})
{
    if (holds)
        return;
    std::fprintf(stderr, "property broken: %s\ntext: \"%s\"\n", property, escaped(text).c_str());
    std::abort();
}

} // namespace fuzz
