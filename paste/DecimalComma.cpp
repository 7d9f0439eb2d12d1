#include "DecimalComma.h"

#include "PastedNumber.h"

#include <algorithm>

namespace {

bool digit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

bool allDigits(std::u16string_view text)
{
    return std::all_of(text.begin(), text.end(), digit);
}

} // namespace

bool thousandsShaped(std::u16string_view cell)
{
    if (!cell.empty() && (cell.front() == u'-' || cell.front() == u'+'))
        cell.remove_prefix(1);
    const std::size_t comma = cell.find(u',');
    return comma >= 1 && comma <= 3 && cell.size() == comma + 4 &&
           allDigits(cell.substr(0, comma)) && allDigits(cell.substr(comma + 1));
}

std::u16string withDecimalPoint(std::u16string_view cell)
{
    std::u16string text(cell);
    if (std::count(text.begin(), text.end(), u',') != 1 || text.find(u'.') != text.npos ||
        thousandsShaped(text))
        return text;
    std::u16string pointed = text;
    pointed[pointed.find(u',')] = u'.';
    return isPastedNumber(pointed) ? pointed : text;
}
