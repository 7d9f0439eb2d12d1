// What the window looks like in its pixels, and its icon.
#include "Artwork.h"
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

class Form1PictureTest : public Form1Fixture {
    Q_OBJECT

private slots:
    void iconIsAnEyeWithABlueIris()
    {
        const QImage icon = artwork::windowIcon().pixmap(32, 32).toImage();
        QCOMPARE(icon.size(), QSize(32, 32));
        QCOMPARE(icon.pixelColor(0, 0).alpha(), 0); // transparent ground
        const QColor iris = icon.pixelColor(12, 19);
        QVERIFY2(iris.blue() > 150 && iris.red() < 80 && iris.green() < 120,
                 qPrintable(iris.name()));
    }

    // What the window looks like, probed in its pixels after a "Calcola".
    void renderedPixels()
    {
        MessageBoxCatcher catcher;
        click("Command1");
        const QImage picture = m_form->grab().toImage();
        const auto at = [&](QPoint p) {
            return picture.pixelColor(p);
        };
        const auto inside = [&](const char *name) {
            return child(QString::fromLatin1(name))->geometry();
        };
        const QColor grey(0xe0, 0xe0, 0xe0);
        // The ground, where no control stands: above the buttons, and at the bottom right corner.
        QCOMPARE(at({400, 245}), grey);
        QCOMPARE(at({875, 340}), grey);
        // A result field: white inside, on its left where the right-aligned text does not reach,
        // inside a border darker than the ground.
        const QRect result = inside("Label13");
        QCOMPARE(at(result.topLeft() + QPoint(6, result.height() / 2)), QColor(Qt::white));
        QVERIFY2(at(QPoint(result.left(), result.center().y())).lightness() < 0xc0,
                 qPrintable(at(QPoint(result.left(), result.center().y())).name()));
        // Right-aligned texts: ink in the right half of a field, none in the left half.
        for (const char *name : {"Text5", "Label42"}) {
            const QRect field = inside(name).adjusted(3, 3, -3, -3);
            const auto ink = [&](int from, int to) {
                int n = 0;
                for (int x = from; x < to; ++x) {
                    for (int y = field.top(); y <= field.bottom(); ++y)
                        n += at({x, y}).lightness() < 0x60;
                }
                return n;
            };
            const int middle = field.center().x();
            QVERIFY2(ink(middle, field.right()) > 20, name);
            QVERIFY2(ink(field.left(), middle) == 0, name);
        }
        // The diagram: mostly white, with black lines drawn in it.
        const QRect diagram = inside("Image1").adjusted(2, 2, -2, -2);
        int black = 0, white = 0;
        for (int x = diagram.left(); x <= diagram.right(); ++x) {
            for (int y = diagram.top(); y <= diagram.bottom(); ++y) {
                black += at({x, y}).lightness() < 0x40;
                white += at({x, y}) == QColor(Qt::white);
            }
        }
        const int area = diagram.width() * diagram.height();
        QVERIFY2(black > area / 50, qPrintable(QString::number(black)));
        QVERIFY2(white > area / 2, qPrintable(QString::number(white)));
    }
};

FORM1_TEST(Form1PictureTest);
#include "Form1PictureTest.moc"
