#pragma once

#include <QIcon>
#include <QString>

// The program's drawings, kept as SVG sources among the resources: the diagram is drawn at
// whatever size and device pixel ratio it is shown at; the icon comes as pictures made from its
// source at build time.
namespace artwork {
constexpr const char *diagram = ":/moltrena/schema.svg";
constexpr const char *icon = ":/moltrena/moltrena.svg";

// The window icon: the pictures drawn from the icon at build time, 16 to 128 pixels, each loaded
// only when asked for.
QIcon windowIcon();
} // namespace artwork
