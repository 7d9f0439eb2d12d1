#include "PasteRule.h"

#include "Form1Layout.h"
#include "LeggiValore.h"

namespace {

// A tab, ";" or line end parts two cells; other white space only pads them.
bool cellBreak(QChar c)
{
    return c == u'\t' || c == u';' || c == u'\n' || c == u'\r' || c == QChar::LineSeparator ||
           c == QChar::ParagraphSeparator || c == u'\v' || c == u'\f' || c == u'\x85';
}

// The cells of text, or nothing when two breaks stand with no cell between them.
QStringList cells(const QString &text)
{
    QStringList result;
    QString cell;
    int breaks = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (!c.isSpace() && c != u';') {
            if (!result.isEmpty() && cell.isEmpty() && breaks > 1)
                return {};
            cell += c;
            breaks = 0;
            continue;
        }
        if (!cell.isEmpty())
            result << std::exchange(cell, QString());
        const bool crlf = c == u'\n' && i > 0 && text[i - 1] == u'\r';
        breaks += cellBreak(c) && !crlf;
    }
    if (!cell.isEmpty())
        result << cell;
    return result;
}

bool allNumbers(const QStringList &texts)
{
    for (const QString &text : texts) {
        if (!numeroCompleto(text.toStdU16String()))
            return false;
    }
    return true;
}

} // namespace

PastePlan planPaste(const QString &pasted)
{
    const QString trimmed = pasted.trimmed();
    const QStringList parts = cells(trimmed);
    if (std::size_t(parts.size()) == form1layout::inputFieldCount && allNumbers(parts))
        return {parts, {}};
    return {{}, trimmed};
}
