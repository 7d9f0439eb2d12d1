#pragma once

#include <QObject>

class QLineEdit;

// Keeps a line edit's own undo history small. QLineEdit records one step for every character
// typed, pasted or deleted and keeps them all, so a field edited for long, or pasted into again
// and again, would hold more and more memory. Every user edit is counted at the length of the
// text it leaves plus two; once the count passes budget (twice the longest text plus a margin,
// so that the last full paste can always be undone), the field's history is started afresh,
// after the edit and with the text, cursor and selection as they are, and the count with it.
// The history then holds at most about 2 * budget + the longest text steps.
class OwnUndoBound : public QObject {
    Q_OBJECT

public:
    OwnUndoBound(QLineEdit &field, int longestText);

    // The field's history was started afresh by the window (its text was set).
    void restart() { m_count = 0; }

private:
    void counted(const QString &text);
    void startAfresh();

    QLineEdit &m_field;
    long long m_count = 0;
    long long m_budget;
    bool m_pending = false;
};
