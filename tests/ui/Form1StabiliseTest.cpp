// "Stabilizza": the box opens from the chooser's button on a row that is not unconditionally
// stable (and is not offered on one that is), from a result's context menu and from its key for
// the fields' two-port; "Inserisci" fills the eight fields with the stabilised z-parameters and
// origins that name the resistor, after which "Calcola" finds a pair that holds its defining
// relations; "Copia" reaches the real clipboard; a faulty margin or faulty fields get a message and
// change nothing; Escape changes nothing.
#include "BandBox.h"
#include "BandStabiliseBox.h"
#include "Form1Fixture.h"
#include "FrequencyChooser.h"
#include "LeggiValore.h"
#include "MatchingBox.h"
#include "MatchingLayout.h"
#include "MessageBoxCatcher.h"
#include "StabiliseBox.h"
#include "StabiliseBoxTexts.h"
#include "Touchstone.h"
#include "U16Text.h"
#include "WithModalBox.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

#include <complex>
#include <functional>

using namespace form1controls;

namespace {

// Pozar's FET of Example 12.2 at 1.9 GHz (μ = 0.863), then a point that is unconditionally
// stable.
const QString twoPoints = QStringLiteral("# GHz S MA R 50\n"
                                         "1.9 0.894 -60.6 3.122 123.6 0.020 62.4 0.781 -27.6\n"
                                         "2.0 0.3 -60 1.0 100 0.02 70 0.3 -40\n");

QString words(std::u16string_view text)
{
    return QString::fromStdU16String(std::u16string(text));
}

QKeySequence openKeys()
{
    return QKeySequence(words(analysis::stabilisebox::openKeys), QKeySequence::PortableText);
}

void clickIn(QWidget *box, const char *button)
{
    auto *found = box->findChild<QPushButton *>(QLatin1String(button));
    QVERIFY2(found, button);
    QTest::mouseClick(found, Qt::LeftButton);
}

using cx = std::complex<long double>;

// Hands use the first modal box of kind Box shown whose title contains title, while the test goes
// on: for a box opened inside another's action. The timer must outlive it.
void whenShown(QTimer &poll, const QString &title, const std::function<void(BandBox *)> &use)
{
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&poll, title, use] {
        auto *box = qobject_cast<BandBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || !box->windowTitle().contains(title))
            return;
        poll.stop();
        use(box);
    });
    poll.start();
}

} // namespace

class Form1StabiliseTest : public Form1Fixture {
    Q_OBJECT

private:
    void pressOpenKey()
    {
        QWidget *focused = QApplication::focusWidget();
        QTest::keySequence(focused ? focused : m_form.get(), openKeys());
    }
    // The results' full values as ZI1 and ZI2.
    std::array<cx, 2> pair() const
    {
        std::array<long double, 4> parts{};
        for (int i = 0; i < 4; ++i)
            parts[i] = leggivalore(child<QLineEdit>(resultNames[i])->toolTip().toStdU16String());
        return {cx(parts[0], parts[1]), cx(parts[2], parts[3])};
    }
    std::array<cx, 4> fieldsZ() const
    {
        std::array<cx, 4> z;
        for (int i = 0; i < 4; ++i)
            z[i] = {leggivalore(child<QLineEdit>(inputNames[2 * i])->text().toStdU16String()),
                    leggivalore(child<QLineEdit>(inputNames[2 * i + 1])->text().toStdU16String())};
        return z;
    }

private slots:
    void init() { Form1Fixture::init(); }

