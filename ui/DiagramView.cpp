#include "DiagramView.h"

#include "Artwork.h"
#include "Form1Layout.h"

#include <QPainter>

DiagramView::DiagramView(QWidget *parent)
    : QWidget(parent)
    , m_renderer(QString::fromLatin1(artwork::diagram))
{
}

void DiagramView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    const QSize size(form1layout::diagramWidth, form1layout::diagramHeight);
    QRect picture(QPoint(), size);
    picture.moveCenter(rect().center());
    m_renderer.render(&painter, picture);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
