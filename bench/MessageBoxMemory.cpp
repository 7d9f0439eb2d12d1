// What the window's message boxes leave in memory: opens and dismisses BOXES boxes (1000 unless
// given) through Form1::showMessage, as "Calcola" and a refused paste do, and prints the
// resident set before and after them, counted from once the first box has come and gone, so that
// what the first box loads once (fonts, the style) is not counted.
// Usage: QT_QPA_PLATFORM=offscreen build/bench/moltrena_box_memory [BOXES]
#include "Form1.h"
#include "ProcessMemory.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include <charconv>
#include <cstdio>
#include <string>

namespace {

using processmemory::decimal;
using processmemory::residentKb;

void printLine(const char *what, long kb)
{
    std::printf("%-40s %s kB\n", what, decimal(kb).c_str());
}

// Dismisses each box once its button has been painted, as a user's Enter does once it is seen:
// the style draws the button then, and keeps the picture it draws.
class Dismisser : public QObject {
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *button = qobject_cast<QPushButton *>(watched);
        if (event->type() != QEvent::Paint || !button)
            return false;
        if (auto *box = qobject_cast<QMessageBox *>(button->window()))
            QMetaObject::invokeMethod(box, &QDialog::accept, Qt::QueuedConnection);
        return false;
    }
};

void oneBox(Form1 &form)
{
    form.showMessage(u"Il calcolo è stato verificato.");
}

} // namespace

int main(int argc, char *argv[])
{
    // The offscreen platform's warning at every box that it cannot resize windows.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    QApplication app(argc, argv);
    Dismisser dismisser;
    app.installEventFilter(&dismisser);
    long boxes = 1000;
    if (argc > 1)
        std::from_chars(argv[1], argv[1] + std::char_traits<char>::length(argv[1]), boxes);
    Form1 form;
    form.show();
    QApplication::processEvents();
    oneBox(form);
    QApplication::processEvents();
    const long before = residentKb();
    for (long i = 0; i < boxes; ++i)
        oneBox(form);
    QApplication::processEvents();
    const long after = residentKb();
    printLine("resident after the first box", before);
    printLine(("resident after " + decimal(boxes) + " boxes more").c_str(), after);
    printLine("growth", after - before);
    if (boxes > 0) {
        std::printf("%-40s %s B\n", "growth per box",
                    decimal((after - before) * 1024 / boxes).c_str());
    }
    return 0;
}
