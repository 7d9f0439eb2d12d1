#include "WindowPlacement.h"

#include <algorithm>

namespace {

// One axis: the start of a span of length size, as near to wanted as [first, first + room) allows.
int placeSpan(int first, int room, int size, int wanted)
{
    if (size >= room)
        return first;
    return std::clamp(wanted, first, first + room - size);
}

} // namespace

QPoint placeWindow(const QRect &available, const QSize &outerSize, const QPoint &wanted)
{
    return {placeSpan(available.left(), available.width(), outerSize.width(), wanted.x()),
            placeSpan(available.top(), available.height(), outerSize.height(), wanted.y())};
}
