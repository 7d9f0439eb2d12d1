#include "RowCells.h"

#include "WhiteSpace.h"

namespace {

bool separates(char16_t c)
{
    return c == u';' || isWhiteSpace(c);
}

} // namespace

std::optional<std::vector<std::u16string_view>> rowCells(std::u16string_view text)
{
    std::vector<std::u16string_view> cells;
    int breaks = 0; // hard breaks since the last cell
    std::size_t i = 0;
    while (i < text.size()) {
        if (!separates(text[i])) {
            if (!cells.empty() && breaks > 1)
                return std::nullopt;
            const std::size_t start = i;
            while (i < text.size() && !separates(text[i]))
                ++i;
            cells.push_back(text.substr(start, i - start));
            breaks = 0;
            continue;
        }
        const bool crlf = text[i] == u'\n' && i > 0 && text[i - 1] == u'\r';
        breaks += isCellBreak(text[i]) && !crlf;
        ++i;
    }
    return cells;
}
