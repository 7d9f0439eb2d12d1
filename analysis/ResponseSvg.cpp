#include "ResponseSvg.h"

#include "SvgText.h"

namespace analysis {

namespace {

void put(std::string &svg, double value)
{
    appendSvgNumber(svg, value);
}

void putNumber(std::string &svg, const char *attribute, double value)
{
    appendSvgAttribute(svg, attribute, value);
}

void putInk(std::string &svg, const char *attribute, PlotInk ink, const PlotInks &inks)
{
    appendSvgAttribute(svg, attribute, inks[static_cast<std::size_t>(ink)]);
}

void putRect(std::string &svg, const PlotRect &r, const PlotInks &inks)
{
    svg += "<rect";
    putNumber(svg, "x", r.left);
    putNumber(svg, "y", r.top);
    putNumber(svg, "width", r.right - r.left);
    putNumber(svg, "height", r.bottom - r.top);
    putInk(svg, "fill", r.ink, inks);
    svg += "/>\n";
}

void putLine(std::string &svg, const PlotLine &line, const PlotInks &inks)
{
    svg += "<polyline points=\"";
    for (std::size_t i = 0; i < line.points.size(); ++i) {
        if (i > 0)
            svg += ' ';
        put(svg, line.points[i].x);
        svg += ',';
        put(svg, line.points[i].y);
    }
    svg += "\" fill=\"none\" stroke-linejoin=\"round\"";
    putInk(svg, "stroke", line.ink, inks);
    putNumber(svg, "stroke-width", line.width);
    if (line.dashed)
        svg += " stroke-dasharray=\"4 3\"";
    svg += "/>\n";
}

constexpr const char *anchors[] = {"start", "middle", "end"};

void putText(std::string &svg, const PlotText &text, const PlotInks &inks)
{
    svg += "<text";
    putNumber(svg, "x", text.at.x);
    putNumber(svg, "y", text.at.y);
    putNumber(svg, "font-size", plotStyle.fontSize);
    svg += " font-family=\"";
    svg += plotStyle.fontFamily;
    svg += ", Arial, Helvetica, sans-serif\" text-anchor=\"";
    svg += anchors[static_cast<std::size_t>(text.anchor)];
    svg += '"';
    putNumber(svg, "textLength", plotTextWidth(text.text));
    svg += " lengthAdjust=\"spacingAndGlyphs\"";
    putInk(svg, "fill", text.ink, inks);
    svg += '>';
    appendSvgText(svg, text.text);
    svg += "</text>\n";
}

} // namespace

std::string responseSvg(const ResponsePlot &plot, const PlotInks &inks)
{
    std::string svg;
    appendSvgStart(svg, {0.0, 0.0, plot.width, plot.height, plot.width, plot.height,
                         "Risposta in frequenza: GT e perdite di ritorno"});
    appendSvgEach(svg, plot.rects, putRect, inks);
    appendSvgEach(svg, plot.lines, putLine, inks);
    appendSvgEach(svg, plot.texts, putText, inks);
    svg += "</svg>\n";
    return svg;
}

} // namespace analysis
