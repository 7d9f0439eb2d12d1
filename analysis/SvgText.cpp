#include "SvgText.h"

#include "ConversioneDouble.h"

namespace analysis {

void appendSvgText(std::string &svg, const std::u16string &text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] < 0xE000)
            c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
        else if (c >= 0xD800 && c < 0xE000)
            c = 0xFFFD; // a lone surrogate
        if ((c < 0x20 && c != '\t' && c != '\n' && c != '\r') || c == 0xFFFE || c == 0xFFFF)
            c = 0xFFFD; // not allowed in XML: the document would not parse
        if (c == '&')
            svg += "&amp;";
        else if (c == '<')
            svg += "&lt;";
        else if (c == '>')
            svg += "&gt;";
        else if (c < 0x80)
            svg += static_cast<char>(c);
        else if (c < 0x800)
            svg += {static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F))};
        else if (c < 0x10000)
            svg +=
                {static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
                 static_cast<char>(0x80 | (c & 0x3F))};
        else
            svg +=
                {static_cast<char>(0xF0 | (c >> 18)), static_cast<char>(0x80 | ((c >> 12) & 0x3F)),
                 static_cast<char>(0x80 | ((c >> 6) & 0x3F)), static_cast<char>(0x80 | (c & 0x3F))};
    }
}

namespace {

std::string_view shortest(char (&text)[40], double value)
{
    const auto written = conversione::to_chars(text, text + sizeof text, value);
    return {text, static_cast<std::size_t>(written.ptr - text)};
}

} // namespace

void appendSvgNumber(std::string &svg, double value)
{
    char text[40];
    svg += shortest(text, value);
}

void appendSvgAttribute(std::string &svg, const char *name, std::string_view value)
{
    svg += ' ';
    svg += name;
    svg += "=\"";
    svg += value;
    svg += '"';
}

void appendSvgAttribute(std::string &svg, const char *name, double value)
{
    char text[40];
    appendSvgAttribute(svg, name, shortest(text, value));
}

void appendSvgStart(std::string &svg, const SvgFrame &frame)
{
    svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"";
    for (const double x : {frame.left, frame.top, frame.width}) {
        appendSvgNumber(svg, x);
        svg += ' ';
    }
    appendSvgNumber(svg, frame.height);
    svg += '"';
    appendSvgAttribute(svg, "width", frame.widthPixels);
    appendSvgAttribute(svg, "height", frame.heightPixels);
    svg += " role=\"img\"";
    appendSvgAttribute(svg, "aria-label", frame.label);
    svg += ">\n";
}

} // namespace analysis
