#include "MatchingNetwork.h"

#include "AritmeticaComplessa.h"
#include "PresentedImpedance.h"
#include "RepeatableMath.h"

#include <cmath>

namespace analysis {

namespace {

constexpr double twoPi = 6.283185307179586;
constexpr double degreesPerRadian = 57.29577951308232;
// A sum of terms that cancel to less than this part of their size is a zero.
constexpr double cancelled = 1e-12;
// An element beside R within this part of R (or of 1/R) of none, where the design on a boundary
// presents the target as well as it: the square root of the tolerance.
constexpr double nearlyNone = 3.1622776601683795e-5;

using complexops::conjugate;
using complexops::norm;
using complexops::overReciprocal;
using complexops::times;

double orZero(double sum, double size)
{
    return std::fabs(sum) <= cancelled * size ? 0.0 : sum;
}

// The series element of reactance x at angular frequency w, and the shunt one of susceptance b.
Element seriesElement(double x, double w)
{
    if (x > 0.0)
        return {Part::Inductor, x / w};
    if (x < 0.0)
        return {Part::Capacitor, -1.0 / (w * x)};
    return {};
}

Element shuntElement(double b, double w)
{
    if (b > 0.0)
        return {Part::Capacitor, b / w};
    if (b < 0.0)
        return {Part::Inductor, -1.0 / (w * b)};
    return {};
}

// The design of scaled susceptance b (siemens times 2^scale) and reactance x (ohms times 2^-scale).
MatchingDesign lumped(MatchingKind kind, double b, double x, double w, int scale)
{
    MatchingDesign d;
    d.kind = kind;
    d.shuntSusceptance = std::ldexp(b, -scale);
    d.seriesReactance = std::ldexp(x, scale);
    d.shunt = shuntElement(d.shuntSusceptance, w);
    d.series = seriesElement(d.seriesReactance, w);
    return d;
}

// The target and R divided by 2^scale, which brings the target near 1: the formulas below neither
// overflow nor underflow on it, and give at ordinary sizes the same bits as unscaled.
struct Scaled {
    Complesso t;
    double r;
    int scale;
};

Scaled scaledToTarget(const Complesso &t, double r)
{
    const int scale = std::ilogb(std::fmax(std::fabs(t.Reale), std::fabs(t.Immaginaria)));
    return {{std::ldexp(t.Reale, -scale), std::ldexp(t.Immaginaria, -scale)},
            std::ldexp(r, -scale),
            scale};
}

// Shunt B across R, then series X: 1/(1/R + jB) + jX = Zt gives B² = (R - Rt)/(R² Rt) and
// X = Xt + B R Rt. On the boundary Re Zt = R the two coincide: B = 0, X = Xt.
std::vector<MatchingDesign> shuntFirst(const Scaled &s, double w)
{
    const Complesso &t = s.t;
    const double r = s.r;
    std::vector<MatchingDesign> designs;
    const double root = t.Reale >= r ? 0.0 : std::sqrt((r - t.Reale) / t.Reale) / r;
    if (!std::isfinite(root))
        return designs;
    for (const double b : {root, -root}) {
        const double shift = b * r * t.Reale;
        designs.push_back(
            lumped(MatchingKind::ShuntFirst, b,
                   orZero(t.Immaginaria + shift, std::fabs(t.Immaginaria) + std::fabs(shift)), w,
                   s.scale));
        if (root == 0.0)
            break;
    }
    return designs;
}

// Series X from R, then shunt B: 1/(R + jX) + jB = 1/Zt = Gt + jBt gives X² = R (1/Gt - R) and
// B = Bt + X Gt / R, with 1/Gt = |Zt|² / Rt. On the boundary Re(1/Zt) = 1/R: X = 0, B = Bt.
std::vector<MatchingDesign> seriesFirst(const Scaled &s, double w)
{
    const Complesso &t = s.t;
    const double r = s.r;
    std::vector<MatchingDesign> designs;
    const double square = t.Reale * t.Reale + t.Immaginaria * t.Immaginaria;
    const double g = t.Reale / square, bt = -t.Immaginaria / square;
    const double radicand = r * (square / t.Reale - r);
    const double root = radicand > 0.0 ? std::sqrt(radicand) : 0.0;
    if (!std::isfinite(root))
        return designs;
    for (const double x : {root, -root}) {
        const double shift = x * g / r;
        designs.push_back(lumped(MatchingKind::SeriesFirst,
                                 orZero(bt + shift, std::fabs(bt) + std::fabs(shift)), x, w,
                                 s.scale));
        if (root == 0.0)
            break;
    }
    return designs;
}

double halfTurnDegrees(double radians)
{
    double degrees = radians * degreesPerRadian;
    if (degrees < 0.0)
        degrees += 180.0;
    return degrees >= 180.0 ? degrees - 180.0 : degrees;
}

// The stub across R makes the admittance (1 + jb)/R, on the g = 1 circle where |Γ| = |Γt|:
// b² = 4|Γt|² / (1 - |Γt|²), with 1 - |Γt|² = 4 Rt R / |Zt + R|². There Γs = (-b² - 2jb)/(4 + b²),
// and the line of length d turns it clockwise by 2d into Γt: 2d = arg(Γs Γt*). An open stub of
// length l has b = tan l, a short one b = -cot l.
std::vector<MatchingDesign> stubs(MatchingKind kind, const Scaled &s)
{
    const Complesso &t = s.t;
    const double r = s.r;
    std::vector<MatchingDesign> designs;
    const Complesso gamma =
        overReciprocal({t.Reale - r, t.Immaginaria}, {t.Reale + r, t.Immaginaria});
    const double rho2 = norm(gamma);
    const double sum = (t.Reale + r) * (t.Reale + r) + t.Immaginaria * t.Immaginaria;
    const double root = 2.0 * std::sqrt(rho2 / (4.0 * t.Reale * r / sum));
    if (!std::isfinite(root) || !complexops::isFinite(gamma))
        return designs;
    for (const double b : {root, -root}) {
        MatchingDesign d;
        d.kind = kind;
        d.shuntSusceptance = std::ldexp(b / r, -s.scale);
        const Complesso stub = {(-b * b) / (4.0 + b * b), (-2.0 * b) / (4.0 + b * b)};
        const Complesso turn = times(stub, conjugate(gamma));
        double twice = rho2 == 0.0 ? 0.0 : repeatable::angle(turn.Immaginaria, turn.Reale);
        if (twice < 0.0)
            twice += twoPi;
        d.lineDegrees = halfTurnDegrees(twice / 2.0);
        d.stubDegrees = kind == MatchingKind::OpenStub
                            ? halfTurnDegrees(repeatable::arcTangent(b))
                            : halfTurnDegrees(repeatable::angle(1.0, -b));
        designs.push_back(d);
        if (root == 0.0)
            break;
    }
    return designs;
}

// The design with one of its parts taken away: no element, no stub (an open one of 0°, a short
// one of 90°, open at R), no line.
enum class Removal { Shunt, Series, Line };

MatchingDesign without(MatchingDesign d, Removal removal)
{
    const bool stub = d.kind == MatchingKind::OpenStub || d.kind == MatchingKind::ShortStub;
    switch (removal) {
    case Removal::Shunt:
        d.shunt = {};
        d.shuntSusceptance = 0.0;
        if (stub)
            d.stubDegrees = d.kind == MatchingKind::OpenStub ? 0.0 : 90.0;
        break;
    case Removal::Series:
        d.series = {};
        d.seriesReactance = 0.0;
        break;
    case Removal::Line:
        d.lineDegrees = 0.0;
        break;
    }
    return d;
}

bool sameDesign(const MatchingDesign &a, const MatchingDesign &b)
{
    return a.shunt.part == b.shunt.part && a.shunt.value == b.shunt.value &&
           a.series.part == b.series.part && a.series.value == b.series.value &&
           a.stubDegrees == b.stubDegrees && a.lineDegrees == b.lineDegrees;
}

// |Zt| and |Γt| on R, from the target brought near 1.
double targetSize(const Scaled &s)
{
    return std::ldexp(std::sqrt(s.t.Reale * s.t.Reale + s.t.Immaginaria * s.t.Immaginaria),
                      s.scale);
}

double reflectionSize(const Scaled &s)
{
    const double im2 = s.t.Immaginaria * s.t.Immaginaria;
    const double below = s.t.Reale - s.r, above = s.t.Reale + s.r;
    return std::sqrt((below * below + im2) / (above * above + im2));
}

// Whether the part is nearly none beside the impedance where it sits (within nearlyNone of R or
// 1/R at the R side, of |Zt| or 1/|Zt| at the target's side); a line where the target is within
// as much of R (|Γt|).
bool nearlyNoneWhereItSits(const MatchingDesign &d, Removal removal, const Scaled &s, double r)
{
    const bool shuntAtR = d.kind != MatchingKind::SeriesFirst;
    switch (removal) {
    case Removal::Shunt:
        return std::fabs(d.shuntSusceptance) * (shuntAtR ? r : targetSize(s)) <= nearlyNone;
    case Removal::Series:
        return std::fabs(d.seriesReactance) / (shuntAtR ? targetSize(s) : r) <= nearlyNone;
    case Removal::Line:
        return reflectionSize(s) <= nearlyNone;
    }
    return false;
}

// A part nearly none where it sits, whose taking away still leaves the target presented within
// the tolerance, is none. Then the design is checked as it will be shown.
bool settle(MatchingDesign &d, const Complesso &t, double r, double f)
{
    const Scaled s = scaledToTarget(t, r);
    const bool stub = d.kind == MatchingKind::OpenStub || d.kind == MatchingKind::ShortStub;
    for (const Removal removal : {Removal::Shunt, stub ? Removal::Line : Removal::Series}) {
        const MatchingDesign lighter = without(d, removal);
        if (!sameDesign(lighter, d) && nearlyNoneWhereItSits(d, removal, s, r) &&
            checkPresented(lighter, t, r, f).within)
            d = lighter;
    }
    const PresentedCheck check = checkPresented(d, t, r, f);
    d.presented = check.presented;
    return check.within;
}

// The L-section on its kind's boundary, where its two designs coincide in one element: a series
// X = Xt after no shunt, or a shunt B = Bt after no series element.
MatchingDesign onBoundary(MatchingKind kind, const Scaled &s, double w)
{
    if (kind == MatchingKind::ShuntFirst)
        return lumped(kind, 0.0, s.t.Immaginaria, w, s.scale);
    const double square = s.t.Reale * s.t.Reale + s.t.Immaginaria * s.t.Immaginaria;
    return lumped(kind, -s.t.Immaginaria / square, 0.0, w, s.scale);
}

// How far the two designs of an L-section part from the one on its boundary, as the element that
// the boundary's design has not, normalised to R: |B| R = sqrt((R - Rt)/Rt) for shunt first,
// |X| / R = sqrt((|Zt|²/Rt - R)/R) for series first; 0 beyond the boundary.
double spread(MatchingKind kind, const Scaled &s)
{
    const double square = s.t.Reale * s.t.Reale + s.t.Immaginaria * s.t.Immaginaria;
    const double q = kind == MatchingKind::ShuntFirst ? (s.r - s.t.Reale) / s.t.Reale
                                                      : (square / s.t.Reale - s.r) / s.r;
    return q > 0.0 ? std::sqrt(q) : 0.0;
}

MatchingFamily family(MatchingKind kind, const Complesso &t, double r, double f)
{
    const double w = twoPi * f;
    const Scaled s = scaledToTarget(t, r);
    MatchingFamily fam;
    fam.kind = kind;
    // Beyond an L-section's boundary only the design on it is tried: it exists there when it
    // presents the target within the tolerance, as every design must. Near the boundary, where it
    // does and the two designs differ from it by an element that is nearly none beside R (within
    // the square root of the tolerance: they grow as the square root of the distance), it is the
    // one design. (A target whose resistance is itself below the tolerance of its size, such as
    // 1 + j1e10 Ω on 5 Ω, keeps its two designs: their element is not small beside R.)
    Absence beyond = Absence::None;
    std::vector<MatchingDesign> designs;
    switch (kind) {
    case MatchingKind::ShuntFirst:
    case MatchingKind::SeriesFirst: {
        const bool shunt = kind == MatchingKind::ShuntFirst;
        if (shunt ? t.Reale > r : targetConductance(t) > 1.0 / r)
            beyond = shunt ? Absence::ResistanceAboveR : Absence::ConductanceAboveG;
        MatchingDesign boundary = onBoundary(kind, s, w);
        if ((beyond != Absence::None || spread(kind, s) <= nearlyNone) &&
            settle(boundary, t, r, f)) {
            fam.designs.push_back(boundary);
            return fam;
        }
        if (beyond == Absence::None)
            designs = shunt ? shuntFirst(s, w) : seriesFirst(s, w);
        break;
    }
    case MatchingKind::OpenStub:
    case MatchingKind::ShortStub:
        designs = stubs(kind, s);
        break;
    }
    for (MatchingDesign &d : designs) {
        if (!settle(d, t, r, f))
            ++fam.rejected;
        else if (fam.designs.empty() || !sameDesign(fam.designs.front(), d))
            fam.designs.push_back(d);
    }
    if (fam.designs.empty())
        fam.absence = beyond == Absence::None ? Absence::Unverified : beyond;
    return fam;
}

MatchingError errorOf(const Complesso &t, double r, double f)
{
    if (!(f > 0.0) || std::isinf(f))
        return MatchingError::Frequency;
    if (!(r > 0.0) || std::isinf(r))
        return MatchingError::Reference;
    if (!std::isfinite(t.Reale) || !std::isfinite(t.Immaginaria))
        return MatchingError::TargetNotFinite;
    if (t.Reale < 0.0)
        return MatchingError::NegativeResistance;
    if (t.Reale == 0.0)
        return MatchingError::ReactiveTarget;
    return MatchingError::None;
}

} // namespace

double targetConductance(const Complesso &t)
{
    const int scale = std::ilogb(std::fmax(std::fabs(t.Reale), std::fabs(t.Immaginaria)));
    const double re = std::ldexp(t.Reale, -scale), im = std::ldexp(t.Immaginaria, -scale);
    return std::ldexp(re / (re * re + im * im), -scale);
}

Complesso presentedImpedance(const MatchingDesign &d, double r, double f)
{
    return checkPresented(d, {r, 0.0}, r, f).presented;
}

MatchingNetworks matchingNetworks(const Complesso &target, double r, double f)
{
    MatchingNetworks networks;
    networks.error = errorOf(target, r, f);
    if (networks.error != MatchingError::None)
        return networks;
    for (std::size_t i = 0; i < matchingKinds.size(); ++i)
        networks.families[i] = family(matchingKinds[i], target, r, f);
    return networks;
}

} // namespace analysis
