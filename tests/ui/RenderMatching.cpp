// Writes a picture of the "Rete di adattamento" box, open over the main window after "Calcola" on
// the start values at 2 GHz on 50 Ω, to the PNG file named on the command line; with "dark"
// second, under a dark application palette, as a dark desktop theme sets it; with "conditional"
// third, for Pozar's GaAs FET of Example 12.2 at 1.9 GHz (K < 1) with the targets of a pair
// taken as given, each chart holding its side's stability circle; with "page" third, the box's
// whole page as it is laid out at the box's width, what a small screen scrolls through.
#include "Form1.h"
#include "Immagine.h"
#include "MatchingBox.h"
#include "RenderPicture.h"
#include "Touchstone.h"
#include "ValoriIniziali.h"

#include <QApplication>
#include <QPainter>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (!renderpicture::start(argc, argv, "render_matching"))
        return 2;
    Form1 form;
    form.show();
    if (argc > 3 && QByteArray(argv[3]) == "conditional") {
        const ParametriZ fet =
            touchstone::read(
                u"# GHz S MA R 50\n1.9 0.894 -60.6 3.122 123.6 0.020 62.4 0.781 -27.6\n")
                .points.front()
                .z;
        MatchingBox box(fet, {12.0, -20.0}, {40.0, 55.0}, 1.9e9, 50.0, &form);
        box.show();
        QApplication::processEvents();
        return renderpicture::save(renderpicture::atCorner(form, box), argv[1], "render_matching");
    }
    const ParametriZ z = attesi::valoriIniziali;
    const RisultatoImmagine pair = calcoloimmagine(z);
    MatchingBox box(z, pair.ZI1, pair.ZI2, 2e9, 50.0, &form);
    box.show();
    QApplication::processEvents();
    if (argc > 3 && QByteArray(argv[3]) == "page")
        return renderpicture::save(box.findChild<QWidget *>("matchingPage")->grab(), argv[1],
                                   "render_matching");
    return renderpicture::save(renderpicture::atCorner(form, box), argv[1], "render_matching");
}
