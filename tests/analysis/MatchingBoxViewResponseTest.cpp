// The networks' box's rules around its response (MatchingBoxResponse.h) and the page's view of
// them (MatchingBoxView.h): the second row read in its order, the first fault named; R2 from a
// file's references; the band held at typed z-parameters; the box without a frequency; and the
// response the view computes for its fields: at f0, with ideal parts, GT is the two-port's MAG
// (worked out here in long double from z alone) and both return losses are those of a match, on
// one R and on two, whichever designs are current; the copied text and the simulator copies.
#include "MatchingBoxView.h"

#include "FormattaRisultato.h"
#include "Immagine.h"
#include "MatchingBoxTexts.h"
#include "SimulatorCopies.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <string>

namespace matching_box_view_response_test {

using analysis::ResponseField;
using analysis::ResponseFieldTexts;

const ParametriZ startValues{{15, 2}, {3, 5}, {450, 660}, {115, -80}};

analysis::MatchingBoxPair startPair()
{
    const RisultatoImmagine pair = calcoloimmagine(startValues);
    return {startValues, pair.ZI1, pair.ZI2, std::nullopt};
}

struct FieldsCase {
    const char *reason;
    ResponseFieldTexts texts;
    bool withReference2;
    bool ok;
    ResponseField faulty; // when not ok
    std::u16string faultyText;
};

// The first faulty field in the row's order is named with the message its own text gets.
TEST(MatchingBoxResponseTest, theSecondRowIsReadInItsOrder)
{
    const FieldsCase cases[] = {
        {"all empty: R, ideal parts, no substrate", {}, true, true, {}, {}},
        {"R2 before the Q", {u"0", {u"0", u""}, {}}, true, false, ResponseField::Reference2, u"0"},
        {"R2 unread for targets", {u"x", {}, {}}, false, true, {}, {}},
        {"the inductors' Q before the substrate",
         {{}, {u"0", u""}, {u"0.5", u"1", u"0"}},
         true,
         false,
         ResponseField::InductorQ,
         u"0"},
        {"the capacitors' Q",
         {{}, {u"", u"-1"}, {}},
         true,
         false,
         ResponseField::CapacitorQ,
         u"-1"},
        {"a substrate half written",
         {{}, {}, {u"4", u"", u""}},
         true,
         false,
         ResponseField::Height,
         u""},
        {"a substrate's first field empty",
         {{}, {}, {u"", u"", u"0"}},
         true,
         false,
         ResponseField::Permittivity,
         u""},
        {"a whole substrate", {{}, {}, {u"3.66", u"0.508", u"0"}}, true, true, {}, {}},
    };
    for (const FieldsCase &c : cases) {
        SCOPED_TRACE(c.reason);
        const analysis::ResponseFieldsInput input =
            analysis::readResponseFields(c.texts, 50.0, c.withReference2);
        ASSERT_EQ(input.ok, c.ok);
        if (!c.ok) {
            EXPECT_EQ(input.faulty, c.faulty);
            EXPECT_EQ(input.message, analysis::readResponseField(c.faulty, c.faultyText).message);
            EXPECT_FALSE(input.message.empty());
        } else {
            EXPECT_EQ(input.reference2, 50.0);
        }
    }
    const analysis::ResponseFieldsInput read =
        analysis::readResponseFields({u"75", {u"40", u""}, {u"3.66", u"0.508", u"0"}}, 50.0, true);
    ASSERT_TRUE(read.ok);
    EXPECT_EQ(read.reference2, 75.0);
    EXPECT_EQ(read.quality.inductor, 40.0);
    EXPECT_TRUE(std::isinf(read.quality.capacitor));
    ASSERT_TRUE(read.substrate.has_value());
    EXPECT_EQ(read.substrate->permittivity, 3.66);
    EXPECT_EQ(read.substrate->height, 0.508);
    EXPECT_EQ(read.substrate->thickness, 0.0);
}

TEST(MatchingBoxResponseTest, r2IsFilledWhereTheFilesReferencesDiffer)
{
    EXPECT_EQ(analysis::reference2Field({50.0, 50.0}), u"");
    EXPECT_EQ(analysis::reference2Field({50.0, 25.0}), u"25");
    const double near = std::nextafter(50.0, 51.0);
    EXPECT_EQ(analysis::reference2Field({50.0, near}), testoCompleto(near));
}

// Typed z-parameters (or a file of one point) are held from f0/2 to 3 f0/2 with f0 amid them; a
// file's band of two points or more is its own.
TEST(MatchingBoxResponseTest, theBandIsTheFilesOrTheTwoPortHeld)
{
    const double f0 = 2e9;
    for (const std::size_t count : {0u, 1u}) {
        std::vector<touchstone::Point> band(count);
        const analysis::ResponseDevice held =
            analysis::responseDevice(startValues, f0, count == 0 ? nullptr : &band);
        EXPECT_TRUE(held.held);
        ASSERT_EQ(held.points.size(), analysis::heldBandPoints);
        EXPECT_EQ(held.points.front().frequency, f0 / 2);
        EXPECT_EQ(held.points[analysis::heldBandPoints / 2].frequency, f0);
        EXPECT_EQ(held.points.back().frequency, 1.5 * f0);
    }
    std::vector<touchstone::Point> band(2);
    band[0].frequencyHz = 1e9;
    band[1].frequencyHz = 3e9;
    const analysis::ResponseDevice file = analysis::responseDevice(startValues, f0, &band);
    EXPECT_FALSE(file.held);
    ASSERT_EQ(file.points.size(), 2u);
    EXPECT_EQ(file.points[1].frequency, 3e9);
}

// Before a frequency is given the box shows the stability line and the headings alone.
TEST(MatchingBoxResponseTest, withoutAFrequencyOnlyTheStabilityAndHeadingsAreShown)
{
    const analysis::MatchingBoxView view =
        analysis::matchingBoxView(startPair(), {u"", 3, u"50", {u"x", {u"0", u""}, {}}}, true);
    ASSERT_TRUE(view.input.ok && view.responseInput.ok); // the second row is not read yet
    EXPECT_FALSE(view.withDesigns);
    const analysis::MatchingReport atTwo =
        analysis::matchingReport(startValues, startPair().zi1, startPair().zi2, 50.0, 2e9);
    EXPECT_EQ(view.report.stability, atTwo.stability);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_TRUE(view.report.sides[i].lines.empty());
        EXPECT_EQ(view.report.sides[i].heading, atTwo.sides[i].heading);
        EXPECT_TRUE(view.charts[i].empty());
        EXPECT_EQ(view.firstDesigns[i], -1);
    }
    const analysis::MatchingResponseView response =
        analysis::matchingResponseView(view, startValues, {0, 0}, analysis::PartSeries::Ideal);
    EXPECT_FALSE(response.shown.report.has_value());
    EXPECT_EQ(response.shown.figures, u"");
    EXPECT_EQ(response.text, view.text);
}

