// The chart painter's labels inside the boxes the description placed them by (ChartLabels.h):
// the text as Qt draws it, every pixel of it, at the window's chart size and at the picture's
// twice that, on the real files' charts and the crowded narrow band; and the font it draws in is
// the one whose advances the boxes are measured in, its text no wider than the boxes. The chart
// widget's tooltip names the labels left out.
#include "SmithChartPainter.h"
#include "Band.h"
#include "ChartLabels.h"
#include "NarrowBand.h"
#include "SmithChart.h"
#include "SmithChartView.h"
#include "TouchstoneFiles.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QTest>

#include <cmath>
#include <memory>

namespace {

struct Case {
    const char *name;
    analysis::SmithChart chart;
};

analysis::SmithChart bandChart(std::vector<touchstone::Point> points,
                               std::optional<std::size_t> chosen)
{
    analysis::Band band(std::move(points));
    band.computeAll();
    return analysis::smithChart(band.points(), band.rows(), chosen);
}

std::vector<Case> cases()
{
    std::vector<Case> all;
    all.push_back(
        {"hfss_twoport, row 40", bandChart(touchstonefiles::points("hfss_twoport.s2p"), 40)});
    all.push_back({"ex_17, no row", bandChart(touchstonefiles::points("ex_17.ts"), std::nullopt)});
    all.push_back({"narrow band, 1900 MHz", bandChart(narrowband::points(), narrowband::row1900)});
    // Every character of ASCII, and some beyond, which count as the font's widest.
    analysis::SmithChart every;
    const auto add = [&](double y, std::u16string text) {
        analysis::ChartLabel label;
        label.at = {-1.15, y};
        label.text = std::move(text);
        every.labels.push_back(std::move(label));
    };
    std::u16string ascii;
    for (char16_t c = 0x20; c < 0x7F; ++c)
        ascii += c;
    add(0.5, ascii.substr(0, 32));
    add(0.3, ascii.substr(32, 32));
    add(0.1, ascii.substr(64));
    add(-0.1, u"WWWWMMMMmmmm%%%%@@@@");
    add(-0.3, u"\u03A9\u00C5\u00E9\u2013\u0416\u00DF\u00C9");
    all.push_back({"every character", every});
    return all;
}

// A box of the chart's plane in the pixels of a chart painted into a square of side pixels.
QRectF inPixels(const analysis::ChartBox &box, int side)
{
    const double scale = side / (2.0 * analysis::chartStyle.extent), centre = side / 2.0;
    return QRectF(QPointF(centre + box.left * scale, centre - box.top * scale),
                  QPointF(centre + box.right * scale, centre - box.bottom * scale));
}

// The chart's labels alone, black on white.
QImage paintedLabels(const analysis::SmithChart &chart, int side)
{
    analysis::SmithChart labels;
    labels.labels = chart.labels;
    QPalette palette;
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Highlight, QPalette::LinkVisited, QPalette::Dark})
        palette.setColor(role, Qt::black);
    palette.setColor(QPalette::Base, Qt::white);
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    paintSmithChart(painter, labels, QRectF(image.rect()), palette);
    return image;
}

} // namespace

class SmithChartPainterTest : public QObject {
    Q_OBJECT

private slots:
    // Every pixel a label's text touches lies in its box, a pixel beside for antialiasing and
    // the raster's glyph positions on whole pixels; and
    // each box has ink in it, so that a text not drawn at all is no pass.
    void drawnTextInsideItsBox()
    {
        for (const Case &c : cases()) {
            for (const int side : {360, 720}) {
                const QImage image = paintedLabels(c.chart, side);
                std::vector<QRectF> boxes;
                for (const analysis::ChartLabel &label : c.chart.labels)
                    boxes.push_back(inPixels(analysis::labelBox(label), side));
                std::vector<int> inked(boxes.size(), 0);
                int outside = 0;
                QString first;
                for (int y = 0; y < side; ++y) {
                    for (int x = 0; x < side; ++x) {
                        if (image.pixel(x, y) == qRgb(255, 255, 255))
                            continue;
                        const QRectF pixel(x, y, 1, 1);
                        bool in = false;
                        for (std::size_t b = 0; b < boxes.size(); ++b) {
                            if (boxes[b].adjusted(-1, -1, 1, 1).contains(pixel)) {
                                in = true;
                                ++inked[b];
                            }
                        }
                        if (!in && outside++ == 0)
                            first = QStringLiteral("%1, %2").arg(x).arg(y);
                    }
                }
                QVERIFY2(outside == 0,
                         qPrintable(QStringLiteral(
                                        "%1 at %2 px: %3 pixels outside the boxes, the first at %4")
                                        .arg(QLatin1String(c.name))
                                        .arg(side)
                                        .arg(outside)
                                        .arg(first)));
                for (std::size_t b = 0; b < boxes.size(); ++b)
                    QVERIFY2(inked[b] > 0, qPrintable(QStringLiteral("%1: label %2 not drawn")
                                                          .arg(QLatin1String(c.name))
                                                          .arg(b)));
            }
        }
    }

