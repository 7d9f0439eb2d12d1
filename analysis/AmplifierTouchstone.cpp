// The amplifier's S-parameters across the band and their Touchstone text (SimulatorCopies.h).
#include "SimulatorCopies.h"

#include "AritmeticaComplessa.h"
#include "ConversioneDouble.h"
#include "NetworkChain.h"

#include <cmath>

namespace analysis {

namespace {

using namespace complexops;

// The design's network at f from its R side.
Chain network(const MatchingDesign &d, double r, double f, double f0, const PartQuality &quality)
{
    const std::array<Chain, 2> s = stages(d, r, f, f0, quality);
    return then(s[0], s[1]);
}

// The same network seen from its other end: the stages in the other order (each is symmetric).
Chain reversed(const Chain &m)
{
    return {m.d, m.b, m.c, m.a, m.scale};
}

AmplifierPoint pointAt(double f, const ParametriZ &z, double f0,
                       const std::array<MatchingDesign, 2> &parts, double r1, double r2,
                       const PartQuality &quality)
{
    const Chain in = network(parts[0], r1, f, f0, quality);
    const Chain out = reversed(network(parts[1], r2, f, f0, quality));
    const Chain m = then(then(in, deviceTimesZ21(z)), out);
    // The true matrix is m / (scale z21), its determinant z12 / (scale z21) · scale² / scale.
    const Complesso ar2 = scaled(m.a, r2), dr1 = scaled(m.d, r1), cr = scaled(m.c, r1 * r2);
    const Complesso sum = plus(plus(ar2, m.b), plus(cr, dr1));
    const double mutual = 2.0 * (r1 == r2 ? r1 : std::sqrt(r1 * r2)) * m.scale;
    AmplifierPoint p;
    p.frequency = f;
    p.s11 = overDirect(minus(plus(ar2, m.b), plus(cr, dr1)), sum);
    p.s22 = overDirect(minus(plus(dr1, m.b), plus(cr, ar2)), sum);
    p.s21 = overDirect(scaled(z.z21, mutual), sum);
    p.s12 = overDirect(scaled(z.z12, mutual), sum);
    p.z = {overDirect(m.a, m.c), overDirect(scaled(z.z12, m.scale), m.c),
           overDirect(scaled(z.z21, m.scale), m.c), overDirect(m.d, m.c)};
    return p;
}

void append(std::string &text, double x)
{
    char buffer[32];
    text.append(buffer, conversione::to_chars(buffer, buffer + sizeof buffer, x).ptr);
}

void appendPair(std::string &text, const Complesso &x)
{
    text += ' ';
    append(text, x.Reale);
    text += ' ';
    append(text, x.Immaginaria);
}

bool finite(const ParametriZ &z)
{
    return isFinite(z.z11) && isFinite(z.z12) && isFinite(z.z21) && isFinite(z.z22);
}

} // namespace

std::vector<AmplifierPoint> amplifierPoints(double f0, const std::array<ResponseSide, 2> &sides,
                                            const std::vector<DevicePoint> &device,
                                            const PartChoice &parts)
{
    std::array<MatchingDesign, 2> chosen;
    for (std::size_t i = 0; i < 2; ++i)
        chosen[i] = withStandardParts(sides[i].design, parts.series, sides[i].reference, f0);
    std::vector<AmplifierPoint> points;
    points.reserve(device.size());
    for (const DevicePoint &p : device)
        points.push_back(pointAt(p.frequency, p.z, f0, chosen, sides[0].reference,
                                 sides[1].reference, parts.quality));
    return points;
}

std::string amplifierTouchstone(double f0, const std::array<ResponseSide, 2> &sides,
                                const std::vector<DevicePoint> &device, const PartChoice &parts)
{
    const double r1 = sides[0].reference, r2 = sides[1].reference;
    const bool version2 = r1 != r2;
    std::vector<AmplifierPoint> points = amplifierPoints(f0, sides, device, parts);
    std::string text = "! Moltrena: amplificatore adattato a ";
    append(text, f0);
    text += " Hz: rete d'ingresso, due porte, rete d'uscita\n"
            "! porta 1 dal generatore R1 = ";
    append(text, r1);
    text += " ohm, porta 2 verso il carico R2 = ";
    append(text, r2);
    text += " ohm\n";
    // A point without z-parameters (I - S singular) is one no reader can turn into them.
    std::erase_if(points, [&](const AmplifierPoint &p) {
        if (finite(p.z))
            return false;
        text += "! senza il punto a ";
        append(text, p.frequency);
        text += " Hz, dove l'amplificatore non ha parametri z\n";
        return true;
    });
    if (version2)
        text += "[Version] 2.0\n";
    text += "# Hz S RI R ";
    append(text, r1);
    text += '\n';
    if (version2) {
        text += "[Number of Ports] 2\n[Two-Port Data Order] 21_12\n[Number of Frequencies] ";
        text += std::to_string(points.size());
        text += "\n[Reference] ";
        append(text, r1);
        text += ' ';
        append(text, r2);
        text += "\n[Network Data]\n";
    }
    for (const AmplifierPoint &p : points) {
        append(text, p.frequency);
        appendPair(text, p.s11);
        appendPair(text, p.s21);
        appendPair(text, p.s12);
        appendPair(text, p.s22);
        text += '\n';
    }
    if (version2)
        text += "[End]\n";
    return text;
}

std::string withHeldDevice(std::string touchstone)
{
    // The header is the text's first two lines.
    const std::size_t first = touchstone.find('\n');
    const std::size_t end = first == std::string::npos ? first : touchstone.find('\n', first + 1);
    touchstone.insert(end == std::string::npos ? 0 : end + 1, heldDeviceComment);
    return touchstone;
}

} // namespace analysis
