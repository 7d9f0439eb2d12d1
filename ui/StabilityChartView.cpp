#include "StabilityChartView.h"

#include "SmithChartPainter.h"
#include "StabiliseBoxTexts.h"

#include <QPainter>

#include <algorithm>

void paintStabilityChart(QPainter &painter, const analysis::StabilityChart &chart,
                         const QRectF &area, const QPalette &palette)
{
    const double side = std::min(area.width(), area.height());
    const double scale = side / (2.0 * analysis::chartStyle.extent);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette.color(QPalette::Base));
    painter.drawEllipse(area.center(), scale, scale);
    painter.restore();
    paintChartRegions(painter, chart.regions, area, palette);
    paintSmithChart(painter, chart.chart, area, palette);
    paintChartCurves(painter, chart.curves, area, palette);
}

StabilityChartView::StabilityChartView(QWidget *parent)
    : SquareChartView("stabilityChart", analysis::stabilisebox::chartName,
                      analysis::stabilisebox::chartSide, parent)
{
}

void StabilityChartView::setChart(analysis::StabilityChart chart)
{
    m_chart = std::move(chart);
    showNote(m_chart.chart.note);
}

void StabilityChartView::paintChart(QPainter &painter, const QRectF &area) const
{
    paintStabilityChart(painter, m_chart, area, palette());
}

#include "moc_StabilityChartView.cpp"
