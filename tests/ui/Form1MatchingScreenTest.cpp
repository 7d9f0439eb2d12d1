// The "Rete di adattamento" box on a small screen (run on 800 x 600 and on 1024 x 600), opened
// through the real window at 2 GHz: it opens wholly inside the screen's free area, can be made
// smaller than it, and at any width from its least to a wide screen's its page scrolls only up and
// down, each list, chart and the plot at least its least size, each field wide enough for a
// number, no control over another, and no text cut: each label as tall as its text needs at its
// width.
#include "Form1Fixture.h"
#include "MatchingBox.h"
#include "MatchingLayout.h"
#include "MessageBoxCatcher.h"
#include "ResponsePlot.h"
#include "WithModalBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <functional>

using namespace form1controls;

namespace {

QString shown(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The box's rectangle of a control, in the page's coordinates.
QRect onPage(QWidget *page, QWidget *control)
{
    return {control->mapTo(page, QPoint(0, 0)), control->size()};
}

} // namespace

class Form1MatchingScreenTest : public Form1Fixture {
    Q_OBJECT

private:
    bool withBoxAt2GHz(const std::function<void(MatchingBox *)> &use)
    {
        {
            MessageBoxCatcher catcher;
            click("Command1");
            if (catcher.texts() != QStringList{positive})
                return false;
        }
        activate();
        return withModalBox<MatchingBox>(
            [&] {
                QWidget *focused = QApplication::focusWidget();
                QTest::keySequence(focused ? focused : m_form.get(),
                                   matchinglayout::windowOpenKeys());
            },
            [&](MatchingBox *box) {
                box->findChild<QLineEdit *>("frequency")->setText(QStringLiteral("2"));
                box->findChild<QPushButton *>("update")->click();
                QApplication::processEvents();
                use(box);
                QTest::keyClick(box, Qt::Key_Escape);
            });
    }

    // At the box's present width: nothing across to scroll, the panels at least their least
    // sizes, no two controls over each other, no label shorter than its text.
    static void checkPage(MatchingBox *box)
    {
        QApplication::processEvents();
        auto *area = box->findChild<QScrollArea *>("matchingScroll");
        QVERIFY(area);
        QWidget *page = area->widget();
        const QString at = QStringLiteral(" at width %1").arg(box->width());
        QVERIFY2(area->horizontalScrollBar()->maximum() == 0,
                 qPrintable(QStringLiteral("a page that scrolls across") + at));
        for (const char *name : {"inputDesigns", "outputDesigns"})
            QVERIFY2(box->findChild<QWidget *>(name)->width() >= matchinglayout::listWidth,
                     qPrintable(QLatin1String(name) + at));
        for (const char *name : {"inputChart", "outputChart"}) {
            const QSize size = box->findChild<QWidget *>(name)->size();
            QVERIFY2(size.width() >= matchinglayout::chartSide &&
                         size.height() >= matchinglayout::chartSide,
                     qPrintable(QLatin1String(name) + at));
        }
        const QSize plot = box->findChild<QWidget *>("responsePlot")->size();
        QVERIFY2(plot.width() >= analysis::smallestWidth &&
                     plot.height() >= analysis::smallestHeight,
                 qPrintable(QStringLiteral("the plot") + at));
        QList<QWidget *> controls;
        for (QWidget *w : page->findChildren<QWidget *>()) {
            const bool leaf = qobject_cast<QLabel *>(w) || qobject_cast<QLineEdit *>(w) ||
                              qobject_cast<QComboBox *>(w) || qobject_cast<QAbstractButton *>(w) ||
                              qobject_cast<QListWidget *>(w) ||
                              w->objectName().endsWith(QLatin1String("Chart")) ||
                              w->objectName() == QLatin1String("responsePlot");
            if (leaf && w->isVisibleTo(page) && !qobject_cast<QLineEdit *>(w->parentWidget()) &&
                !qobject_cast<QComboBox *>(w->parentWidget()) &&
                !qobject_cast<QListWidget *>(w->parentWidget()) &&
                !qobject_cast<QListWidget *>(w->parentWidget() ? w->parentWidget()->parentWidget()
                                                               : nullptr))
                controls << w;
        }
        QVERIFY(controls.size() > 20);
        for (int i = 0; i < controls.size(); ++i) {
            const QRect a = onPage(page, controls[i]);
            QVERIFY2(page->rect().contains(a),
                     qPrintable(controls[i]->objectName() + QLatin1Char(' ') + shown(a) + at));
            if (auto *label = qobject_cast<QLabel *>(controls[i]);
                label && !label->text().isEmpty()) {
                const int needed = label->wordWrap() ? label->heightForWidth(label->width())
                                                     : label->minimumSizeHint().height();
                QVERIFY2(
                    label->height() >= needed &&
                        (label->wordWrap() || label->width() >= label->minimumSizeHint().width()),
                    qPrintable(label->text() + QLatin1Char(' ') + shown(a) + at));
            }
            // A field shows a number such as a typed Q or substrate's whole.
            if (auto *field = qobject_cast<QLineEdit *>(controls[i]))
                QVERIFY2(field->width() >=
                             field->fontMetrics().horizontalAdvance(QStringLiteral("-1.2345e-12")) +
                                 8,
                         qPrintable(field->objectName() + QLatin1Char(' ') + shown(a) + at));
            for (int k = i + 1; k < controls.size(); ++k) {
                const QRect b = onPage(page, controls[k]);
                QVERIFY2(!a.intersects(b),
                         qPrintable(controls[i]->objectName() + QLatin1Char(' ') + shown(a) +
                                    QStringLiteral(" over ") + controls[k]->objectName() +
                                    QLatin1Char(' ') + shown(b) + at));
            }
        }
    }

private slots:
    void init() { Form1Fixture::init(); }

    void theBoxOpensInsideTheScreen()
    {
        QVERIFY(withBoxAt2GHz([](MatchingBox *box) {
            const QRect available = box->screen()->availableGeometry();
            QVERIFY2(available.width() <= 1024 && available.height() <= 600,
                     "the screen is not a small one");
            QVERIFY2(available.contains(box->frameGeometry()),
                     qPrintable(shown(box->frameGeometry())));
            QVERIFY2(box->minimumSize().width() <= available.width() &&
                         box->minimumSizeHint().height() <= available.height(),
                     qPrintable(QStringLiteral("least size %1 x %2")
                                    .arg(box->minimumWidth())
                                    .arg(box->minimumSizeHint().height())));
            checkPage(box);
        }));
    }

    // From the least width to a wide screen's, the panels change places and stay whole.
    void everyWidthKeepsThePageWhole()
    {
        QVERIFY(withBoxAt2GHz([](MatchingBox *box) {
            const int least = box->minimumWidth();
            for (const int width : {least, least + 40, 800, 960, 1024, 1200, 1280, 1600}) {
                box->resize(std::max(width, least), box->height());
                checkPage(box);
                if (QTest::currentTestFailed())
                    return;
            }
        }));
    }
};

QTEST_MAIN(Form1MatchingScreenTest)

#include "Form1MatchingScreenTest.moc"
