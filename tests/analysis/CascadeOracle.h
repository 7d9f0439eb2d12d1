#pragma once

// The matched amplifier as a chain of ABCD matrices, written from the definitions in long double
// with std::complex, apart from the program's arithmetic: the oracle of the response's and the
// Touchstone copy's tests. Impedances in ohms, frequencies in hertz, a line's electrical length
// growing with f/f0 from its degrees at f0. Also the real files' points those tests run on, each
// with its image pair and its designs. MOLTRENA_TOUCHSTONE_DATA is the files' folder.
#include "Immagine.h"
#include "MatchingNetwork.h"
#include "MatchingResponse.h"
#include "Touchstone.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <fstream>
#include <iterator>
#include <numbers>
#include <string>
#include <vector>

namespace cascadeoracle {

using cplx = std::complex<long double>;
constexpr long double pi = std::numbers::pi_v<long double>;

inline cplx of(const Complesso &z)
{
    return {z.Reale, z.Immaginaria};
}

struct Abcd {
    cplx a{1.0L}, b{0.0L}, c{0.0L}, d{1.0L};
};

inline Abcd operator*(const Abcd &x, const Abcd &y)
{
    return {x.a * y.a + x.b * y.c, x.a * y.b + x.b * y.d, x.c * y.a + x.d * y.c,
            x.c * y.b + x.d * y.d};
}

inline Abcd series(cplx z)
{
    return {1.0L, z, 0.0L, 1.0L};
}

inline Abcd shunt(cplx y)
{
    return {1.0L, 0.0L, y, 1.0L};
}

// A lossless line of impedance r, degrees long.
inline Abcd line(long double degrees, long double r)
{
    const long double t = degrees * pi / 180.0L;
    return {std::cos(t), cplx(0.0L, r * std::sin(t)), cplx(0.0L, std::sin(t) / r), std::cos(t)};
}

// A part's impedance with its loss: jX in series with |X|/Q.
inline cplx partImpedance(const analysis::Element &e, long double w, const analysis::PartQuality &q)
{
    if (e.part == analysis::Part::Inductor) {
        const long double x = w * e.value;
        return {x / q.inductor, x};
    }
    const long double x = 1.0L / (w * e.value);
    return {x / q.capacitor, -x};
}

// The design's stages in order from its R side, at f, the lines' degrees growing with f/f0.
inline std::vector<Abcd> stagesFromR(const analysis::MatchingDesign &d, long double r,
                                     long double f, long double f0, const analysis::PartQuality &q)
{
    using analysis::MatchingKind;
    const long double w = 2.0L * pi * f;
    const auto seriesPart = [&](const analysis::Element &e) {
        return e.part == analysis::Part::None ? Abcd{} : series(partImpedance(e, w, q));
    };
    const auto shuntPart = [&](const analysis::Element &e) {
        return e.part == analysis::Part::None ? Abcd{} : shunt(1.0L / partImpedance(e, w, q));
    };
    switch (d.kind) {
    case MatchingKind::ShuntFirst:
        return {shuntPart(d.shunt), seriesPart(d.series)};
    case MatchingKind::SeriesFirst:
        return {seriesPart(d.series), shuntPart(d.shunt)};
    case MatchingKind::OpenStub:
    case MatchingKind::ShortStub:
        break;
    }
    const long double l = d.stubDegrees * f / f0 * pi / 180.0L;
    const cplx y = d.kind == MatchingKind::OpenStub ? cplx(0.0L, std::tan(l) / r)
                                                    : cplx(0.0L, -1.0L / (std::tan(l) * r));
    return {shunt(y), line(d.lineDegrees * f / f0, r)};
}

// The whole network from its R side: its stages' product.
inline Abcd networkFromR(const analysis::MatchingDesign &d, long double r, long double f,
                         long double f0, const analysis::PartQuality &q)
{
    Abcd m;
    for (const Abcd &s : stagesFromR(d, r, f, f0, q))
        m = m * s;
    return m;
}

// The two-port's ABCD matrix from its z-parameters.
inline Abcd deviceAbcd(const ParametriZ &z)
{
    const cplx z11 = of(z.z11), z12 = of(z.z12), z21 = of(z.z21), z22 = of(z.z22);
    return {z11 / z21, (z11 * z22 - z12 * z21) / z21, 1.0L / z21, z22 / z21};
}

// An ASCII file of tests/data/touchstone, one character per byte.
inline std::u16string fileText(const std::string &name)
{
    std::ifstream file(std::string(MOLTRENA_TOUCHSTONE_DATA) + "/" + name, std::ios::binary);
    EXPECT_TRUE(file) << name;
    const std::string bytes{std::istreambuf_iterator<char>(file), {}};
    return std::u16string(bytes.begin(), bytes.end());
}

inline std::vector<analysis::MatchingDesign> designsOf(const analysis::MatchingNetworks &n)
{
    std::vector<analysis::MatchingDesign> all;
    for (const analysis::MatchingFamily &family : n.families)
        all.insert(all.end(), family.designs.begin(), family.designs.end());
    return all;
}

// The choices each design pair is computed with, in turn: ideal, standard and lossy parts.
inline const analysis::PartChoice choices[] = {
    {analysis::PartSeries::Ideal, {}},
    {analysis::PartSeries::E24, {50.0, 200.0}},
    {analysis::PartSeries::E96, {analysis::idealQ, 80.0}},
    {analysis::PartSeries::E12, {30.0, analysis::idealQ}},
};

// A point of a real file, with the reason it is tested.
struct Row {
    const char *reason;
    const char *file;
    std::size_t point;
    bool held; // the two-port held at the point's values, as for typed z-parameters
};

inline void PrintTo(const Row &row, std::ostream *out)
{
    *out << row.reason;
}

// The point, the band the response runs over, and every design of each side for its image pair.
struct Case {
    touchstone::Point point;
    std::vector<analysis::DevicePoint> device;
    std::vector<analysis::MatchingDesign> inputs, outputs;
    Complesso ze, zl;
};

inline Case caseOf(const Row &row)
{
    Case c;
    const touchstone::Reading reading = touchstone::read(fileText(row.file));
    EXPECT_TRUE(reading.error.empty()) << row.reason;
    if (row.point >= reading.points.size())
        return c;
    c.point = reading.points[row.point];
    c.device = row.held ? analysis::heldDevice(c.point.z, c.point.frequencyHz)
                        : analysis::devicePoints(reading.points);
    const RisultatoImmagine pair = calcoloimmagine(c.point.z);
    EXPECT_TRUE(pair.verificata) << row.reason;
    c.ze = {pair.ZI1.Reale, -pair.ZI1.Immaginaria};
    c.zl = {pair.ZI2.Reale, -pair.ZI2.Immaginaria};
    const double f0 = c.point.frequencyHz;
    c.inputs = designsOf(analysis::matchingNetworks(c.ze, c.point.reference[0], f0));
    c.outputs = designsOf(analysis::matchingNetworks(c.zl, c.point.reference[1], f0));
    return c;
}

} // namespace cascadeoracle