// The two-port's MAG in dB from z alone: |z21/z12| (K - sqrt(K² - 1)), K Rollett's on z.
long double magDb(const ParametriZ &z)
{
    using C = std::complex<long double>;
    const C z11(z.z11.Reale, z.z11.Immaginaria), z12(z.z12.Reale, z.z12.Immaginaria);
    const C z21(z.z21.Reale, z.z21.Immaginaria), z22(z.z22.Reale, z.z22.Immaginaria);
    const long double k = (2 * z11.real() * z22.real() - (z12 * z21).real()) / std::abs(z12 * z21);
    return 10 * std::log10(std::abs(z21 / z12) * (k - std::sqrt(k * k - 1)));
}

// At f0 with ideal parts every pair of current designs gives the MAG and a match at both ports,
// on one R and on R1, R2; a design change moves the band's figures, not those at f0.
TEST(MatchingBoxResponseTest, atTheDesignFrequencyTheViewsResponseIsTheMatch)
{
    const long double mag = magDb(startValues);
    for (const std::u16string reference2 : {u"", u"75"}) {
        SCOPED_TRACE(reference2.empty() ? "one R" : "R2 = 75");
        const analysis::MatchingBoxView view =
            analysis::matchingBoxView(startPair(), {u"2", 3, u"50", {reference2, {}, {}}}, false);
        ASSERT_TRUE(view.withDesigns);
        EXPECT_EQ(view.references[1], reference2.empty() ? 50.0 : 75.0);
        std::vector<std::array<int, 2>> pairs;
        for (std::size_t a = 0; a < view.report.sides[0].lines.size(); ++a)
            for (std::size_t b = 0; b < view.report.sides[1].lines.size(); ++b)
                if (view.report.sides[0].lines[a].design >= 0 &&
                    view.report.sides[1].lines[b].design >= 0)
                    pairs.push_back({int(a), int(b)});
        ASSERT_GT(pairs.size(), 4u);
        for (const std::array<int, 2> rows : pairs) {
            const analysis::MatchingResponseView r = analysis::matchingResponseView(
                view, startValues, rows, analysis::PartSeries::Ideal);
            ASSERT_TRUE(r.shown.report.has_value());
            const analysis::ResponsePoint &d = r.shown.report->response.design;
            EXPECT_NEAR(d.gainDb, double(mag), 1e-6);
            EXPECT_GT(d.inputReturnLossDb, 120.0);
            EXPECT_GT(d.outputReturnLossDb, 120.0);
            // The held band's middle point is f0 itself.
            const analysis::ResponsePoint &middle =
                r.shown.report->response.points[analysis::heldBandPoints / 2];
            EXPECT_NEAR(middle.gainDb, double(mag), 1e-6);
            EXPECT_GT(middle.outputReturnLossDb, 120.0);
        }
    }
}

