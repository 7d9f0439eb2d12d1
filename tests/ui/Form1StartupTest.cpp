// The program's own start, as main runs it: the window shown at once, the window icon only once
// its first frame is on screen.
#include "Artwork.h"
#include "Form1Fixture.h"
#include "Startup.h"
#include "WindowTests.h"

#include <QApplication>
#include <QTest>

#include <iterator>

class Form1StartupTest : public Form1Fixture {
    Q_OBJECT

private slots:
    // The window is the start's own, not the fixture's.
    void init() {}

    void theIconComesAfterTheFirstFrame()
    {
        QVERIFY(QApplication::windowIcon().isNull());
        m_form = startMoltrena();
        QVERIFY(m_form->isVisible());
        QCOMPARE(QApplication::applicationDisplayName(), QStringLiteral("Moltrena"));
        QCOMPARE(QApplication::desktopFileName(), QStringLiteral("org.moltrena.moltrena"));
        QVERIFY2(QApplication::windowIcon().isNull(), "the icon is loaded before the first frame");
        QTRY_VERIFY(!QApplication::windowIcon().isNull());
        QCOMPARE(QApplication::windowIcon().availableSizes().size(),
                 qsizetype(std::size(artwork::iconSizes)));
    }
};

FORM1_TEST(Form1StartupTest);
#include "Form1StartupTest.moc"
