// Writes a picture of the "Stabilizza" box, open over the main window for Pozar's FET of Example
// 12.2 at 1.9 GHz pasted as Touchstone data, to the PNG file named on the command line; with
// "dark" second, under a dark application palette, as a dark desktop theme sets it; with "band"
// third, the box "Stabilizza la banda" of that FET and two points near it, the whole band.
#include "BandStabiliseBox.h"
#include "RenderBoxAtCorner.h"
#include "StabiliseBox.h"
#include "Touchstone.h"

#include <QByteArray>

namespace {

std::unique_ptr<QWidget> bandBox(Form1 &form)
{
    static const touchstone::Reading band =
        touchstone::read(u"# GHz S MA R 50\n1.8 0.90 -58.0 3.20 125.0 0.019 63.0 0.79 -26.0\n"
                         u"1.9 0.894 -60.6 3.122 123.6 0.020 62.4 0.781 -27.6\n"
                         u"2.0 0.88 -63.0 3.05 121.0 0.021 61.0 0.77 -29.0\n");
    if (band.points.size() != 3)
        return nullptr;
    analysis::BandStabiliseInput input;
    input.last = band.points.size() - 1;
    return std::make_unique<BandStabiliseBox>(band.points, input, &form);
}

std::unique_ptr<QWidget> pointBox(Form1 &form)
{
    const touchstone::Reading reading =
        touchstone::read(u"# GHz S MA R 50\n1.9 0.894 -60.6 3.122 123.6 0.020 62.4 0.781 -27.6\n");
    if (reading.points.size() != 1)
        return nullptr;
    const touchstone::Point &point = reading.points.front();
    analysis::StabiliseBoxInput input;
    input.z = point.z;
    input.reference = point.reference;
    input.frequency = point.frequency;
    input.origin = point.origin;
    return std::make_unique<StabiliseBox>(input, &form);
}

} // namespace

int main(int argc, char *argv[])
{
    const bool band = argc > 3 && QByteArray(argv[3]) == "band";
    return renderpicture::boxAtCorner(argc, argv, "render_stabilise", band ? bandBox : pointBox,
                                      band);
}
