#include "OwnUndoBound.h"

#include <QLineEdit>
#include <QTimer>

OwnUndoBound::OwnUndoBound(QLineEdit &field, int longestText)
    : QObject(&field)
    , m_field(field)
    , m_budget(longestText + 64LL)
{
    connect(&field, &QLineEdit::textEdited, this, &OwnUndoBound::counted);
}

void OwnUndoBound::counted(const QString &text)
{
    m_count += text.size() + 2;
    if (m_count > m_budget && !m_pending) {
        m_pending = true;
        QTimer::singleShot(0, this, &OwnUndoBound::startAfresh);
    }
}

void OwnUndoBound::beforePaste(int resultingLength)
{
    if (m_count + resultingLength + 2 > m_budget)
        startAfresh();
}

// Setting the text, even the same text, clears QLineEdit's history; it is no edit of the user's.
void OwnUndoBound::startAfresh()
{
    m_pending = false;
    m_count = 0;
    const int cursor = m_field.cursorPosition();
    const int selectionStart = m_field.selectionStart();
    const int selectionLength = m_field.selectionLength();
    m_field.setText(m_field.text());
    if (selectionStart >= 0 && cursor == selectionStart)
        m_field.setSelection(selectionStart + selectionLength, -selectionLength);
    else if (selectionStart >= 0)
        m_field.setSelection(selectionStart, selectionLength);
    else
        m_field.setCursorPosition(cursor);
}

// The meta-object code compiled here rather than in a unit of its own, so that Qt is read once.
#include "moc_OwnUndoBound.cpp"
