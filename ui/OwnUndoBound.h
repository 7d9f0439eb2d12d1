#pragma once

#include <QObject>

class QLineEdit;

// Keeps a line edit's own undo history small. QLineEdit records one step for every character
// typed, pasted or deleted and keeps them all (and keeps the memory of the longest history it
// ever had), so a field edited for long, or pasted into again and again, would hold more and
// more. Every user edit is counted at the length of the text it leaves plus two, which bounds
// the characters it inserted; once the count passes the budget (the longest text plus a margin)
// the field's history is started afresh after the edit, with the text, cursor and selection as
// they are. A paste that would pass it starts the history afresh before it instead, so that the
// paste itself can always be undone. A field's history then holds at most about
// 2 * (budget + longest) + longest steps, and a few hundred keystrokes of a number.
class OwnUndoBound : public QObject {
    Q_OBJECT

public:
    OwnUndoBound(QLineEdit &field, int longestText);

    // Called before a paste that leaves a text of resultingLength.
    void beforePaste(int resultingLength);

private:
    void counted(const QString &text);
    void startAfresh();

    QLineEdit &m_field;
    long long m_count = 0;
    const long long m_budget;
    bool m_pending = false;
};
