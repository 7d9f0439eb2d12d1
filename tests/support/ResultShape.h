#pragma once

#include "FormattaRisultato.h"

#include <regex>
#include <string>
#include <string_view>

// Whether a text has the shape of a shown result, as the formatter's digit count makes it:
// -?[1-9][0-9]\.[0-9]{cifreDopoIlPunto}E[+-][0-9]{2,3}, or testoZero().
namespace testsupport {

inline bool hasResultShape(std::u16string_view text)
{
    static const std::u16string zero = testoZero();
    static const std::regex shape("-?[1-9][0-9]\\.[0-9]{" + std::to_string(cifreDopoIlPunto) +
                                  "}E[+-][0-9]{2,3}");
    if (text == zero)
        return true;
    std::string narrow;
    for (const char16_t c : text) {
        if (c > 0x7f)
            return false;
        narrow += char(c);
    }
    return std::regex_match(narrow, shape);
}

} // namespace testsupport
