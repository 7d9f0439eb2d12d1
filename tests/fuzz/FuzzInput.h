#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// How a fuzzer's bytes become the UTF-16 texts a user could type or paste. A byte below 0xFF is
// the code unit of the same value (ASCII and Latin-1, so that a dictionary of ASCII words steers
// the fuzzer); 0xFF followed by two bytes, high byte first, is any code unit at all, lone and
// paired surrogates and full-width forms included.
namespace fuzz {

inline std::u16string decodeText(const std::uint8_t *data, std::size_t size)
{
    std::u16string text;
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] != 0xff) {
            text.push_back(data[i]);
        } else if (i + 2 < size) {
            text.push_back(char16_t(data[i + 1] << 8 | data[i + 2]));
            i += 2;
        }
    }
    return text;
}

// The texts of several fields, separated by '|' bytes; at most count of them.
inline std::vector<std::u16string> decodeTexts(const std::uint8_t *data, std::size_t size,
                                               std::size_t count)
{
    std::vector<std::u16string> texts;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= size && texts.size() < count; ++i) {
        if (i == size || data[i] == '|') {
            texts.push_back(decodeText(data + start, i - start));
            start = i + 1;
        }
    }
    return texts;
}

} // namespace fuzz
