#pragma once

#include <QIcon>
#include <QString>

// The program's drawings, kept as SVG sources among the resources and drawn at whatever size and
// device pixel ratio they are shown at.
namespace artwork {
constexpr const char *diagram = ":/moltrena/schema.svg";
constexpr const char *icon = ":/moltrena/moltrena.svg";

// The window icon: the icon drawing at the usual sizes, each also at twice the pixels.
QIcon windowIcon();
} // namespace artwork
