#include "InvisibleCharacters.h"

bool isInvisibleFormat(char16_t c)
{
    return (c >= 0x200B && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2060 && c <= 0x2069) || c == 0xFEFF;
}

std::u16string withoutInvisibleFormat(std::u16string_view text)
{
    std::u16string kept;
    kept.reserve(text.size());
    for (const char16_t c : text) {
        if (!isInvisibleFormat(c))
            kept.push_back(c);
    }
    return kept;
}
