#pragma once

#include "MatchingBoxResponse.h"
#include "MatchingReport.h"
#include "MatchingResponse.h"
#include "ParametriZ.h"
#include "ResponseReport.h"
#include "Touchstone.h"

#include <QDialog>

#include <array>
#include <memory>
#include <optional>
#include <vector>

class QBoxLayout;
class QComboBox;
class QGridLayout;
class QScrollArea;
class QVBoxLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class ResponsePlotView;
class SmithChartView;

// The modal box "Rete di adattamento": for the verified pair of the last "Calcola", the frequency
// (with its unit) and the reference R, both editable and checked as the window's fields are
// (analysis::readMatchingInput; a faulty one gets the window's message box and changes nothing);
// the stability line on R; for the input and the output network each design as a line
// (analysis::matchingReport) and a small Smith chart of the current line's path from R to the
// side's target. "Aggiorna" (or Enter) computes again from the fields, on the event loop; "Copia"
// copies the whole box as text, "Copia come Touchstone" and "Copia come netlist" the current
// lines' designs for a circuit simulator; Escape or "Chiudi" closes it. In the window's colours and
// font, every quoted text shown as written.
class MatchingBox : public QDialog {
    Q_OBJECT

public:
    // frequency in hertz when the pair's z-parameters came from a Touchstone point; reference in
    // ohms.
    MatchingBox(const ParametriZ &z, const Complesso &zi1, const Complesso &zi2,
                std::optional<double> frequency, double reference, QWidget *parent = nullptr);

    // For explicit targets in place of ZI1* and ZI2* (a source point picked in "Guadagno e
    // rumore" and its output match): the title and the report name them.
    MatchingBox(const ParametriZ &z, const analysis::MatchingTargets &targets,
                std::optional<double> frequency, double reference, QWidget *parent = nullptr);

    // The whole box as "Copia" copies it.
    QString text() const;

    // The line that names the two-port's stabilising resistor as part of the network
    // (analysis::stabiliserInNetwork), under the stability line and in the copy; none when empty.
    void setStabiliser(const QString &line);
    // The band of the file the pair's point came from (its points, at least two, the device
    // across the plot) and the point's port references: R2 is filled where they differ. Without
    // it the device is held at the pair's z-parameters across the band, and the box says so.
    void setBand(std::shared_ptr<const std::vector<touchstone::Point>> band,
                 std::array<double, 2> references);
    // The response last shown, for the window's tests: none while a side has no design.
    const std::optional<analysis::ResponseReport> &response() const { return m_response; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // Where the two sides' panels and the response's go (arrange): in a row when the box is
    // wide enough, the sides in a row with the plot under them, or in a column.
    enum class Arrangement { Column, PlotUnder, Row };
    QWidget *page();
    void arrange(Arrangement arrangement);
    void measureArrangements();
    int pageRoom(int boxWidth) const; // the page's width beside a vertical scroll bar
    Arrangement fittingArrangement(int boxWidth) const;
    void fitToScreen();
    QWidget *fields();
    QWidget *side(int index);
    QWidget *buttons();
    void recompute();
    analysis::MatchingReport reportAt(double reference, std::optional<double> frequency) const;
    void showReport(const analysis::MatchingReport &report, double reference);
    void showChart(int index);
    void copy();
    // The current line's design of each side, both or neither: "Copia come Touchstone" (the
    // amplifier across the typed two-port's band, f/2 to 3f/2) and "Copia come netlist".
    std::optional<std::array<analysis::ResponseSide, 2>> chosenSides() const;
    void copyTouchstone();
    void copyNetlist();
    // The response of the current designs: its fields, the plot and each side's lines.
    QWidget *responseFields();
    QWidget *responseColumn();
    void addSideLines(int index, QWidget *column);
    bool readResponseFields(double r1, double &r2);
    void showResponse();

    ParametriZ m_z;
    Complesso m_zi1, m_zi2;
    std::optional<analysis::MatchingTargets> m_targets;
    analysis::MatchingReport m_report;
    double m_shownReference = 0.0; // the R of m_report, ohms
    double m_shownFrequency = 0.0; // the f of m_report's designs, hertz
    std::array<QPushButton *, 2> m_simulatorCopies{};
    // The page that scrolls, its panels (input side, output side, response) and their places.
    QScrollArea *m_scroll = nullptr;
    QVBoxLayout *m_pageLayout = nullptr;
    QGridLayout *m_panels = nullptr;
    QBoxLayout *m_responseRows = nullptr;
    std::array<QWidget *, 3> m_panelWidgets{};
    std::optional<Arrangement> m_arrangement;
    std::array<int, 3> m_pageWidths{}; // least page width of each arrangement, pixels
    QLineEdit *m_frequency = nullptr;
    QComboBox *m_unit = nullptr;
    QLineEdit *m_reference = nullptr;
    QLabel *m_stability = nullptr;
    QLabel *m_note = nullptr;
    QLabel *m_stabiliser = nullptr;
    std::array<QLabel *, 2> m_headings{};
    std::array<QListWidget *, 2> m_lists{};
    std::array<SmithChartView *, 2> m_charts{};

    // The response's state: the band (none: held), the fields as last read, the references the
    // shown report was designed on.
    std::shared_ptr<const std::vector<touchstone::Point>> m_band;
    analysis::ResponseChoice m_choice;
    std::array<double, 2> m_shownReferences{};
    std::optional<analysis::ResponseReport> m_response;
    QLineEdit *m_reference2 = nullptr;
    QComboBox *m_series = nullptr;
    std::array<QLineEdit *, 2> m_quality{};   // inductors, capacitors
    std::array<QLineEdit *, 3> m_substrate{}; // εr, h, t
    ResponsePlotView *m_plot = nullptr;
    QLabel *m_figures = nullptr;
    std::array<QLabel *, 2> m_sideLines{};
};
