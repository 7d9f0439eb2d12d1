#pragma once

#include "EsitoCalcola.h"
#include "MatchingBoxTexts.h"
#include "Touchstone.h"

#include <array>
#include <cstddef>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The gate of "Rete di adattamento" and the Touchstone point the fields still hold, one rule for
// the window and the page. The front end tells it of each fill of all eight fields from a
// Touchstone point and of each "Calcola", and asks it with what its fields and results show now.
// It goes by what they show, text and tooltip: an edit drops a filled field's tooltip, and an
// undo or a redo brings back a fill's texts with their tooltips, so the fields' own history needs
// no notice here. A fill is remembered for as long as that history can bring it back.
namespace analysis {

// What the eight input fields show, in table order: each one's text and tooltip (where its value
// came from, or whatever the field shows without one).
struct FieldsShown {
    std::array<std::u16string, EsitoCalcola::numeroCampi> texts;
    std::array<std::u16string, EsitoCalcola::numeroCampi> toolTips;
};

// A fill of all eight fields from a Touchstone point, as the fields showed it right after.
struct PointFill {
    FieldsShown shown;
    // The point, its noise line, and the file's points when it was picked among several (the
    // networks' box's band): the window's. The page's script keeps its own record of the point,
    // its boxes' field texts, as note, and leaves these as they start.
    touchstone::Point point;
    std::optional<touchstone::NoisePoint> noise{};
    std::shared_ptr<const std::vector<touchstone::Point>> band{};
    std::u16string note{};
};

// Whether the networks' box may open now, and for what.
struct NetworksOpening {
    std::u16string_view refusal;               // the window's message when not; empty when so
    const EsitoCalcola *calculation = nullptr; // when so: the "Calcola" whose pair is matched
    const PointFill *fill = nullptr;           // the point the fields still show, if any
    std::optional<double> frequencyHz;         // that point's, in hertz; none without a point
    double reference = matchingbox::defaultReference; // port 1's of the point, ohms; else 50
};

class NetworksGate {
public:
    // The changes the fields' history keeps (the window's FieldHistory, the page's
    // field-history.js): undoing all of them shows what the oldest one found, so one fill more is
    // kept than that.
    static constexpr std::size_t historyChanges = 50;
    static constexpr std::size_t fillsKept = historyChanges + 1;

    void filled(PointFill fill);
    // A "Calcola" that showed a pair replaces the one remembered; one that showed none forgets
    // it; one that refused a field changes nothing, as it changed nothing shown.
    void calculated(const EsitoCalcola &esito);

    // The newest fill that every field still shows, text and tooltip; nullptr when none.
    const PointFill *shownFill(const FieldsShown &now) const;
    // The last "Calcola" that showed a pair, while the fields hold the texts it read and the
    // results the full values it wrote (Re(ZI1), Im(ZI1), Re(ZI2), Im(ZI2)); else nullptr.
    const EsitoCalcola *
    shownCalculation(const std::array<std::u16string, EsitoCalcola::numeroCampi> &texts,
                     const std::array<std::u16string, 4> &fullValues) const;
    // Refused with matchingbox::noPair when the results show no pair of a "Calcola", with
    // fieldsChanged when a field has changed since; else at the point the fields still show.
    NetworksOpening networksOpening(const FieldsShown &now,
                                    const std::array<std::u16string, 4> &fullValues) const;

private:
    std::deque<PointFill> m_fills;              // newest last
    std::optional<EsitoCalcola> m_calculated;   // the last "Calcola" that showed a pair
    std::array<std::u16string, 4> m_fullValues; // what it wrote as the results' full values
};

} // namespace analysis
