// Times the start of two programs to their first mapped window, under the X display of DISPLAY:
// each run forks, execs the program and waits for the X server's MapNotify of a new top-level
// window, then ends the program. The two programs run in turn, A B A B ..., so that a drift of
// the machine's speed touches both alike; the report gives each one's median and the median of
// the pairwise ratios A/B. Usage: moltrena_startup RUNS PROGRAM_A PROGRAM_B
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Milliseconds from fork to the first window the program maps; negative if it never does.
double timeToFirstWindow(xcb_connection_t *x, const char *program)
{
    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        execl(program, program, static_cast<char *>(nullptr));
        _exit(127);
    }
    double elapsed = -1;
    while (xcb_generic_event_t *event = xcb_wait_for_event(x)) {
        const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
        std::free(event);
        if (mapped) {
            elapsed = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            break;
        }
    }
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    return elapsed;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 4 || std::atoi(argv[1]) <= 0) {
        std::fputs("usage: moltrena_startup RUNS PROGRAM_A PROGRAM_B\n", stderr);
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    xcb_connection_t *x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::fputs("moltrena_startup: cannot open the X display\n", stderr);
        return 1;
    }
    xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(x);

    std::vector<double> a, b, ratios;
    timeToFirstWindow(x, argv[2]); // warm-up: caches, fonts, the dynamic loader
    timeToFirstWindow(x, argv[3]);
    for (int i = 0; i < runs; ++i) {
        a.push_back(timeToFirstWindow(x, argv[2]));
        b.push_back(timeToFirstWindow(x, argv[3]));
        if (a.back() < 0 || b.back() < 0) {
            std::fputs("moltrena_startup: a program mapped no window\n", stderr);
            return 1;
        }
        ratios.push_back(a.back() / b.back());
    }
    std::printf("A %s: median %.1f ms\nB %s: median %.1f ms\nA/B: median of %d pairs %.3f\n",
                argv[2], median(a), argv[3], median(b), runs, median(ratios));
    xcb_disconnect(x);
    return 0;
}
