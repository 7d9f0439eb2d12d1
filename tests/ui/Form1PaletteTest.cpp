// The window under a dark desktop: the application palette is made dark before the window is, as
// a dark theme does. Every kind of control must still show the layout's ground with black text
// on it, at a contrast of at least 4.5:1 (WCAG AA), and so must the message box and the fields'
// context menus.
#include "Form1Fixture.h"
#include "MessageBoxCatcher.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <cmath>
#include <map>

namespace {

QPalette darkPalette()
{
    QPalette dark;
    const QColor ground(0x2b, 0x2b, 0x2b), text(0xdd, 0xdd, 0xdd), field(0x1e, 0x1e, 0x1e);
    for (const QPalette::ColorGroup group :
         {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (const QPalette::ColorRole role :
             {QPalette::Window, QPalette::Button, QPalette::AlternateBase, QPalette::ToolTipBase})
            dark.setColor(group, role, ground);
        dark.setColor(group, QPalette::Base, field);
        for (const QPalette::ColorRole role :
             {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::ToolTipText,
              QPalette::BrightText, QPalette::PlaceholderText})
            dark.setColor(group, role, text);
    }
    return dark;
}

// Relative luminance and contrast ratio as WCAG 2 defines them.
double luminance(QColor c)
{
    const auto channel = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double contrast(QColor a, QColor b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour most pixels of the picture's outer band have: the control's ground. (Inside, a
// button's gradient spreads its ground over many shades, and its text may outnumber each.)
QColor ground(const QImage &image)
{
    constexpr int band = 2;
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const bool edge =
                x < band || y < band || x >= image.width() - band || y >= image.height() - band;
            if (edge)
                ++counts[image.pixel(x, y) | 0xff000000u];
        }
    }
    return QColor(std::max_element(counts.begin(), counts.end(), [](auto &a, auto &b) {
                      return a.second < b.second;
                  })->first);
}

// The pixel that stands out most from the ground: the darkest stroke of the text.
QColor ink(const QImage &image, QColor on)
{
    QColor best = on;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (contrast(c, on) > contrast(best, on))
                best = c;
        }
    }
    return best;
}

bool near(QColor a, QColor b, int tolerance)
{
    return std::abs(a.red() - b.red()) <= tolerance &&
           std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

const QColor grey(0xe0, 0xe0, 0xe0);
const QColor white(Qt::white);

} // namespace

class Form1PaletteTest : public Form1Fixture {
    Q_OBJECT

private:
    // Black text on the picture's ground, at a contrast of at least 4.5:1.
    static void checkInk(const QImage &picture, QColor seenGround)
    {
        const QColor seenInk = ink(picture, seenGround);
        QVERIFY2(seenInk.lightness() < 0x30, qPrintable(seenInk.name()));
        QVERIFY2(contrast(seenGround, seenInk) >= 4.5,
                 qPrintable(QString::number(contrast(seenGround, seenInk))));
    }
    static void checkPicture(const QImage &picture, QColor expectedGround, int tolerance)
    {
        const QColor seenGround = ground(picture);
        QVERIFY2(near(seenGround, expectedGround, tolerance), qPrintable(seenGround.name()));
        checkInk(picture, seenGround);
    }

private slots:
    // Dark before any window is made, as a desktop's theme is.
    void initTestCase()
    {
        QApplication::setPalette(darkPalette());
        Form1Fixture::initTestCase();
    }

    void controlsKeepTheirColours_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QColor>("expectedGround");
        QTest::addColumn<int>("inset");     // pixels of frame left out
        QTest::addColumn<int>("tolerance"); // a button's ground is a slight gradient
        QTest::newRow("caption") << "Text1Caption" << grey << 0 << 0;
        QTest::newRow("subscript") << "Text1Subscript" << grey << 0 << 0;
        QTest::newRow("result caption") << "Label42Caption" << grey << 0 << 0;
        QTest::newRow("note") << "Label45" << grey << 0 << 0;
        QTest::newRow("notice") << "Label46" << grey << 0 << 0;
        QTest::newRow("input") << "Text8" << white << 2 << 0;
        QTest::newRow("result") << "Label42" << white << 2 << 0;
        QTest::newRow("button") << "Command1" << grey << 3 << 8;
    }
    void controlsKeepTheirColours()
    {
        QFETCH(QString, control);
        QFETCH(QColor, expectedGround);
        QFETCH(int, inset);
        QFETCH(int, tolerance);
        MessageBoxCatcher catcher;
        click("Command1");
        QWidget *w = child(control);
        const QImage picture = m_form->grab(w->geometry().adjusted(inset, inset, -inset, -inset))
                                   .toImage()
                                   .convertToFormat(QImage::Format_RGB32);
        checkPicture(picture, expectedGround, tolerance);
        // The window's ground itself.
        QCOMPARE(ground(m_form->grab().toImage()), grey);
    }

    void messageBoxKeepsTheColours()
    {
        MessageBoxCatcher catcher;
        catcher.grabPictures = true;
        click("Command1");
        QCOMPARE(catcher.seen.size(), 1);
        checkPicture(catcher.seen.front().picture.convertToFormat(QImage::Format_RGB32), grey, 0);
    }

    void contextMenusKeepTheColours_data()
    {
        QTest::addColumn<QString>("control");
        QTest::newRow("an input's menu") << "Text1";
        QTest::newRow("a result's menu") << "Label13";
    }
    void contextMenusKeepTheColours()
    {
        QFETCH(QString, control);
        MessageBoxCatcher catcher;
        click("Command1"); // results, so that the result's own entries are enabled
        QImage picture;
        withContextMenu(child(control), [&](QMenu *menu) {
            constexpr int frame = 3;
            picture = menu->grab(menu->rect().adjusted(frame, frame, -frame, -frame))
                          .toImage()
                          .convertToFormat(QImage::Format_RGB32);
        });
        // The style draws a menu's ground from the palette, a shade off the window's grey.
        const QColor seenGround = ground(picture);
        QVERIFY2(seenGround.lightness() >= 0xc0, qPrintable(seenGround.name()));
        checkInk(picture, seenGround);
    }
};

QTEST_MAIN(Form1PaletteTest)
#include "Form1PaletteTest.moc"
