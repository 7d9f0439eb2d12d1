#pragma once

#include <QString>

#include <deque>
#include <vector>

class QLineEdit;

// The window's undo history of the changes that set several fields at once: a paste that fills
// several input fields, and "Azzera". It sits behind each field's own undo of typing: Ctrl+Z in
// a field first undoes that field's own edits, and only when they are exhausted the window's
// last change; redo goes the same way. A change is undone only while every field it set still
// holds the text it left there (and redone only while they hold the texts it found), so an undo
// never throws away an edit made since: the user undoes that edit in its own field first, which
// brings the field back to exactly that text. Setting a field's text starts its own undo afresh,
// so a field's own undo never reaches back past a change of the window. The history keeps at
// most maxChanges changes and maxCharacters characters of text, dropping the oldest first.
class FieldHistory {
public:
    // What one field shows: its text and its tooltip.
    struct FieldState {
        QLineEdit *field;
        QString text;
        QString toolTip;
    };
    using State = std::vector<FieldState>;

    static constexpr std::size_t maxChanges = 50;
    static constexpr std::size_t maxCharacters = std::size_t(1) << 18;

    // Records the change from what the fields of after show now to after, and shows after.
    // Whatever could be redone is forgotten.
    void apply(State after);
    bool canUndo() const;
    bool canRedo() const;
    // Each does nothing and returns false when it cannot.
    bool undo();
    bool redo();

    std::size_t size() const { return m_undo.size() + m_redo.size(); }
    std::size_t characters() const;

private:
    struct Change {
        State before, after;
    };
    static State current(const State &like);
    static bool shows(const State &state);
    static void show(const State &state);
    static std::size_t charactersOf(const Change &change);
    void keepWithinBounds();

    std::deque<Change> m_undo;  // oldest first
    std::vector<Change> m_redo; // the next to redo last
};
