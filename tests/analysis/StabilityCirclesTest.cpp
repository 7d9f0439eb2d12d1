// The stability circles against Pozar's Example 12.2 and against their definitions: points on
// the load circle give |Γ_in| = 1 and points on the source circle |Γ_out| = 1, computed here in
// long double from S (TwoPortOracle.h); a point on the side said to be stable gives |Γ| < 1, one
// on the other side |Γ| > 1.
#include "StabilityCircles.h"
#include "TwoPortOracle.h"

#include "Touchstone.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <numbers>
#include <string>

namespace stability_circles_test {

using analysis::StabilityCircle;
using analysis::StableSide;
using twoport_oracle::cx;
using twoport_oracle::Matrix;
using twoport_oracle::polar;

constexpr long double pi = std::numbers::pi_v<long double>;

Complesso ofCx(cx x)
{
    return {(double)x.real(), (double)x.imag()};
}

// Γ_in for a load (load circle) or Γ_out for a source (source circle): near is the port of the
// termination's own S (S22 for the load), far the other's.
long double reflectionThrough(const Matrix &s, bool load, cx gamma)
{
    const cx near = load ? s.a22 : s.a11, far = load ? s.a11 : s.a22;
    return std::abs(far + s.a12 * s.a21 * gamma / (1.0L - near * gamma));
}

cx centreOf(const StabilityCircle &c)
{
    return {c.centre.Reale, c.centre.Immaginaria};
}

void expectCircleHolds(const StabilityCircle &c, const Matrix &s, bool load)
{
    SCOPED_TRACE(load ? "load circle" : "source circle");
    const cx centre = centreOf(c);
    for (int i = 0; i < 12; ++i) {
        const cx onIt = centre + std::polar((long double)c.radius, 2.0L * pi * i / 12.0L);
        EXPECT_NEAR((double)reflectionThrough(s, load, onIt), 1.0, 1e-9) << "point " << i;
    }
    ASSERT_NE(c.stable, StableSide::Unknown);
    const long double distance = std::abs(centre);
    const cx outward = distance > 0 ? centre / distance : cx(1.0L);
    const cx outside = centre + 3.0L * (long double)c.radius * outward;
    const cx stable = c.stable == StableSide::Inside ? centre : outside;
    const cx unstable = c.stable == StableSide::Inside ? outside : centre;
    EXPECT_LT(reflectionThrough(s, load, stable), 1.0L) << "the stable side";
    EXPECT_GT(reflectionThrough(s, load, unstable), 1.0L) << "the other side";
}

TEST(StabilityCircles, PozarExample122)
{
    const Matrix s = twoport_oracle::pozarExample122S();
    const analysis::StabilityCircles c =
        analysis::stabilityCircles({ofCx(s.a11), ofCx(s.a12), ofCx(s.a21), ofCx(s.a22)});
    const auto degrees = [](const Complesso &x) {
        return std::atan2(x.Immaginaria, x.Reale) * 180.0 / std::numbers::pi;
    };
    // The book's rounded values: C_L = 1.361∠47°, R_L = 0.50, C_S = 1.132∠68°, R_S = 0.199;
    // from its inputs in full, C_L = 1.3626∠46.69°, R_L = 0.4997, C_S = 1.1317∠68.46°,
    // R_S = 0.1987.
    EXPECT_NEAR(std::hypot(c.load.centre.Reale, c.load.centre.Immaginaria), 1.3626, 1e-4);
    EXPECT_NEAR(degrees(c.load.centre), 46.69, 1e-2);
    EXPECT_NEAR(c.load.radius, 0.4997, 1e-4);
    EXPECT_NEAR(std::hypot(c.source.centre.Reale, c.source.centre.Immaginaria), 1.1317, 1e-4);
    EXPECT_NEAR(degrees(c.source.centre), 68.46, 1e-2);
    EXPECT_NEAR(c.source.radius, 0.1987, 1e-4);
    // |S11| < 1 and the chart's centre lies outside both circles: the outsides are stable.
    EXPECT_EQ(c.load.stable, StableSide::Outside);
    EXPECT_EQ(c.source.stable, StableSide::Outside);
    expectCircleHolds(c.load, s, true);
    expectCircleHolds(c.source, s, false);
}

TEST(StabilityCircles, ActivePortPutsTheStableSideAwayFromTheCentre)
{
    // |S11| > 1: the chart's centre, a matched load, is unstable for the input, so the stable
    // side of the load circle is the one without it.
    const Matrix s{polar(1.3L, 40.0L), polar(0.1L, 20.0L), polar(2.0L, 80.0L), polar(0.5L, -30.0L)};
    const analysis::StabilityCircles c =
        analysis::stabilityCircles({ofCx(s.a11), ofCx(s.a12), ofCx(s.a21), ofCx(s.a22)});
    expectCircleHolds(c.load, s, true);
    expectCircleHolds(c.source, s, false);
    EXPECT_GT(reflectionThrough(s, true, 0.0L), 1.0L);
}

TEST(StabilityCircles, EveryPointOfTheRealFilesAgainstTheDefinitions)
{
    int circles = 0;
    for (const char *name : {"ex_18.s2p", "ex_13.s2p", "ex_17.ts", "ex_3.ts", "ex_12.ts",
                             "ex_11.s2p", "hfss_twoport.s2p"}) {
        std::ifstream file(std::string(MOLTRENA_TOUCHSTONE_DATA) + "/" + name, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(file), {}};
        const touchstone::Reading reading =
            touchstone::read(std::u16string(bytes.begin(), bytes.end()));
        ASSERT_TRUE(reading.error.empty()) << name;
        for (const touchstone::Point &point : reading.points) {
            SCOPED_TRACE(std::string(name) + " at " + std::to_string(point.frequencyHz));
            const Matrix s = twoport_oracle::sOf(twoport_oracle::ofZ(point.z), point.reference);
            const analysis::StabilityCircles c =
                analysis::stabilityCircles(point.z, point.reference);
            expectCircleHolds(c.load, s, true);
            expectCircleHolds(c.source, s, false);
            circles += 2;
        }
    }
    EXPECT_GE(circles, 10);
}

} // namespace stability_circles_test
