#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The JSON texts that the page's module answers its script with (their formats are stated beside
// each call that writes one), and the UTF-8 of the charts' SVG as the UTF-16 code units that
// cross to the script.
namespace binding {

// A JSON text of code units: everything outside printable ASCII, and the quote and backslash,
// as \uXXXX, so that any text (an unpaired surrogate included) comes back as it was.
class Json {
public:
    Json &raw(std::u16string_view text)
    {
        m_text += text;
        return *this;
    }
    Json &string(std::u16string_view text)
    {
        static constexpr char16_t hex[] = u"0123456789abcdef";
        m_text += u'"';
        for (const char16_t c : text) {
            if (c >= 0x20 && c < 0x7f && c != u'"' && c != u'\\') {
                m_text += c;
                continue;
            }
            m_text += u"\\u";
            for (int shift = 12; shift >= 0; shift -= 4)
                m_text += hex[(c >> shift) & 0xf];
        }
        m_text += u'"';
        return *this;
    }
    Json &strings(const std::vector<std::u16string> &texts)
    {
        m_text += u'[';
        for (std::size_t i = 0; i < texts.size(); ++i) {
            if (i > 0)
                m_text += u',';
            string(texts[i]);
        }
        m_text += u']';
        return *this;
    }
    Json &number(std::size_t n)
    {
        std::u16string digits;
        do {
            digits.insert(digits.begin(), static_cast<char16_t>(u'0' + n % 10));
            n /= 10;
        } while (n > 0);
        m_text += digits;
        return *this;
    }
    const std::u16string &text() const { return m_text; }

private:
    std::u16string m_text;
};

// UTF-8 that a chart's writer made (always well formed) as UTF-16 code units.
std::u16string utf16(const std::string &utf8);

} // namespace binding
