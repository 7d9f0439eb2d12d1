#include "SmithChart.h"

#include "ChartLabels.h"
#include "StabilityCircleChart.h"

#include <algorithm>
#include <cmath>

namespace analysis {

namespace {

constexpr Ink loci[2] = {Ink::Source, Ink::Load};

// The legend, at the chart's top left corner, outside the unit circle.
struct LegendLine {
    ChartPoint at;
    std::u16string_view text;
    Ink ink;
};
constexpr LegendLine legend[] = {
    {{-1.18, 1.1}, u"Ze = ZI1*", Ink::Source},
    {{-1.18, 0.98}, u"ZL = ZI2*", Ink::Load},
};

// Where the stability circles are named, at the chart's bottom left corner, outside the unit
// circle.
constexpr ChartPoint circlesLegend{-1.18, -1.16};

// The circle of constant resistance r (normalised, r ≥ 0): centre (r/(1 + r), 0), radius
// 1/(1 + r).
ChartCircle resistanceCircle(double r)
{
    return {{r / (1.0 + r), 0.0}, 1.0 / (1.0 + r), Ink::Grid, false};
}

void addGrid(SmithChart &chart)
{
    chart.circles.push_back({{0.0, 0.0}, 1.0, Ink::Frame, true});
    chart.circles.push_back(resistanceCircle(1.0));
    chart.arcs.push_back(reactanceArc(1.0));
    chart.arcs.push_back(reactanceArc(-1.0));
    chart.polylines.push_back({{{-1.0, 0.0}, {1.0, 0.0}}, Ink::Grid, false});
    for (const LegendLine &line : legend)
        chart.labels.push_back({line.at, std::u16string(line.text), line.ink});
}

// The point of one locus at a row with a pair: Ze = ZI1* on port 1, ZL = ZI2* on port 2.
ChartPoint locusPoint(const touchstone::Point &point, const BandRow &row, int port)
{
    return port == 0 ? reflection(conjugate(row.zi1), point.reference[0])
                     : reflection(conjugate(row.zi2), point.reference[1]);
}

// The rows a locus marks: its first and last verified rows, and those with no verified row
// beside them.
struct LocusMarks {
    std::optional<std::size_t> first, last;
    std::vector<std::size_t> alone;
};

void addLocus(SmithChart &chart, const std::vector<touchstone::Point> &points,
              const std::vector<BandRow> &rows, int port)
{
    const Ink ink = loci[port];
    bool broken = true;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!rows[i].verified) {
            broken = true;
            continue;
        }
        if (broken)
            chart.polylines.push_back({{}, ink, true});
        broken = false;
        chart.polylines.back().points.push_back(locusPoint(points[i], rows[i], port));
    }
}

LocusMarks marksOf(const std::vector<BandRow> &rows)
{
    LocusMarks marks;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!rows[i].verified)
            continue;
        marks.first = marks.first ? marks.first : i;
        marks.last = i;
        const bool before = i > 0 && rows[i - 1].verified;
        const bool after = i + 1 < rows.size() && rows[i + 1].verified;
        if (!before && !after)
            marks.alone.push_back(i);
    }
    return marks;
}

// A label asked for at a marker, and the locus it is on.
struct Wanted {
    LabelRequest request;
    int port;
};

// A marker at the point of row on the locus of port, drawn larger as the chosen row's; the
// request for its frequency's label.
Wanted mark(SmithChart &chart, const touchstone::Point &point, const BandRow &row, int port,
            bool chosen)
{
    const ChartPoint at = locusPoint(point, row, port);
    const Ink ink = chosen ? Ink::Chosen : loci[port];
    chart.markers.push_back({at, ink, chosen});
    return {{at, chosen ? chartStyle.chosenRadius : chartStyle.markerRadius, point.frequency, ink},
            port};
}

