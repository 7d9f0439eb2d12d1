// The networks' box's response of its current designs through the real window: the plot and its
// line of figures follow a change of either side's design at once and are the response of the two
// designs shown (with the typed z-parameters held across the band, which the line says); the
// parts' series shows each element's standard value beside the exact one and moves the mismatch;
// a faulty Q, substrate or R2 gets its Italian message and changes nothing; a substrate gives the
// stubs' microstrip lines and is kept for the next box; R2 designs the output from its own R; the
// page's view of the same fields and lines (analysis::matchingResponseView) shows what it shows
// and copies what it copies.
#include "Form1Fixture.h"
#include "FrequencyChooser.h"
#include "LeggiValore.h"
#include "MatchingBox.h"
#include "MatchingBoxView.h"
#include "MessageBoxCatcher.h"
#include "ResponseInput.h"
#include "ResponsePlotView.h"
#include "ResponseSvg.h"
#include "WindowTests.h"
#include "WithModalBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <functional>

using namespace form1controls;

namespace {

bool withMatchingBox(const std::function<void()> &action,
                     const std::function<void(MatchingBox *)> &use)
{
    return withModalBox<MatchingBox>(action, use);
}

void setField(MatchingBox *box, const char *name, const QString &text)
{
    auto *field = box->findChild<QLineEdit *>(QLatin1String(name));
    field->setFocus();
    field->selectAll();
    field->del();
    QTest::keyClicks(field, text);
}

QString labelText(MatchingBox *box, const char *name)
{
    return box->findChild<QLabel *>(QLatin1String(name))->text();
}

// Rows of a list that hold a design (selectable).
QList<int> designRows(MatchingBox *box, const char *name)
{
    QList<int> rows;
    auto *list = box->findChild<QListWidget *>(QLatin1String(name));
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->flags() & Qt::ItemIsSelectable)
            rows << i;
    return rows;
}

} // namespace

class Form1ResponseTest : public Form1Fixture {
    Q_OBJECT

private:
    void calculate()
    {
        MessageBoxCatcher catcher;
        click("Command1");
        QCOMPARE(catcher.texts(), QStringList{positive});
        activate();
    }
    bool openAtTwoGigahertz(const std::function<void(MatchingBox *)> &use)
    {
        return withMatchingBox(
            [this] {
                QWidget *focused = QApplication::focusWidget();
                QTest::keyClick(focused ? focused : m_form.get(), Qt::Key_R, Qt::ControlModifier);
            },
            [&](MatchingBox *box) {
                setField(box, "frequency", QStringLiteral("2"));
                box->findChild<QPushButton *>("update")->click();
                use(box);
                QTest::keyClick(box, Qt::Key_Escape);
            });
    }

private slots:
    void init() { Form1Fixture::init(); }

    // Each Alt key of the box reaches one control: two labels or buttons sharing a letter would
    // leave the second one out of reach of the keyboard.
    void everyAltKeyOfTheBoxIsItsOwn()
    {
        calculate();
        QVERIFY(openAtTwoGigahertz([](MatchingBox *box) {
            QMap<QKeySequence, QString> owners;
            QStringList texts;
            for (const QLabel *label : box->findChildren<QLabel *>())
                if (label->buddy())
                    texts << label->text();
            for (const QAbstractButton *button : box->findChildren<QAbstractButton *>())
                texts << button->text();
            for (const QString &text : texts) {
                const QKeySequence key = QKeySequence::mnemonic(text);
                if (key.isEmpty())
                    continue;
                QVERIFY2(!owners.contains(key),
                         qPrintable(owners.value(key) + QStringLiteral(" ~ ") + text));
                owners.insert(key, text);
            }
            QVERIFY(owners.size() >= 10);
        }));
    }

