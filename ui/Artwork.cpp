#include "Artwork.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace artwork {

QIcon windowIcon()
{
    QSvgRenderer renderer{QString::fromLatin1(icon)};
    QIcon result;
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        for (const int ratio : {1, 2}) {
            QPixmap pixmap(size * ratio, size * ratio);
            pixmap.fill(Qt::transparent);
            QPainter painter(&pixmap);
            renderer.render(&painter);
            painter.end();
            pixmap.setDevicePixelRatio(ratio);
            result.addPixmap(pixmap);
        }
    }
    return result;
}

} // namespace artwork
