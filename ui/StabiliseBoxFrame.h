#pragma once

#include <QDialog>

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

// What the boxes "Stabilizza" and "Stabilizza la banda" draw alike, each from its own view
// (analysis/StabiliseBoxView.h, analysis/BandStabiliseView.h): a modal box in the window's colours
// and font; the margin's row (its label, the field, "Aggiorna" as the default button: a faulty
// margin gets the window's message box, the field its text selected, and changes nothing); the
// table of the kinds of resistor, a row each, every row shown and never scrolled, a click on a
// row that may be chosen choosing it; "Valori E24"; a line shown as written; and the buttons, the
// one that accepts the box with the view's choice, "Copia" (the view's text) and "Chiudi"
// (Escape too: nothing chosen). A box builds the pieces in its own layout, keeps its view, and
// answers the hooks below with it.
class StabiliseBoxFrame : public QDialog {
    Q_OBJECT

public:
    // What "Copia" copies: the view's text.
    virtual QString text() const = 0;

protected:
    StabiliseBoxFrame(const char *name, std::u16string_view title, QWidget *parent);

    // The pieces, each built once by the box's constructor, in its order of the keyboard.
    QWidget *marginRow(const std::u16string &margin);
    QTableWidget *kindsTable(std::span<const std::u16string_view> columns, int minimumWidth);
    QCheckBox *standardBox(bool on);
    QLabel *lineLabel(const char *name);
    QWidget *buttons(std::u16string_view acceptText, const char *acceptName);
    // Once the pieces stand: the view of the input, shown, the focus in the margin's field.
    void start();

    // A cell of the kinds' table, its tooltip its text; selectable for a row that may be chosen.
    void setCell(int row, int column, const std::u16string &text, bool selectable);
    // The table as tall as its rows after they are filled, the chosen one current.
    void fitKinds(std::optional<std::size_t> chosen);

    QLineEdit *m_margin = nullptr;
    QTableWidget *m_table = nullptr;
    QPushButton *m_accept = nullptr;

    // The hooks, answered by the box (StabiliseBoxOf answers all but showView and hasChoice).
    // The view again of the input last accepted (a view takes microseconds), shown.
    virtual void update() = 0;
    // The view of the input with margin typed: its fault, with nothing changed, or empty when
    // the box took that input and its view (not yet shown).
    virtual std::u16string tryMargin(const std::u16string &margin) = 0;
    virtual void showView() = 0;
    // The margin of the input last accepted.
    virtual const std::u16string &acceptedMargin() const = 0;
    // Takes row as the kind asked for when the view lets it be chosen and it is not already;
    // whether it did.
    virtual bool chooseKind(std::size_t row) = 0;
    virtual void useStandard(bool on) = 0;
    // Whether the view has a choice for the box to be accepted with.
    virtual bool hasChoice() const = 0;

private:
    bool recompute(); // reads the margin's field; false, with its message, when it is faulty
    void acceptChoice();
};

// The frame for a box of one view: Input has the margin's text (margin), the kind asked for
// (chosen) and whether its E24 value (standard); View has the text "Copia" copies (text) and the
// input's fault (message). The box says how its view is made (viewOf), which rows may be chosen
// (choosable), whether the view has a choice and how it is shown.
template <class Input, class View> class StabiliseBoxOf : public StabiliseBoxFrame {
public:
    // What the box shows; after the box is accepted, its choice.
    const View &view() const { return m_view; }
    QString text() const override { return QString::fromStdU16String(m_view.text); }

protected:
    StabiliseBoxOf(const char *name, std::u16string_view title, Input input, QWidget *parent)
        : StabiliseBoxFrame(name, title, parent)
        , m_input(std::move(input))
    {
    }

    virtual View viewOf(const Input &input) const = 0;
    virtual bool choosable(std::size_t row) const = 0;

    Input m_input;
    View m_view;

private:
    void update() override
    {
        m_view = viewOf(m_input);
        showView();
    }
    std::u16string tryMargin(const std::u16string &margin) override
    {
        Input asked = m_input;
        asked.margin = margin;
        View view = viewOf(asked);
        if (!view.message.empty())
            return view.message;
        m_input = std::move(asked);
        m_view = std::move(view);
        return {};
    }
    const std::u16string &acceptedMargin() const override { return m_input.margin; }
    bool chooseKind(std::size_t row) override
    {
        if (row == m_input.chosen || !choosable(row))
            return false;
        m_input.chosen = row;
        return true;
    }
    void useStandard(bool on) override { m_input.standard = on; }
};