// The chart's markers, the chosen row's drawn last, over the others; its labels placed the chosen
// row's first, then the band's edges'; the labels left out named in the note.
void addMarks(SmithChart &chart, const std::vector<touchstone::Point> &points,
              const std::vector<BandRow> &rows, std::optional<std::size_t> chosen)
{
    const LocusMarks marks = marksOf(rows);
    for (const std::size_t i : marks.alone) {
        if (i != marks.first && i != marks.last && i != chosen)
            for (int port = 0; port < 2; ++port)
                mark(chart, points[i], rows[i], port, false);
    }
    std::vector<std::size_t> edgeRows;
    if (marks.first)
        edgeRows.push_back(*marks.first);
    if (marks.last != marks.first)
        edgeRows.push_back(*marks.last);
    std::vector<Wanted> edges, wanted;
    for (const std::size_t i : edgeRows) {
        if (i != chosen)
            for (int port = 0; port < 2; ++port)
                edges.push_back(mark(chart, points[i], rows[i], port, false));
    }
    if (chosen)
        for (int port = 0; port < 2; ++port)
            wanted.push_back(mark(chart, points[*chosen], rows[*chosen], port, true));
    wanted.insert(wanted.end(), edges.begin(), edges.end());
    std::vector<LabelRequest> requests;
    for (const Wanted &w : wanted)
        requests.push_back(w.request);
    for (const std::size_t i : placeLabels(chart, requests)) {
        chart.note += chart.note.empty() ? u"Non scritte sulla carta: " : u", ";
        chart.note += wanted[i].request.text + u" (";
        chart.note += legend[wanted[i].port].text;
        chart.note += u")";
    }
}

// The stability circles of the chosen row's point where it is not unconditionally stable (μ ≤ 1
// or not a number): the source circle in the Γ_S plane of the Ze locus, the load circle in the
// Γ_L plane of the ZL locus, each on its port's reference, their unstable sides shaded; a legend
// line naming their frequency where one crosses the chart.
void addStabilityCircles(SmithChart &chart, const touchstone::Point &point, const BandRow &row)
{
    if (row.figures.mu > 1.0)
        return;
    const StabilityCircles circles = stabilityCircles(point.z, point.reference);
    addStabilityCircle(chart.regions, chart.curves, circles.source, Ink::Source, false);
    addStabilityCircle(chart.regions, chart.curves, circles.load, Ink::Load, false);
    if (!chart.curves.empty())
        chart.labels.push_back(
            {circlesLegend, u"cerchi di stabilità a " + point.frequency, Ink::Frame});
}

} // namespace

ChartArc reactanceArc(double x)
{
    const double x2 = x * x;
    ChartArc arc;
    arc.centre = {1.0, 1.0 / x};
    arc.radius = x < 0.0 ? -1.0 / x : 1.0 / x;
    arc.from = {1.0, 0.0};
    arc.to = {(x2 - 1.0) / (x2 + 1.0), 2.0 * x / (x2 + 1.0)};
    arc.clockwise = x > 0.0;
    return arc;
}

ChartPoint reflection(const Complesso &z, double r)
{
    // Z and R brought near 1 by one power of two first, so that |Z + R|² neither overflows (R
    // above about 1e154 Ω) nor underflows; the scaling is exact, so that within the range of the
    // doubles every point keeps its bits.
    const double largest = std::max({std::fabs(z.Reale), std::fabs(z.Immaginaria), std::fabs(r)});
    const int e = largest > 0 && std::isfinite(largest) ? std::ilogb(largest) : 0;
    const double zr = std::ldexp(z.Reale, -e), zi = std::ldexp(z.Immaginaria, -e);
    const double rs = std::ldexp(r, -e);
    const Complesso g = complexops::overDirect({zr - rs, zi}, {zr + rs, zi}); // (Z − R)/(Z + R)
    return {g.Reale, g.Immaginaria};
}

SmithChart smithChart(const std::vector<touchstone::Point> &points,
                      const std::vector<BandRow> &rows, std::optional<std::size_t> chosen)
{
    SmithChart chart;
    addGrid(chart);
    for (int port = 0; port < 2; ++port)
        addLocus(chart, points, rows, port);
    if (chosen && *chosen < rows.size() && *chosen < points.size())
        addStabilityCircles(chart, points[*chosen], rows[*chosen]);
    if (chosen && !(*chosen < rows.size() && rows[*chosen].verified))
        chosen.reset();
    addMarks(chart, points, rows, chosen);
    return chart;
}

} // namespace analysis