// What "Copia" copies is the report, a blank line and the response's lines; the simulator
// copies follow the lines and parts, and are none while a side has no design.
TEST(MatchingBoxResponseTest, theCopiesFollowTheCurrentLines)
{
    const analysis::MatchingBoxView view =
        analysis::matchingBoxView(startPair(), {u"2", 3, u"50", {{}, {u"30", u""}, {}}}, false);
    ASSERT_TRUE(view.withDesigns);
    const std::array<int, 2> first = view.firstDesigns;
    const analysis::MatchingResponseView r =
        analysis::matchingResponseView(view, startValues, first, analysis::PartSeries::E24);
    ASSERT_TRUE(r.shown.report.has_value());
    EXPECT_EQ(r.text, view.report.text + u"\n" + r.shown.report->text);
    const std::string netlist =
        analysis::simulatorCopy(view, startValues, r, analysis::SimulatorCopy::Netlist);
    EXPECT_NE(netlist.find("E24"), std::string::npos);
    EXPECT_NE(netlist.find("\nR"), std::string::npos); // the inductors' series resistance
    const std::string touchstone =
        analysis::simulatorCopy(view, startValues, r, analysis::SimulatorCopy::Touchstone);
    std::size_t points = 0;
    for (std::size_t at = 0; (at = touchstone.find('\n', at)) != std::string::npos; ++at)
        points +=
            at + 1 < touchstone.size() && touchstone[at + 1] >= '0' && touchstone[at + 1] <= '9';
    // Typed z-parameters: the two-port held from f0/2 to 3 f0/2, which the copy says.
    EXPECT_EQ(points + (touchstone[0] >= '0' && touchstone[0] <= '9'), analysis::heldPointCount);
    EXPECT_NE(touchstone.find(analysis::heldDeviceComment), std::string::npos);
    // Another line of the input: another netlist.
    int other = -1;
    for (std::size_t l = 0; l < view.report.sides[0].lines.size(); ++l)
        if (view.report.sides[0].lines[l].design >= 0 && int(l) != first[0])
            other = int(l);
    ASSERT_GE(other, 0);
    const analysis::MatchingResponseView moved = analysis::matchingResponseView(
        view, startValues, {other, first[1]}, analysis::PartSeries::E24);
    EXPECT_NE(analysis::simulatorCopy(view, startValues, moved, analysis::SimulatorCopy::Netlist),
              netlist);
    // A side without a current design: no response, no copies.
    const analysis::MatchingResponseView none = analysis::matchingResponseView(
        view, startValues, {-1, first[1]}, analysis::PartSeries::E24);
    EXPECT_FALSE(none.sides.has_value());
    EXPECT_EQ(none.shown.figures, std::u16string(analysis::matchingbox::noResponse));
    EXPECT_EQ(analysis::simulatorCopy(view, startValues, none, analysis::SimulatorCopy::Touchstone),
              "");
    EXPECT_EQ(none.text, view.report.text);
}

} // namespace matching_box_view_response_test
