// How long a paste holds the main window, and how much memory pastes and "Azzera" leave behind.
// For each paste: the time to read the clipboard once, the time from Ctrl+V until the window has
// answered (the fields filled, or a box or the frequency chooser on screen; the box is then
// dismissed), which includes the paste's own read of the clipboard, the slowest of 20
// cursor keys afterwards, and the slowest hover of the eight fields (the time to show a field's
// tooltip, the origin of its value after a Touchstone fill). Then
// the resident memory at start, after 50 pastes of each large kind with "Azzera" after them.
// Run it on the offscreen platform: QT_QPA_PLATFORM=offscreen build/bench/moltrena_paste_timer;
// with the argument "no30MB" it leaves the 30 MB pastes out (for a build where each one takes
// seconds and gigabytes).
#include "Form1.h"
#include "ProcessMemory.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolTip>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <string>

namespace {

// Notes when a dialog (a message box, the frequency chooser) is shown, and closes it.
class DialogWatch : public QObject {
public:
    QElapsedTimer clock;
    double shownAfterMs = -1;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *dialog = qobject_cast<QDialog *>(watched);
        if (event->type() == QEvent::Show && dialog && dialog->isWindow()) {
            if (shownAfterMs < 0 && clock.isValid())
                shownAfterMs = clock.nsecsElapsed() / 1e6;
            QTimer::singleShot(0, dialog, [dialog] { dialog->reject(); });
        }
        return false;
    }
};

void key(QWidget *widget, int key, Qt::KeyboardModifiers modifiers = {}, const QString &text = {})
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(widget, &release);
}

QString touchstone(int points)
{
    QString text = QStringLiteral("! bench\n# Hz S RI R 50\n");
    for (int f = 1; f <= points; ++f) {
        text += QString::fromStdString(std::to_string(1000000 + 1000 * f)) +
                QStringLiteral(" 0.812 -0.235 0.0123 0.75 4.56 -1.89 0.617 -0.412\n");
    }
    return text;
}

// points frequencies of the shortest lines a point has ("f 0 0 0 0 0 0 0 0", S = 0 in RI): 48 166
// of them are as many as the longest Touchstone paste holds.
QString shortTouchstone(int points)
{
    QString text = QStringLiteral("# Hz S RI R 50\n");
    for (int f = 1; f <= points; ++f)
        text += QString::fromStdString(std::to_string(f)) + QStringLiteral(" 0 0 0 0 0 0 0 0\n");
    return text;
}

// One point for each of the whole parts given, each frequency written with digits zeros after
// its point ("2.000…").
QString longFrequencies(std::initializer_list<int> wholes, int digits)
{
    QString text = QStringLiteral("# MHz S MA R 50\n");
    for (const int whole : wholes) {
        text += QString::fromStdString(std::to_string(whole)) + QLatin1Char('.') +
                QString(digits, QLatin1Char('0')) + QStringLiteral(" 0.5 0 0 0 0 0 0 0\n");
    }
    return text;
}

struct Timing {
    double clipboardMs, answeredMs, slowestKeyMs, slowestHoverMs;
};

// The slowest of showing each input field's tooltip, as a hover asks for it.
double slowestHover(QWidget *form)
{
    double slowest = 0;
    for (int i = 1; i <= 8; ++i) {
        auto *field = form->findChild<QLineEdit *>(QStringLiteral("Text%1").arg(i));
        const QPoint inside = field->rect().center();
        QHelpEvent hover(QEvent::ToolTip, inside, field->mapToGlobal(inside));
        QElapsedTimer clock;
        clock.start();
        QApplication::sendEvent(field, &hover);
        slowest = std::max(slowest, clock.nsecsElapsed() / 1e6);
        QToolTip::hideText();
    }
    return slowest;
}

