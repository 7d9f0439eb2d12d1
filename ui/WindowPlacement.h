#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where the window's frame goes on its screen, in the screen's device-independent pixels. The
// wanted top-left is kept when the whole frame (outer size, title bar included) fits in the
// available area; otherwise the frame moves just enough to fit, keeping its size, and to the
// area's top-left corner along an axis where it is larger than the area.
QPoint placeWindow(const QRect &available, const QSize &outerSize, const QPoint &wanted);
