// Moltrena: shows the main window and runs until it is closed. Where no display can be opened it
// says so in one line and ends with status 1, where Qt alone would abort.
#include "Artwork.h"
#include "DisplayProbe.h"
#include "Form1.h"
#include "ItalianTranslation.h"
#include "NoDisplayGuard.h"
#include "PlatformChoice.h"

#include <QApplication>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using Reach = DisplayProbe::Reach;

// "moltrena: nessuno schermo disponibile (...): ..." with what was tried, in Qt's order. With
// `qtGaveUp` the platforms that looked reachable are said not to have started.
std::string noDisplayLine(const PlatformChoice &choice, const std::vector<DisplayProbe> &probes,
                          bool qtGaveUp)
{
    std::string tried = choice.forcedBy;
    for (const DisplayProbe &probe : probes) {
        tried += (tried.empty() ? "" : "; ") + probe.finding;
        if (qtGaveUp && probe.reach != Reach::Unreachable)
            tried += " non si avvia";
    }
    return "moltrena: nessuno schermo disponibile (" + tried +
           "): avvia Moltrena da una sessione grafica";
}

} // namespace

int main(int argc, char *argv[])
{
    const PlatformChoice choice = qtPlatformChoice(argc, argv);
    std::vector<DisplayProbe> probes;
    for (const std::string &platform : choice.platforms)
        probes.push_back(probeDisplay(platform));
    if (std::all_of(probes.begin(), probes.end(),
                    [](const DisplayProbe &p) { return p.reach == Reach::Unreachable; })) {
        std::fputs((noDisplayLine(choice, probes, false) + "\n").c_str(), stderr);
        return 1;
    }
    NoDisplayGuard guard(noDisplayLine(choice, probes, true));
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("moltrena"));
    QApplication::setApplicationDisplayName(QStringLiteral("Moltrena"));
    QApplication::setDesktopFileName(QStringLiteral("org.moltrena.moltrena"));
    QApplication::setWindowIcon(artwork::windowIcon());
    installItalianTranslation();
    Form1 form;
    form.show(); // a platform without a screen gives up only here
    guard.release();
    probes.clear(); // Qt holds its own connection now
    return QApplication::exec();
}
