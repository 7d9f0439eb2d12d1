// Pasting into the input fields through the real clipboard, by every way a user pastes.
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

class Form1ClipboardTest : public Form1Fixture {
    Q_OBJECT

private slots:
    void aLongPastedNumberIsRefused()
    {
        // 1.5 followed by 99 990 zeros and "e1" is 15, but no field holds 100 000 characters:
        // cut short it would read as 1.5, so the paste is refused with a message instead.
        const QString fifteen =
            QStringLiteral("1.5") + QString(99'990, QLatin1Char('0')) + QStringLiteral("e1");
        MessageBoxCatcher catcher;
        QLineEdit *text1 = child<QLineEdit>("Text1");
        QApplication::clipboard()->setText(fifteen);
        QTest::keyClick(text1, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(text1, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(catcher.texts(),
                 QStringList{QStringLiteral(
                     "Il testo incollato è lungo 99995 caratteri: un campo ne accoglie al massimo "
                     "4096, dati Touchstone al massimo 1048576. Non è stato cambiato nulla.")});
        QCOMPARE(texts(inputNames), startTexts);
    }

    // Ctrl+A then Ctrl+V in Text3 (start texts elsewhere), through the real clipboard.
    void pasteFollowsThePasteRule_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QStringList>("fields");
        const auto withText3 = [](const QString &text) {
            QStringList fields = startTexts;
            fields[2] = text;
            return fields;
        };
        const QStringList oneToEight{"1", "2", "3", "4", "5", "6", "7", "8"};
        QTest::addRow("spreadsheet cell with line end") << "15\n" << withText3("15");
        QTest::addRow("cell with CR LF") << "15\r\n" << withText3("15");
        QTest::addRow("spaces, tab and no-break space round it")
            << QString::fromUtf8("\u00a0 4.2e1 \t") << withText3("4.2e1");
        QTest::addRow("two numbers fill Text3 and Text4")
            << " 1 5 " << QStringList{"15", "2", "1", "5", "450", "660", "115", "-80"};
        QTest::addRow("spreadsheet row") << "1\t2\t3\t4\t5\t6\t7\t8\r\n" << oneToEight;
        QTest::addRow("spreadsheet column") << "1\n2\n3\n4\n5\n6\n7\n8\n" << oneToEight;
        QTest::addRow("two by four block") << "1\t2\n3\t4\n5\t6\n7\t8" << oneToEight;
        QTest::addRow("semicolons") << "1;2;3;4;5;6;7;8" << oneToEight;
        QTest::addRow("semicolons padded by spaces") << "1 ; 2; 3 ;4;5;6;7;8" << oneToEight;
        QTest::addRow("simulator line")
            << "  15  2   3 5 4.5E2 +660 1.15e+2 -80.0 "
            << QStringList{"15", "2", "3", "5", "4.5E2", "+660", "1.15e+2", "-80.0"};
        QTest::addRow("seven numbers are more than the six fields from Text3: refused")
            << "1 2 3 4 5 6 7" << startTexts;
        QTest::addRow("nine numbers are more than the eight fields: refused")
            << "1 2 3 4 5 6 7 8 9" << startTexts;
        QTest::addRow("an empty cell is no row of eight")
            << "1\t\t3\t4\t5\t6\t7\t8\t9" << withText3("1\t\t3\t4\t5\t6\t7\t8\t9");
        QTest::addRow("a word among eight") << "1 2 3 x 5 6 7 8" << withText3("1 2 3 x 5 6 7 8");
        QTest::addRow("1.2.3 is no number")
            << "1 2 1.2.3 4 5 6 7 8" << withText3("1 2 1.2.3 4 5 6 7 8");
        QTest::addRow("comma decimals become points")
            << "1,5 2 3 4 5 6 7 8" << QStringList{"1.5", "2", "3", "4", "5", "6", "7", "8"};
        QTest::addRow("only white space empties the selection") << " \r\n\t" << withText3("");
    }
    void pasteFollowsThePasteRule()
    {
        QFETCH(QString, pasted);
        QFETCH(QStringList, fields);
        MessageBoxCatcher catcher;
        QLineEdit *text3 = child<QLineEdit>("Text3");
        QApplication::clipboard()->setText(pasted);
        text3->setFocus();
        QTest::keyClick(text3, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(text3, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(texts(inputNames), fields);
        // Only a refused paste leaves every field as it was, and it says why in one message.
        QCOMPARE(catcher.seen.size(), fields == startTexts ? 1 : 0);
        activate();
        QCOMPARE(QApplication::focusWidget(), text3);
    }

    void everyWayOfPastingFollowsTheRule_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("Ctrl+V") << "Ctrl+V";
        QTest::newRow("Shift+Insert") << "Shift+Insert";
        QTest::newRow("context menu") << "menu";
        QTest::newRow("middle button") << "middle";
    }
    void everyWayOfPastingFollowsTheRule()
    {
        QFETCH(QString, way);
        QLineEdit *text2 = child<QLineEdit>("Text2");
        text2->setFocus();
        text2->end(false);
        QClipboard *clipboard = QApplication::clipboard();
        const QString cell = QStringLiteral("5\r\n");
        if (way == u"Ctrl+V") {
            clipboard->setText(cell);
            QTest::keyClick(text2, Qt::Key_V, Qt::ControlModifier);
        } else if (way == u"Shift+Insert") {
            clipboard->setText(cell);
            QTest::keyClick(text2, Qt::Key_Insert, Qt::ShiftModifier);
        } else if (way == u"menu") {
            clipboard->setText(cell);
            withContextMenu(text2, [](QMenu *menu) { menuAction(menu, "edit-paste")->trigger(); });
        } else {
            if (!clipboard->supportsSelection())
                QSKIP("this platform has no selection to paste with the middle button");
            clipboard->setText(cell, QClipboard::Selection);
            QTest::mouseClick(text2, Qt::MiddleButton);
        }
        QCOMPARE(text2->text(), QStringLiteral("25"));
        clipboard->setText(QStringLiteral("9 8 7 6 5 4 3 2\n"));
        if (way == u"menu")
            withContextMenu(text2, [](QMenu *menu) { menuAction(menu, "edit-paste")->trigger(); });
        else if (way == u"Shift+Insert")
            QTest::keyClick(text2, Qt::Key_Insert, Qt::ShiftModifier);
        else
            QTest::keyClick(text2, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(texts(inputNames), (QStringList{"9", "8", "7", "6", "5", "4", "3", "2"}));
    }
};

FORM1_TEST(Form1ClipboardTest);
#include "Form1ClipboardTest.moc"
