// "Guadagno e rumore": the box opens with Alt+Shift+G and from the results' menu for the
// Touchstone point the fields show, with its noise data, and from the chooser's button for its
// current row; otherwise the window's message box says why. A click on the chart, the arrows and
// a typed point move the source and its figures at once; a refused point is said in the box and
// the point before it stays; "Copia" reaches the clipboard; "Rete di adattamento" opens the
// networks' box for the picked targets; Escape closes it with the window unchanged.
#include "BandBox.h"
#include "Form1Fixture.h"
#include "FrequencyChooser.h"
#include "GainNoiseBox.h"
#include "GainNoiseBoxTexts.h"
#include "GainNoiseOpening.h"
#include "MatchingBox.h"
#include "MessageBoxCatcher.h"
#include "NoiseGainTexts.h"
#include "U16Text.h"
#include "WithModalBox.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableView>
#include <QTest>

#include <cmath>

using namespace form1controls;

namespace {

// A potentially unstable transistor at 4 GHz with a noise line (Pozar's Examples 12.2 and 12.5).
const QString withNoise = QStringLiteral("# GHz S MA R 50\n"
                                         "4 0.894 -60.6 3.122 123.6 0.020 62.4 0.781 -27.6\n"
                                         "4 1.6 0.62 100 0.4\n");

QString shown(GainNoiseBox *box, const char *name)
{
    return box->findChild<QLabel *>(QLatin1String(name))->text();
}

// The pixel of the box's chart at Γ, as the painter maps the chart's plane.
QPoint pixelOf(QWidget *chart, double x, double y)
{
    const double scale = std::min(chart->width(), chart->height()) / 2.4;
    const QPointF centre = QRectF(chart->rect()).center();
    return QPointF(centre.x() + x * scale, centre.y() - y * scale).toPoint();
}

} // namespace

class Form1GainNoiseTest : public Form1Fixture {
    Q_OBJECT

private:
    void pasteWithNoise() { paste(QStringLiteral("Text1"), withNoise); }
    void pressOpenKey()
    {
        QWidget *focused = QApplication::focusWidget();
        QTest::keySequence(focused ? focused : m_form.get(), gainnoiseopening::openKeys());
    }

private slots:
    void init() { Form1Fixture::init(); }

    void theKeyOpensItForThePointWithItsNoiseAndEscapeChangesNothing()
    {
        pasteWithNoise();
        const QStringList before = texts(inputNames);
        const bool opened = withModalBox<GainNoiseBox>(
            [&] { pressOpenKey(); },
            [](GainNoiseBox *box) {
                const auto closed = qScopeGuard([box] { box->reject(); }); // even on a failure
                QCOMPARE(box->windowTitle(), QStringLiteral("Guadagno e rumore a 4 GHz"));
                QVERIFY2(shown(box, "noise").startsWith(QStringLiteral("Fmin = 1.60 dB")),
                         qPrintable(shown(box, "noise")));
                QCOMPARE(shown(box, "sourcePoint").left(17), QStringLiteral("Γs = 0.620∠100.0°"));
                QCOMPARE(shown(box, "figure"), QStringLiteral("F = 1.60 dB"));
                QTest::keyClick(box, Qt::Key_Escape);
            });
        QVERIFY(opened);
        QCOMPARE(texts(inputNames), before);
    }

    void theResultsMenuOpensItAndSaysItsKey()
    {
        pasteWithNoise();
        const bool opened = withModalBox<GainNoiseBox>(
            [&] {
                withContextMenu(child<QLineEdit>("Label39"), [](QMenu *menu) {
                    QAction *entry = menuAction(menu, "gain-noise");
                    QVERIFY2(entry->text().endsWith(QStringLiteral("\tAlt+Maiusc+G")),
                             qPrintable(entry->text()));
                    entry->trigger();
                    menu->close();
                });
            },
            [](GainNoiseBox *box) { box->findChild<QPushButton *>("close")->click(); });
        QVERIFY(opened);
    }

    void withoutATwoPortTheMessageSaysWhy()
    {
        MessageBoxCatcher catcher;
        pressOpenKey();
        QCOMPARE(catcher.texts(), QStringList{gainnoiseopening::noTwoPort()});
    }

