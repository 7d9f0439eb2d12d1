#include "Artwork.h"

namespace artwork {

QIcon windowIcon()
{
    QIcon result;
    for (const int size : {16, 24, 32, 48, 64, 96, 128})
        result.addFile(QStringLiteral(":/moltrena/icons/moltrena-%1.png").arg(size),
                       QSize(size, size));
    return result;
}

} // namespace artwork
