#pragma once

#include "StabiliseBoxFrame.h"
#include "StabiliseBoxView.h"

class QLabel;
class StabilityChartView;

// The modal box "Stabilizza": draws the view of analysis::stabiliseBoxView for a two-port at one
// frequency and passes its controls' actions back to it. The device's line, the margin's field
// (checked as the window's fields are: a faulty one gets the window's message box and changes
// nothing), a table with a row per kind of resistor (the row picked is the resistor in use; a
// kind that cannot help shows why across the row), "Valori E24", the reason when no kind helps,
// the chart of the stability circles. "Inserisci" accepts the box with the view's fields for the
// window, "Copia" copies the view's text, Escape or "Chiudi" closes it with nothing chosen. In
// the window's colours and font, every text shown as written (StabiliseBoxFrame.h).
class StabiliseBox
    : public StabiliseBoxOf<analysis::StabiliseBoxInput, analysis::StabiliseBoxView> {
    Q_OBJECT

public:
    explicit StabiliseBox(analysis::StabiliseBoxInput input, QWidget *parent = nullptr);

private:
    analysis::StabiliseBoxView viewOf(const analysis::StabiliseBoxInput &input) const override;
    bool choosable(std::size_t row) const override { return m_view.rows[row].stabilises; }
    bool hasChoice() const override { return m_view.inserted.has_value(); }
    void showView() override;

    QLabel *m_device = nullptr;
    QLabel *m_failure = nullptr;
    QLabel *m_choice = nullptr;
    StabilityChartView *m_chart = nullptr;
};
