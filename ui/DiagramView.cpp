#include "DiagramView.h"

#include "Artwork.h"
#include "Form1Layout.h"

#include <QAccessibleWidget>
#include <QPainter>

namespace {

QAccessibleInterface *accessibleDiagram(const QString &className, QObject *object)
{
    if (className != QLatin1String(DiagramView::staticMetaObject.className()) ||
        !object->isWidgetType())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Graphic);
}

} // namespace

DiagramView::DiagramView(QWidget *parent)
    : QWidget(parent)
{
    static const bool installed = [] {
        QAccessible::installFactory(accessibleDiagram);
        return true;
    }();
    Q_UNUSED(installed);
}

void DiagramView::paintEvent(QPaintEvent *)
{
    if (!m_loaded) {
        m_renderer.load(QString::fromLatin1(artwork::diagram));
        m_loaded = true;
    }
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    const QSize size(form1layout::diagramWidth, form1layout::diagramHeight);
    QRect picture(QPoint(), size);
    picture.moveCenter(rect().center());
    m_renderer.render(&painter, picture);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

// The meta-object code compiled here rather than in a unit of its own, so that Qt is read once.
#include "moc_DiagramView.cpp"
