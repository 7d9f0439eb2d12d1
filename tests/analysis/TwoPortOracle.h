#pragma once

#include "ParametriZ.h"

#include <array>
#include <cmath>
#include <complex>
#include <numbers>

// The two-port figures the stabilisation and circle tests hold the library to, written here from
// the definitions in long double with the standard library's complex numbers, apart from the
// library's own arithmetic: S = (N - I)(N + I)^-1 of the normalised impedance matrix N, a shunt
// resistor added to y = z^-1, Edwards and Sinsky's μ and μ′, Rollett's K, |Δ|, MAG and MSG;
// and Pozar's Example 12.2, the device most of those tests are on.
namespace twoport_oracle {

using cx = std::complex<long double>;

struct Matrix {
    cx a11, a12, a21, a22;
};

inline Matrix inverse(const Matrix &m)
{
    const cx det = m.a11 * m.a22 - m.a12 * m.a21;
    return {m.a22 / det, -m.a12 / det, -m.a21 / det, m.a11 / det};
}

inline Matrix product(const Matrix &x, const Matrix &y)
{
    return {x.a11 * y.a11 + x.a12 * y.a21, x.a11 * y.a12 + x.a12 * y.a22,
            x.a21 * y.a11 + x.a22 * y.a21, x.a21 * y.a12 + x.a22 * y.a22};
}

inline cx of(const Complesso &c)
{
    return {c.Reale, c.Immaginaria};
}

inline Matrix ofZ(const ParametriZ &z)
{
    return {of(z.z11), of(z.z12), of(z.z21), of(z.z22)};
}

// The resistor of the four kinds (series at 1, shunt at 1, series at 2, shunt at 2), in ohms.
inline Matrix withResistor(Matrix z, int kind, long double ohms)
{
    if (kind == 0)
        z.a11 += ohms;
    if (kind == 2)
        z.a22 += ohms;
    if (kind == 1 || kind == 3) {
        Matrix y = inverse(z);
        (kind == 1 ? y.a11 : y.a22) += 1.0L / ohms;
        z = inverse(y);
    }
    return z;
}

// S of z on the references: N = R^-1/2 Z R^-1/2, S = (N - I)(N + I)^-1.
inline Matrix sOf(const Matrix &z, std::array<double, 2> reference)
{
    const long double g1 = 1.0L / std::sqrt((long double)reference[0]);
    const long double g2 = 1.0L / std::sqrt((long double)reference[1]);
    const Matrix n{z.a11 * g1 * g1, z.a12 * g1 * g2, z.a21 * g2 * g1, z.a22 * g2 * g2};
    return product(Matrix{n.a11 - 1.0L, n.a12, n.a21, n.a22 - 1.0L},
                   inverse(Matrix{n.a11 + 1.0L, n.a12, n.a21, n.a22 + 1.0L}));
}

struct Figures {
    long double k, delta, mu, muPrime, magDb, msgDb;
};

inline Figures figuresOfS(const Matrix &s)
{
    const cx delta = s.a11 * s.a22 - s.a12 * s.a21;
    const long double transfer = std::abs(s.a12 * s.a21);
    Figures f;
    f.delta = std::abs(delta);
    f.k = (1.0L - std::norm(s.a11) - std::norm(s.a22) + std::norm(delta)) / (2.0L * transfer);
    f.mu = (1.0L - std::norm(s.a11)) / (std::abs(s.a22 - delta * std::conj(s.a11)) + transfer);
    f.muPrime = (1.0L - std::norm(s.a22)) / (std::abs(s.a11 - delta * std::conj(s.a22)) + transfer);
    const long double msg = std::abs(s.a21) / std::abs(s.a12);
    f.msgDb = 10.0L * std::log10(msg);
    // With S12 = 0, the unilateral gain |S21|² / ((1 - |S11|²)(1 - |S22|²)).
    f.magDb = transfer == 0.0L ? 10.0L * std::log10(std::norm(s.a21) / ((1.0L - std::norm(s.a11)) *
                                                                        (1.0L - std::norm(s.a22))))
                               : 10.0L * std::log10(msg * (f.k - std::sqrt(f.k * f.k - 1.0L)));
    return f;
}

inline Figures figures(const Matrix &z, std::array<double, 2> reference)
{
    return figuresOfS(sOf(z, reference));
}

constexpr long double pi = std::numbers::pi_v<long double>;

// A value the textbooks give by its modulus and its angle in degrees, worked out in long double
// and rounded once to doubles.
inline Complesso polarValue(double magnitude, double degrees)
{
    const long double radians = degrees * pi / 180.0L;
    return {static_cast<double>(magnitude * std::cos(radians)),
            static_cast<double>(magnitude * std::sin(radians))};
}

// A complex number from its modulus and its angle in degrees.
inline cx polar(long double m, long double degrees)
{
    return std::polar(m, degrees * pi / 180.0L);
}

// z on 50 Ω of S: Z = 50 (I + S)(I - S)^-1.
inline ParametriZ zOfS(const Matrix &s)
{
    const Matrix z = product(Matrix{1.0L + s.a11, s.a12, s.a21, 1.0L + s.a22},
                             inverse(Matrix{1.0L - s.a11, -s.a12, -s.a21, 1.0L - s.a22}));
    const auto ohms = [](cx x) {
        return Complesso{(double)(50.0L * x.real()), (double)(50.0L * x.imag())};
    };
    return {ohms(z.a11), ohms(z.a12), ohms(z.a21), ohms(z.a22)};
}

// Pozar, "Microwave Engineering", 4th ed., Example 12.2: a GaAs FET at 1.9 GHz on 50 Ω, K < 1
// (μ = 0.863), its S as the book gives them in polar form.
inline Matrix pozarExample122S()
{
    return {polar(0.894L, -60.6L), polar(0.020L, 62.4L), polar(3.122L, 123.6L),
            polar(0.781L, -27.6L)};
}

// The same device's z on 50 Ω, turned from S here in long double.
inline ParametriZ pozarExample122()
{
    return zOfS(pozarExample122S());
}

} // namespace twoport_oracle
