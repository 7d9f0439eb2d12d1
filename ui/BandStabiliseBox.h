#pragma once

#include "BandStabiliseView.h"
#include "StabiliseBoxFrame.h"

class QLabel;

// The modal box "Stabilizza la banda": draws analysis::bandStabiliseView for the band's points and
// a range of its rows. The range's line, the margin's field (a faulty one gets the window's
// message box and changes nothing), a table with a row per kind of resistor (its value for the
// range, its E24 value and the frequencies it leaves below the margin; the row picked is the
// resistor applied), "Valori E24". "Applica" accepts the box with the view's resistor, "Copia"
// copies the view's text, Escape or "Chiudi" closes it with nothing applied (StabiliseBoxFrame.h).
// The points must outlive the box.
class BandStabiliseBox
    : public StabiliseBoxOf<analysis::BandStabiliseInput, analysis::BandStabiliseView> {
    Q_OBJECT

public:
    BandStabiliseBox(const std::vector<touchstone::Point> &points,
                     analysis::BandStabiliseInput input, QWidget *parent = nullptr);

private:
    analysis::BandStabiliseView viewOf(const analysis::BandStabiliseInput &input) const override;
    bool choosable(std::size_t row) const override { return m_view.rows[row].applicable; }
    bool hasChoice() const override { return m_view.chosen.has_value(); }
    void showView() override;

    const std::vector<touchstone::Point> &m_points;
    QLabel *m_range = nullptr;
    QLabel *m_choice = nullptr;
};
