// What the whole band's box holds in memory: opens the box offscreen over the main window with a
// synthetic band of ROWS frequencies (48000 and 2 unless given), shows it, moves its current row
// to the last and back to the first, and prints the process's peak resident set (VmHWM), each
// size in a process of its own so that one peak does not hide the other. The band repeats the six
// points of a narrow transistor band (NarrowBand.h), every 100th row a near-lossless line's point
// (NearLosslessLine.h) whose row says "adattabile in teoria, ma il calcolo non converge" across
// the four parts; each row its own frequency. A single size given runs in this process itself, so
// that a heap profiler (heaptrack, valgrind's massif) follows it; its peak then counts the shared
// libraries' pages this process touched before, which a forked child only counts once it touches
// them again (about 6 MiB more).
// Usage: QT_QPA_PLATFORM=offscreen build/bench/moltrena_band_box_memory [ROWS...]
#include "Band.h"
#include "BandBox.h"
#include "Form1.h"
#include "NarrowBand.h"
#include "NearLosslessLine.h"
#include "ProcessMemory.h"

#include <QAbstractItemView>
#include <QApplication>

#include <sys/wait.h>
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using processmemory::decimal;
using processmemory::statusKb;

std::string mebibytes(long kb)
{
    return decimal(kb / 1024) + "." + decimal(kb % 1024 * 10 / 1024) + " MiB";
}

// rows points, each with a frequency of its own: 1 000 000 kHz and up, one kHz apart.
std::vector<touchstone::Point> syntheticBand(long rows)
{
    const std::vector<touchstone::Point> transistor = narrowband::points();
    const std::string line = nearlossless::touchstoneText();
    const std::vector<touchstone::Point> nearLossless =
        touchstone::read(std::u16string(line.begin(), line.end())).points;
    std::vector<touchstone::Point> points;
    points.reserve(std::size_t(rows));
    for (long r = 0; r < rows; ++r) {
        touchstone::Point point = r % 100 == 99 ? nearLossless[std::size_t(r / 100) % 91]
                                                : transistor[std::size_t(r) % transistor.size()];
        const std::string frequency = decimal(1000000 + r) + " kHz";
        point.frequency = std::u16string(frequency.begin(), frequency.end());
        points.push_back(std::move(point));
    }
    return points;
}

int measure(int argc, char *argv[], long rows)
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    QApplication app(argc, argv);
    Form1 form;
    form.show();
    QApplication::processEvents();
    // The chooser's points, and the band over them without a copy, as the window's (runBand).
    const std::vector<touchstone::Point> points = syntheticBand(rows);
    auto band = std::make_unique<analysis::Band>(&points);
    band->computeAll();
    const long beforeBox = statusKb("VmHWM");
    {
        BandBox box(std::move(band), 0, &form);
        box.show();
        QApplication::processEvents();
        auto *table = box.findChild<QAbstractItemView *>(QStringLiteral("bandTable"));
        table->setCurrentIndex(table->model()->index(int(rows) - 1, 0));
        QApplication::processEvents();
        table->setCurrentIndex(table->model()->index(0, 0));
        QApplication::processEvents();
        std::printf("%6ld rows: peak %s before the box, %s with the box open\n", rows,
                    mebibytes(beforeBox).c_str(), mebibytes(statusKb("VmHWM")).c_str());
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    std::vector<long> sizes;
    for (int i = 1; i < argc; ++i) {
        long rows = 0;
        std::from_chars(argv[i], argv[i] + std::char_traits<char>::length(argv[i]), rows);
        if (rows > 0)
            sizes.push_back(rows);
    }
    if (sizes.empty())
        sizes = {48000, 2};
    if (sizes.size() == 1) // alone, in this process, where heaptrack and massif see it
        return measure(1, argv, sizes.front());
    for (long rows : sizes) {
        std::fflush(stdout);
        const pid_t child = fork();
        if (child == 0) {
            const int status = measure(1, argv, rows);
            std::fflush(stdout);
            _exit(status);
        }
        int status = 0;
        waitpid(child, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            return 1;
    }
    return 0;
}
