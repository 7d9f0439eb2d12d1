// Moltrena: shows the main window and runs until it is closed.
#include "Artwork.h"
#include "Form1.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("moltrena"));
    QApplication::setApplicationDisplayName(QStringLiteral("Moltrena"));
    QApplication::setDesktopFileName(QStringLiteral("org.moltrena.Moltrena"));
    QApplication::setWindowIcon(artwork::windowIcon());
    Form1 form;
    form.show();
    return QApplication::exec();
}
