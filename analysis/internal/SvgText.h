#pragma once

#include <string>
#include <string_view>

// The pieces the charts' SVG writers share, each appended to svg as UTF-8. A text shown as
// written inside an SVG document: with &, < and > written as entities and the characters XML
// refuses (control characters, lone surrogates, U+FFFE and U+FFFF) as U+FFFD, so that any text
// parses as text. A number as the shortest text that reads back to its double
// (ConversioneDouble.h), the same natively and in WebAssembly.
namespace analysis {

void appendSvgText(std::string &svg, const std::u16string &text);

void appendSvgNumber(std::string &svg, double value);

// ` name="value"`: a colour, a keyword, or a number as appendSvgNumber writes it.
void appendSvgAttribute(std::string &svg, const char *name, std::string_view value);
void appendSvgAttribute(std::string &svg, const char *name, double value);

// The document's opening tag and its line end: its viewBox from (left, top), of width by height
// in its own units, shown widthPixels by heightPixels, an image named label for a screen reader.
struct SvgFrame {
    double left, top, width, height;
    double widthPixels, heightPixels;
    std::string_view label;
};
void appendSvgStart(std::string &svg, const SvgFrame &frame);

// Each of items in order, as put(svg, item, inks) writes it.
template <class Items, class Put, class Inks>
void appendSvgEach(std::string &svg, const Items &items, Put put, const Inks &inks)
{
    for (const auto &item : items)
        put(svg, item, inks);
}

} // namespace analysis
