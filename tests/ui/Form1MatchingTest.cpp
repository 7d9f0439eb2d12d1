// "Rete di adattamento": the box opens with Alt+Shift+R (the page's key), with Ctrl+R, and from a
// result's context menu, which shows the first key in Italian, after a
// verified "Calcola", and otherwise the window's message box says why; its fields are checked as
// the window's are, a faulty one changing nothing; "Copia" reaches the clipboard; Escape closes it.
#include "Form1Fixture.h"
#include "MatchingBox.h"
#include "MatchingLayout.h"
#include "MessageBoxCatcher.h"
#include "WindowTests.h"
#include "WithModalBox.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace form1controls;

namespace {

// Runs action, which must open the box, and hands it to use once it is shown; use must close it.
bool withMatchingBox(const std::function<void()> &action,
                     const std::function<void(MatchingBox *)> &use)
{
    return withModalBox<MatchingBox>(action, use);
}

QStringList listTexts(MatchingBox *box, const char *name)
{
    QStringList texts;
    auto *list = box->findChild<QListWidget *>(QLatin1String(name));
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

void setField(MatchingBox *box, const char *name, const QString &text)
{
    auto *field = box->findChild<QLineEdit *>(QLatin1String(name));
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, text);
}

} // namespace

class Form1MatchingTest : public Form1Fixture {
    Q_OBJECT

private:
    void calculate()
    {
        MessageBoxCatcher catcher;
        click("Command1");
        QCOMPARE(catcher.texts(), QStringList{positive});
        activate();
    }
    // The box's key where the focus is, as a user presses it.
    void pressOpenKey(const QKeySequence &keys = matchinglayout::openKeys())
    {
        QWidget *focused = QApplication::focusWidget();
        QTest::keySequence(focused ? focused : m_form.get(), keys);
    }

private slots:
    void init() { Form1Fixture::init(); }

    void theKeyOpensItAfterCalcolaAndEscapeClosesIt()
    {
        calculate();
        const bool opened = withMatchingBox(
            [&] { pressOpenKey(); },
            [](MatchingBox *box) {
                QCOMPARE(box->windowTitle(), matchinglayout::title());
                QCOMPARE(box->findChild<QLineEdit *>("reference")->text(), QStringLiteral("50"));
                QVERIFY(box->findChild<QLineEdit *>("frequency")->text().isEmpty());
                QCOMPARE(listTexts(box, "inputDesigns"),
                         QStringList{matchinglayout::needsFrequency()});
                QTest::keyClick(box, Qt::Key_Escape);
            });
        QVERIFY(opened);
        QCOMPARE(texts(inputNames), startTexts);
        QCOMPARE(texts(resultNames), defaultResults);
    }

    // The window's older key opens it as well, whatever has the focus.
    void ctrlROpensItToo()
    {
        calculate();
        QCOMPARE(matchinglayout::windowOpenKeys(), QKeySequence(Qt::CTRL | Qt::Key_R));
        QCOMPARE(matchinglayout::openKeys(), QKeySequence(Qt::ALT | Qt::SHIFT | Qt::Key_R));
        child<QLineEdit>("Text5")->setFocus();
        const bool opened =
            withMatchingBox([&] { pressOpenKey(matchinglayout::windowOpenKeys()); },
                            [](MatchingBox *box) { QTest::keyClick(box, Qt::Key_Escape); });
        QVERIFY(opened);
    }

    // A combo box's accessible name on this desktop is its current text ("GHz"): a screen reader
    // names the unit selector by its label, the selector's buddy, which must say what it is.
    void theUnitSelectorIsNamedByItsLabel()
    {
        calculate();
        const bool opened = withMatchingBox(
            [&] { pressOpenKey(); },
            [](MatchingBox *box) {
                auto *unit = box->findChild<QComboBox *>("frequencyUnit");
                QAccessibleInterface *selector = QAccessible::queryAccessibleInterface(unit);
                QStringList labels;
                for (const auto &[label, relation] : selector->relations(QAccessible::Label))
                    labels << label->text(QAccessible::Name);
                QCOMPARE(labels, QStringList{QStringLiteral("Unità della frequenza")});
                auto *label = box->findChild<QLabel *>("frequencyUnitLabel");
                QVERIFY(label && label->isVisible());
                QCOMPARE(label->buddy(), unit);
                QTest::keyClick(box, Qt::Key_Escape);
            });
        QVERIFY(opened);
    }

