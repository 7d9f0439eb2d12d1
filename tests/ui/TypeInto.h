#pragma once

#include <QLatin1String>
#include <QLineEdit>
#include <QTest>

// Types text over the named field of box as a user does: the field takes the focus, its text is
// selected and deleted, then text is typed key by key (nothing more for an empty text).
inline void typeInto(QWidget *box, const char *name, const QString &text)
{
    auto *field = box->findChild<QLineEdit *>(QLatin1String(name));
    field->setFocus();
    field->selectAll();
    field->del();
    QTest::keyClicks(field, text);
}
