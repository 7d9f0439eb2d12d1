#pragma once

#include "FormattaRisultato.h"

#include <string>
#include <string_view>

// Whether a text has the shape of a shown result, as the formatter's digit count makes it:
// -?[1-9][0-9]\.[0-9]{cifreDopoIlPunto}E[+-][0-9]{2,3}, or testoZero().
namespace testsupport {

// The shape without its optional "-" and third exponent digit, one class of character to a
// position: 'N' a digit 1-9, 'd' any digit, 's' a sign, anything else itself.
inline const std::u16string &resultMask()
{
    static const std::u16string mask = u"Nd." + std::u16string(cifreDopoIlPunto, u'd') + u"Esdd";
    return mask;
}

inline bool inClass(char16_t c, char16_t kind)
{
    switch (kind) {
    case u'N':
        return c >= u'1' && c <= u'9';
    case u'd':
        return c >= u'0' && c <= u'9';
    case u's':
        return c == u'+' || c == u'-';
    default:
        return c == kind;
    }
}

inline bool hasResultShape(std::u16string_view text)
{
    if (text == testoZero())
        return true;
    if (!text.empty() && text.front() == u'-')
        text.remove_prefix(1);
    const std::u16string &mask = resultMask();
    if (text.size() != mask.size() && text.size() != mask.size() + 1)
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!inClass(text[i], i < mask.size() ? mask[i] : u'd'))
            return false;
    }
    return true;
}

} // namespace testsupport