// Ctrl+V of text into field with its text selected, timed.
Timing timePaste(QLineEdit *field, const QString &text, DialogWatch &watch)
{
    QApplication::clipboard()->setText(text);
    QElapsedTimer clock;
    clock.start();
    const QString read = QApplication::clipboard()->text();
    const double clipboardMs = clock.nsecsElapsed() / 1e6;
    field->setFocus();
    field->selectAll();
    watch.shownAfterMs = -1;
    watch.clock.start();
    key(field, Qt::Key_V, Qt::ControlModifier);
    const double answeredMs =
        watch.shownAfterMs >= 0 ? watch.shownAfterMs : watch.clock.nsecsElapsed() / 1e6;
    watch.clock.invalidate();
    double slowest = 0;
    for (int i = 0; i < 20; ++i) {
        clock.restart();
        key(field, i % 2 ? Qt::Key_Right : Qt::Key_Left);
        slowest = std::max(slowest, clock.nsecsElapsed() / 1e6);
    }
    return {clipboardMs, answeredMs, slowest, slowestHover(field->window())};
}

void azzera(Form1 &form)
{
    form.findChild<QPushButton *>(QStringLiteral("Command2"))->click();
}

} // namespace

int main(int argc, char *argv[])
{
    const bool with30MB = !(argc > 1 && std::string(argv[1]) == "no30MB");
    // The offscreen platform warns at every box that it cannot resize windows.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
        if (type != QtDebugMsg && !text.contains(QLatin1String("propagateSizeHints")))
            std::fprintf(stderr, "%s\n", qPrintable(text));
    });
    QApplication app(argc, argv);
    Form1 form;
    form.show();
    QApplication::processEvents();
    DialogWatch watch;
    app.installEventFilter(&watch);
    auto *text1 = form.findChild<QLineEdit *>(QStringLiteral("Text1"));

    const QString mb30(15'000'000, QLatin1Char('7')); // 30 MB of UTF-16
    const QString digits100k(100'000, QLatin1Char('7'));
    const QString digits4096(4096, QLatin1Char('7'));
    const QString points2000 = touchstone(2000);
    const QString points48166 = shortTouchstone(48166);
    const QString millionDigits = longFrequencies({2}, 1'000'000);
    const QString twoLong = longFrequencies({1, 2}, 500'000);
    const struct {
        const char *name;
        const QString &text;
    } pastes[] = {
        {"30 MB of digits", mb30},
        {"100 000 digits", digits100k},
        {"4096 digits", digits4096},
        {"Touchstone, 2000 points", points2000},
        {"Touchstone, 48 166 points", points48166},
        {"1 point, 10^6-digit freq.", millionDigits},
        {"2 points, 5*10^5-digit f.", twoLong},
        {"row of eight", QStringLiteral("15\t2\t3\t5\t450\t660\t115\t-80")},
    };
    std::printf("%-26s %12s %24s %14s %16s\n", "paste", "clipboard ms", "answered after Ctrl+V ms",
                "slowest key ms", "slowest hover ms");
    for (const auto &paste : pastes) {
        if (&paste.text == &mb30 && !with30MB)
            continue;
        const Timing t = timePaste(text1, paste.text, watch);
        std::printf("%-26s %12.2f %24.2f %14.3f %16.3f\n", paste.name, t.clipboardMs, t.answeredMs,
                    t.slowestKeyMs, t.slowestHoverMs);
    }
    azzera(form);
    QApplication::clipboard()->clear();
    QApplication::processEvents();

    std::printf("\n%-52s %10s %18s\n", "memory", "RSS kB", "after malloc_trim");
    const auto report = [](const char *what) {
        const long rss = processmemory::residentKb();
        malloc_trim(0);
        std::printf("%-52s %10ld %18ld\n", what, rss, processmemory::residentKb());
    };
    report("at start");
    const auto fifty = [&](const QString &text, const char *what) {
        for (int i = 0; i < 50; ++i) {
            auto *field = form.findChild<QLineEdit *>(QStringLiteral("Text%1").arg(i % 8 + 1));
            timePaste(field, text, watch);
        }
        azzera(form);
        QApplication::clipboard()->clear();
        QApplication::processEvents();
        report(what);
    };
    fifty(digits100k, "after 50 pastes of 100 000 digits and Azzera");
    fifty(digits4096, "after 50 pastes of 4096 digits and Azzera");
    if (with30MB)
        fifty(mb30, "after 50 pastes of 30 MB and Azzera");
    fifty(points2000, "after 50 pastes of 2000 Touchstone points and Azzera");
    return 0;
}
