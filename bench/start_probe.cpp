// Starts a program once and reports how its start went, on one line:
//   MAPPED_MS PAINTED_MS PEAK_KIB PRIVATE_DIRTY_KIB
// mapped: from exec to the first top-level window mapped on the X display; painted: to the
// last change of the screen's contents (X DAMAGE on the root window) before it stays still
// for a quiet spell; peak: the peak resident memory; private dirty: the memory that is the
// program's alone, read when it has painted. Usage: start_probe PROGRAM [ARGUMENT...]
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr auto quietSpell = 400ms;
constexpr auto patience = 30s;

double msSince(Clock::time_point start, Clock::time_point then)
{
    return std::chrono::duration<double, std::milli>(then - start).count();
}

// The memory pages written by the process and shared with no other, in KiB.
long privateDirtyKiB(pid_t pid)
{
    std::ifstream rollup("/proc/" + std::to_string(pid) + "/smaps_rollup");
    long total = 0;
    for (std::string key; rollup >> key;) {
        long kib = 0;
        if (key == "Private_Dirty:" && rollup >> kib)
            total += kib;
        rollup.ignore(1 << 20, '\n');
    }
    return total;
}

// When the first window was mapped and the screen last changed after it; either is the
// zero time point when it did not happen within the patience.
struct StartTimes {
    Clock::time_point mapped;
    Clock::time_point painted;
};

StartTimes watchStart(Display* display, Damage damage, int damageEvent, Clock::time_point start)
{
    StartTimes times;
    const int connection = ConnectionNumber(display);
    while (true) {
        const auto now = Clock::now();
        if (now - start > patience)
            break;
        if (times.mapped != Clock::time_point{} && now - std::max(times.mapped, times.painted) > quietSpell)
            break;
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && times.mapped == Clock::time_point{}) {
                times.mapped = Clock::now();
            } else if (event.type == damageEvent + XDamageNotify) {
                if (times.mapped != Clock::time_point{})
                    times.painted = Clock::now();
                XDamageSubtract(display, damage, None, None);
            }
        }
        pollfd fd{connection, POLLIN, 0};
        poll(&fd, 1, 10);
    }
    return times;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROGRAM [ARGUMENT...]\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    int damageEvent = 0;
    int damageError = 0;
    if (display == nullptr || !XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "start_probe: needs an X display with the DAMAGE extension\n");
        return 2;
    }
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    const Damage damage = XDamageCreate(display, root, XDamageReportNonEmpty);
    XSync(display, True);
    XDamageSubtract(display, damage, None, None);
    XSync(display, True);

    const auto start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    auto [mapped, painted] = watchStart(display, damage, damageEvent, start);
    const long dirty = privateDirtyKiB(child);
    kill(child, SIGTERM);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    if (mapped == Clock::time_point{}) {
        std::fprintf(stderr, "start_probe: %s mapped no window\n", argv[1]);
        return 1;
    }
    if (painted == Clock::time_point{})
        painted = mapped;
    std::printf("%.2f %.2f %ld %ld\n", msSince(start, mapped), msSince(start, painted), usage.ru_maxrss, dirty);
    XDamageDestroy(display, damage);
    XCloseDisplay(display);
    return 0;
}
