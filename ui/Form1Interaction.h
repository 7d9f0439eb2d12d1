#pragma once

#include "Form1Layout.h"

#include <QClipboard>
#include <QObject>

#include <array>

class QLineEdit;
class QPushButton;
class QWidget;

// The main window's keyboard, mouse and clipboard rules, in one place. Enter or Return runs
// "Calcola" from an input field and presses a focused button. A paste into an input field
// (keys, context menu or middle button) goes through the paste rule: trimmed, and eight numbers
// spread over Text1..Text8. A double-click selects a result's whole text. Ctrl+Shift+C, or the
// results' context menu, copies the four results as one tab-separated line; Ctrl+Q presses
// "Esci". Typed text is never touched.
class Form1Interaction : public QObject {
    Q_OBJECT

public:
    struct Controls {
        std::array<QLineEdit *, form1layout::inputFieldCount> inputs;
        std::array<QLineEdit *, form1layout::resultFieldCount> results;
        std::array<QPushButton *, form1layout::buttonCount> buttons; // in the button table's order
    };

    Form1Interaction(QWidget &window, const Controls &controls);

    // The four shown results, tab-separated; empty when no result is shown.
    QString resultsLine() const;
    void copyResults() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool inputEvent(QLineEdit *input, QEvent *event);
    bool resultEvent(QLineEdit *result, QEvent *event);
    void paste(QLineEdit *input, QClipboard::Mode mode);
    void showInputMenu(QLineEdit *input, const QPoint &at);
    void showResultMenu(QLineEdit *result, const QPoint &at);
    QPushButton *button(form1layout::ButtonAction action) const;

    Controls m_controls;
};
