#pragma once

#include <memory>
#include <string>
#include <string_view>

// A look at the display that a Qt platform would open, taken before Qt opens it: Qt aborts the
// program when no platform starts, so the program asks first. X11 (xcb) is asked with a real
// connection to the server of DISPLAY, Wayland with a connection to the compositor's socket; any
// other platform (offscreen, eglfs, ...) cannot be asked and is left to Qt. `finding` says in
// Italian what was tried and what answered, such as "X11: nessun server X risponde su :7".
// A reachable X server's connection stays open in `connection` until the probe is dropped, best
// once Qt has its own: an X server such as Xvfb resets itself when its last client leaves.
struct DisplayProbe {
    enum class Reach { Reachable, Unreachable, Unknown };
    Reach reach;
    std::string finding;
    std::shared_ptr<void> connection = {};
};

DisplayProbe probeDisplay(std::string_view platform);