    void clicksArrowsAndTypingMoveTheSourceAndRefusalsKeepIt()
    {
        pasteWithNoise();
        const bool opened = withModalBox<GainNoiseBox>(
            [&] { pressOpenKey(); },
            [](GainNoiseBox *box) {
                const auto closed = qScopeGuard([box] { box->reject(); }); // even on a failure
                auto *chart = box->findChild<QWidget *>("sourceChart");
                QTest::mouseClick(chart, Qt::LeftButton, {}, pixelOf(chart, 0.2, -0.1));
                const Complesso clicked = box->picked().design.gammaS;
                const double pixel = 2.4 / std::min(chart->width(), chart->height());
                QVERIFY(std::fabs(clicked.Reale - 0.2) < pixel);
                QVERIFY(std::fabs(clicked.Immaginaria + 0.1) < pixel);
                QVERIFY(shown(box, "message").isEmpty());
                const QString gainThere = shown(box, "gain");

                QTest::keyClick(chart, Qt::Key_Up);
                QCOMPARE(box->picked().design.gammaS.Immaginaria,
                         clicked.Immaginaria + analysis::gainnoisebox::arrowStep);
                QVERIFY(shown(box, "gain") != gainThere);

                // Outside the chart: refused, the point before it kept.
                const Complesso kept = box->picked().design.gammaS;
                QTest::mouseClick(chart, Qt::LeftButton, {}, pixelOf(chart, 1.1, 0.0));
                QVERIFY2(
                    shown(box, "message")
                        .startsWith(QStringLiteral("La sorgente è fuori dal cerchio unitario")),
                    qPrintable(shown(box, "message")));
                QCOMPARE(box->picked().design.gammaS.Reale, kept.Reale);

                auto *source = box->findChild<QLineEdit *>("source");
                source->setFocus();
                QTest::keyClicks(source, QStringLiteral("-5+j10"));
                QTest::keyClick(source, Qt::Key_Return);
                QVERIFY(
                    shown(box, "message")
                        .startsWith(fromU16(analysis::noisetexts::sourceResistance({-5.0, 10.0}))));
                QCOMPARE(box->picked().design.gammaS.Reale, kept.Reale);

                source->selectAll();
                QTest::keyClicks(source, QStringLiteral("0.3<-20"));
                QTest::keyClick(source, Qt::Key_Return);
                QCOMPARE(shown(box, "sourcePoint").left(17), QStringLiteral("Γs = 0.300∠-20.0°"));
                QVERIFY(shown(box, "message").isEmpty());

                QApplication::clipboard()->clear();
                box->findChild<QPushButton *>("copy")->click();
                QCOMPARE(QApplication::clipboard()->text(), box->text());
                QVERIFY(box->text().contains(QStringLiteral("|Γout| = 1")));
                QTest::keyClick(box, Qt::Key_Escape);
            });
        QVERIFY(opened);
    }

    void itsNetworksAreForThePickedTargets()
    {
        pasteWithNoise();
        const bool opened = withModalBox<GainNoiseBox>(
            [&] { pressOpenKey(); },
            [](GainNoiseBox *box) {
                const auto closed = qScopeGuard([box] { box->reject(); }); // even on a failure
                const bool networks = withModalBox<MatchingBox>(
                    [&] { box->findChild<QPushButton *>("matching")->click(); },
                    [](MatchingBox *matching) {
                        const auto closed = qScopeGuard([matching] { matching->reject(); });
                        QVERIFY2(matching->windowTitle().startsWith(
                                     QStringLiteral("Rete di adattamento per Γs = 0.620∠100.0°")),
                                 qPrintable(matching->windowTitle()));
                        QVERIFY(matching->text().contains(
                            QStringLiteral("Obiettivi da «Guadagno e rumore»")));
                        QVERIFY(matching->findChild<QLabel *>("inputHeading")
                                    ->text()
                                    .contains(QStringLiteral("Ze = Zs di Γs")));
                        QTest::keyClick(matching, Qt::Key_Escape);
                    });
                QVERIFY(networks);
                QVERIFY(box->isVisible());
                QTest::keyClick(box, Qt::Key_Escape);
            });
        QVERIFY(opened);
    }

    void theChoosersButtonOpensItForTheCurrentRow()
    {
        pasteWithChooser(
            QStringLiteral("# GHz S MA R 50\n"
                           "2 0.894 -60.6 3.122 123.6 0.020 62.4 0.781 -27.6\n"
                           "4 0.894 -60.6 3.122 123.6 0.020 62.4 0.781 -27.6\n"),
            [&](FrequencyChooser *chooser) {
                QTest::keyClick(chooserList(chooser), Qt::Key_Down);
                const bool opened = withModalBox<GainNoiseBox>(
                    [&] { chooser->findChild<QPushButton *>("gainNoise")->click(); },
                    [](GainNoiseBox *box) {
                        const auto closed =
                            qScopeGuard([box] { box->reject(); }); // even on a failure
                        QCOMPARE(box->windowTitle(), QStringLiteral("Guadagno e rumore a 4 GHz"));
                        QVERIFY(shown(box, "noise").startsWith(QStringLiteral("Nessun dato")));
                        QTest::keyClick(box, Qt::Key_Escape);
                    });
                QVERIFY(opened);
                QVERIFY(chooser->isVisible());
                chooser->reject();
            });
    }

    // The band's box opens it for its current row, with that row's noise line.
    void theBandsButtonOpensItForTheCurrentRow()
    {
        pasteWithChooser(
            QStringLiteral("# GHz S MA R 50\n"
                           "2 0.894 -60.6 3.122 123.6 0.020 62.4 0.781 -27.6\n"
                           "4 0.894 -60.6 3.122 123.6 0.020 62.4 0.781 -27.6\n"
                           "4 1.6 0.62 100 0.4\n"),
            [&](FrequencyChooser *chooser) {
                const bool band = withModalBox<BandBox>(
                    [&] { chooser->findChild<QPushButton *>("wholeBand")->click(); },
                    [](BandBox *box) {
                        const auto closed = qScopeGuard([box] { box->reject(); });
                        auto *table = box->findChild<QTableView *>("bandTable");
                        table->setCurrentIndex(table->model()->index(1, 0));
                        const bool opened = withModalBox<GainNoiseBox>(
                            [&] { box->findChild<QPushButton *>("gainNoise")->click(); },
                            [](GainNoiseBox *gainNoise) {
                                const auto shut = qScopeGuard([gainNoise] { gainNoise->reject(); });
                                QCOMPARE(gainNoise->windowTitle(),
                                         QStringLiteral("Guadagno e rumore a 4 GHz"));
                                QVERIFY(shown(gainNoise, "noise")
                                            .startsWith(QStringLiteral("Fmin = 1.60 dB")));
                            });
                        QVERIFY(opened);
                        QVERIFY(box->isVisible());
                    });
                QVERIFY(band);
                chooser->reject();
            });
    }
};

FORM1_TEST(Form1GainNoiseTest);

#include "Form1GainNoiseTest.moc"
