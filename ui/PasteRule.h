#pragma once

#include <QString>
#include <QStringList>

// What a paste into one of the input fields puts where. The pasted text loses its leading and
// trailing white space (spaces, tabs, line ends, no-break spaces), so a field holds what it shows.
// A text that is then exactly eight numbers, one apart from the next by white space, a tab, a
// line end or ";" (a spreadsheet row or column, a z-parameter line), fills Text1 to Text8 in
// order; two tabs, line ends or ";" in a row mean an empty cell, and so no such row. Anything
// else goes into the focused field as it is.
struct PastePlan {
    QStringList allFields; // the eight texts for Text1..Text8, or empty
    QString intoFocused;   // otherwise: the text for the focused field
};

PastePlan planPaste(const QString &pasted);
