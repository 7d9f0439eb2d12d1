#pragma once

#include <locale.h>
#include <stdlib.h>

#include <string>

// The C library's own reading of a number text, under the "C" locale whatever the process locale:
// an oracle that shares no code with the program's reader. Takes texts of ASCII characters only.
namespace fuzz {

inline locale_t cLocale()
{
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(0));
    return c;
}

inline double readWithCLibrary(const std::u16string &text)
{
    const std::string narrow(text.begin(), text.end());
    return strtod_l(narrow.c_str(), nullptr, cLocale());
}

// The same in long double, to read a result back with room to spare.
inline long double readLongWithCLibrary(const std::u16string &text)
{
    const std::string narrow(text.begin(), text.end());
    return strtold_l(narrow.c_str(), nullptr, cLocale());
}

// The longest run at the start of text of the characters a number may hold.
inline std::u16string numericPrefix(const std::u16string &text)
{
    return text.substr(0, text.find_first_not_of(u"0123456789.eE+-"));
}

} // namespace fuzz
