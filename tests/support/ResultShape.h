#pragma once

#include <string_view>

// Whether a text has the shape of a shown result: -?[1-9][0-9]\.[0-9]{2}E[+-][0-9]{2,3}, or the
// zero "00.00E+00".
namespace testsupport {

inline bool hasResultShape(std::u16string_view text)
{
    if (text == u"00.00E+00")
        return true;
    if (!text.empty() && text.front() == u'-')
        text.remove_prefix(1);
    const auto digit = [](char16_t c) {
        return c >= u'0' && c <= u'9';
    };
    if (text.size() != 9 && text.size() != 10)
        return false;
    if (!(text[0] >= u'1' && text[0] <= u'9') || !digit(text[1]) || text[2] != u'.' ||
        !digit(text[3]) || !digit(text[4]) || text[5] != u'E' ||
        (text[6] != u'+' && text[6] != u'-'))
        return false;
    for (std::size_t i = 7; i < text.size(); ++i) {
        if (!digit(text[i]))
            return false;
    }
    return true;
}

} // namespace testsupport
