#include "ResponsePlot.h"

#include "ChartLabels.h"
#include "SmithChart.h"

#include <cmath>
#include <cstdint>

namespace analysis {

namespace {

// A return loss of hundreds of dB (the match at f0 with ideal parts) would flatten every other
// curve: the axis reaches no higher for the return losses than this, nor lower than this much
// below its top.
constexpr double returnLossCeilingDb = 40.0;
constexpr double deepestSpanDb = 80.0;
constexpr double smallestSpanDb = 10.0;
constexpr int mostDbTicks = 8;
constexpr double gap = 4.0; // pixels between a text and what it names
constexpr double legendSwatch = 18.0;
constexpr double legendSpacing = 12.0;

double lineHeight()
{
    return plotStyle.fontSize * 1.25;
}

// 10^e by repeated products: the same double everywhere.
double power10(int e)
{
    double p = 1.0;
    for (int i = 0; i < (e < 0 ? -e : e); ++i)
        p *= 10.0;
    return e < 0 ? 1.0 / p : p;
}

// The decimal text of n × 10^e, exactly: "1500" for (15, 2), "0.25" for (25, -2).
std::u16string decimalText(std::int64_t n, int e)
{
    const bool negative = n < 0;
    std::u16string digits;
    for (std::uint64_t m = negative ? 0 - std::uint64_t(n) : std::uint64_t(n);
         m > 0 || digits.empty(); m /= 10)
        digits.insert(digits.begin(), char16_t(u'0' + m % 10));
    if (digits == u"0")
        return digits;
    if (e >= 0) {
        digits.append(std::size_t(e), u'0');
    } else {
        const std::size_t shift = std::size_t(-e);
        if (digits.size() <= shift)
            digits.insert(0, shift - digits.size() + 1, u'0');
        digits.insert(digits.size() - shift, 1, u'.');
        while (digits.back() == u'0')
            digits.pop_back();
        if (digits.back() == u'.')
            digits.pop_back();
    }
    return negative ? u"-" + digits : digits;
}

struct Extent {
    double low = 0.0, high = 0.0;
    bool any = false;
    void take(double v)
    {
        if (!std::isfinite(v))
            return;
        low = any && low < v ? low : v;
        high = any && high > v ? high : v;
        any = true;
    }
};

// The dB axis: from the finite values, the return losses held to returnLossCeilingDb, 0 dB and
// the return losses' 10 dB always inside, at most deepestSpanDb deep, both ends on a tick of 1, 2,
// 5, 10, 20 or 50 dB (or more), at most mostDbTicks steps and each at least a text's line high
// on pixels.
struct DbAxis {
    double low = 0.0, high = 0.0, step = 1.0;
};
DbAxis dbAxis(const MatchingResponse &response, double pixels)
{
    Extent e;
    e.take(0.0);
    e.take(returnLossBandDb);
    for (const ResponsePoint &p : response.points) {
        e.take(p.gainDb);
        e.take(std::fmin(p.inputReturnLossDb, returnLossCeilingDb));
        e.take(std::fmin(p.outputReturnLossDb, returnLossCeilingDb));
    }
    double high = e.high;
    double low = e.low < high - deepestSpanDb ? high - deepestSpanDb : e.low;
    if (high - low < smallestSpanDb)
        high = low + smallestSpanDb;
    for (const double step : {1.0, 2.0, 5.0, 10.0, 20.0, 50.0, 100.0, 200.0, 500.0}) {
        const DbAxis axis{std::floor(low / step) * step, std::ceil(high / step) * step, step};
        const double ticks = (axis.high - axis.low) / step;
        if ((ticks <= mostDbTicks && ticks * lineHeight() <= pixels) || step == 500.0)
            return axis;
    }
    return {};
}

// The frequency axis: the device's lowest to highest frequency (f0's neighbourhood when they are
// one), its ticks at multiples of m × 10^e Hz (m = 1, 2 or 5) far enough apart for their
// numbers, in the unit of the highest frequency (Hz, kHz, MHz, GHz).
struct HzAxis {
    double low = 0.0, high = 0.0;
    int unitExponent = 0; // 0, 3, 6 or 9
    std::u16string unit;
};
HzAxis hzAxis(const MatchingResponse &response, double f0)
{
    Extent e;
    for (const ResponsePoint &p : response.points)
        e.take(p.frequency);
    HzAxis axis;
    axis.low = e.low;
    axis.high = e.high;
    if (!e.any || !(e.high > e.low)) {
        const double f = std::isfinite(f0) && f0 > 0.0 ? f0 : 1.0;
        axis.low = f / 2.0;
        axis.high = f + f / 2.0;
    }
    constexpr std::u16string_view units[] = {u"Hz", u"kHz", u"MHz", u"GHz"};
    for (int u = 3; u >= 0; --u) {
        if (u == 0 || axis.high >= power10(3 * u)) {
            axis.unitExponent = 3 * u;
            axis.unit = units[u];
            break;
        }
    }
    return axis;
}

struct Mapping {
    PlotRect frame;
    double lowHz, highHz, lowDb, highDb;
    double x(double hz) const
    {
        return frame.left + (hz - lowHz) / (highHz - lowHz) * (frame.right - frame.left);
    }
    // Held to the frame.
    double y(double db) const
    {
        const double v =
            frame.bottom - (db - lowDb) / (highDb - lowDb) * (frame.bottom - frame.top);
        return v < frame.top ? frame.top : v > frame.bottom ? frame.bottom : v;
    }
};

struct LegendEntry {
    std::u16string_view text;
    PlotInk ink;
    bool bar; // a filled swatch, else a line
};
constexpr LegendEntry legendEntries[] = {
    {u"GT", PlotInk::Gain, false},
    {u"RL ingresso", PlotInk::Input, false},
    {u"RL uscita", PlotInk::Output, false},
    {u"banda GT ±1 dB", PlotInk::Gain, true},
    {u"banda RL > 10 dB", PlotInk::Mark, true},
    {u"banda utile", PlotInk::Band, true},
};

double entryWidth(const LegendEntry &entry)
{
    return legendSwatch + gap + plotTextWidth(std::u16string(entry.text));
}

// The legend's rows from the picture's left, wrapped to its width; returns the rows' count.
int legend(ResponsePlot &plot, double left, double right, double top)
{
    int rows = 1;
    double x = left;
    for (const LegendEntry &entry : legendEntries) {
        if (x > left && x + entryWidth(entry) > right) {
            ++rows;
            x = left;
        }
        const double base = top + rows * lineHeight() - (lineHeight() - plotStyle.fontSize);
        const double middle = base - plotStyle.fontSize * 0.35;
        if (entry.bar) {
            const double up = middle - plotStyle.barHeight / 2.0;
            const double down = middle + plotStyle.barHeight / 2.0;
            plot.rects.push_back({x, up, x + legendSwatch, down, entry.ink});
            // The shading is pale: its swatch framed, so that it shows on the ground.
            if (entry.ink == PlotInk::Band)
                plot.lines.push_back({{{x, up},
                                       {x + legendSwatch, up},
                                       {x + legendSwatch, down},
                                       {x, down},
                                       {x, up}},
                                      PlotInk::Mark,
                                      plotStyle.gridWidth,
                                      false});
        } else
            plot.lines.push_back({{{x, middle}, {x + legendSwatch, middle}},
                                  entry.ink,
                                  plotStyle.curveWidth,
                                  false});
        plot.texts.push_back({{x + legendSwatch + gap, base},
                              std::u16string(entry.text),
                              PlotAnchor::Start,
                              PlotInk::Frame});
        x += entryWidth(entry) + legendSpacing;
    }
    return rows;
}

// The frequency step whose numbers fit between their ticks: the first m × 10^e, m = 1, 2, 5,
// from a tenth of the span's order down, whose widest number and a gap fit in a step.
struct HzStep {
    std::int64_t mantissa = 1;
    int exponent = 0;
    double hertz = 1.0;
};
std::u16string hzTickText(const HzAxis &axis, const HzStep &step, std::int64_t k)
{
    return decimalText(k * step.mantissa, step.exponent - axis.unitExponent);
}

void hzTicks(ResponsePlot &plot, const HzAxis &axis, const Mapping &map)
{
    const double span = axis.high - axis.low;
    int e = 0;
    while (power10(e) > span)
        --e;
    while (power10(e + 1) <= span)
        ++e;
    e -= 2; // from steps of a hundredth of the span's order up
    const double pixels = map.frame.right - map.frame.left;
    for (int tries = 0; tries < 12; ++tries, ++e) {
        for (const std::int64_t m : {1, 2, 5}) {
            const HzStep step{m, e, double(m) * power10(e)};
            const double first = std::ceil(axis.low / step.hertz);
            const double last = std::floor(axis.high / step.hertz);
            if (last - first > 40.0 || !(std::fabs(first) < 1e12) || !(std::fabs(last) < 1e12))
                continue;
            double widest = 0.0;
            for (double k = first; k <= last; ++k) {
                const double w = plotTextWidth(hzTickText(axis, step, std::int64_t(k)));
                widest = w > widest ? w : widest;
            }
            if (step.hertz / span * pixels < widest + 3.0 * gap)
                continue;
            for (double k = first; k <= last; ++k) {
                const double x = map.x(k * step.hertz);
                plot.lines.push_back({{{x, map.frame.top}, {x, map.frame.bottom}},
                                      PlotInk::Grid,
                                      plotStyle.gridWidth,
                                      false});
                plot.texts.push_back({{x, map.frame.bottom + gap + plotStyle.fontSize},
                                      hzTickText(axis, step, std::int64_t(k)),
                                      PlotAnchor::Middle,
                                      PlotInk::Frame});
            }
            return;
        }
    }
}

void dbTicks(ResponsePlot &plot, const DbAxis &axis, const Mapping &map)
{
    for (double v = axis.low; v <= axis.high; v += axis.step) {
        const double y = map.y(v);
        plot.lines.push_back({{{map.frame.left, y}, {map.frame.right, y}},
                              PlotInk::Grid,
                              plotStyle.gridWidth,
                              false});
        plot.texts.push_back({{map.frame.left - gap, y + plotStyle.fontSize * 0.35},
                              decimalText(std::int64_t(v), 0),
                              PlotAnchor::End,
                              PlotInk::Frame});
    }
}

// A curve through the finite values, broken at the others; +inf on the frame's top.
void curve(ResponsePlot &plot, const MatchingResponse &response, const Mapping &map,
           double ResponsePoint::*value, PlotInk ink)
{
    PlotLine line{{}, ink, plotStyle.curveWidth, false};
    for (const ResponsePoint &p : response.points) {
        const double v = p.*value;
        if (std::isnan(v) || v == -INFINITY || !std::isfinite(p.frequency)) {
            if (!line.points.empty())
                plot.lines.push_back(line);
            line.points.clear();
            continue;
        }
        line.points.push_back({map.x(p.frequency), map.y(v)});
    }
    if (!line.points.empty())
        plot.lines.push_back(line);
}

// A band's stretch of x, held to the frame; none when it is not found or lies outside.
bool bandSpan(const ResponseBand &band, const Mapping &map, double &left, double &right)
{
    if (!band.found)
        return false;
    left = band.openBelow ? map.frame.left : map.x(band.low);
    right = band.openAbove ? map.frame.right : map.x(band.high);
    left = left < map.frame.left ? map.frame.left : left;
    right = right > map.frame.right ? map.frame.right : right;
    return left < right;
}

void bands(ResponsePlot &plot, const MatchingResponse &response, const Mapping &map)
{
    double left = 0.0, right = 0.0;
    if (bandSpan(response.usableBand, map, left, right))
        plot.rects.push_back({left, map.frame.top, right, map.frame.bottom, PlotInk::Band});
    const double bar = plotStyle.barHeight;
    if (bandSpan(response.gainBand, map, left, right))
        plot.rects.push_back({left, map.frame.top, right, map.frame.top + bar, PlotInk::Gain});
    if (bandSpan(response.returnLossBand, map, left, right))
        plot.rects.push_back({left, map.frame.top + bar + 1.0, right,
                              map.frame.top + 2.0 * bar + 1.0, PlotInk::Mark});
}

void frameLines(ResponsePlot &plot, const PlotRect &f)
{
    plot.lines.push_back({{{f.left, f.top},
                           {f.right, f.top},
                           {f.right, f.bottom},
                           {f.left, f.bottom},
                           {f.left, f.top}},
                          PlotInk::Frame,
                          plotStyle.frameWidth,
                          false});
}

} // namespace

double plotTextWidth(const std::u16string &text)
{
    return labelWidth(text) / chartStyle.fontSize * plotStyle.fontSize;
}

ResponsePlot responsePlot(const MatchingResponse &response, double f0, double width, double height)
{
    ResponsePlot plot;
    plot.width = width >= smallestWidth ? width : smallestWidth;
    plot.height = height >= smallestHeight ? height : smallestHeight;
    // The legend first, to learn how many rows it takes; the rects and lines it adds are moved
    // after the plot's own so that the ground and grid lie below everything.
    ResponsePlot legendPart;
    const int rows = legend(legendPart, gap, plot.width - gap, 0.0);
    const double top = (rows + 1) * lineHeight() + 2.0 * gap;
    double bottom = plot.height - 2.0 * lineHeight() - gap;
    bottom = bottom > top + 10.0 ? bottom : top + 10.0;
    const DbAxis db = dbAxis(response, bottom - top);
    const HzAxis hz = hzAxis(response, f0);
    double tickWidth = 0.0;
    for (double v = db.low; v <= db.high; v += db.step) {
        const double w = plotTextWidth(decimalText(std::int64_t(v), 0));
        tickWidth = w > tickWidth ? w : tickWidth;
    }
    plot.frame = {tickWidth + 2.0 * gap, top, plot.width - 3.0 * gap, bottom, PlotInk::Ground};
    plot.lowHz = hz.low;
    plot.highHz = hz.high;
    plot.lowDb = db.low;
    plot.highDb = db.high;
    const Mapping map{plot.frame, hz.low, hz.high, db.low, db.high};

    plot.rects.push_back(plot.frame);
    bands(plot, response, map);
    dbTicks(plot, db, map);
    hzTicks(plot, hz, map);
    if (f0 >= hz.low && f0 <= hz.high) {
        const double x = map.x(f0);
        plot.lines.push_back({{{x, plot.frame.top}, {x, plot.frame.bottom}},
                              PlotInk::Mark,
                              plotStyle.frameWidth,
                              true});
        plot.texts.push_back({{x + gap, top - gap - 0.6 * plotStyle.fontSize},
                              u"f0",
                              x + gap + plotTextWidth(u"f0") > plot.frame.right ? PlotAnchor::End
                                                                                : PlotAnchor::Start,
                              PlotInk::Frame});
        if (plot.texts.back().anchor == PlotAnchor::End)
            plot.texts.back().at.x = x - gap;
    }
    curve(plot, response, map, &ResponsePoint::outputReturnLossDb, PlotInk::Output);
    curve(plot, response, map, &ResponsePoint::inputReturnLossDb, PlotInk::Input);
    curve(plot, response, map, &ResponsePoint::gainDb, PlotInk::Gain);
    frameLines(plot, plot.frame);

    plot.texts.push_back(
        {{gap, top - gap - 0.6 * plotStyle.fontSize}, u"dB", PlotAnchor::Start, PlotInk::Frame});
    plot.texts.push_back({{plot.frame.right, plot.height - gap},
                          u"f (" + hz.unit + u")",
                          PlotAnchor::End,
                          PlotInk::Frame});
    plot.rects.insert(plot.rects.end(), legendPart.rects.begin(), legendPart.rects.end());
    plot.lines.insert(plot.lines.end(), legendPart.lines.begin(), legendPart.lines.end());
    plot.texts.insert(plot.texts.end(), legendPart.texts.begin(), legendPart.texts.end());
    return plot;
}

} // namespace analysis
