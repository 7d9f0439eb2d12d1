#pragma once

// What the window alone needs to draw the whole band's boxes: how often it polls the band, when
// the progress box appears, and the box's table's size. Their words and the chart's side are the
// library's (analysis/BandBoxTexts.h), the page's too.
namespace bandlayout {

// The band is polled this often while it runs, so that the window answers well within 100 ms.
constexpr int pollMs = 20;
// A band done sooner shows no progress box.
constexpr int progressDelayMs = 300;
// Room in a title bar beside the title: the window's icon and its buttons, in pixels.
constexpr int titleBarControls = 160;

// The table's least width, and how many of its rows show before it scrolls.
constexpr int tableWidth = 640;
constexpr int rowsShown = 14;

} // namespace bandlayout
