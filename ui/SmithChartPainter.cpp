#include "SmithChartPainter.h"

#include "ChartLabels.h"
#include "U16Text.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

QColor inkColour(const QPalette &palette, analysis::Ink ink)
{
    switch (ink) {
    case analysis::Ink::Ground:
        return palette.color(QPalette::Base);
    case analysis::Ink::Frame:
    case analysis::Ink::Chosen:
        return palette.color(QPalette::WindowText);
    case analysis::Ink::Grid:
        return palette.color(QPalette::Dark);
    case analysis::Ink::Source:
        return palette.color(QPalette::Highlight);
    case analysis::Ink::Load:
        return palette.color(QPalette::LinkVisited);
    }
    return palette.color(QPalette::WindowText);
}

// From the chart's plane (y upwards, extent around 0) to the painter's pixels.
struct Mapping {
    QPointF centre;
    double scale = 1.0; // pixels per unit of Γ

    QPointF operator()(analysis::ChartPoint p) const
    {
        return {centre.x() + p.x * scale, centre.y() - p.y * scale};
    }
    QRectF circle(analysis::ChartPoint c, double radius) const
    {
        const QPointF at = (*this)(c);
        return {at.x() - radius * scale, at.y() - radius * scale, 2 * radius * scale,
                2 * radius * scale};
    }
};

QPen pen(const QPalette &palette, analysis::Ink ink, double width)
{
    QPen p(inkColour(palette, ink), width);
    p.setCapStyle(Qt::RoundCap);
    p.setJoinStyle(Qt::RoundJoin);
    return p;
}

constexpr double degrees = 180.0 / 3.14159265358979323846;

// Where p lies about centre, in Qt's degrees (counter-clockwise, as the chart's angles turn with
// y upwards).
double angleAbout(analysis::ChartPoint p, analysis::ChartPoint centre)
{
    return std::atan2(p.y - centre.y, p.x - centre.x) * degrees;
}

// The arc about centre from `from` to `to` added to out, from its two ends' angles, the way
// clockwise says: its ends fix how far it turns, a whole turn where they are one point. Its
// sweep in degrees is given to keep, which a caller may change before it is added.
void addArc(QPainterPath &out, analysis::ChartPoint from, analysis::ChartPoint to,
            analysis::ChartPoint centre, double radius, bool clockwise, const Mapping &map,
            double (*keep)(double sweep))
{
    const double start = angleAbout(from, centre);
    double sweep = std::fmod(angleAbout(to, centre) - start + 720.0, 360.0); // [0, 360)
    if (clockwise)
        sweep -= 360.0;
    out.arcTo(map.circle(centre, radius), start, keep(sweep));
}

double asTurned(double sweep)
{
    return sweep;
}

// A step whose ends are one point turns by nothing, not by a whole turn.
double noWholeTurn(double sweep)
{
    return sweep == -360.0 ? 0.0 : sweep;
}

// Each edge of a path along its circle, or straight where its radius is 0.
void addPath(QPainterPath &out, const analysis::ChartPath &path, const Mapping &map)
{
    out.moveTo(map(path.from));
    analysis::ChartPoint at = path.from;
    for (const analysis::ChartEdge &edge : path.edges) {
        if (edge.radius == 0.0)
            out.lineTo(map(edge.to));
        else
            addArc(out, at, edge.to, edge.centre, edge.radius, edge.clockwise, map, asTurned);
        at = edge.to;
    }
}

void paintRegions(QPainter &painter, const std::vector<analysis::ChartRegion> &regions,
                  const Mapping &map, const QPalette &palette)
{
    for (const analysis::ChartRegion &region : regions) {
        QPainterPath path;
        path.setFillRule(Qt::OddEvenFill);
        for (const analysis::ChartPath &part : region.paths) {
            addPath(path, part, map);
            path.closeSubpath();
        }
        QColor colour = inkColour(palette, region.ink);
        colour.setAlphaF(float(analysis::chartShadeOpacity));
        painter.fillPath(path, colour);
    }
}

void paintCurves(QPainter &painter, const std::vector<analysis::ChartCurve> &curves,
                 const Mapping &map, const QPalette &palette)
{
    painter.setBrush(Qt::NoBrush);
    for (const analysis::ChartCurve &curve : curves) {
        const double width = analysis::chartStyle.locusWidth * map.scale;
        QPen pen(inkColour(palette, curve.ink), width);
        if (curve.dashed) {
            const double dash = analysis::chartDash * map.scale / width;
            pen.setDashPattern({dash, dash});
        }
        painter.setPen(pen);
        for (const analysis::ChartPath &part : curve.paths) {
            QPainterPath path;
            addPath(path, part, map);
            painter.drawPath(path);
        }
    }
}

