#pragma once

#include <string_view>

// White space as Unicode counts it (the space, tab, line ends, the no-break spaces U+00A0,
// U+202F and the other spaces of U+2000 to U+200A, U+3000...), and the breaks among it that part
// two cells of a row: tab, ";" and the line ends. A CR LF pair is one break.
bool isWhiteSpace(char16_t c);
bool isCellBreak(char16_t c);

// text without the white space at its two ends.
std::u16string_view trimmed(std::u16string_view text);

// text without the characters at its two ends for which isSpace is true: the one trim, which
// trimmed and the Touchstone reader's blanks (TouchstoneText.h) both use.
template <class IsSpace> std::u16string_view trimmedWhere(std::u16string_view text, IsSpace isSpace)
{
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    return text;
}
