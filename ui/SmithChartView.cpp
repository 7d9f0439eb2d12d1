#include "SmithChartView.h"

#include "BandBoxTexts.h"
#include "SmithChartPainter.h"
#include "U16Text.h"

#include <QPainter>

SmithChartView::SmithChartView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("smithChart"));
    setAccessibleName(fromU16View(analysis::bandbox::chartName));
    setMinimumSize(analysis::bandbox::chartSide, analysis::bandbox::chartSide);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void SmithChartView::setChart(analysis::SmithChart chart)
{
    m_chart = std::move(chart);
    setToolTip(fromU16(m_chart.note));
    update();
}

QSize SmithChartView::sizeHint() const
{
    return {analysis::bandbox::chartSide, analysis::bandbox::chartSide};
}

QImage SmithChartView::image(int scale) const
{
    QImage picture(size() * scale, QImage::Format_ARGB32_Premultiplied);
    picture.fill(palette().color(QPalette::Base));
    QPainter painter(&picture);
    paintSmithChart(painter, m_chart, QRectF(picture.rect()), palette());
    return picture;
}

void SmithChartView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Base));
    paintSmithChart(painter, m_chart, QRectF(rect()), palette());
}

#include "moc_SmithChartView.cpp"