    void aChangeOfDesignRedrawsTheResponseAtOnce()
    {
        calculate();
        QVERIFY(openAtTwoGigahertz([](MatchingBox *box) {
            auto *plot = box->findChild<ResponsePlotView *>("responsePlot");
            QVERIFY(box->response().has_value());
            const QString figures = labelText(box, "responseFigures");
            QVERIFY2(
                figures.contains(QString::fromStdU16String(std::u16string(analysis::heldNote))),
                qPrintable(figures));
            QCOMPARE(figures, QString::fromStdU16String(box->response()->figures));
            QCOMPARE(box->response()->response.points.size(), std::size_t(2001));
            const analysis::ResponsePlot before = plot->plot();
            QVERIFY(!before.lines.empty());
            for (const char *list : {"inputDesigns", "outputDesigns"}) {
                const QList<int> rows = designRows(box, list);
                QVERIFY(rows.size() > 1);
                const double gainBefore = box->response()->response.points.front().gainDb;
                box->findChild<QListWidget *>(list)->setCurrentRow(rows.last());
                // At once: no event loop between the change and the new response.
                QVERIFY(box->response().has_value());
                QVERIFY(box->response()->response.points.front().gainDb != gainBefore);
                QVERIFY(labelText(box, "responseFigures") != figures);
            }
            QVERIFY(plot->plot().lines.size() > 0);
            QVERIFY(box->text().contains(labelText(box, "responseFigures")));
        }));
    }

    void theSeriesShowsStandardValuesAndMovesTheMismatch()
    {
        calculate();
        QVERIFY(openAtTwoGigahertz([](MatchingBox *box) {
            const QString ideal = labelText(box, "inputResponse");
            QVERIFY2(ideal.startsWith(QString::fromUtf8("con i componenti scelti Ze = ")),
                     qPrintable(ideal));
            QVERIFY(!ideal.contains(QStringLiteral("E24")));
            box->findChild<QComboBox *>("partSeries")->setCurrentIndex(2);
            const QString e24 = labelText(box, "inputResponse");
            // The first design: parallelo C = 2.851 pF, serie L = 2.998 nH; 2.851 is above
            // √(2.7 · 3.0) = 2.846, so E24 gives 3.0 pF, and 3.0 nH.
            QVERIFY2(e24.startsWith(QString::fromUtf8(
                         "E24: parallelo C = 2.851 pF → 3.000 pF, serie L = 2.998 nH → 3.000 nH\n"
                         "con i componenti scelti Ze = ")),
                     qPrintable(e24));
            QVERIFY(box->response()->response.sides[0].mismatch > 1e-3);
            // A finite Q, read on Aggiorna.
            box->findChild<QComboBox *>("partSeries")->setCurrentIndex(0);
            QVERIFY(box->response()->response.sides[0].mismatch < 1e-8);
            setField(box, "inductorQ", QStringLiteral("30"));
            box->findChild<QPushButton *>("update")->click();
            QVERIFY(box->response()->response.sides[0].mismatch > 1e-3);
        }));
    }

