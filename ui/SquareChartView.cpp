#include "SquareChartView.h"

#include "U16Text.h"

#include <QPainter>

SquareChartView::SquareChartView(const char *name, std::u16string_view accessibleName, int side,
                                 QWidget *parent)
    : QWidget(parent)
    , m_side(side)
{
    setObjectName(QLatin1String(name));
    setAccessibleName(fromU16View(accessibleName));
    setMinimumSize(side, side);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

QSize SquareChartView::sizeHint() const
{
    return {m_side, m_side};
}

void SquareChartView::showNote(const std::u16string &note)
{
    setToolTip(fromU16(note));
    update();
}

void SquareChartView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Base));
    paintChart(painter, QRectF(rect()));
}

#include "moc_SquareChartView.cpp"
