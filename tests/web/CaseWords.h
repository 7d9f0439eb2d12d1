#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

// The words of the comparison's protocol (CaseRunner.h), written the one way both its writers
// use: a text as its UTF-16 code units, four hexadecimal digits each ("-" for the empty text); a
// double as the sixteen hexadecimal digits of its bits; a UTF-8 text (an SVG, a copy) as its
// bytes, two digits each ("-" for the empty text).
namespace casewords {

inline std::string hex(std::uint64_t n, int digits)
{
    std::string h(static_cast<std::size_t>(digits), '0');
    for (int i = digits - 1; i >= 0; --i, n >>= 4)
        h[static_cast<std::size_t>(i)] = "0123456789abcdef"[n & 0xf];
    return h;
}

inline std::string hex(std::u16string_view t)
{
    if (t.empty())
        return "-";
    std::string h;
    for (const char16_t c : t)
        h += hex(c, 4);
    return h;
}

inline std::string hex(double x)
{
    std::uint64_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    return hex(bits, 16);
}

inline std::string bytesHex(const std::string &utf8)
{
    if (utf8.empty())
        return "-";
    std::string h;
    for (const char c : utf8)
        h += hex(static_cast<unsigned char>(c), 2);
    return h;
}

} // namespace casewords
