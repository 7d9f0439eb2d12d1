// The window on a screen smaller than itself (640 x 400, as a small or strongly scaled screen
// gives): it opens as large as the screen's free area allows, wholly on it, and its controls
// scroll inside it at their places, the keyboard bringing each one it reaches into view.
#include "Form1Fixture.h"
#include "Form1Layout.h"
#include "MessageBoxCatcher.h"
#include "Twips.h"

#include <QApplication>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

using namespace form1controls;

class Form1SmallScreenTest : public Form1Fixture {
    Q_OBJECT

private:
    QScrollArea *scrollArea() const { return m_form->findChild<QScrollArea *>(); }

private slots:
    void windowFitsTheFreeArea()
    {
        const QRect available = m_form->screen()->availableGeometry();
        QVERIFY2(available.width() < twipsToPixels(form1layout::windowRect.width),
                 "the screen is not smaller than the window");
        // The offscreen platform has no frame: the window's own rectangle must fit, with the room
        // the standard frame would take.
        const QRect window = m_form->geometry();
        QVERIFY2(available.contains(window), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                            .arg(window.x())
                                                            .arg(window.y())
                                                            .arg(window.width())
                                                            .arg(window.height())));
        QCOMPARE(m_form->minimumSize(), m_form->maximumSize());
        QVERIFY(scrollArea());
        // Only across: the height has room for the page and the bar below it.
        QVERIFY(scrollArea()->horizontalScrollBar()->maximum() > 0);
        QCOMPARE(scrollArea()->verticalScrollBar()->maximum(), 0);
    }

    // Every control on one page of the layout's size, at the place the table gives it.
    void controlsKeepTheirPlaces()
    {
        QWidget *page = scrollArea()->widget();
        QCOMPARE(page->size(), QSize(twipsToPixels(form1layout::clientWidth),
                                     twipsToPixels(form1layout::clientHeight)));
        for (const QString &name : inputNames + resultNames)
            QCOMPARE(child(name)->parentWidget(), page);
        const form1layout::ValueField &text1 = form1layout::valueFields[0];
        QCOMPARE(child("Text1")->pos(),
                 QPoint(twipsToPixels(text1.fieldLeft), twipsToPixels(text1.fieldTop)));
    }

    void tabBringsEachControlIntoView()
    {
        QWidget *viewport = scrollArea()->viewport();
        const QStringList chain =
            inputNames + QStringList{"Command1", "Command2", "Command3"} + resultNames;
        QCOMPARE(QApplication::focusWidget(), child(chain.front()));
        for (qsizetype i = 1; i < chain.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget *focus = QApplication::focusWidget();
            QCOMPARE(focus, child(chain[i]));
            const QRect seen(focus->mapTo(viewport, QPoint()), focus->size());
            QVERIFY2(viewport->rect().contains(seen), qPrintable(chain[i]));
        }
    }

    void calcolaStillRunsFromAScrolledField()
    {
        MessageBoxCatcher catcher;
        auto *text8 = child<QLineEdit>("Text8");
        text8->setFocus();
        QTest::keyClick(text8, Qt::Key_Return);
        QCOMPARE(catcher.seen.size(), 1);
        QCOMPARE(catcher.seen.front().text, positive);
        QCOMPARE(texts(resultNames).front(), QStringLiteral("11.88E+00"));
    }
};

QTEST_MAIN(Form1SmallScreenTest)
#include "Form1SmallScreenTest.moc"