void paintGrid(QPainter &painter, const analysis::SmithChart &chart, const Mapping &map,
               const QPalette &palette)
{
    const analysis::ChartStyle &style = analysis::chartStyle;
    for (const analysis::ChartCircle &circle : chart.circles) {
        const bool frame = circle.ink == analysis::Ink::Frame;
        painter.setPen(
            pen(palette, circle.ink, (frame ? style.frameWidth : style.gridWidth) * map.scale));
        painter.setBrush(circle.filled ? QBrush(inkColour(palette, analysis::Ink::Ground))
                                       : Qt::NoBrush);
        painter.drawEllipse(map.circle(circle.centre, circle.radius));
        if (circle.filled)
            paintRegions(painter, chart.regions, map, palette);
    }
    // An arc is the part of its circle inside the unit circle.
    QPainterPath unit;
    unit.addEllipse(map.circle({0.0, 0.0}, 1.0));
    painter.save();
    painter.setClipPath(unit);
    painter.setBrush(Qt::NoBrush);
    for (const analysis::ChartArc &arc : chart.arcs) {
        painter.setPen(pen(palette, arc.ink, style.gridWidth * map.scale));
        painter.drawEllipse(map.circle(arc.centre, arc.radius));
    }
    painter.restore();
}

void paintLines(QPainter &painter, const analysis::SmithChart &chart, const Mapping &map,
                const QPalette &palette)
{
    const analysis::ChartStyle &style = analysis::chartStyle;
    painter.setBrush(Qt::NoBrush);
    for (const analysis::ChartPolyline &line : chart.polylines) {
        painter.setPen(
            pen(palette, line.ink, (line.locus ? style.locusWidth : style.gridWidth) * map.scale));
        QPolygonF polygon;
        for (const analysis::ChartPoint &p : line.points)
            polygon << map(p);
        if (polygon.size() == 1)
            painter.drawPoint(polygon.front());
        else
            painter.drawPolyline(polygon);
    }
}

// The steps of a matching path, each an arc as the paths' edges are.
void paintSteps(QPainter &painter, const analysis::SmithChart &chart, const Mapping &map,
                const QPalette &palette)
{
    painter.setBrush(Qt::NoBrush);
    for (const analysis::ChartArc &step : chart.steps) {
        painter.setPen(pen(palette, step.ink, analysis::chartStyle.locusWidth * map.scale));
        QPainterPath path(map(step.from));
        addArc(path, step.from, step.to, step.centre, step.radius, step.clockwise, map,
               noWholeTurn);
        painter.drawPath(path);
    }
}

Mapping mapping(const QRectF &area)
{
    const double side = std::min(area.width(), area.height());
    return {area.center(), side / (2.0 * analysis::chartStyle.extent)};
}

void paintMarks(QPainter &painter, const analysis::SmithChart &chart, const Mapping &map,
                const QPalette &palette)
{
    const analysis::ChartStyle &style = analysis::chartStyle;
    painter.setPen(Qt::NoPen);
    for (const analysis::ChartMarker &marker : chart.markers) {
        painter.setBrush(inkColour(palette, marker.ink));
        painter.drawEllipse(
            map.circle(marker.at, marker.chosen ? style.chosenRadius : style.markerRadius));
    }
    for (const analysis::ChartLeader &leader : chart.leaders) {
        painter.setPen(pen(palette, leader.ink, style.gridWidth * map.scale));
        painter.drawLine(map(leader.from), map(leader.to));
    }
}

// Each text from its box's left end on its base line, narrowed to the box where the font's
// advances exceed the box's width.
void paintLabels(QPainter &painter, const analysis::SmithChart &chart, const Mapping &map,
                 const QPalette &palette, const QFont &font)
{
    const analysis::ChartStyle &style = analysis::chartStyle;
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    for (const analysis::ChartLabel &label : chart.labels) {
        const QString text = fromU16(label.text);
        const analysis::ChartBox box = analysis::labelBox(label);
        const double width = (box.right - box.left) * map.scale;
        const double advance = metrics.horizontalAdvance(text);
        painter.save();
        painter.translate(
            map({label.at.x + style.labelOffset.x, label.at.y + style.labelOffset.y}));
        if (advance > width && advance > 0.0)
            painter.scale(width / advance, 1.0);
        painter.setPen(inkColour(palette, label.ink));
        painter.drawText(QPointF(0.0, 0.0), text);
        painter.restore();
    }
}

} // namespace

void paintSmithChart(QPainter &painter, const analysis::SmithChart &chart, const QRectF &area,
                     const QPalette &palette)
{
    const Mapping map = mapping(area);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    paintGrid(painter, chart, map, palette);
    paintLines(painter, chart, map, palette);
    paintSteps(painter, chart, map, palette);
    paintCurves(painter, chart.curves, map, palette);
    paintMarks(painter, chart, map, palette);
    paintLabels(painter, chart, map, palette, smithChartFont(area));
    painter.restore();
}

void paintChartRegions(QPainter &painter, const std::vector<analysis::ChartRegion> &regions,
                       const QRectF &area, const QPalette &palette)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    paintRegions(painter, regions, mapping(area), palette);
    painter.restore();
}

void paintChartCurves(QPainter &painter, const std::vector<analysis::ChartCurve> &curves,
                      const QRectF &area, const QPalette &palette)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    paintCurves(painter, curves, mapping(area), palette);
    painter.restore();
}

QFont smithChartFont(const QRectF &area)
{
    QFont font(QString::fromLatin1(analysis::chartStyle.fontFamily));
    font.setStyleHint(QFont::SansSerif);
    font.setBold(true);
    // Whole pixels of the em, never more: 1e-9 keeps an em of exactly n pixels at n.
    const double em = analysis::chartStyle.fontSize * mapping(area).scale;
    font.setPixelSize(std::max(1, int(std::floor(em + 1e-9))));
    return font;
}
