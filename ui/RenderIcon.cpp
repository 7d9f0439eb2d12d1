// Build tool: draws the program's icon from its SVG source as PNG files, one per size in pixels:
// for the desktop's icon theme and for the window icon, so that the program itself renders no
// SVG at start. Usage: moltrena_icon SOURCE.svg OUTPUT_PREFIX SIZE...   (writes PREFIX<SIZE>.png)
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 4) {
        std::fputs("usage: moltrena_icon SOURCE.svg OUTPUT_PREFIX SIZE...\n", stderr);
        return 2;
    }
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "moltrena_icon: cannot read %s\n", argv[1]);
        return 1;
    }
    for (int i = 3; i < argc; ++i) {
        const QString size = QString::fromLocal8Bit(argv[i]);
        const int pixels = size.toInt();
        if (pixels <= 0) {
            std::fprintf(stderr, "moltrena_icon: %s is no size\n", argv[i]);
            return 2;
        }
        QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter);
        painter.end();
        if (!image.save(QString::fromLocal8Bit(argv[2]) + size + QStringLiteral(".png")))
            return 1;
    }
    return 0;
}
