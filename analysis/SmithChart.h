#pragma once

#include "AritmeticaComplessa.h"
#include "BandRow.h"
#include "Complesso.h"
#include "Touchstone.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// The band's Smith chart as one description of what to draw, which the window paints with
// QPainter and the web page writes as SVG (SmithSvg.h). Coordinates are in the plane of the
// reflection coefficient Γ = (Z − R)/(Z + R): x its real part, y its imaginary part, upwards; the
// chart's edge is the unit circle |Γ| = 1 and nothing of the chart lies outside [-1.2, 1.2] in
// either direction. Every coordinate is computed with + − × ÷ and sqrt alone, so that it is the
// same to the bit natively and in WebAssembly.
namespace analysis {

struct ChartPoint {
    double x = 0.0;
    double y = 0.0;
    bool operator==(const ChartPoint &) const = default;
};

// What an element is drawn in; each front end gives each a colour of its palette (the window's:
// Ground Base, Frame WindowText, Grid Dark, Source Highlight, Load LinkVisited, Chosen
// WindowText).
enum class Ink { Ground, Frame, Grid, Source, Load, Chosen };

// A whole circle; the chart's are all inside the unit circle or on it.
struct ChartCircle {
    ChartPoint centre;
    double radius = 0.0;
    Ink ink = Ink::Grid;
    bool filled = false; // the unit circle is filled with Ground before anything is drawn
};

// An arc of the circle of centre and radius from `from` to `to`, both on it, turning clockwise
// (with y upwards) when clockwise is true, the longer way round (more than half the circle) when
// large is true: a grid arc of the chart (the part of a circle inside the unit circle, both ends
// on it, never large; a front end may as well draw the whole circle clipped to the unit circle),
// or a step of the path a matching network takes (MatchingChart.h), drawn as thick as a locus.
struct ChartArc {
    ChartPoint centre;
    double radius = 0.0;
    ChartPoint from, to;
    bool clockwise = false;
    bool large = false;
    Ink ink = Ink::Grid;
};

// An unbroken line through points, in order; a locus is broken into several where frequencies
// without a verified pair lie between.
struct ChartPolyline {
    std::vector<ChartPoint> points;
    Ink ink = Ink::Grid;
    bool locus = false; // a locus is drawn thicker than the grid
};

struct ChartMarker {
    ChartPoint at;
    Ink ink = Ink::Source;
    bool chosen = false; // the row picked in the table: drawn larger
};

// A text whose left end, at its base line, is at `at` + chartStyle.labelOffset, in
// chartStyle's font; ChartLabels.h gives the box its drawn text lies in. Shown as written.
struct ChartLabel {
    ChartPoint at;
    std::u16string text;
    Ink ink = Ink::Frame;
};

// The line from a marker's edge to the box of its label, where the label is set apart from it:
// as thin as the grid, in the label's ink.
struct ChartLeader {
    ChartPoint from, to;
    Ink ink = Ink::Frame;
};

// A piece of a path from where the path stands to `to`: along the circle of centre and radius,
// clockwise (y upwards) when clockwise is true, the longer way round when large is true; a
// straight segment when radius is 0 (a circle so large that its arc and its chord are one line
// on the chart).
struct ChartEdge {
    ChartPoint to;
    ChartPoint centre;
    double radius = 0.0;
    bool clockwise = false;
    bool large = false;
};

// A path from `from` along its edges. A region's subpaths are closed (the last edge ends at
// from) and fill by the even-odd rule together.
struct ChartPath {
    ChartPoint from;
    std::vector<ChartEdge> edges;
};

// A shaded region: its subpaths filled with ink at chartShadeOpacity, no outline (the unstable
// side of a stability circle, StabilityCircleChart.h).
struct ChartRegion {
    std::vector<ChartPath> paths;
    Ink ink = Ink::Source;
};
inline constexpr double chartShadeOpacity = 0.25;

// A circle's part within the chart, as one or two paths: drawn as thick as a locus, dashed for
// the two-port with its resistor (dash and gap chartDash long, in units of the unit radius).
struct ChartCurve {
    std::vector<ChartPath> paths;
    Ink ink = Ink::Source;
    bool dashed = false;
};
inline constexpr double chartDash = 0.04;

// Sizes in units of the unit circle's radius, for every front end: lines, markers, texts.
struct ChartStyle {
    double frameWidth = 0.008;
    double gridWidth = 0.004;
    double locusWidth = 0.012;
    double markerRadius = 0.018;
    double chosenRadius = 0.032;
    double fontSize = 0.06;                     // the labels' em, their font's pixel size
    const char *fontFamily = "Liberation Sans"; // bold; ChartLabels.h holds its advances
    ChartPoint labelOffset{0.03, 0.03};         // from a label's point to its text's left base
    double extent = 1.2;                        // the chart lies in [-extent, extent] in x and y
};
inline constexpr ChartStyle chartStyle{};

// Drawn in this order: circles (the regions right after the filled one), arcs, polylines, steps,
// curves, markers, leaders, labels.
struct SmithChart {
    std::vector<ChartCircle> circles;
    std::vector<ChartArc> arcs;
    std::vector<ChartPolyline> polylines;
    std::vector<ChartArc> steps; // none in a band's chart
    // A device's stability circles where it is not unconditionally stable (StabilityCircleChart.h),
    // drawn as thick as a locus, and the unstable side of each shaded; none where it is.
    std::vector<ChartRegion> regions;
    std::vector<ChartCurve> curves;
    std::vector<ChartMarker> markers;
    std::vector<ChartLeader> leaders;
    std::vector<ChartLabel> labels;
    // What the chart leaves out: the labels that no place could take without covering another
    // or a marker, for the chart's tooltip (the window) or title (the page); empty when none.
    std::u16string note;
};

// Γ = (Z − R)/(Z + R) of z (ohms) on the real reference r (ohms, positive).
ChartPoint reflection(const Complesso &z, double r);

// The circle of constant reactance x (normalised, x ≠ 0) inside the chart, as a grid arc: centre
// (1, 1/x), radius 1/|x|, from Γ = 1 to ((x² − 1)/(x² + 1), 2x/(x² + 1)), clockwise for x > 0.
ChartArc reactanceArc(double x);

// Z* (AritmeticaComplessa.h), for the charts and the boxes that draw on them.
using complexops::conjugate;

// The chart of a band: the unit circle, the real axis, the r = 1 circle and the x = ±1 arcs; the
// loci of the generator Ze = ZI1* (Source, on each point's port-1 reference) and the load
// ZL = ZI2* (Load, on its port-2 reference) over the points in order, broken wherever a row has no
// verified pair; markers and frequency labels at each locus's first and last points and at the
// chosen row when it has a pair, a marker at each verified point with no verified neighbour; a
// legend naming the two loci. The labels are placed so that none covers another, a marker or a
// leader (ChartLabels.h); one that cannot be is left out and named in the note. Where the chosen
// row's point is not unconditionally stable (μ ≤ 1), whether or not it has a pair, its two
// stability circles, their unstable sides shaded (StabilityCircleChart.h), and a legend line
// "cerchi di stabilità a 2 GHz" at the bottom left corner. rows[i] belongs to points[i].
SmithChart smithChart(const std::vector<touchstone::Point> &points,
                      const std::vector<BandRow> &rows, std::optional<std::size_t> chosen);

} // namespace analysis
