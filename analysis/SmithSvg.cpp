#include "SmithSvg.h"

#include "ChartLabels.h"
#include "SvgText.h"

namespace analysis {

namespace {

void put(std::string &svg, double value)
{
    appendSvgNumber(svg, value);
}

// A point of the chart in the SVG's coordinates: y downwards.
void putPoint(std::string &svg, ChartPoint p, char between)
{
    put(svg, p.x);
    svg += between;
    put(svg, -p.y);
}

void putInk(std::string &svg, const char *attribute, Ink ink, const SvgInks &inks)
{
    appendSvgAttribute(svg, attribute, inks[static_cast<std::size_t>(ink)]);
}

void putWidth(std::string &svg, double width)
{
    appendSvgAttribute(svg, "stroke-width", width);
}

void putCircle(std::string &svg, const ChartCircle &circle, const SvgInks &inks)
{
    svg += "<circle cx=\"";
    put(svg, circle.centre.x);
    svg += "\" cy=\"";
    put(svg, -circle.centre.y);
    svg += "\" r=\"";
    put(svg, circle.radius);
    svg += '"';
    if (circle.filled)
        putInk(svg, "fill", Ink::Ground, inks);
    else
        svg += " fill=\"none\"";
    putInk(svg, "stroke", circle.ink, inks);
    putWidth(svg, circle.ink == Ink::Frame ? chartStyle.frameWidth : chartStyle.gridWidth);
    svg += "/>\n";
}

// " A" and the arc's radius twice, no rotation, its flags, its end: sweep 1 turns clockwise on
// the screen.
void putArcTo(std::string &svg, double radius, bool large, bool sweep, ChartPoint to)
{
    svg += " A";
    put(svg, radius);
    svg += ' ';
    put(svg, radius);
    svg += large ? " 0 1 " : " 0 0 ";
    svg += sweep ? "1 " : "0 ";
    putPoint(svg, to, ' ');
}

// How an arc is stroked: the grid's arcs thin with the path's plain ends, the matching path's
// steps as thick as a locus with round ends.
struct ArcStroke {
    double width;
    bool roundEnds;
};
constexpr ArcStroke gridArc{chartStyle.gridWidth, false};
constexpr ArcStroke stepArc{chartStyle.locusWidth, true};

// A chart arc that turns clockwise (towards decreasing angles, y up) looks the same once y points
// down, where SVG's sweep flag 1 turns clockwise on the screen; the other flag would draw the
// other circle through the two ends (for the x = ±1 arcs, the unit circle itself).
void putArc(std::string &svg, const ChartArc &arc, const ArcStroke &stroke, const SvgInks &inks)
{
    svg += "<path d=\"M";
    putPoint(svg, arc.from, ' ');
    putArcTo(svg, arc.radius, arc.large, arc.clockwise, arc.to);
    svg += "\" fill=\"none\"";
    if (stroke.roundEnds)
        svg += " stroke-linecap=\"round\"";
    putInk(svg, "stroke", arc.ink, inks);
    putWidth(svg, stroke.width);
    svg += "/>\n";
}

void putGridArc(std::string &svg, const ChartArc &arc, const SvgInks &inks)
{
    putArc(svg, arc, gridArc, inks);
}

void putStepArc(std::string &svg, const ChartArc &step, const SvgInks &inks)
{
    putArc(svg, step, stepArc, inks);
}

void putPolyline(std::string &svg, const ChartPolyline &line, const SvgInks &inks)
{
    svg += "<polyline points=\"";
    for (std::size_t i = 0; i < line.points.size(); ++i) {
        if (i > 0)
            svg += ' ';
        putPoint(svg, line.points[i], ',');
    }
    svg += "\" fill=\"none\" stroke-linejoin=\"round\"";
    putInk(svg, "stroke", line.ink, inks);
    putWidth(svg, line.locus ? chartStyle.locusWidth : chartStyle.gridWidth);
    svg += "/>\n";
}

void putMarker(std::string &svg, const ChartMarker &marker, const SvgInks &inks)
{
    svg += "<circle cx=\"";
    put(svg, marker.at.x);
    svg += "\" cy=\"";
    put(svg, -marker.at.y);
    svg += "\" r=\"";
    put(svg, marker.chosen ? chartStyle.chosenRadius : chartStyle.markerRadius);
    svg += '"';
    putInk(svg, "fill", marker.ink, inks);
    svg += "/>\n";
}

void putLeader(std::string &svg, const ChartLeader &leader, const SvgInks &inks)
{
    svg += "<line x1=\"";
    put(svg, leader.from.x);
    svg += "\" y1=\"";
    put(svg, -leader.from.y);
    svg += "\" x2=\"";
    put(svg, leader.to.x);
    svg += "\" y2=\"";
    put(svg, -leader.to.y);
    svg += '"';
    putInk(svg, "stroke", leader.ink, inks);
    putWidth(svg, chartStyle.gridWidth);
    svg += "/>\n";
}

// In the chart's font, or one with its advances, and squeezed to the width of its box whatever
// font the browser finds, so that the text stays inside the box it was placed by.
void putLabel(std::string &svg, const ChartLabel &label, const SvgInks &inks)
{
    svg += "<text x=\"";
    put(svg, label.at.x + chartStyle.labelOffset.x);
    svg += "\" y=\"";
    put(svg, -(label.at.y + chartStyle.labelOffset.y));
    svg += "\" font-size=\"";
    put(svg, chartStyle.fontSize);
    svg += "\" font-family=\"";
    svg += chartStyle.fontFamily;
    svg += ", Arial, Helvetica, sans-serif\" font-weight=\"bold\" textLength=\"";
    put(svg, labelWidth(label.text));
    svg += "\" lengthAdjust=\"spacingAndGlyphs\"";
    putInk(svg, "fill", label.ink, inks);
    svg += '>';
    appendSvgText(svg, label.text);
    svg += "</text>\n";
}

// A chart edge that turns clockwise with y upwards is drawn clockwise on the screen too, which
// is SVG's sweep flag 1 (y downwards, angles growing clockwise).
void putPath(std::string &svg, const ChartPath &path)
{
    svg += 'M';
    putPoint(svg, path.from, ' ');
    for (const ChartEdge &edge : path.edges) {
        if (edge.radius == 0.0) {
            svg += " L";
            putPoint(svg, edge.to, ' ');
        } else {
            putArcTo(svg, edge.radius, edge.large, edge.clockwise, edge.to);
        }
    }
}

} // namespace

std::string regionsSvg(const std::vector<ChartRegion> &regions, const SvgInks &inks)
{
    std::string svg;
    for (const ChartRegion &region : regions) {
        svg += "<path d=\"";
        for (std::size_t i = 0; i < region.paths.size(); ++i) {
            if (i > 0)
                svg += ' ';
            putPath(svg, region.paths[i]);
            svg += " Z";
        }
        svg += "\" fill=\"";
        svg += inks[static_cast<std::size_t>(region.ink)];
        svg += "\" fill-opacity=\"";
        put(svg, chartShadeOpacity);
        svg += "\" fill-rule=\"evenodd\" stroke=\"none\"/>\n";
    }
    return svg;
}

std::string curvesSvg(const std::vector<ChartCurve> &curves, const SvgInks &inks)
{
    std::string svg;
    for (const ChartCurve &curve : curves) {
        for (const ChartPath &path : curve.paths) {
            svg += "<path d=\"";
            putPath(svg, path);
            svg += "\" fill=\"none\" stroke=\"";
            svg += inks[static_cast<std::size_t>(curve.ink)];
            svg += "\" stroke-width=\"";
            put(svg, chartStyle.locusWidth);
            svg += '"';
            if (curve.dashed) {
                svg += " stroke-dasharray=\"";
                put(svg, chartDash);
                svg += ' ';
                put(svg, chartDash);
                svg += '"';
            }
            svg += "/>\n";
        }
    }
    return svg;
}

std::string smithSvg(const SmithChart &chart, int sizePixels, const SvgInks &inks)
{
    // The chart's y upwards turned downwards: its top edge at -extent.
    std::string svg;
    appendSvgStart(svg, {-chartStyle.extent, -chartStyle.extent, 2.0 * chartStyle.extent,
                         2.0 * chartStyle.extent, double(sizePixels), double(sizePixels),
                         "Carta di Smith"});
    if (!chart.note.empty()) {
        svg += "<title>";
        appendSvgText(svg, chart.note);
        svg += "</title>\n";
    }
    for (const ChartCircle &circle : chart.circles) {
        putCircle(svg, circle, inks);
        if (circle.filled)
            svg += regionsSvg(chart.regions, inks);
    }
    appendSvgEach(svg, chart.arcs, putGridArc, inks);
    appendSvgEach(svg, chart.polylines, putPolyline, inks);
    appendSvgEach(svg, chart.steps, putStepArc, inks);
    svg += curvesSvg(chart.curves, inks);
    appendSvgEach(svg, chart.markers, putMarker, inks);
    appendSvgEach(svg, chart.leaders, putLeader, inks);
    appendSvgEach(svg, chart.labels, putLabel, inks);
    svg += "</svg>\n";
    return svg;
}

} // namespace analysis
