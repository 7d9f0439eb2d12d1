#pragma once

#include "MatchingResponse.h"

#include <string>
#include <vector>

// The plot of a matched amplifier's response across the band (MatchingResponse.h) as one
// description of what to draw, which the window paints with QPainter and the web page writes as
// SVG (ResponseSvg.h): a frame with its grid, the dB axis on the left and the frequency axis below
// with their ticks' numbers and units, the three curves (GT and the input and output return
// losses), the design frequency f0 as a dashed line named above the frame (clear of the curves
// and bars, which lie near f0's top), the band where GT stays within 1 dB and the band where both
// return losses pass 10 dB as bars along the frame's top, the band where both hold at once
// shaded, and a legend above the frame. Coordinates are pixels of a picture of the
// given width and height, x rightwards and y downwards from its top left corner. Every curve lies
// inside the frame: a value beyond the dB axis (a return loss of hundreds of dB at f0) is drawn
// on the frame's edge, one that is not a number breaks its curve. Every number from + − × ÷ and
// floor, the same to the bit natively and in WebAssembly.
namespace analysis {

// What an element is drawn in; each front end gives each a colour of its palette (the window's:
// Ground Base, Frame WindowText, Grid Mid, Gain WindowText, Input Highlight, Output LinkVisited,
// Band Midlight, Mark Dark).
enum class PlotInk { Ground, Frame, Grid, Gain, Input, Output, Band, Mark };

struct PlotPoint {
    double x = 0.0;
    double y = 0.0;
    bool operator==(const PlotPoint &) const = default;
};

// An upright rectangle filled with its ink.
struct PlotRect {
    double left = 0.0, top = 0.0, right = 0.0, bottom = 0.0;
    PlotInk ink = PlotInk::Ground;
};

// An unbroken line through its points in order, width pixels wide.
struct PlotLine {
    std::vector<PlotPoint> points;
    PlotInk ink = PlotInk::Frame;
    double width = 1.0;
    bool dashed = false;
};

// Where a text's point is on its base line: at its left end, its middle or its right end.
enum class PlotAnchor { Start, Middle, End };

struct PlotText {
    PlotPoint at;
    std::u16string text;
    PlotAnchor anchor = PlotAnchor::Start;
    PlotInk ink = PlotInk::Frame;
};

// Sizes in pixels: the texts' em (Liberation Sans, as the Smith charts' labels, but not bold;
// their widths from ChartLabels.h's advances), the curves' and the grid's widths.
struct PlotStyle {
    double fontSize = 12.0;
    const char *fontFamily = "Liberation Sans";
    double curveWidth = 2.0;
    double gridWidth = 1.0;
    double frameWidth = 1.0;
    double barHeight = 5.0; // each band's bar along the frame's top
};
inline constexpr PlotStyle plotStyle{};

// Drawn in this order: rects, lines, texts.
struct ResponsePlot {
    double width = 0.0, height = 0.0;
    PlotRect frame; // the plotting area; frame.ink is Ground
    std::vector<PlotRect> rects;
    std::vector<PlotLine> lines;
    std::vector<PlotText> texts;
    // The axes' ends: lowHz at frame.left, highHz at frame.right, lowDb at frame.bottom, highDb
    // at frame.top.
    double lowHz = 0.0, highHz = 0.0;
    double lowDb = 0.0, highDb = 0.0;
};

// A text's width in pixels at plotStyle.fontSize, by ChartLabels.h's advances.
double plotTextWidth(const std::u16string &text);

// The plot of response, whose points are at the device's frequencies (in their order, which
// need not rise), designed at f0 (Hz), in a picture of width × height pixels (at least
// smallestWidth × smallestHeight; a smaller one is taken as that).
inline constexpr double smallestWidth = 240.0;
inline constexpr double smallestHeight = 180.0;
ResponsePlot responsePlot(const MatchingResponse &response, double f0, double width, double height);

} // namespace analysis
