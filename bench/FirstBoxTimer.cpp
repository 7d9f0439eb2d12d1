// Times "Calcola" on the start values from the click to the verdict box on screen (its window's
// first expose), for the first click of a run and for later ones, under the X display of
// DISPLAY. The solve itself takes microseconds, so nearly all of it is the box's own cost.
// Usage: moltrena_first_box CLICKS
#include "Startup.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Notes when a window other than the main one is first exposed, and dismisses the box.
class BoxWatch : public QObject {
public:
    QElapsedTimer clock;
    std::vector<double> times;
    QWindow *main = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *window = qobject_cast<QWindow *>(watched);
        if (event->type() == QEvent::Expose && window && window != main && window->isExposed() &&
            clock.isValid()) {
            times.push_back(clock.nsecsElapsed() / 1e6);
            clock.invalidate();
            QTimer::singleShot(0, [] {
                if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
                    box->accept();
            });
        }
        return false;
    }
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const int clicks = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 10;
    const std::unique_ptr<Form1> form = startMoltrena(); // as the program starts
    BoxWatch watch;
    watch.main = form->windowHandle();
    app.installEventFilter(&watch);
    auto *calcola = form->findChild<QPushButton *>(QStringLiteral("Command1"));
    int done = 0;
    std::function<void()> next = [&] {
        if (done++ == clicks) {
            QApplication::quit();
            return;
        }
        watch.clock.start();
        calcola->click();
        QTimer::singleShot(50, next);
    };
    QTimer::singleShot(300, next);
    QApplication::exec();
    if (watch.times.size() != std::size_t(clicks)) {
        std::fputs("moltrena_first_box: a box was not seen\n", stderr);
        return 1;
    }
    std::printf("first box: %.2f ms\n", watch.times.front());
    std::vector<double> later(watch.times.begin() + 1, watch.times.end());
    std::sort(later.begin(), later.end());
    if (!later.empty())
        std::printf("later boxes: median %.2f ms of %zu\n", later[later.size() / 2], later.size());
    return 0;
}