    void theResultsMenuOpensIt()
    {
        calculate();
        const bool opened = withMatchingBox(
            [&] {
                withContextMenu(child<QLineEdit>("Label39"), [](QMenu *menu) {
                    QAction *entry = menuAction(menu, "matching-network");
                    QVERIFY(entry->text().startsWith(matchinglayout::menuEntry()));
                    // The page's menu shows the same words (analysis/MatchingBoxTexts.h).
                    QVERIFY2(entry->text().endsWith(QStringLiteral("\tAlt+Maiusc+R")),
                             qPrintable(entry->text()));
                    entry->trigger();
                    menu->close();
                });
            },
            [](MatchingBox *box) { box->findChild<QPushButton *>("close")->click(); });
        QVERIFY(opened);
    }

    void withoutAVerifiedPairTheMessageSaysWhy_data()
    {
        QTest::addColumn<QString>("before"); // what is done before Ctrl+R
        QTest::addColumn<QString>("message");
        QTest::addRow("no Calcola yet") << "nothing" << matchinglayout::noPair();
        QTest::addRow("Azzera after Calcola empties the pair")
            << "clear" << matchinglayout::noPair();
        QTest::addRow("a Calcola without a verified pair")
            << "negative" << matchinglayout::noPair();
        QTest::addRow("a field edited after Calcola") << "edit" << matchinglayout::fieldsChanged();
    }
    void withoutAVerifiedPairTheMessageSaysWhy()
    {
        QFETCH(QString, before);
        QFETCH(QString, message);
        if (before == "clear") {
            calculate();
            click("Command2");
            activate();
        } else if (before == "negative") {
            child<QLineEdit>("Text3")->setText(QStringLiteral("300"));
            child<QLineEdit>("Text4")->setText(QStringLiteral("500"));
            MessageBoxCatcher verdict;
            click("Command1");
            QCOMPARE(verdict.texts(), QStringList{negative});
            activate();
        } else if (before == "edit") {
            calculate();
            QLineEdit *text1 = child<QLineEdit>("Text1");
            text1->setFocus();
            QTest::keyClick(text1, Qt::Key_End);
            QTest::keyClick(text1, Qt::Key_0);
        }
        const QStringList inputs = texts(inputNames), results = texts(resultNames);
        MessageBoxCatcher catcher;
        pressOpenKey();
        QCOMPARE(catcher.texts(), QStringList{message});
        QVERIFY(!qobject_cast<MatchingBox *>(QApplication::activeModalWidget()));
        QCOMPARE(texts(inputNames), inputs);
        QCOMPARE(texts(resultNames), results);
    }

