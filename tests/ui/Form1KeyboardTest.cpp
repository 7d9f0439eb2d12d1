// The window's keys: Enter in a field or on a button, the quit keys, and the Tab order.
#include "Form1Fixture.h"
#include "MessageBoxCatcher.h"
#include "WindowTests.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

using namespace form1controls;

class Form1KeyboardTest : public Form1Fixture {
    Q_OBJECT

private slots:
    void enterRunsCalcolaFromAnyField_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("key");
        for (const QString &name : inputNames) {
            QTest::addRow("Return in %s", qPrintable(name)) << name << int(Qt::Key_Return);
            QTest::addRow("Enter in %s", qPrintable(name)) << name << int(Qt::Key_Enter);
        }
        QTest::addRow("Return on Calcola") << "Command1" << int(Qt::Key_Return);
        QTest::addRow("Enter on Calcola") << "Command1" << int(Qt::Key_Enter);
    }
    void enterRunsCalcolaFromAnyField()
    {
        QFETCH(QString, field);
        QFETCH(int, key);
        MessageBoxCatcher catcher;
        child(field)->setFocus();
        QTest::keyClick(child(field), Qt::Key(key));
        QCOMPARE(catcher.texts(), QStringList{positive});
        QCOMPARE(texts(resultNames), defaultResults);
    }

    void enterOnAzzeraPressesAzzera()
    {
        MessageBoxCatcher catcher;
        click("Command1");
        activate();
        child("Command2")->setFocus();
        QTest::keyClick(child("Command2"), Qt::Key_Return);
        QCOMPARE(texts(inputNames), noInputs);
        QCOMPARE(texts(resultNames), noResults);
        QCOMPARE(catcher.seen.size(), 1);
    }

    void quitKeys_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<int>("exitCode");
        QTest::addRow("Enter on Esci") << "Command3" << QKeySequence(Qt::Key_Return) << 0;
        QTest::addRow("Ctrl+Q in a field") << "Text4" << QKeySequence(Qt::CTRL | Qt::Key_Q) << 0;
        QTest::addRow("Ctrl+Q on a result") << "Label13" << QKeySequence(Qt::CTRL | Qt::Key_Q) << 0;
        QTest::addRow("Escape in a field never quits")
            << "Text1" << QKeySequence(Qt::Key_Escape) << 99;
        QTest::addRow("Escape on Calcola never quits")
            << "Command1" << QKeySequence(Qt::Key_Escape) << 99;
    }
    void quitKeys()
    {
        QFETCH(QString, where);
        QFETCH(QKeySequence, keys);
        QFETCH(int, exitCode);
        child(where)->setFocus();
        QTimer::singleShot(0, m_form.get(), [&] { QTest::keySequence(child(where), keys); });
        QCOMPARE(runEventLoop(exitCode == 0 ? 10000 : 300), exitCode);
    }

    // The first key typed after the start goes after Text1's start value, not over it or before it.
    void firstKeyGoesAfterTheStartValue()
    {
        QCOMPARE(QApplication::focusWidget(), child("Text1"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_9);
        QCOMPARE(child<QLineEdit>("Text1")->text(), QStringLiteral("159"));
    }
    void tabWalksInputsButtonsThenResults()
    {
        const QStringList chain =
            inputNames + QStringList{"Command1", "Command2", "Command3"} + resultNames;
        QStringList forward{QApplication::focusWidget()->objectName()};
        for (int i = 0; i < chain.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            forward << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(forward, chain + QStringList{"Text1"});
        QStringList backward{QApplication::focusWidget()->objectName()};
        for (int i = 0; i < chain.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            backward.prepend(QApplication::focusWidget()->objectName());
        }
        QCOMPARE(backward, chain + QStringList{"Text1"});
    }
};

FORM1_TEST(Form1KeyboardTest);
#include "Form1KeyboardTest.moc"
