#pragma once

#include <QIcon>
#include <QString>

// The program's drawings: the diagram, kept as an SVG source among the resources, is drawn at
// whatever size and device pixel ratio it is shown at; the icon comes as pictures made from its
// SVG source (ui/resources/moltrena.svg) at build time.
namespace artwork {
constexpr const char *diagram = ":/moltrena/schema.svg";

// The window icon: the pictures drawn from the icon at build time, 16 to 128 pixels, each loaded
// only when asked for.
QIcon windowIcon();
} // namespace artwork
