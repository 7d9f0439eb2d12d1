// Pasted words are shown as they were pasted, never read as markup: in the message box that
// quotes a faulty Touchstone line, and in the tooltips of the window's fields.
#include "Form1Fixture.h"
#include "MessageBoxCatcher.h"
#include "ShownText.h"
#include "WindowTests.h"

#include <QApplication>
#include <QClipboard>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QToolTip>

using namespace form1controls;

namespace {

const QChar noBreak(0x00A0);

} // namespace

class Form1PlainTextTest : public Form1Fixture {
    Q_OBJECT

private:
    // A tooltip as it is shown when the mouse rests on a control: what a user reads in it, the
    // text it was given, and its size.
    struct ToolTip {
        QString shown;
        QString given;
        QSize size;
    };

    // The control's tooltip, shown and hidden again.
    static ToolTip toolTipOf(QWidget *control)
    {
        const QPoint at = control->rect().center();
        QHelpEvent help(QEvent::ToolTip, at, control->mapToGlobal(at));
        QApplication::sendEvent(control, &help);
        QLabel *tip = nullptr;
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window->objectName() == u"qtooltip_label" && window->isVisible())
                tip = qobject_cast<QLabel *>(window);
        }
        if (!tip)
            return {QStringLiteral("(no tooltip)"), QString(), QSize()};
        const ToolTip seen{shownText(*tip), tip->text(), tip->size()};
        // Qt deletes the tooltip once it has hidden it.
        QToolTip::hideText();
        const QPointer<QLabel> shown(tip);
        if (!QTest::qWaitFor([shown] { return !shown || !shown->isVisible(); }))
            return {QStringLiteral("(the tooltip stayed shown)"), QString(), QSize()};
        return seen;
    }

private slots:
    // Each pasted text makes the reader quote a word of it in the box.
    void aRefusedPastesMessageShowsThePastedWordsAsWritten_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("quoted");
        QTest::addRow("a heading tag is not made a heading") << "# GHz S MA R 50 <h1>BIG</h1>"
                                                             << "<h1>BIG</h1>";
        QTest::addRow("an image tag sized beyond the screen is not laid out")
            << QStringLiteral("# GHz S MA R 50\n2.0 <img%1width=3000%1height=3000> -60 3.1 100 "
                              "0.05 70 0.45 -40\n")
                   .arg(noBreak)
            << QStringLiteral("<img%1width=3000%1height=3000>").arg(noBreak);
        QTest::addRow("an entity is not decoded") << "# GHz S MA R 50 &lt;x&gt;"
                                                  << "&lt;x&gt;";
    }
    void aRefusedPastesMessageShowsThePastedWordsAsWritten()
    {
        QFETCH(QString, pasted);
        QFETCH(QString, quoted);
        MessageBoxCatcher catcher;
        paste(QStringLiteral("Text1"), pasted);
        QCOMPARE(catcher.seen.size(), 1);
        const MessageBoxCatcher::Seen &box = catcher.seen.front();
        QVERIFY2(box.text.contains(QStringLiteral("«") + quoted + QStringLiteral("»")),
                 qPrintable(box.text));
        QCOMPARE(box.textFormat, Qt::PlainText);
        QCOMPARE(box.shownText, box.text);
        // The whole box on the screen, its OK button with it.
        QCOMPARE(box.size.boundedTo(box.room), box.size);
        QCOMPARE(texts(inputNames), startTexts);
    }

    // The origins a Touchstone fill writes hold a frequency, which is a number, and a unit of the
    // option line, so a pasted tag cannot reach them: the markup rows give the fields' tooltips
    // as a fill does, and the rule holds for any tooltip the window sets.
    void aToolTipShowsItsTextAsWritten_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("toolTip");
        QTest::addRow("a bold tag in an input's tooltip is not made bold")
            << "Text1"
            << "parte reale di z11, da <b>S</b> a 2000 MHz";
        QTest::addRow("an entity in a result's tooltip is not decoded") << "Label13"
                                                                        << "&lt;x&gt; 11.88";
        QTest::addRow("an image tag is not laid out, and a second line is kept")
            << "Text8" << QStringLiteral("<img width=3000 height=3000>\nR = 50 Ω");
    }
    void aToolTipShowsItsTextAsWritten()
    {
        QFETCH(QString, control);
        QFETCH(QString, toolTip);
        QWidget *widget = child(control);
        widget->setToolTip(toolTip);
        QCOMPARE(toolTipOf(widget).shown, toolTip);
        // The control's own tooltip stays the text as it was set.
        QCOMPARE(widget->toolTip(), toolTip);
    }

    // An ordinary origin's tooltip is Qt's own, given as it is, so that it looks as it always did.
    void aFilledFieldsOriginIsShownAsItIs()
    {
        paste(QStringLiteral("Text1"), QStringLiteral("# MHz S RI R 50\n"
                                                      "1000 0.5 0 0 0 0 0 0.5 0\n"));
        const QString origin = QStringLiteral("parte reale di z11, da S a 1000 MHz, R = 50 Ω");
        QCOMPARE(child("Text1")->toolTip(), origin);
        const ToolTip tip = toolTipOf(child("Text1"));
        QCOMPARE(tip.shown, origin);
        QCOMPARE(tip.given, origin);
    }

    // Spelled out, a tooltip still keeps to one line, as a plain one does, however long.
    void aToolTipWithATagKeepsToOneLine()
    {
        QWidget *text1 = child("Text1");
        text1->setToolTip(QStringLiteral("parte reale di z11, da S a 2000 MHz, R = 50 Ω"));
        const QSize plain = toolTipOf(text1).size;
        text1->setToolTip(QStringLiteral("parte reale di z11, da <b>S</b> a 2000 MHz, R = 50 Ω"));
        const QSize spelled = toolTipOf(text1).size;
        QCOMPARE(spelled.height(), plain.height());
        QVERIFY(spelled.width() > plain.width());
    }
};

FORM1_TEST(Form1PlainTextTest);
#include "Form1PlainTextTest.moc"
