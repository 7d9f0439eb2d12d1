#pragma once

#include "BandColumns.h"
#include "BandRow.h"
#include "Touchstone.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

// What the box "Tutta la banda" shows of a complete band and what its controls may do, built from
// values alone so that the window (ui/BandBox, ui/BandTableModel) and the page draw the same: the
// columns' headers (bandColumnsOf the points), the summary line (BandSummary.h), and each row's
// cells and full values (BandCells.h), a row built only when a front end asks for it, so that a
// band of tens of thousands of frequencies opens at once. Its words are BandBoxTexts.h's.
namespace analysis {

struct BandBoxView {
    std::span<const BandColumnName> columns; // of the band: with the noise columns where any has
    std::vector<std::u16string> headers;     // the columns' shown names
    std::u16string summary;
};

// rows[i] belongs to points[i]; every row is computed.
BandBoxView bandBoxView(const std::vector<touchstone::Point> &points,
                        const std::vector<BandRow> &rows);

struct BandBoxRow {
    std::vector<std::u16string> cells; // a text per column of the view
    std::u16string toolTip;            // the row's full values, one a line (bandToolTip)
    // The first part's cell says matchWithoutPair, for a front end to draw across the four parts.
    bool note = false;
};

BandBoxRow bandBoxRow(const BandBoxView &view, const touchstone::Point &point, const BandRow &row);

// Whether the row's figures give a match that no verified pair reaches: its note.
bool bandRowHasNote(const BandRow &row);

// "Stabilizza…" is offered for a point that is not unconditionally stable (μ ≤ 1, or no μ).
bool offersStabilise(const touchstone::Point &point);

// The rows "Stabilizza la banda…" takes, both included: the rows selected where they are more
// than one, else the whole band of count rows (count > 0).
struct BandRowRange {
    std::size_t first = 0, last = 0;
};
BandRowRange stabiliseRange(std::size_t count, std::optional<BandRowRange> selected);

} // namespace analysis