    void theChooserStabilisesARowAndCalcolaFindsThePair()
    {
        const touchstone::Reading reading = touchstone::read(u16View(twoPoints));
        QCOMPARE(reading.points.size(), std::size_t(2));
        const ParametriZ device = reading.points[0].z;
        analysis::StabiliseBoxView shown;
        bool boxOpened = false;
        pasteWithChooser(twoPoints, [&](FrequencyChooser *chooser) {
            auto *button = chooser->findChild<QPushButton *>("stabilise");
            QVERIFY(button);
            QVERIFY2(button->isEnabled(), "offered on the row with μ < 1");
            QTest::keyClick(chooserList(chooser), Qt::Key_Down);
            QVERIFY2(!button->isEnabled(), "not offered on an unconditionally stable row");
            QTest::keyClick(chooserList(chooser), Qt::Key_Up);
            QVERIFY(button->isEnabled());
            boxOpened = withModalBox<StabiliseBox>([&] { clickIn(chooser, "stabilise"); },
                                                   [&](StabiliseBox *box) {
                                                       shown = box->view();
                                                       clickIn(box, "insert");
                                                   });
        });
        QVERIFY(boxOpened);
        QVERIFY(shown.inserted);
        QCOMPARE(shown.chosen, std::size_t(0)); // in series with port 1, its E24 value
        QVERIFY(shown.standardUsed);
        QCOMPARE(texts(inputNames), toStringList(shown.fieldTexts));
        QCOMPARE(toolTips(), toStringList(shown.fieldOrigins));
        QCOMPARE(toolTips()[0], QStringLiteral("parte reale di z11 con 9.1 Ω in serie alla porta "
                                               "1, da S a 1.9 GHz, R = 50 Ω"));
        // The fields hold the device with 9.1 Ω in series at port 1, not the device itself.
        const std::array<cx, 4> z = fieldsZ();
        QCOMPARE((double)z[0].real(), device.z11.Reale + 9.1);
        QCOMPARE((double)z[0].imag(), device.z11.Immaginaria);
        QCOMPARE((double)z[3].real(), device.z22.Reale);
        // "Calcola" verifies a pair, and it holds the relations written without the determinant.
        MessageBoxCatcher verdict;
        click("Command1");
        QCOMPARE(verdict.texts(), QStringList{positive});
        activate();
        const auto [zi1, zi2] = pair();
        const cx product = z[1] * z[2];
        QVERIFY(std::abs(zi1 - (z[0] - product / (z[3] + std::conj(zi2)))) < 1e-6L * std::abs(zi1));
        QVERIFY(std::abs(zi2 - (z[3] - product / (z[0] + std::conj(zi1)))) < 1e-6L * std::abs(zi2));
        // "Rete di adattamento" designs for it at the point's frequency, naming the resistor.
        const QString line = QStringLiteral("La rete comprende la resistenza di stabilizzazione: "
                                            "9.1 Ω in serie alla porta 1, tra la rete d'ingresso "
                                            "e il dispositivo.");
        const bool matching = withModalBox<MatchingBox>(
            [&] {
                QWidget *focused = QApplication::focusWidget();
                QTest::keySequence(focused ? focused : m_form.get(), matchinglayout::openKeys());
            },
            [&](MatchingBox *box) {
                QCOMPARE(box->findChild<QLineEdit *>("frequency")->text(), QStringLiteral("1.9"));
                QCOMPARE(box->findChild<QLabel *>("stabiliser")->text(), line);
                QCOMPARE(box->text().section(QLatin1Char('\n'), 1, 1), line);
                QTest::keyClick(box, Qt::Key_Escape);
            });
        QVERIFY(matching);
        // Once a field is edited, the fields no longer hold the stabilised device.
        QLineEdit *text1 = child<QLineEdit>("Text1");
        text1->setFocus();
        QTest::keyClick(text1, Qt::Key_End);
        QTest::keyClick(text1, Qt::Key_0);
        {
            MessageBoxCatcher again;
            click("Command1");
            activate();
        }
        const bool edited = withModalBox<MatchingBox>(
            [&] {
                QWidget *focused = QApplication::focusWidget();
                QTest::keySequence(focused ? focused : m_form.get(), matchinglayout::openKeys());
            },
            [&](MatchingBox *box) {
                QVERIFY(!box->findChild<QLabel *>("stabiliser"));
                QTest::keyClick(box, Qt::Key_Escape);
            });
        QVERIFY(edited);
    }

