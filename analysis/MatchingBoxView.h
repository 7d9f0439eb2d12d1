#pragma once

#include "Complesso.h"
#include "MatchingBoxResponse.h"
#include "MatchingInput.h"
#include "MatchingReport.h"
#include "ParametriZ.h"
#include "ResponseSvg.h"
#include "SimulatorCopies.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// What the "Rete di adattamento" box shows for the texts of its fields, for a front end that
// draws its charts as SVG (the web page): the fields read as the window's box reads them, the
// report, each line's chart, and for the current line of each side the response of the two
// designs (matchingResponseView): the plot, its figures, each side's standard values, mismatch
// and microstrip lines, the text "Copia" copies and the two copies for a circuit simulator. The
// window's box (ui/MatchingBox) does the same from the same calls (MatchingBoxResponse.h), its
// charts drawn by Qt.
namespace analysis {

// The fields' texts: the frequency in frequencyUnits[unit], R, and the second row.
struct MatchingBoxFields {
    std::u16string frequency;
    std::size_t unit = 0;
    std::u16string reference;
    ResponseFieldTexts response;
};

struct MatchingBoxView {
    // The fields as read; when not ok, the message and the faulty field, and nothing else.
    MatchingInput input;
    // The second row as read, once the first is; when not ok, its message and field, and
    // nothing else. Not read while the frequency is still to be given.
    ResponseFieldsInput responseInput;
    // False while the frequency is still to be given: the box opened without one. The report is
    // then matchingBoxReport's without designs: the stability line and the headings.
    bool withDesigns = false;
    MatchingReport report;
    // R1 and R2 the report was designed on (R2 = R1 with targets or an empty R2 field).
    std::array<double, 2> references{};
    // The parts' quality and the substrate as read; the series is the response's own choice.
    ResponseChoice choice;
    // The band of the response (the file's points, or the two-port held around f).
    ResponseDevice device;
    // Each side's chart with no path: shown while no design line is current.
    std::array<std::string, 2> plain;
    // Each side's charts, one per line of report.sides[i].lines: the path of its design, empty
    // for a line without one. Empty while withDesigns is false.
    std::array<std::vector<std::string>, 2> charts;
    // Each side's first line with a design, the current line as the box opens or is updated;
    // -1 for none.
    std::array<int, 2> firstDesigns{-1, -1};
    std::u16string text; // what "Copia" copies without the response
};

// The box for pair and the fields' texts. opening: the box has just opened, and an empty
// frequency means it is still to be given (reference then read as it is, the default or the
// file's R; the second row not read); otherwise every field is checked. band: the file's points
// the pair's point came from, or none.
MatchingBoxView matchingBoxView(const MatchingBoxPair &pair, const MatchingBoxFields &fields,
                                bool opening, const std::vector<touchstone::Point> *band = nullptr);

// The same for the first row alone, the second empty (the pair's one R, ideal parts, no
// substrate) and no band. With targets (a source and its output match picked in "Guadagno e
// rumore") the networks design for those in place of ZI1* and ZI2*, and the report names them.
MatchingBoxView matchingBoxView(const ParametriZ &z, const Complesso &zi1, const Complesso &zi2,
                                const std::u16string &frequency, std::size_t unit,
                                const std::u16string &reference, bool opening,
                                const std::optional<MatchingTargets> &targets = std::nullopt);

// The plot's size in pixels (at least smallestWidth × smallestHeight) and colours.
struct PlotFrame {
    double width = 520.0;
    double height = 300.0;
    PlotInks inks = windowPlotInks;
};

struct MatchingResponseView {
    // What the box shows of the response of the current lines (matchingBoxResponse).
    MatchingBoxResponse shown;
    std::string plot;    // the plot as SVG; empty without a response
    std::u16string text; // what "Copia" copies
    // The current designs, for the two copies; none while a side has no design.
    std::optional<std::array<ResponseSide, 2>> sides;
    PartChoice parts; // as the response has them
};

// The response of the lines rows (one per side, -1 for none) of box, with the parts of series.
MatchingResponseView matchingResponseView(const MatchingBoxView &box, const ParametriZ &z,
                                          std::array<int, 2> rows, PartSeries series,
                                          const PlotFrame &frame = {});

// What "Copia come Touchstone" and "Copia come netlist" copy for a response view of the box for
// z: the amplifier of its designs across the file's band or z held around f (amplifierCopy), and
// the two networks, their parts as the response has them; empty while a side has no design.
enum class SimulatorCopy { Touchstone, Netlist };
std::string simulatorCopy(const MatchingBoxView &box, const ParametriZ &z,
                          const MatchingResponseView &response, SimulatorCopy copy);

} // namespace analysis
