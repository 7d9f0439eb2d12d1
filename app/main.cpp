// Moltrena: shows the main window and runs until it is closed.
#include "Artwork.h"
#include "Form1.h"
#include "ItalianTranslation.h"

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
    QApplication::setApplicationName(QStringLiteral("moltrena"));
    QApplication::setApplicationDisplayName(QStringLiteral("Moltrena"));
    QApplication::setDesktopFileName(QStringLiteral("org.moltrena.Moltrena"));
    QApplication::setWindowIcon(artwork::windowIcon());
    installItalianTranslation();
    Form1 form;
    form.show();
    return QApplication::exec();
}
