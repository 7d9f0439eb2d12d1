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
class BandStabiliseBox : public StabiliseBoxFrame {
    Q_OBJECT

public:
    BandStabiliseBox(const std::vector<touchstone::Point> &points,
                     analysis::BandStabiliseInput input, QWidget *parent = nullptr);

    const analysis::BandStabiliseView &view() const { return m_view; }
    QString text() const override;

private:
    void update() override;
    std::u16string tryMargin(const std::u16string &margin) override;
    void showView() override;
    const std::u16string &acceptedMargin() const override { return m_input.margin; }
    bool chooseKind(std::size_t row) override;
    void useStandard(bool on) override { m_input.standard = on; }
    bool hasChoice() const override { return m_view.chosen.has_value(); }

    const std::vector<touchstone::Point> &m_points;
    analysis::BandStabiliseInput m_input;
    analysis::BandStabiliseView m_view;
    QLabel *m_range = nullptr;
    QLabel *m_choice = nullptr;
};
