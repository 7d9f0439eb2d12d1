#include "StabilityChart.h"

namespace analysis {

namespace {

// The frame (unfilled: the disc is filled before the regions), the r = 1 circle, the x = ±1 arcs,
// the real axis, and the legend in the corners outside |Γ| = extent.
SmithChart grid(bool withStabilised)
{
    SmithChart chart;
    chart.circles.push_back({{0.0, 0.0}, 1.0, Ink::Frame, false});
    chart.circles.push_back({{0.5, 0.0}, 0.5, Ink::Grid, false});
    chart.arcs.push_back(reactanceArc(1.0));
    chart.arcs.push_back(reactanceArc(-1.0));
    chart.polylines.push_back({{{-1.0, 0.0}, {1.0, 0.0}}, Ink::Grid, false});
    chart.labels.push_back({{-1.18, 1.1}, u"ingresso (ΓS)", Ink::Source});
    chart.labels.push_back({{-1.18, 0.98}, u"uscita (ΓL)", Ink::Load});
    if (withStabilised)
        chart.labels.push_back({{-1.18, -1.16}, u"tratteggio: con R", Ink::Frame});
    return chart;
}

} // namespace

StabilityChart stabilityChart(const StabilityCircles &device,
                              const std::optional<StabilityCircles> &stabilised)
{
    StabilityChart chart;
    chart.chart = grid(stabilised.has_value());
    addStabilityCircle(chart.regions, chart.curves, device.source, Ink::Source, false);
    addStabilityCircle(chart.regions, chart.curves, device.load, Ink::Load, false);
    if (stabilised) {
        addStabilityCircle(chart.regions, chart.curves, stabilised->source, Ink::Source, true);
        addStabilityCircle(chart.regions, chart.curves, stabilised->load, Ink::Load, true);
    }
    return chart;
}

} // namespace analysis
