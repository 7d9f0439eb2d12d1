// The amplifier's S-parameters across the band and their Touchstone text (SimulatorCopies.h).
#include "SimulatorCopies.h"

#include "AritmeticaComplessa.h"
#include "ComplexFormulas.h"
#include "ConversioneDouble.h"
#include "RepeatableMath.h"

#include <cmath>

namespace analysis {

namespace {

constexpr double twoPi = 6.283185307179586;

// The stabilisation's complex operations (ComplexFormulas.h), under this file's names.
constexpr auto &piu = complexformulas::plus;
constexpr auto &meno = complexformulas::minus;
constexpr auto &per = complexformulas::times;
constexpr auto &diviso = complexformulas::over;
constexpr auto &perReale = complexformulas::scaled;

// A passive stage's ABCD matrix times a real factor (the true matrix is (a b; c d) / scale), so
// that a series capacitor at 0 Hz or a stub of a quarter wave stays finite. Every passive stage
// is reciprocal: its true determinant is 1, so the determinant of (a b; c d) is scale².
struct Chain {
    Complesso a{1.0, 0.0}, b{}, c{}, d{1.0, 0.0};
    double scale = 1.0;
};

Chain then(const Chain &x, const Chain &y)
{
    return {piu(per(x.a, y.a), per(x.b, y.c)), piu(per(x.a, y.b), per(x.b, y.d)),
            piu(per(x.c, y.a), per(x.d, y.c)), piu(per(x.c, y.b), per(x.d, y.d)),
            x.scale * y.scale};
}

double lossOf(const Element &e, const PartQuality &quality)
{
    return 1.0 / (e.part == Part::Inductor ? quality.inductor : quality.capacitor);
}

// A part is its reactance X with |X|/Q in series: an inductor ωL (1/Q + j), a capacitor
// (1/Q - j) / ωC.
Chain seriesPart(const Element &e, double w, const PartQuality &quality)
{
    const double q = lossOf(e, quality);
    switch (e.part) {
    case Part::Inductor: {
        const double x = w * e.value;
        return {{1.0, 0.0}, {x * q, x}, {}, {1.0, 0.0}};
    }
    case Part::Capacitor: {
        const double wc = w * e.value;
        return {{wc, 0.0}, {q, -1.0}, {}, {wc, 0.0}, wc};
    }
    case Part::None:
        break;
    }
    return {};
}

Chain shuntPart(const Element &e, double w, const PartQuality &quality)
{
    const double q = lossOf(e, quality);
    switch (e.part) {
    case Part::Capacitor:
        return {{1.0, 0.0}, {}, diviso({w * e.value, 0.0}, {q, -1.0}), {1.0, 0.0}};
    case Part::Inductor: {
        const double wl = w * e.value;
        return {{wl, 0.0}, {}, diviso({1.0, 0.0}, {q, 1.0}), {wl, 0.0}, wl};
    }
    case Part::None:
        break;
    }
    return {};
}

// A stub of impedance r across the line: j tan(l) / r open, -j cot(l) / r short, kept as
// (cos l, 0; j sin l / r, cos l) / cos l (the sine for a short stub).
Chain stub(bool open, double degrees, double r)
{
    double s = 0.0, c = 0.0;
    repeatable::sineCosineDegrees(degrees, s, c);
    const double keep = open ? c : s;
    return {{keep, 0.0}, {}, {0.0, open ? s / r : -c / r}, {keep, 0.0}, keep};
}

Chain line(double degrees, double r)
{
    double s = 0.0, c = 0.0;
    repeatable::sineCosineDegrees(degrees, s, c);
    return {{c, 0.0}, {0.0, r * s}, {0.0, s / r}, {c, 0.0}};
}

// The design's network at f from its R side, its lines at their degrees at f0 times f/f0.
Chain network(const MatchingDesign &d, double r, double f, double f0, const PartQuality &quality)
{
    const double w = twoPi * f;
    switch (d.kind) {
    case MatchingKind::ShuntFirst:
        return then(shuntPart(d.shunt, w, quality), seriesPart(d.series, w, quality));
    case MatchingKind::SeriesFirst:
        return then(seriesPart(d.series, w, quality), shuntPart(d.shunt, w, quality));
    case MatchingKind::OpenStub:
    case MatchingKind::ShortStub:
        break;
    }
    const double turn = f / f0;
    return then(stub(d.kind == MatchingKind::OpenStub, d.stubDegrees * turn, r),
                line(d.lineDegrees * turn, r));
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
    // The two-port's matrix times z21: (z11, z11 z22 - z12 z21; 1, z22).
    const Chain device{z.z11, meno(per(z.z11, z.z22), per(z.z12, z.z21)), {1.0, 0.0}, z.z22};
    const Chain m = then(then(in, device), out);
    // The true matrix is m / (scale z21), its determinant z12 / (scale z21) · scale² / scale.
    const Complesso ar2 = perReale(m.a, r2), dr1 = perReale(m.d, r1), cr = perReale(m.c, r1 * r2);
    const Complesso sum = piu(piu(ar2, m.b), piu(cr, dr1));
    const double mutual = 2.0 * (r1 == r2 ? r1 : std::sqrt(r1 * r2)) * m.scale;
    AmplifierPoint p;
    p.frequency = f;
    p.s11 = diviso(meno(piu(ar2, m.b), piu(cr, dr1)), sum);
    p.s22 = diviso(meno(piu(dr1, m.b), piu(cr, ar2)), sum);
    p.s21 = diviso(perReale(z.z21, mutual), sum);
    p.s12 = diviso(perReale(z.z12, mutual), sum);
    p.z = {diviso(m.a, m.c), diviso(perReale(z.z12, m.scale), m.c),
           diviso(perReale(z.z21, m.scale), m.c), diviso(m.d, m.c)};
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
    for (const Complesso &x : {z.z11, z.z12, z.z21, z.z22})
        if (!std::isfinite(x.Reale) || !std::isfinite(x.Immaginaria))
            return false;
    return true;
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
