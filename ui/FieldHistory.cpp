#include "FieldHistory.h"

#include <QLineEdit>

FieldHistory::State FieldHistory::current(const State &like)
{
    State state;
    for (const FieldState &s : like)
        state.push_back({s.field, s.field->text(), s.field->toolTip()});
    return state;
}

bool FieldHistory::shows(const State &state)
{
    for (const FieldState &s : state) {
        if (s.field->text() != s.text)
            return false;
    }
    return true;
}

// A field whose text stays keeps its own undo.
void FieldHistory::show(const State &state)
{
    for (const FieldState &s : state) {
        if (s.field->text() != s.text)
            s.field->setText(s.text);
        s.field->setToolTip(s.toolTip);
    }
}

std::size_t FieldHistory::charactersOf(const Change &change)
{
    std::size_t n = 0;
    for (const State *state : {&change.before, &change.after}) {
        for (const FieldState &s : *state)
            n += std::size_t(s.text.size() + s.toolTip.size());
    }
    return n;
}

std::size_t FieldHistory::characters() const
{
    std::size_t n = 0;
    for (const Change &change : m_undo)
        n += charactersOf(change);
    for (const Change &change : m_redo)
        n += charactersOf(change);
    return n;
}

void FieldHistory::apply(State after)
{
    m_undo.push_back({current(after), std::move(after)});
    m_redo.clear();
    show(m_undo.back().after);
    keepWithinBounds();
}

void FieldHistory::keepWithinBounds()
{
    while (m_undo.size() > 1 && (m_undo.size() > maxChanges || characters() > maxCharacters))
        m_undo.pop_front();
}

bool FieldHistory::canUndo() const
{
    return !m_undo.empty() && shows(m_undo.back().after);
}

bool FieldHistory::canRedo() const
{
    return !m_redo.empty() && shows(m_redo.back().before);
}

bool FieldHistory::undo()
{
    if (!canUndo())
        return false;
    m_redo.push_back(std::move(m_undo.back()));
    m_undo.pop_back();
    show(m_redo.back().before);
    return true;
}

bool FieldHistory::redo()
{
    if (!canRedo())
        return false;
    m_undo.push_back(std::move(m_redo.back()));
    m_redo.pop_back();
    show(m_undo.back().after);
    return true;
}
