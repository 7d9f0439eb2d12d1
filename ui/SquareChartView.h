#pragma once

#include <QWidget>

#include <string>
#include <string_view>

class QPainter;
class QRectF;

// What the boxes' Smith charts share on screen: a widget as tall as it is wide, side pixels at
// its smallest, that paints its chart (paintChart, into the whole widget) on the box's Base
// colour, named for a screen reader, its tooltip the chart's note (the labels it leaves out).
class SquareChartView : public QWidget {
    Q_OBJECT

public:
    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return width; }

protected:
    SquareChartView(const char *name, std::u16string_view accessibleName, int side,
                    QWidget *parent);

    // After a new chart: its note as the tooltip, and the chart painted again.
    void showNote(const std::u16string &note);
    // The chart into area, on the palette's colours.
    virtual void paintChart(QPainter &painter, const QRectF &area) const = 0;
    void paintEvent(QPaintEvent *event) override;

private:
    int m_side;
};
