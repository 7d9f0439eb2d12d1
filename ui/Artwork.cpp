#include "Artwork.h"

namespace artwork {

QIcon windowIcon()
{
    QIcon result;
    for (const int size : iconSizes)
        result.addFile(QStringLiteral(":/moltrena/icons/moltrena-%1.png").arg(size),
                       QSize(size, size));
    return result;
}

} // namespace artwork