    // The painter's font is Liberation Sans Bold, whose advances the boxes are measured in; its
    // text as Qt measures it advances no farther than the description's and its glyphs lie
    // between the box's top and bottom: the boxes bound the text without the painter narrowing
    // any.
    void fontMetricsWithinTheBoxes()
    {
        for (const int side : {360, 720}) {
            const QFont font = smithChartFont(QRectF(0, 0, side, side));
            const QFontInfo info(font);
            QCOMPARE(info.family(), QStringLiteral("Liberation Sans"));
            QVERIFY(info.bold());
            const QFontMetricsF metrics(font);
            for (const Case &c : cases()) {
                for (const analysis::ChartLabel &label : c.chart.labels) {
                    const QString text = QString::fromStdU16String(label.text);
                    const QRectF box = inPixels(analysis::labelBox(label), side);
                    const double scale = side / (2.0 * analysis::chartStyle.extent);
                    const QPointF base(
                        side / 2.0 + (label.at.x + analysis::chartStyle.labelOffset.x) * scale,
                        side / 2.0 - (label.at.y + analysis::chartStyle.labelOffset.y) * scale);
                    const double advance = analysis::labelWidth(label.text) * scale;
                    const QString what = QStringLiteral("%1 at %2 px: \"%3\"")
                                             .arg(QLatin1String(c.name))
                                             .arg(side)
                                             .arg(text);
                    QVERIFY2(metrics.horizontalAdvance(text) <= advance + 1e-9,
                             qPrintable(what + QStringLiteral(" advances %1 px, its box's text %2")
                                                   .arg(metrics.horizontalAdvance(text))
                                                   .arg(advance)));
                    // Between the box's top and bottom, a pixel of the font engine's rounding
                    // outwards beside (across, the pixels of drawnTextInsideItsBox tell).
                    const QRectF ink = metrics.tightBoundingRect(text).translated(base);
                    QVERIFY2(ink.top() >= box.top() - 1 && ink.bottom() <= box.bottom() + 1,
                             qPrintable(what + QStringLiteral(" from %1 to %2 px, its box from %3 "
                                                              "to %4")
                                                   .arg(ink.top())
                                                   .arg(ink.bottom())
                                                   .arg(box.top())
                                                   .arg(box.bottom())));
                }
            }
        }
    }

    // A matching path's step and a curve's edge are painted along their own circles, not along
    // the other circle through their two ends: the arc of the r = 1 circle from Γ = 0 to
    // 0.2 + 0.4j, clockwise, is inked at its middle and white at its mirror image across the
    // chord, 16 pixels away.
    void arcsGoAroundTheirOwnCentres()
    {
        const analysis::ChartPoint centre{0.5, 0.0}, from{0.0, 0.0}, to{0.2, 0.4};
        analysis::SmithChart step;
        step.steps.push_back({centre, 0.5, from, to, true, false, analysis::Ink::Source});
        analysis::SmithChart curve;
        curve.curves.push_back({{{from, {{to, centre, 0.5, true, false}}}}, analysis::Ink::Source});
        for (const analysis::SmithChart &chart : {step, curve}) {
            const int side = 720;
            QPalette palette;
            palette.setColor(QPalette::Highlight, Qt::black);
            QImage image(side, side, QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            paintSmithChart(painter, chart, QRectF(image.rect()), palette);
            painter.end();
            const double scale = side / (2.0 * analysis::chartStyle.extent);
            const auto pixel = [&](double x, double y) {
                return image.pixel(int(side / 2.0 + x * scale), int(side / 2.0 - y * scale));
            };
            // The middle of the arc, at 153.43° about its centre, and its mirror image.
            QVERIFY(pixel(0.5 - 0.4472136, 0.2236068) != qRgb(255, 255, 255));
            QCOMPARE(pixel(0.1472136, 0.1763932), qRgb(255, 255, 255));
        }
    }

    // The labels a chart leaves out are the widget's tooltip, and a chart that leaves none out
    // has none.
    void leftOutLabelsInTheToolTip()
    {
        std::vector<touchstone::Point> points = touchstonefiles::points("hfss_twoport.s2p");
        for (touchstone::Point &point : points)
            point.frequency = u"1.000000000000000000000000" + point.frequency;
        SmithChartView view;
        view.setChart(bandChart(points, 50));
        QVERIFY(view.toolTip().startsWith(QStringLiteral("Non scritte sulla carta: ")));
        QVERIFY(view.toolTip().contains(QStringLiteral(" GHz (ZL = ZI2*)")));
        view.setChart(bandChart(narrowband::points(), narrowband::row1900));
        QCOMPARE(view.toolTip(), QString());
    }
};

QTEST_MAIN(SmithChartPainterTest)
#include "SmithChartPainterTest.moc"
