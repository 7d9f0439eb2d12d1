// Moltrena: shows the main window and runs until it is closed. Where no display can be opened it
// says so in one line and ends with status 1, where Qt alone would abort.
#include "DisplayProbe.h"
#include "NoDisplayGuard.h"
#include "PlatformChoice.h"
#include "Startup.h"

#include <QApplication>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Reach = DisplayProbe::Reach;

// The platforms' displays in Qt's order, up to the first one that answers or cannot be asked:
// Qt opens that one, so the later ones are left alone (a Wayland session's X server, XWayland, may
// be started only when a client connects).
std::vector<DisplayProbe> probeInOrder(const PlatformChoice &choice)
{
    std::vector<DisplayProbe> probes;
    for (const std::string &platform : choice.platforms) {
        probes.push_back(probeDisplay(platform));
        if (probes.back().reach != Reach::Unreachable)
            break;
    }
    return probes;
}

// "moltrena: nessuno schermo disponibile (...): ..." with what was tried, in Qt's order. With
// `qtGaveUp` the platforms that looked reachable, and those not looked at, are said not to have
// started.
std::string noDisplayLine(const PlatformChoice &choice, const std::vector<DisplayProbe> &probes,
                          bool qtGaveUp)
{
    std::string tried = choice.forcedBy;
    auto add = [&tried](const std::string &finding) {
        tried += (tried.empty() ? "" : "; ") + finding;
    };
    for (const DisplayProbe &probe : probes)
        add(probe.finding + (qtGaveUp && probe.reach != Reach::Unreachable ? " non si avvia" : ""));
    for (std::size_t i = probes.size(); qtGaveUp && i < choice.platforms.size(); ++i)
        add("piattaforma Qt \"" + choice.platforms[i] + "\" non si avvia");
    return "moltrena: nessuno schermo disponibile (" + tried +
           "): avvia Moltrena da una sessione grafica";
}

} // namespace

int main(int argc, char *argv[])
{
    const PlatformChoice choice = qtPlatformChoice(argc, argv);
    std::vector<DisplayProbe> probes = probeInOrder(choice);
    if (std::all_of(probes.begin(), probes.end(),
                    [](const DisplayProbe &p) { return p.reach == Reach::Unreachable; })) {
        std::fputs((noDisplayLine(choice, probes, false) + "\n").c_str(), stderr);
        return 1;
    }
    NoDisplayGuard guard(noDisplayLine(choice, probes, true));
    QApplication app(argc, argv);
    const std::unique_ptr<Form1> form = startMoltrena(); // a platform without a screen gives up
                                                         // only when the window is shown
    guard.release();
    probes.clear(); // Qt holds its own connection now
    const int status = QApplication::exec();
    // Qt 6.4's Wayland client can wait for ever while it takes the display connection down (its
    // event thread blocked in wl_display_read_events), long after the window has gone. Nothing
    // is left to save or release, so on Wayland the program ends without that teardown.
    if (QGuiApplication::platformName() == u"wayland") {
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
}
