#include "Form1Style.h"

#include "Twips.h"

#include <QStringList>

QFont form1Font(double points)
{
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("Arial"), QStringLiteral("Helvetica")});
    font.setStyleHint(QFont::SansSerif);
    font.setBold(true);
    font.setPixelSize(pointsToPixels(points));
    return font;
}

QColor form1Colour(unsigned rgb)
{
    return QColor::fromRgb(static_cast<QRgb>(rgb));
}
