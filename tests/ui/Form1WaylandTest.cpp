// The window on a Wayland compositor, natively through Qt's wayland platform: it is exposed,
// "Calcola" shows the start values' results and its verdict box, which is exposed too and
// dismissed, and "Esci" ends the event loop. Run by run-on-weston.sh with -platform wayland.
#include "Form1Fixture.h"
#include "MessageBoxCatcher.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <cstdlib>

using namespace form1controls;

class Form1WaylandTest : public Form1Fixture {
    Q_OBJECT

private slots:
    void runsNativelyOnWayland()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
        QVERIFY2(qEnvironmentVariableIsEmpty("DISPLAY"), "an X display would allow XWayland");
        QVERIFY(m_form->windowHandle()->isExposed());
    }

    void calcolaShowsItsBoxAndEsciEnds()
    {
        QCOMPARE(texts(inputNames), startTexts);
        QCOMPARE(texts(resultNames), noResults);

        MessageBoxCatcher catcher;
        click("Command1");
        QCOMPARE(catcher.texts(), QStringList{positive});
        QVERIFY(catcher.seen.front().exposed);
        QCOMPARE(catcher.seen.front().title, QStringLiteral("Moltrena"));
        QCOMPARE(catcher.seen.front().buttons, QStringList{QStringLiteral("OK")});
        QCOMPARE(texts(resultNames), defaultResults);

        QTimer::singleShot(0, m_form.get(), [this] { click("Command3"); });
        QCOMPARE(runEventLoop(10000), 0);
    }
};

// Ends as the program does on Wayland, without Qt's teardown of the display connection (see
// app/main.cpp).
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Form1WaylandTest test;
    const int status = QTest::qExec(&test, argc, argv);
    std::fflush(nullptr);
    std::_Exit(status);
}
#include "Form1WaylandTest.moc"
