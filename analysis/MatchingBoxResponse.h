#pragma once

#include "MatchingReport.h"
#include "MatchingResponse.h"
#include "ResponseInput.h"
#include "ResponseReport.h"
#include "Touchstone.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// The rules of the "Rete di adattamento" box around the response of its current designs, one
// statement for the window's box (ui/MatchingBox) and the page's (MatchingBoxView.h): which
// report the box shows with and without a frequency, how its second row of fields is read, what
// band the response is computed over, which designs are current, and what the box then says of
// the response. References in ohms, frequencies in hertz.
namespace analysis {

// What the box designs for: the verified pair of "Calcola", or targets picked in "Guadagno e
// rumore" in place of ZI1* and ZI2*.
struct MatchingBoxPair {
    ParametriZ z;
    Complesso zi1, zi2;
    std::optional<MatchingTargets> targets;
};

// The report the box shows: at f, designed from each port's reference (targets: from the
// first, on the one R); with no f (the box opened without one) only what it shows before one
// is given, the stability line and the headings on references[0], its lines and text empty.
MatchingReport matchingBoxReport(const MatchingBoxPair &pair, std::array<double, 2> references,
                                 std::optional<double> f);

// The texts of the box's second row of fields.
struct ResponseFieldTexts {
    std::u16string reference2;               // empty: R
    std::array<std::u16string, 2> quality;   // inductors, capacitors; empty: ideal
    std::array<std::u16string, 3> substrate; // εr, h (mm), t (mm); all empty: none
};

// The fields as read: when not ok, the first faulty one in the row's order (R2, the two Q, the
// substrate's three) and its message, and nothing else.
struct ResponseFieldsInput {
    bool ok = false;
    ResponseField faulty = ResponseField::Reference2;
    std::u16string message;
    double reference2 = 0.0;
    PartQuality quality;
    std::optional<Substrate> substrate;
};

// r1: the R field's value, R2 where its field is empty or not read (withReference2 false: for
// targets, designed on the one R).
ResponseFieldsInput readResponseFields(const ResponseFieldTexts &texts, double r1,
                                       bool withReference2);

// The R2 field's text as the box opens on a Touchstone point of these port references: port 2's
// where it differs from port 1's, else empty.
std::u16string reference2Field(std::array<double, 2> references);

// The band the response is computed over: the file's points (band, two or more), else the
// two-port z held at its values across f0/2 to 3 f0/2 in heldBandPoints points.
inline constexpr std::size_t heldBandPoints = 2001;
struct ResponseDevice {
    std::vector<DevicePoint> points;
    bool held = true;
};
ResponseDevice responseDevice(const ParametriZ &z, double f0,
                              const std::vector<touchstone::Point> *band);

// Each side's current design (rows: its current line, -1 for none) on its reference, both or
// neither: none while a side's current line has no design.
std::optional<std::array<ResponseSide, 2>> chosenSides(const MatchingReport &report,
                                                       std::array<int, 2> rows,
                                                       std::array<double, 2> references);

// What the box shows of the response: with both sides chosen, the response report, the line of
// its figures and each side's lines (standard values, mismatch, microstrip, a line each);
// without, noResponse as the figures' line where the report has lines, else nothing.
struct MatchingBoxResponse {
    std::optional<ResponseReport> report;
    std::u16string figures;
    std::array<std::u16string, 2> sideLines;
};
MatchingBoxResponse matchingBoxResponse(const MatchingReport &report, const ParametriZ &z,
                                        double f0,
                                        const std::optional<std::array<ResponseSide, 2>> &sides,
                                        const ResponseDevice &device, const ResponseChoice &choice);

// What "Copia come Touchstone" copies: the amplifier of sides with parts over the response's band
// when it is a file's, else (typed z-parameters, a file of one point) over the two-port held at
// f0's values from f0/2 to 3 f0/2 in heldPointCount points, with the comment that says so
// (withHeldDevice).
std::string amplifierCopy(const ParametriZ &z, double f0, const std::array<ResponseSide, 2> &sides,
                          const ResponseDevice &device, const PartChoice &parts);

// What "Copia" copies once the box has designs: the report and, after a blank line, the
// response's lines.
std::u16string matchingBoxText(const MatchingReport &report,
                               const std::optional<ResponseReport> &response);

} // namespace analysis