    void aFaultyFieldIsNamedAndChangesNothing_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        const QString reminder = QStringLiteral(
            " Puoi scrivere soltanto numeri razionali con il punto come separatore decimale, anche "
            "in forma esponenziale, per esempio 1.23, 1E-5 o 5E3.");
        QTest::addRow("an empty frequency") << "frequency"
                                            << ""
                                            << "Hai dimenticato di scrivere la frequenza.";
        QTest::addRow("a decimal comma")
            << "frequency"
            << "2,4" << QStringLiteral("Errore di inserimento dati per la frequenza.") + reminder;
        QTest::addRow("zero hertz") << "frequency"
                                    << "0"
                                    << "La frequenza deve essere un numero maggiore di zero.";
        QTest::addRow("a frequency infinite in hertz")
            << "frequency"
            << "1e308"
            << "La frequenza è troppo grande: in hertz sarebbe più grande di ogni numero "
               "rappresentabile.";
        QTest::addRow("a negative R")
            << "reference"
            << "-50"
            << "La resistenza di riferimento R deve essere un numero maggiore di zero.";
        QTest::addRow("a unit typed into R")
            << "reference"
            << "50ohm"
            << QStringLiteral("Errore di inserimento dati per la resistenza di riferimento R.") +
                   reminder;
    }
    void aFaultyFieldIsNamedAndChangesNothing()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, message);
        calculate();
        const bool opened = withMatchingBox(
            [&] { pressOpenKey(); },
            [&](MatchingBox *box) {
                setField(box, "frequency", QStringLiteral("2"));
                QTest::keyClick(box->findChild<QLineEdit *>("frequency"), Qt::Key_Return);
                const QStringList inputs = listTexts(box, "inputDesigns");
                const QStringList outputs = listTexts(box, "outputDesigns");
                const QString copied = box->text();
                QVERIFY(inputs.size() > 1);
                auto *faulty = box->findChild<QLineEdit *>(field);
                faulty->selectAll();
                faulty->del();
                QTest::keyClicks(faulty, text);
                MessageBoxCatcher catcher;
                box->findChild<QPushButton *>("update")->click();
                QCOMPARE(catcher.texts(), QStringList{message});
                QCOMPARE(listTexts(box, "inputDesigns"), inputs);
                QCOMPARE(listTexts(box, "outputDesigns"), outputs);
                QCOMPARE(box->text(), copied);
                QCOMPARE(box->focusWidget(), faulty);
                QVERIFY(faulty->hasSelectedText() || faulty->text().isEmpty());
                QTest::keyClick(box, Qt::Key_Escape);
            });
        QVERIFY(opened);
    }

    void copyPutsTheWholeBoxOnTheClipboard()
    {
        calculate();
        QApplication::clipboard()->clear();
        const bool opened = withMatchingBox(
            [&] { pressOpenKey(); },
            [](MatchingBox *box) {
                setField(box, "frequency", QStringLiteral("2"));
                box->findChild<QPushButton *>("update")->click();
                box->findChild<QPushButton *>("copy")->click();
                const QString copied = QApplication::clipboard()->text();
                QVERIFY(copied.startsWith(
                    QString::fromUtf8("Rete di adattamento, f = 2.000 GHz, R = 50.00 Ω\n")));
                QVERIFY2(copied.contains(QString::fromUtf8(
                             "  L parallelo-serie 1: parallelo C = 2.851 pF, serie L = 2.998 nH, "
                             "passa-basso\n")),
                         qPrintable(copied));
                for (const QString &line : listTexts(box, "outputDesigns"))
                    QVERIFY2(copied.contains(line), qPrintable(line));
                QTest::keyClick(box, Qt::Key_Escape);
            });
        QVERIFY(opened);
    }

    void aTouchstonePointGivesItsFrequencyAndReference()
    {
        QApplication::clipboard()->setText(
            QStringLiteral("# MHz S MA R 75\n915 0.5 -60 3.1 100 0.05 70 0.45 -40\n"));
        QLineEdit *text1 = child<QLineEdit>("Text1");
        text1->setFocus();
        QTest::keyClick(text1, Qt::Key_V, Qt::ControlModifier);
        calculate();
        const bool opened = withMatchingBox(
            [&] { pressOpenKey(); },
            [](MatchingBox *box) {
                QCOMPARE(box->findChild<QLineEdit *>("frequency")->text(), QStringLiteral("915"));
                QCOMPARE(box->findChild<QComboBox *>("frequencyUnit")->currentText(),
                         QStringLiteral("MHz"));
                QCOMPARE(box->findChild<QLineEdit *>("reference")->text(), QStringLiteral("75"));
                QVERIFY(listTexts(box, "inputDesigns").size() > 1);
                QTest::keyClick(box, Qt::Key_Escape);
            });
        QVERIFY(opened);
    }

    // Nine fills from nine points and eight undos show the first fill again, its origins too:
    // the box opens at that point's frequency and reference, as the page's does.
    void afterNineFillsAndEightUndosTheFirstPointIsStillHeld()
    {
        QLineEdit *text1 = child<QLineEdit>("Text1");
        text1->setFocus();
        for (int n = 1; n <= 9; ++n) {
            QApplication::clipboard()->setText(QStringLiteral("# MHz S MA R 75\n%1 0.5 %2 3.1 100 "
                                                              "0.05 70 0.45 -40\n")
                                                   .arg(900 + n)
                                                   .arg(-60 + n));
            QTest::keyClick(text1, Qt::Key_V, Qt::ControlModifier);
        }
        QVERIFY(text1->toolTip().contains(QStringLiteral("909 MHz")));
        for (int k = 0; k < 8; ++k)
            QTest::keyClick(text1, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(text1->toolTip().contains(QStringLiteral("901 MHz")));
        calculate();
        const bool opened = withMatchingBox(
            [&] { pressOpenKey(); },
            [](MatchingBox *box) {
                QCOMPARE(box->findChild<QLineEdit *>("frequency")->text(), QStringLiteral("901"));
                QCOMPARE(box->findChild<QComboBox *>("frequencyUnit")->currentText(),
                         QStringLiteral("MHz"));
                QCOMPARE(box->findChild<QLineEdit *>("reference")->text(), QStringLiteral("75"));
                QTest::keyClick(box, Qt::Key_Escape);
            });
        QVERIFY(opened);
    }
};

FORM1_TEST(Form1MatchingTest);

#include "Form1MatchingTest.moc"
