#pragma once

#include <string>
#include <vector>

// The Qt platforms that QGuiApplication will try, in its order, for this process's arguments and
// environment: Qt's own rule, repeated here so that the program can look at each display before
// Qt does. `forcedBy` names the setting that chose them ("QT_QPA_PLATFORM=xcb", "-platform xcb"),
// empty when Qt chose from DISPLAY, WAYLAND_DISPLAY and XDG_SESSION_TYPE. Each platform is named
// as Qt names it, options included ("xcb", "wayland", "eglfs:/dev/dri/card1").
struct PlatformChoice {
    std::string forcedBy;
    std::vector<std::string> platforms;
};

PlatformChoice qtPlatformChoice(int argc, char *argv[]);
