#pragma once

#include <QString>

#include <string>
#include <string_view>

// Between Qt's texts and the UTF-16 texts of the calculation and the paste library; both are
// UTF-16, so nothing is converted.
inline QString fromU16(const std::u16string &text)
{
    return QString::fromStdU16String(text);
}

// A text of the libraries' words (their std::u16string_view constants).
inline QString fromU16View(std::u16string_view text)
{
    return QString::fromUtf16(text.data(), qsizetype(text.size()));
}

// A view of text's code units, valid while text lives unchanged.
inline std::u16string_view u16View(const QString &text)
{
    return {reinterpret_cast<const char16_t *>(text.utf16()), std::size_t(text.size())};
}
