#pragma once

#include "TwipsUnits.h"

#include <QRect>

// A rectangle in twips as a Qt rectangle in device-independent pixels, each side rounded down
// as twipsToPixels does.
constexpr QRect twipsToPixels(const TwipsRect &r)
{
    return {twipsToPixels(r.left), twipsToPixels(r.top), twipsToPixels(r.width),
            twipsToPixels(r.height)};
}