    void aFaultyResponseFieldIsNamedAndChangesNothing_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("kind");
        using F = analysis::ResponseField;
        QTest::addRow("a Q of zero") << "inductorQ"
                                     << "0" << int(F::InductorQ);
        QTest::addRow("a comma in a Q") << "capacitorQ"
                                        << "2,5" << int(F::CapacitorQ);
        QTest::addRow("a permittivity beyond 128") << "permittivity"
                                                   << "200" << int(F::Permittivity);
        QTest::addRow("a negative R2") << "reference2"
                                       << "-1" << int(F::Reference2);
    }
    void aFaultyResponseFieldIsNamedAndChangesNothing()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(int, kind);
        const std::u16string message =
            analysis::readResponseField(analysis::ResponseField(kind), text.toStdU16String())
                .message;
        QVERIFY(!message.empty());
        calculate();
        QVERIFY(openAtTwoGigahertz([&](MatchingBox *box) {
            const QString copied = box->text();
            const QString figures = labelText(box, "responseFigures");
            setField(box, qPrintable(field), text);
            MessageBoxCatcher catcher;
            box->findChild<QPushButton *>("update")->click();
            QCOMPARE(catcher.texts(), QStringList{QString::fromStdU16String(message)});
            QCOMPARE(box->text(), copied);
            QCOMPARE(labelText(box, "responseFigures"), figures);
            QCOMPARE(box->focusWidget(), box->findChild<QLineEdit *>(field));
        }));
    }

    void aSubstrateGivesTheStubsLinesAndIsKept()
    {
        calculate();
        QVERIFY(openAtTwoGigahertz([](MatchingBox *box) {
            setField(box, "permittivity", QStringLiteral("3.66"));
            setField(box, "substrateHeight", QStringLiteral("0.508"));
            setField(box, "copperThickness", QStringLiteral("0.035"));
            box->findChild<QPushButton *>("update")->click();
            auto *list = box->findChild<QListWidget *>("inputDesigns");
            QVERIFY(!labelText(box, "inputResponse").contains(QStringLiteral("microstriscia")));
            list->setCurrentRow(designRows(box, "inputDesigns").last()); // a short stub
            QVERIFY2(
                labelText(box, "inputResponse").contains(QStringLiteral("microstriscia: W = ")),
                qPrintable(labelText(box, "inputResponse")));
        }));
        activate();
        QVERIFY(openAtTwoGigahertz([](MatchingBox *box) {
            QCOMPARE(box->findChild<QLineEdit *>("permittivity")->text(), QStringLiteral("3.66"));
            QCOMPARE(box->findChild<QLineEdit *>("copperThickness")->text(),
                     QStringLiteral("0.035"));
            // Emptied, the lines go.
            for (const char *name : {"permittivity", "substrateHeight", "copperThickness"})
                setField(box, name, QString());
            box->findChild<QPushButton *>("update")->click();
        }));
    }

    void r2DesignsTheOutputFromItsOwnReference()
    {
        calculate();
        QVERIFY(openAtTwoGigahertz([](MatchingBox *box) {
            setField(box, "reference2", QStringLiteral("75"));
            box->findChild<QPushButton *>("update")->click();
            QVERIFY2(box->text().startsWith(QString::fromUtf8(
                         "Rete di adattamento, f = 2.000 GHz, R1 = 50.00 Ω, R2 = 75.00 Ω\n")),
                     qPrintable(box->text()));
            QVERIFY(labelText(box, "outputHeading").contains(QString::fromUtf8("R = 75.00 Ω")));
            QVERIFY(labelText(box, "inputHeading").contains(QString::fromUtf8("R = 50.00 Ω")));
            QCOMPARE(box->response()->response.sides[1].mismatch < 1e-8, true);
        }));
    }

    // A point picked from a file of two, with port references of 50 and 25 Ω (ex_17.ts's network
    // data): the box has R2 =
    // 25, and the device across the plot is the file's two points, not held.
    void aFilesBandAndReferencesReachTheBox()
    {
        const QString file = QStringLiteral(
            "[Version] 2.0\n# GHz S MA R 50\n[Number of Ports] 2\n[Two-Port Data Order] 21_12\n"
            "[Number of Frequencies] 2\n[Reference] 50 25.0\n[Network Data]\n"
            "2 .95 -26 3.57 157 .04 76 .66 -14\n22 .60 -144 1.30 40 .14 40 .56 -85\n");
        QApplication::clipboard()->setText(file);
        QLineEdit *text1 = child<QLineEdit>("Text1");
        text1->setFocus();
        withChooser([&] { QTest::keyClick(text1, Qt::Key_V, Qt::ControlModifier); },
                    [](FrequencyChooser *chooser) {
                        // The second point, 22 GHz, where the pair is verified.
                        QTest::keyClick(chooserList(chooser), Qt::Key_Down);
                        QTest::keyClick(chooserList(chooser), Qt::Key_Return);
                    });
        if (QTest::currentTestFailed())
            return;
        calculate();
        QVERIFY(withMatchingBox(
            [this] { QTest::keyClick(m_form.get(), Qt::Key_R, Qt::ControlModifier); },
            [](MatchingBox *box) {
                QCOMPARE(box->findChild<QLineEdit *>("reference")->text(), QStringLiteral("50"));
                QCOMPARE(box->findChild<QLineEdit *>("reference2")->text(), QStringLiteral("25"));
                QVERIFY(box->text().contains(QString::fromUtf8("R1 = 50.00 Ω, R2 = 25.00 Ω")));
                QVERIFY(box->response().has_value());
                QCOMPARE(box->response()->response.points.size(), std::size_t(2));
                QVERIFY(box->response()->figures.find(analysis::heldNote) == std::u16string::npos);
                QTest::keyClick(box, Qt::Key_Escape);
            }));
    }
    // The page draws the box from analysis::matchingBoxView and matchingResponseView: for the same
    // fields, series and current lines they hold the window's text, figures, each side's lines
    // and, at the window's plot size, the plot it paints; with R2, lossy standard parts and a
    // substrate, so that every field's path is compared.
    void thePagesViewShowsWhatTheBoxShows()
    {
        calculate();
        analysis::MatchingBoxPair pair;
        std::array<double, 8> in{};
        for (std::size_t i = 0; i < in.size(); ++i)
            in[i] = leggivalore(child<QLineEdit>(inputNames[int(i)])->text().toStdU16String());
        pair.z = {{in[0], in[1]}, {in[2], in[3]}, {in[4], in[5]}, {in[6], in[7]}};
        std::array<double, 4> out{};
        for (std::size_t i = 0; i < out.size(); ++i)
            out[i] = leggivalore(child<QWidget>(resultNames[int(i)])->toolTip().toStdU16String());
        pair.zi1 = {out[0], out[1]};
        pair.zi2 = {out[2], out[3]};
        QVERIFY(openAtTwoGigahertz([&](MatchingBox *box) {
            analysis::MatchingBoxFields fields{u"2", 3, u"50", {}};
            fields.response = {u"75", {u"40", u"150"}, {u"3.66", u"0.508", u"0.035"}};
            setField(box, "reference2", QStringLiteral("75"));
            setField(box, "inductorQ", QStringLiteral("40"));
            setField(box, "capacitorQ", QStringLiteral("150"));
            setField(box, "permittivity", QStringLiteral("3.66"));
            setField(box, "substrateHeight", QStringLiteral("0.508"));
            setField(box, "copperThickness", QStringLiteral("0.035"));
            box->findChild<QPushButton *>("update")->click();
            box->findChild<QComboBox *>("partSeries")->setCurrentIndex(2);
            const analysis::MatchingBoxView view = analysis::matchingBoxView(pair, fields, false);
            QVERIFY(view.responseInput.ok);
            const QList<int> inputs = designRows(box, "inputDesigns");
            const QList<int> outputs = designRows(box, "outputDesigns");
            QVERIFY(inputs.size() > 2 && outputs.size() > 2);
            // Each side's first and last lines: L-sections and stubs in both places.
            for (const std::array<int, 2> rows :
                 {std::array<int, 2>{inputs.first(), outputs.last()},
                  std::array<int, 2>{inputs.last(), outputs.first()}}) {
                box->findChild<QListWidget *>("inputDesigns")->setCurrentRow(rows[0]);
                box->findChild<QListWidget *>("outputDesigns")->setCurrentRow(rows[1]);
                const analysis::ResponsePlot &plot =
                    box->findChild<ResponsePlotView *>("responsePlot")->plot();
                const analysis::MatchingResponseView page = analysis::matchingResponseView(
                    view, pair.z, rows, analysis::PartSeries::E24, {plot.width, plot.height});
                QCOMPARE(QString::fromStdU16String(page.text), box->text());
                QCOMPARE(QString::fromStdU16String(page.shown.figures),
                         labelText(box, "responseFigures"));
                QCOMPARE(QString::fromStdU16String(page.shown.sideLines[0]),
                         labelText(box, "inputResponse"));
                QCOMPARE(QString::fromStdU16String(page.shown.sideLines[1]),
                         labelText(box, "outputResponse"));
                QVERIFY(page.shown.sideLines[0].find(u"E24: ") != std::u16string::npos ||
                        page.shown.sideLines[1].find(u"E24: ") != std::u16string::npos);
                QVERIFY(page.shown.sideLines[0].find(u"microstriscia") != std::u16string::npos ||
                        page.shown.sideLines[1].find(u"microstriscia") != std::u16string::npos);
                QVERIFY(!page.plot.empty());
                QVERIFY(page.plot == analysis::responseSvg(plot));
                // Both simulator copies, the held two-port's Touchstone among them.
                const std::pair<const char *, analysis::SimulatorCopy> copies[] = {
                    {"copyTouchstone", analysis::SimulatorCopy::Touchstone},
                    {"copyNetlist", analysis::SimulatorCopy::Netlist}};
                for (const auto &[button, copy] : copies) {
                    QApplication::clipboard()->clear();
                    box->findChild<QPushButton *>(button)->click();
                    const std::string text = analysis::simulatorCopy(view, pair.z, page, copy);
                    QVERIFY(!text.empty());
                    QCOMPARE(QApplication::clipboard()->text(), QString::fromStdString(text));
                }
            }
        }));
    }
};

FORM1_TEST(Form1ResponseTest);

#include "Form1ResponseTest.moc"