    // "Stabilizza la banda": one value for both points, the band computed again with it, and its
    // row inserted with the resistor named.
    void theBandBoxStabilisesTheBand()
    {
        const touchstone::Reading reading = touchstone::read(u16View(twoPoints));
        const ParametriZ device = reading.points[0].z;
        analysis::BandStabiliseView applied;
        QString deviceSummary, stabilisedSummary;
        bool nestedShown = false;
        QTimer nested;
        whenShown(nested, QStringLiteral(" con "), [&](BandBox *box) {
            nestedShown = true;
            stabilisedSummary = box->findChild<QLabel *>("summary")->text();
            auto *table = box->findChild<QTableView *>("bandTable");
            table->setCurrentIndex(table->model()->index(0, 0));
            clickIn(box, "insert");
        });
        pasteWithChooser(twoPoints, [&](FrequencyChooser *chooser) {
            const bool band = withModalBox<BandBox>(
                [&] { clickIn(chooser, "wholeBand"); },
                [&](BandBox *box) {
                    deviceSummary = box->findChild<QLabel *>("summary")->text();
                    auto *table = box->findChild<QTableView *>("bandTable");
                    auto *row = box->findChild<QPushButton *>("stabiliseRow");
                    table->setCurrentIndex(table->model()->index(0, 0));
                    QVERIFY(row->isEnabled());
                    table->setCurrentIndex(table->model()->index(1, 0));
                    QVERIFY(!row->isEnabled());
                    const bool opened =
                        withModalBox<BandStabiliseBox>([&] { clickIn(box, "stabiliseBand"); },
                                                       [&](BandStabiliseBox *stabilise) {
                                                           applied = stabilise->view();
                                                           clickIn(stabilise, "apply");
                                                       });
                    QVERIFY(opened);
                });
            QVERIFY(band);
        });
        QVERIFY(nestedShown);
        QCOMPARE(applied.range, u"Da 1.9 GHz a 2.0 GHz, 2 frequenze, margine μ = 1.050");
        QCOMPARE(applied.chosen, std::size_t(0));
        QCOMPARE(applied.rows[0].verdict, u"stabilizza tutte le 2 frequenze");
        // The table computed again for the stabilised device: a pair at both frequencies, where
        // the device itself has none at 1.9 GHz.
        QVERIFY(deviceSummary.startsWith(QStringLiteral("coppia trovata a 1 delle 2")));
        QCOMPARE(stabilisedSummary, QStringLiteral("coppia trovata a tutte le 2 frequenze"));
        // The fields hold the first point with the band's resistor in series at port 1.
        const std::array<cx, 4> z = fieldsZ();
        QCOMPARE((double)z[0].real(), device.z11.Reale + applied.ohms);
        QCOMPARE((double)z[3].real(), device.z22.Reale);
        QCOMPARE(toolTips()[0], QStringLiteral("parte reale di z11 con ") +
                                    fromU16(applied.resistor) +
                                    QStringLiteral(", da S a 1.9 GHz, R = 50 Ω"));
        MessageBoxCatcher verdict;
        click("Command1");
        QCOMPARE(verdict.texts(), QStringList{positive});
        activate();
    }

    void escapeChangesNothing()
    {
        const QStringList tips = toolTips();
        const bool opened = withModalBox<StabiliseBox>(
            [&] { pressOpenKey(); },
            [](StabiliseBox *box) {
                QCOMPARE(box->windowTitle(), words(analysis::stabilisebox::title));
                QVERIFY(box->view().inserted);
                QTest::keyClick(box, Qt::Key_Escape);
            });
        QVERIFY(opened);
        QCOMPARE(texts(inputNames), startTexts);
        QCOMPARE(toolTips(), tips);
    }

    void theResultsMenuOpensItAndCopiaReachesTheClipboard()
    {
        QApplication::clipboard()->clear();
        QString copied;
        const bool opened = withModalBox<StabiliseBox>(
            [&] {
                withContextMenu(child<QLineEdit>("Label39"), [](QMenu *menu) {
                    QAction *entry = menuAction(menu, "stabilise");
                    QVERIFY(entry->text().startsWith(words(analysis::stabilisebox::menuEntry)));
                    QVERIFY(entry->text().endsWith(QStringLiteral("Alt+Maiusc+S")));
                    entry->trigger();
                    menu->close();
                });
            },
            [&](StabiliseBox *box) {
                clickIn(box, "copy");
                copied = QApplication::clipboard()->text();
                QCOMPARE(copied, box->text());
                clickIn(box, "close");
            });
        QVERIFY(opened);
        QVERIFY(copied.startsWith(QStringLiteral("Stabilizza\nParametri dei campi, R1 = 50.00 Ω")));
        QVERIFY(copied.contains(QStringLiteral("Cerchio d'uscita (ΓL): centro ")));
        QVERIFY(
            copied.contains(QStringLiteral("Cerchio d'uscita (ΓL) con la resistenza: centro ")));
        QCOMPARE(texts(inputNames), startTexts);
    }

