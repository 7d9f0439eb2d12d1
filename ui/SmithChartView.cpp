#include "SmithChartView.h"

#include "BandBoxTexts.h"
#include "SmithChartPainter.h"

#include <QPainter>

SmithChartView::SmithChartView(QWidget *parent)
    : SquareChartView("smithChart", analysis::bandbox::chartName, analysis::bandbox::chartSide,
                      parent)
{
}

void SmithChartView::setChart(analysis::SmithChart chart)
{
    m_chart = std::move(chart);
    showNote(m_chart.note);
}

QImage SmithChartView::image(int scale) const
{
    QImage picture(size() * scale, QImage::Format_ARGB32_Premultiplied);
    picture.fill(palette().color(QPalette::Base));
    QPainter painter(&picture);
    paintChart(painter, QRectF(picture.rect()));
    return picture;
}

void SmithChartView::paintChart(QPainter &painter, const QRectF &area) const
{
    paintSmithChart(painter, m_chart, area, palette());
}

#include "moc_SmithChartView.cpp"
