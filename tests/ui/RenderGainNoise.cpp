// Writes a picture of the box "Guadagno e rumore", open over the main window for a potentially
// unstable transistor at 4 GHz with noise data (Pozar's Example 12.2 with 12.5's noise
// parameters), so that every kind of circle is drawn, to the PNG file named on the command line;
// with "dark" second, under a dark application palette, as a dark desktop theme sets it.
#include "GainNoiseBox.h"
#include "RenderBoxAtCorner.h"
#include "Touchstone.h"

int main(int argc, char *argv[])
{
    return renderpicture::boxAtCorner(
        argc, argv, "render_gain_noise", [](Form1 &form) -> std::unique_ptr<QWidget> {
            const touchstone::Reading reading =
                touchstone::read(u"# GHz S MA R 50\n"
                                 u"4 0.894 -60.6 3.122 123.6 0.020 62.4 0.781 -27.6\n"
                                 u"4 1.6 0.62 100 0.4\n");
            if (!reading.error.empty() || reading.noise.empty())
                return nullptr;
            const touchstone::Point &point = reading.points.front();
            return std::make_unique<GainNoiseBox>(
                analysis::GainNoiseInput{point.z, point.reference, point.frequency,
                                         analysis::noiseParameters(reading.noise.front())},
                point.frequencyHz, &form);
        });
}
