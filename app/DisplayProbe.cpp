#include "DisplayProbe.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

using Reach = DisplayProbe::Reach;

// The X server of DISPLAY, through the same library and call as Qt's xcb platform.
DisplayProbe probeX11()
{
    const char *display = std::getenv("DISPLAY");
    if (!display)
        return {Reach::Unreachable, "X11: DISPLAY non è impostata"};
    std::shared_ptr<xcb_connection_t> connection(xcb_connect(nullptr, nullptr), xcb_disconnect);
    if (xcb_connection_has_error(connection.get()))
        return {Reach::Unreachable,
                std::string("X11: nessun server X risponde su \"") + display + "\""};
    return {Reach::Reachable, std::string("X11: ") + display, connection};
}

bool socketAnswers(const std::string &path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const bool connected =
        connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    close(fd);
    return connected;
}

// The compositor's socket as the Wayland client library finds it: a socket already handed over
// in WAYLAND_SOCKET; else WAYLAND_DISPLAY (default "wayland-0"), absolute or in XDG_RUNTIME_DIR.
DisplayProbe probeWayland()
{
    if (std::getenv("WAYLAND_SOCKET"))
        return {Reach::Reachable, "Wayland: WAYLAND_SOCKET"};
    const char *named = std::getenv("WAYLAND_DISPLAY");
    const std::string name = named ? named : "wayland-0";
    std::string path = name;
    if (name.empty() || name.front() != '/') {
        const char *runtime = std::getenv("XDG_RUNTIME_DIR");
        if (!runtime)
            return {Reach::Unreachable, "Wayland: XDG_RUNTIME_DIR non è impostata"};
        path = std::string(runtime) + "/" + name;
    }
    if (!socketAnswers(path))
        return {Reach::Unreachable, "Wayland: nessun compositore risponde su \"" + path + "\""};
    return {Reach::Reachable, "Wayland: " + path};
}

} // namespace

DisplayProbe probeDisplay(std::string_view platform)
{
    const std::string_view base = platform.substr(0, platform.find(':'));
    if (base == "xcb")
        return probeX11();
    if (base.starts_with("wayland"))
        return probeWayland();
    return {Reach::Unknown, "piattaforma Qt \"" + std::string(platform) + "\""};
}