    // A margin that is not a number above 1 gets its message, and neither "Aggiorna" nor
    // "Inserisci" changes anything.
    // In both boxes the table's current row is the resistor in use: the kind asked for on opening,
    // and the row the arrows move to, named on the line under the table; the arrows pass over no
    // row here, since each kind stabilises Pozar's FET.
    void theCurrentRowIsTheResistorInUse()
    {
        const touchstone::Reading reading = touchstone::read(u16View(twoPoints));
        const touchstone::Point &fet = reading.points[0];
        analysis::StabiliseBoxInput one;
        one.z = fet.z;
        one.reference = fet.reference;
        one.frequency = fet.frequency;
        one.origin = fet.origin;
        one.chosen = 2;
        analysis::BandStabiliseInput band;
        band.last = 1;
        band.chosen = 2;
        StabiliseBox point(one, m_form.get());
        BandStabiliseBox whole(reading.points, band, m_form.get());
        const auto walk = [](QWidget *box) {
            QStringList seen;
            auto *table = box->findChild<QTableWidget *>("kinds");
            auto *choice = box->findChild<QLabel *>("choice");
            box->show();
            seen << QString::number(table->currentRow()) + QLatin1Char(' ') + choice->text();
            for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_Up, Qt::Key_Up}) {
                QTest::keyClick(table, key);
                seen << QString::number(table->currentRow()) + QLatin1Char(' ') + choice->text();
            }
            box->hide();
            return seen;
        };
        const QStringList kinds{"in serie alla porta 2", "in parallelo alla porta 2",
                                "in serie alla porta 2", "in parallelo alla porta 1",
                                "in serie alla porta 1"};
        for (const QStringList &seen : {walk(&point), walk(&whole)}) {
            QCOMPARE(seen.size(), kinds.size());
            for (qsizetype i = 0; i < seen.size(); ++i) {
                const QStringList rowAndLine = {seen[i].section(QLatin1Char(' '), 0, 0),
                                                seen[i].section(QLatin1Char(' '), 1)};
                QCOMPARE(rowAndLine[0], QString::number(i == 0 ? 2 : i == 1 ? 3 : 4 - i));
                QVERIFY2(rowAndLine[1].startsWith(QStringLiteral("Scelta: ")), qPrintable(seen[i]));
                QVERIFY2(rowAndLine[1].contains(QStringLiteral(" Ω ") + kinds[i]),
                         qPrintable(seen[i]));
            }
        }
    }

    void aFaultyMarginChangesNothing()
    {
        const bool opened = withModalBox<StabiliseBox>(
            [&] { pressOpenKey(); },
            [](StabiliseBox *box) {
                const QString before = box->text();
                auto *margin = box->findChild<QLineEdit *>("margin");
                margin->selectAll();
                QTest::keyClicks(margin, QStringLiteral("1"));
                {
                    MessageBoxCatcher catcher;
                    clickIn(box, "update");
                    QCOMPARE(catcher.texts(),
                             QStringList{words(u"Il margine di stabilità deve essere un numero "
                                               u"maggiore di 1 (μ = 1 è il limite della stabilità "
                                               u"incondizionata).")});
                }
                QCOMPARE(box->text(), before);
                {
                    MessageBoxCatcher catcher;
                    clickIn(box, "insert");
                    QCOMPARE(catcher.texts().size(), 1);
                }
                QVERIFY(box->isVisible());
                QCOMPARE(box->text(), before);
                margin->selectAll();
                QTest::keyClicks(margin, QStringLiteral("1.5"));
                clickIn(box, "update");
                QVERIFY(box->text().contains(QStringLiteral("Margine: μ = 1.500")));
                QTest::keyClick(box, Qt::Key_Escape);
            });
        QVERIFY(opened);
        QCOMPARE(texts(inputNames), startTexts);
    }

    void faultyFieldsGetAMessage()
    {
        child<QLineEdit>("Text3")->setText(QStringLiteral("3,5"));
        MessageBoxCatcher catcher;
        pressOpenKey();
        QCOMPARE(catcher.texts(), QStringList{words(analysis::stabilisebox::fieldsFaulty)});
    }

    // The key is the window's for this box alone.
    void theKeyIsFree()
    {
        int taking = 0;
        for (const QAction *action : m_form->findChildren<QAction *>())
            taking += action->shortcuts().contains(openKeys());
        QCOMPARE(taking, 1);
    }
};

QTEST_MAIN(Form1StabiliseTest)
#include "Form1StabiliseTest.moc"
