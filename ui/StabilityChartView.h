#pragma once

#include "SquareChartView.h"
#include "StabilityChart.h"

#include <QPalette>
#include <QRectF>

class QPainter;

// Paints the "Stabilizza…" box's chart (StabilityChart.h) into the square of side min(width,
// height) centred in area, as paintSmithChart paints a chart: the unit disc in Base, the regions
// in their ink at chartShadeOpacity (even-odd), the chart itself, then the circles' curves.
void paintStabilityChart(QPainter &painter, const analysis::StabilityChart &chart,
                         const QRectF &area, const QPalette &palette);

// The chart on screen, a square widget on the box's Base colour (SquareChartView.h).
class StabilityChartView : public SquareChartView {
    Q_OBJECT

public:
    explicit StabilityChartView(QWidget *parent = nullptr);

    void setChart(analysis::StabilityChart chart);
    const analysis::StabilityChart &chart() const { return m_chart; }

protected:
    void paintChart(QPainter &painter, const QRectF &area) const override;

private:
    analysis::StabilityChart m_chart;
};
