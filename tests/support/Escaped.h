#pragma once

#include <string>
#include <string_view>

// A UTF-16 text as printable ASCII for test reports: printable characters as they are, any other
// code unit (and the quote and backslash) as \uXXXX.
inline std::string escaped(std::u16string_view text)
{
    std::string shown;
    for (const char16_t c : text) {
        if (c >= 0x20 && c < 0x7f && c != u'"' && c != u'\\') {
            shown += char(c);
        } else {
            shown += "\\u";
            for (int shift = 12; shift >= 0; shift -= 4)
                shown += "0123456789abcdef"[(c >> shift) & 0xf];
        }
    }
    return shown;
}
