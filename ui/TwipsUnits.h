#pragma once

// Twips (1/1440 inch) to device-independent pixels, at 15 twips a pixel (96 dots per inch),
// rounded down to a whole pixel as integer division does. Every position and size of the main
// window is given in twips and goes through here once. No window toolkit: the layout table and
// the web page's style generator include it alone.
struct TwipsRect {
    int left;
    int top;
    int width;
    int height;
};

constexpr int twipsPerPixel = 15;

constexpr int twipsToPixels(int twips)
{
    return twips / twipsPerPixel;
}

// A font size in points as pixels, at the same 96 dots per inch (20 twips a point), rounded down:
// the window's sizes, 8.25, 12 and 13.5 points, are exactly 11, 16 and 18 pixels.
constexpr int pointsToPixels(double points)
{
    return static_cast<int>(points * 20 / twipsPerPixel);
}
