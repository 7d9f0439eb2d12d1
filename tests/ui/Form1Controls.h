#pragma once

#include "Form1Layout.h"
#include "MessaggiAttesi.h"
#include "ValoriIniziali.h"

#include <QApplication>
#include <QLineEdit>
#include <QStringList>
#include <QWidget>

// The window's controls as the tests that drive it find them: by object name, in table order.
namespace form1controls {

inline const QStringList inputNames{"Text1", "Text2", "Text3", "Text4",
                                    "Text5", "Text6", "Text7", "Text8"};
inline const QStringList resultNames{"Label13", "Label14", "Label39", "Label42"};
// What the fields hold after "Azzera", as many as the layout table has.
inline const QStringList noInputs = QStringList(qsizetype(form1layout::inputFieldCount), QString());
inline const QStringList noResults =
    QStringList(qsizetype(form1layout::resultFieldCount), QString());
inline QStringList toStringList(const auto &texts)
{
    QStringList list;
    for (const std::u16string &text : texts)
        list << QString::fromStdU16String(text);
    return list;
}

inline const QStringList startTexts = toStringList(attesi::testiIniziali);
// What "Calcola" shows for the start values.
inline const QStringList defaultResults = toStringList(attesi::risultatiIniziali);

inline const QString positive = QString::fromStdU16String(attesi::verdettoPositivo);
inline const QString negative = QString::fromStdU16String(attesi::verdettoNegativo);

// The class and object names of the top-level windows still shown: what Form1Fixture's cleanup
// fails on, so that a box or window left open by one test cannot answer for the next.
inline QStringList shownWindows()
{
    QStringList shown;
    for (const QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible())
            shown << QStringLiteral("%1 \"%2\"").arg(w->metaObject()->className(), w->objectName());
    }
    return shown;
}

// The control of that name; a test that asks for one the window lacks stops at once.
template <typename W = QWidget> W *find(const QWidget &form, const QString &name)
{
    W *w = form.findChild<W *>(name);
    if (!w)
        qFatal("no control named %s", qPrintable(name));
    return w;
}

// The texts of the named line edits, in the order given.
inline QStringList texts(const QWidget &form, const QStringList &names)
{
    QStringList result;
    for (const QString &name : names)
        result << find<QLineEdit>(form, name)->text();
    return result;
}

} // namespace form1controls
