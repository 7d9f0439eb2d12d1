// Where the window opens: at its own place when the frame fits the screen's available area, moved
// just enough otherwise. Areas are in device-independent pixels: a screen of W x H device pixels
// at scale s offers W/s x H/s, less its panels.
#include "WindowPlacement.h"

#include <QTest>

class WindowPlacementTest : public QObject {
    Q_OBJECT

private slots:
    void placement_data()
    {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QSize>("outer");
        QTest::addColumn<QPoint>("placed");
        // The window's own place is 87, 120; its client area 880 x 346.
        const QSize standard(886, 370); // 3-pixel border, 18-pixel title bar
        QTest::addRow("full HD: own place")
            << QRect(0, 0, 1920, 1080) << standard << QPoint(87, 120);
        QTest::newRow("1366x768 at 100%, panel at the top")
            << QRect(0, 27, 1366, 741) << standard << QPoint(87, 120);
        QTest::addRow("exactly fits to the right and bottom")
            << QRect(0, 0, 973, 490) << standard << QPoint(87, 120);
        QTest::addRow("one pixel too narrow: moves one pixel left")
            << QRect(0, 0, 972, 490) << standard << QPoint(86, 120);
        QTest::newRow("1366x768 at 150%: 910x512, left by just enough")
            << QRect(0, 0, 910, 512) << standard << QPoint(24, 120);
        QTest::newRow("1366x768 at 150%, 32-pixel panel at the bottom")
            << QRect(0, 0, 910, 480) << standard << QPoint(24, 110);
        QTest::newRow("1280x720 at 200%: larger than the area, to its corner")
            << QRect(0, 0, 640, 360) << standard << QPoint(0, 0);
        QTest::addRow("panel at the left pushes the window right")
            << QRect(100, 0, 1820, 1080) << standard << QPoint(100, 120);
        QTest::addRow("panel at the top pushes the window down")
            << QRect(0, 150, 1920, 930) << standard << QPoint(87, 150);
        QTest::addRow("second screen to the right of the first")
            << QRect(1920, 0, 1280, 1024) << standard << QPoint(1920, 120);
        QTest::addRow("a thick window manager frame")
            << QRect(0, 0, 1000, 500) << QSize(920, 400) << QPoint(80, 100);
        QTest::addRow("wide enough but too low: corner on that axis only")
            << QRect(0, 0, 1200, 300) << standard << QPoint(87, 0);
    }
    void placement()
    {
        QFETCH(QRect, available);
        QFETCH(QSize, outer);
        QFETCH(QPoint, placed);
        QCOMPARE(placeWindow(available, outer, QPoint(87, 120)), placed);
    }
};

QTEST_APPLESS_MAIN(WindowPlacementTest)
#include "WindowPlacementTest.moc"
