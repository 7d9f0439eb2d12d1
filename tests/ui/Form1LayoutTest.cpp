// Where the controls stand and what they show at start: the layout table's places, sizes, fonts and
// texts, and Qt's own texts in Italian.
#include "Form1Fixture.h"
#include "MessageBoxCatcher.h"
#include "WindowTests.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>

using namespace form1controls;

class Form1LayoutTest : public Form1Fixture {
    Q_OBJECT

private slots:
    void startState()
    {
        QCOMPARE(texts(inputNames), startTexts);
        QCOMPARE(texts(resultNames), noResults);
        QCOMPARE(m_form->windowTitle(), QStringLiteral("Moltrena"));
        QCOMPARE(m_form->pos(), QPoint(87, 120));
        QCOMPARE(QApplication::focusWidget(), child("Text1"));
        QCOMPARE(m_form->size(), QSize(880, 346));
        QCOMPARE(m_form->minimumSize(), m_form->maximumSize());
        QVERIFY2(!m_form->findChild<QScrollArea *>(), "a screen that holds the window scrolls it");
        QVERIFY(!(m_form->windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(child<QLabel>("Label45")->text(),
                 QStringLiteral(
                     "Ze = ZI1*  ;  ZL = ZI2*\nPer ottenere l'adattamento coniugato, cioè il "
                     "massimo trasferimento di potenza da generatore a carico, la  Ze deve avere "
                     "la stessa parte reale di ZI1 e parte immaginaria uguale ed opposta,   ZL "
                     "deve avere la stessa parte reale di ZI2 e parte immaginaria uguale ed "
                     "opposta"));
        QCOMPARE(child<QLabel>("Label46")->text(),
                 QStringLiteral("I risultati compariranno con un certo ritardo dopo la pressione "
                                "del tasto \"Calcola\", attendere!"));
    }

    void replacementFontIsInstalled()
    {
        const QString family = QFontInfo(child<QLabel>("Text1Caption")->font()).family();
        QVERIFY2(family == "MS Sans Serif" || family == "Liberation Sans", qPrintable(family));
        QVERIFY(QFontInfo(child<QLabel>("Text1Caption")->font()).bold());
    }

    // Pixels at 15 twips each, rounded down, worked out by hand from the layout table: every one
    // of its controls.
    void geometryFollowsTheTwipsTable_data()
    {
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("Text1") << QRect(72, 168, 137, 25);
        QTest::newRow("Text1Caption") << QRect(8, 168, 65, 33);
        QTest::newRow("Text1Subscript") << QRect(48, 184, 17, 17);
        QTest::newRow("Text2") << QRect(280, 168, 137, 25);
        QTest::newRow("Text2Caption") << QRect(216, 168, 65, 33);
        QTest::newRow("Text2Subscript") << QRect(256, 184, 17, 17);
        QTest::newRow("Text3") << QRect(504, 168, 137, 25);
        QTest::newRow("Text3Caption") << QRect(432, 168, 65, 33);
        QTest::newRow("Text3Subscript") << QRect(472, 184, 17, 17);
        QTest::newRow("Text4") << QRect(736, 168, 137, 25);
        QTest::newRow("Text4Caption") << QRect(672, 168, 65, 33);
        QTest::newRow("Text4Subscript") << QRect(712, 184, 17, 17);
        QTest::newRow("Text5") << QRect(72, 208, 137, 25);
        QTest::newRow("Text5Caption") << QRect(8, 208, 65, 33);
        QTest::newRow("Text5Subscript") << QRect(48, 224, 17, 17);
        QTest::newRow("Text6") << QRect(280, 208, 137, 25);
        QTest::newRow("Text6Caption") << QRect(216, 208, 65, 33);
        QTest::newRow("Text6Subscript") << QRect(256, 224, 17, 17);
        QTest::newRow("Text7") << QRect(504, 208, 137, 25);
        QTest::newRow("Text7Caption") << QRect(432, 208, 65, 33);
        QTest::newRow("Text7Subscript") << QRect(472, 224, 17, 17);
        QTest::newRow("Text8") << QRect(736, 208, 137, 25);
        QTest::newRow("Text8Caption") << QRect(672, 208, 65, 33);
        QTest::newRow("Text8Subscript") << QRect(712, 224, 17, 17);
        QTest::newRow("Label13") << QRect(80, 304, 121, 25);
        QTest::newRow("Label13Caption") << QRect(8, 304, 73, 25);
        QTest::newRow("Label13Subscript") << QRect(56, 328, 17, 17);
        QTest::newRow("Label14") << QRect(280, 304, 121, 25);
        QTest::newRow("Label14Caption") << QRect(208, 304, 73, 25);
        QTest::newRow("Label14Subscript") << QRect(256, 328, 17, 17);
        QTest::newRow("Label39") << QRect(504, 304, 121, 25);
        QTest::newRow("Label39Caption") << QRect(432, 304, 73, 25);
        QTest::newRow("Label39Subscript") << QRect(480, 328, 17, 17);
        QTest::newRow("Label42") << QRect(720, 304, 121, 25);
        QTest::newRow("Label42Caption") << QRect(648, 304, 73, 25);
        QTest::newRow("Label42Subscript") << QRect(696, 328, 17, 17);
        QTest::newRow("Command1") << QRect(288, 256, 73, 33);
        QTest::newRow("Command2") << QRect(416, 256, 73, 33);
        QTest::newRow("Command3") << QRect(552, 256, 73, 33);
        QTest::newRow("Image1") << QRect(16, 16, 477, 134);
        QTest::newRow("Label45") << QRect(504, 16, 369, 89);
        QTest::newRow("Label46") << QRect(504, 112, 369, 33);
    }
    void geometryFollowsTheTwipsTable()
    {
        QFETCH(QRect, geometry);
        QCOMPARE(child(QString::fromLatin1(QTest::currentDataTag()))->geometry(), geometry);
    }

    void everyControlLiesInsideTheWindow()
    {
        // Each value field comes with its caption and its subscript; then the buttons, the diagram
        // and the notes.
        const std::size_t expected = 3 * std::size(form1layout::valueFields) +
                                     form1layout::buttonCount + 1 + std::size(form1layout::notes);
        const auto controls = m_form->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        QCOMPARE(std::size_t(controls.size()), expected);
        for (QWidget *w : controls)
            QVERIFY2(m_form->rect().contains(w->geometry()), qPrintable(w->objectName()));
    }

    void textsFitTheirBoxes()
    {
        constexpr int buttonFrame = 8; // pixels a push button's frame and margins take, both sides
        for (QLabel *label : m_form->findChildren<QLabel *>()) {
            const QFontMetrics metrics(label->font());
            if (label->wordWrap()) {
                QVERIFY2(label->heightForWidth(label->width()) <= label->height(),
                         qPrintable(label->objectName()));
            } else {
                QVERIFY2(metrics.horizontalAdvance(label->text()) <= label->width(),
                         qPrintable(label->objectName()));
            }
            QVERIFY2(label->font().bold(), qPrintable(label->objectName()));
        }
        for (QPushButton *button : m_form->findChildren<QPushButton *>()) {
            const QFontMetrics metrics(button->font());
            QVERIFY2(metrics.horizontalAdvance(button->text()) + buttonFrame <= button->width(),
                     qPrintable(button->objectName()));
            QVERIFY2(button->font().pixelSize() == 16, qPrintable(button->objectName()));
        }
        QCOMPARE(child<QLabel>("Text1Caption")->font().pixelSize(), 18);
        QCOMPARE(child<QLabel>("Text1Subscript")->font().pixelSize(), 11);
        QCOMPARE(child("Text1")->font().pixelSize(), 11);
    }

    void qtsOwnTextsAreItalian()
    {
        QStringList seen;
        withContextMenu(child("Text1"), [&](QMenu *menu) {
            for (const char *name : {"edit-copy", "edit-paste", "select-all"})
                seen << menuAction(menu, name)->text().section(QLatin1Char('\t'), 0, 0);
        });
        QCOMPARE(seen, (QStringList{"&Copia", "&Incolla", "Seleziona tutto"}));
        MessageBoxCatcher catcher;
        click("Command1");
        QCOMPARE(catcher.seen.front().buttons, QStringList{"OK"});
    }
};

FORM1_TEST(Form1LayoutTest);
#include "Form1LayoutTest.moc"
