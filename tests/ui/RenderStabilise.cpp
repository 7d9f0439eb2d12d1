// Writes a picture of the "Stabilizza" box, open over the main window for Pozar's FET of Example
// 12.2 at 1.9 GHz pasted as Touchstone data, to the PNG file named on the command line; with
// "dark" second, under a dark application palette, as a dark desktop theme sets it.
#include "RenderBoxAtCorner.h"
#include "StabiliseBox.h"
#include "Touchstone.h"

int main(int argc, char *argv[])
{
    return renderpicture::boxAtCorner(
        argc, argv, "render_stabilise", [](Form1 &form) -> std::unique_ptr<QWidget> {
            const touchstone::Reading reading = touchstone::read(
                u"# GHz S MA R 50\n1.9 0.894 -60.6 3.122 123.6 0.020 62.4 0.781 -27.6\n");
            if (reading.points.size() != 1)
                return nullptr;
            const touchstone::Point &point = reading.points.front();
            analysis::StabiliseBoxInput input;
            input.z = point.z;
            input.reference = point.reference;
            input.frequency = point.frequency;
            input.origin = point.origin;
            return std::make_unique<StabiliseBox>(input, &form);
        });
}
