// Moltrena: shows the main window and runs until it is closed.
#include "Startup.h"

#include <QApplication>

#include <cstdio>

namespace {

// Qt aborts when it finds no display to open; say so in one line instead.
bool displayAvailable()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

} // namespace

int main(int argc, char *argv[])
{
    if (!displayAvailable()) {
        std::fputs("moltrena: nessuno schermo disponibile (DISPLAY e WAYLAND_DISPLAY non sono "
                   "impostate): avvia Moltrena da una sessione grafica\n",
                   stderr);
        return 1;
    }
    QApplication app(argc, argv);
    const std::unique_ptr<Form1> form = startMoltrena();
    return QApplication::exec();
}
