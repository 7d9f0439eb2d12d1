// Writes a picture of the main window, after one "Calcola" on the start values, to the PNG file
// named on the command line. The device pixel ratio comes from QT_SCALE_FACTOR.
#include "Artwork.h"
#include "Form1.h"
#include "MessageBoxCatcher.h"

#include <QApplication>
#include <QPushButton>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fputs("usage: render_form1 OUTPUT.png\n", stderr);
        return 2;
    }
    QApplication::setWindowIcon(artwork::windowIcon());
    Form1 form;
    form.show();
    MessageBoxCatcher catcher;
    form.findChild<QPushButton *>(QStringLiteral("Command1"))->click();
    const QPixmap picture = form.grab();
    if (catcher.seen.size() != 1 || !picture.save(QString::fromLocal8Bit(argv[1]))) {
        std::fputs("render_form1: could not render the window\n", stderr);
        return 1;
    }
    return 0;
}
