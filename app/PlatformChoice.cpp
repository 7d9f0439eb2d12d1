#include "PlatformChoice.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace {

// Qt's platform when nothing else decides: the one Debian's Qt is built with.
constexpr const char *defaultPlatform = "xcb";

bool isSet(const char *name)
{
    return std::getenv(name) != nullptr;
}

std::vector<std::string> split(std::string_view list)
{
    std::vector<std::string> parts;
    for (std::size_t start = 0; start <= list.size();) {
        const std::size_t end = std::min(list.find(';', start), list.size());
        if (end > start)
            parts.emplace_back(list.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

// The value of a "-platform NAME" (or "--platform NAME") argument, empty without one.
std::string platformArgument(int argc, char *argv[])
{
    for (int i = 1; i + 1 < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "-platform" || arg == "--platform")
            return argv[i + 1];
    }
    return {};
}

// Wayland first when a compositor is announced, X11 when DISPLAY is set, the default otherwise.
std::vector<std::string> sessionPlatforms()
{
    std::vector<std::string> platforms;
    const char *session = std::getenv("XDG_SESSION_TYPE");
    if (isSet("WAYLAND_DISPLAY") || (session && std::string_view(session) == "wayland"))
        platforms.emplace_back("wayland");
    platforms.emplace_back(defaultPlatform);
    return platforms;
}

} // namespace

PlatformChoice qtPlatformChoice(int argc, char *argv[])
{
    if (std::string argument = platformArgument(argc, argv); !argument.empty())
        return {"-platform " + argument, split(argument)};
    if (const char *forced = std::getenv("QT_QPA_PLATFORM"); forced && *forced)
        return {std::string("QT_QPA_PLATFORM=") + forced, split(forced)};
    return {{}, sessionPlatforms()};
}
