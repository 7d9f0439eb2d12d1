#pragma once

#include "SmithChart.h"
#include "SquareChartView.h"

#include <QImage>

// The band's Smith chart on screen (SquareChartView.h): its description painted by
// SmithChartPainter.h, and the same picture as an image for the clipboard.
class SmithChartView : public SquareChartView {
    Q_OBJECT

public:
    explicit SmithChartView(QWidget *parent = nullptr);

    void setChart(analysis::SmithChart chart);
    const analysis::SmithChart &chart() const { return m_chart; }

    // The chart as the widget paints it, at scale times its pixels.
    QImage image(int scale) const;

protected:
    void paintChart(QPainter &painter, const QRectF &area) const override;

private:
    analysis::SmithChart m_chart;
};
