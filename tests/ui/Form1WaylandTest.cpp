// The window on a Wayland compositor, natively through Qt's wayland platform: it is exposed,
// "Calcola" shows the start values' results and its verdict box, which is exposed too and
// dismissed, and "Esci" ends the event loop. Run by run-on-weston.sh with -platform wayland.
#include "Form1.h"
#include "Form1Controls.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <cstdlib>

namespace {

using namespace form1controls;

// A box seen on screen, once the compositor has exposed its window.
struct ShownBox {
    QString title;
    QString text;
    QStringList buttons;
};

// Dismisses the modal box with its default button once it is exposed, noting what it showed.
class ExposedBoxDismisser : public QObject {
public:
    QList<ShownBox> seen;

    ExposedBoxDismisser()
    {
        connect(&m_timer, &QTimer::timeout, this, &ExposedBoxDismisser::dismiss);
        m_timer.start(5);
    }

private:
    void dismiss()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->windowHandle() || !box->windowHandle()->isExposed())
            return;
        QStringList buttons;
        for (const QAbstractButton *button : box->buttons())
            buttons << button->text();
        seen.append({box->windowTitle(), box->text(), buttons});
        box->defaultButton()->click();
    }

    QTimer m_timer;
};

} // namespace

class Form1WaylandTest : public QObject {
    Q_OBJECT

private slots:
    void runsNativelyOnWayland()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
        QVERIFY2(qEnvironmentVariableIsEmpty("DISPLAY"), "an X display would allow XWayland");
    }

    void calcolaShowsItsBoxAndEsciEnds()
    {
        Form1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(texts(form, inputNames), startTexts);
        QCOMPARE(texts(form, resultNames), QStringList(4, QString()));

        ExposedBoxDismisser dismisser;
        find<QPushButton>(form, QStringLiteral("Command1"))->click();
        QCOMPARE(dismisser.seen.size(), 1);
        QCOMPARE(dismisser.seen.front().title, QStringLiteral("Moltrena"));
        QCOMPARE(dismisser.seen.front().text, positive);
        QCOMPARE(dismisser.seen.front().buttons, QStringList{QStringLiteral("OK")});
        QCOMPARE(texts(form, resultNames), defaultResults);

        QTimer guard;
        guard.setSingleShot(true);
        connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        guard.start(10000);
        QTimer::singleShot(
            0, &form, [&form] { find<QPushButton>(form, QStringLiteral("Command3"))->click(); });
        QCOMPARE(QCoreApplication::exec(), 0);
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
