#pragma once

#include "FieldHistory.h"
#include "Form1Layout.h"
#include "PastePlan.h"

#include <QClipboard>
#include <QObject>

#include "EsitoCalcola.h"
#include "NetworksGate.h"
#include "ParametriZ.h"
#include "Touchstone.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class OwnUndoBound;
class QDropEvent;
class QLineEdit;
class QPushButton;
class QWidget;

// The main window's keyboard, mouse and clipboard rules, in one place. Enter or Return runs
// "Calcola" from an input field and presses a focused button. A paste into an input field
// (keys, context menu, middle button, or a text dropped from elsewhere) asks planPaste what it
// means and shows the answer: a
// text for the focused field, a fill of several fields (each filled field's tooltip then says
// where a Touchstone value came from, until the field is edited), the frequency chooser, or the
// refusal's message in the window's message box, with nothing changed. A field holds at most
// pastelimits::longestFieldText characters; a paste that would make it longer is refused by the
// paste rule (fittedToField) with its message. Ctrl+Z undoes a field's own edits first, then the
// window's changes of several fields (a fill, "Azzera": see FieldHistory); Ctrl+Shift+Z and
// Ctrl+Y redo. A double-click selects a result's whole text. Ctrl+Shift+C, or the results'
// context menu, copies the four results as one tab-separated line (and as an HTML row of their
// full values, for a spreadsheet); Ctrl+Q presses "Esci".
// Alt+Shift+R (the page's key too) or Ctrl+R, or "Rete di adattamento…" in the results' context
// menu (which shows Alt+Shift+R), opens the matching networks' box (MatchingBox) for the pair of
// the last "Calcola", while the fields and the results are still the ones it saw; at the frequency
// and reference of the Touchstone point the fields were filled from, while they hold that fill.
// Otherwise the window's message box says why not. Alt+Shift+G, or "Guadagno e rumore…" in the
// results' menu, opens the gain and noise box (GainNoiseBox) for the Touchstone point the fields
// show, with its noise line, else for the z of a verified "Calcola"; the chooser's and the band's
// buttons open it for their current row. Typed text is never touched.
class Form1Interaction : public QObject {
    Q_OBJECT

public:
    struct Controls {
        std::array<QLineEdit *, form1layout::inputFieldCount> inputs;
        std::array<QLineEdit *, form1layout::resultFieldCount> results;
        std::array<QPushButton *, form1layout::buttonCount> buttons; // in the button table's order
    };

    using ShowMessage = std::function<void(const std::u16string &)>;

    // showMessage shows a refused paste's message in the window's message box.
    Form1Interaction(QWidget &window, const Controls &controls, ShowMessage showMessage);

    // "Azzera": every input and result field emptied at once, as one change that Ctrl+Z undoes.
    void clearAll();

    // The four shown results, tab-separated; empty when no result is shown.
    QString resultsLine() const;
    void copyResults() const;

    // After each "Calcola", with what it returned: the pair for the matching networks' box, while
    // the fields and the results are still the ones it read and wrote.
    void calculated(const EsitoCalcola &esito);
    void openMatchingNetwork();
    // "Stabilizza…" for the two-port in the fields (Form1Stabilise.cpp).
    void openStabilise();
    // "Guadagno e rumore" (Alt+Shift+G, the results' menu): for the Touchstone point the fields
    // show, with its noise line, else for the z of a verified "Calcola" still shown.
    void openGainNoise();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool inputEvent(QLineEdit *input, QEvent *event);
    bool resultEvent(QLineEdit *result, QEvent *event);
    void paste(QLineEdit *input, QClipboard::Mode mode);
    bool drop(QLineEdit *input, QDropEvent *event);
    void answer(QLineEdit *input, const PastePlan &plan);
    void pasteFromClipboard(QLineEdit *input);
    void insertIntoFocused(QLineEdit *input, const std::u16string &text);
    void fill(const FieldFill &fill);
    void chooseAndFill(const std::vector<touchstone::Point> &points,
                       const std::vector<touchstone::NoisePoint> &noise);
    void undo(QLineEdit *field);
    void redo(QLineEdit *field);
    std::size_t indexOf(const QLineEdit *input) const;
    void showInputMenu(QLineEdit *input, const QPoint &at);
    void showResultMenu(QLineEdit *result, const QPoint &at);
    QPushButton *button(form1layout::ButtonAction action) const;

    std::optional<touchstone::Point> filledPoint() const;
    bool stabiliseAndFill(const std::optional<touchstone::Point> &point, const ParametriZ &z,
                          QWidget *parent);
    void fillStabilised(const struct StabilisedPick &pick);

    // What the fields and the results show now, as the gate asks.
    analysis::FieldsShown fieldsShown() const;
    std::array<std::u16string, form1layout::resultFieldCount> resultsFullValues() const;
    const analysis::PointFill *shownFill() const;

    Controls m_controls;
    // The pair of the last "Calcola" and the fills from Touchstone points, while shown.
    analysis::NetworksGate m_gate;
    // The last fill of "Stabilizza…", and its resistor for the networks' box while it is shown.
    struct StabilisedFill {
        std::array<QString, form1layout::inputFieldCount> texts, toolTips;
        QString networkLine;
    };
    std::optional<StabilisedFill> m_stabilisedFill;
    QString shownStabiliser() const;
    // The points a chooser is filling from, while it does.
    std::shared_ptr<const std::vector<touchstone::Point>> m_choosingBand;
    ShowMessage m_showMessage;
    FieldHistory m_history;
    std::array<QString, form1layout::inputFieldCount> m_plainToolTips; // before any fill
    std::array<OwnUndoBound *, form1layout::inputFieldCount> m_undoBounds{};
};
