#pragma once

#include <QIcon>
#include <QString>

// The program's drawings: the diagram, kept as an SVG source among the resources, is drawn at
// whatever size and device pixel ratio it is shown at; the icon comes as pictures made from its
// SVG source (ui/resources/moltrena.svg) at build time.
namespace artwork {
constexpr const char *diagram = ":/moltrena/schema.svg";

// The sizes in pixels of the pictures drawn from the icon at build time (icon_sizes in
// ui/CMakeLists.txt draws the same).
inline constexpr int iconSizes[] = {16, 24, 32, 48, 64, 96, 128};

// The window icon: the pictures of iconSizes, each loaded only when asked for.
QIcon windowIcon();
} // namespace artwork
