// SPDX-License-Identifier: MIT
// Start-up probe: launches a program on the current X display and prints, in one line, the
// milliseconds from its exec to the map of its first window and to the first paint into that
// window, its proportional and resident set sizes in KiB one second after the map, and the time
// of day of the first paint in seconds (to compare with other programs' logs):
//   first_paint PROGRAM [ARGUMENTS...]   ->   "<map ms> <paint ms> <PSS KiB> <RSS KiB> <paint s>"
// Map and paint come as X events (MapNotify on the root window, XDamage on the window): no polling.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <map>
#include <poll.h>
#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

namespace
{

constexpr double PssDelayMs = 1000;
constexpr double GiveUpMs = 30000;

pid_t child = 0;

double NowMs(clockid_t clock = CLOCK_MONOTONIC)
{
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

void StopChild()
{
    if (child > 0) {
        kill(child, SIGTERM);
        waitpid(child, nullptr, 0);
        child = 0;
    }
}

[[noreturn]] void Fail(const std::string& message)
{
    std::fprintf(stderr, "first_paint: %s\n", message.c_str());
    StopChild();
    std::exit(1);
}

// Windows can vanish between their creation and our requests about them.
int IgnoreXError(Display*, XErrorEvent*)
{
    return 0;
}

/// Starts `argv` in a new process and returns the time of its exec; fails if exec fails.
double Launch(char* argv[])
{
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0)
        Fail("pipe: " + std::string(std::strerror(errno)));
    child = fork();
    if (child < 0)
        Fail("fork: " + std::string(std::strerror(errno)));
    if (child == 0) {
        close(report[0]);
        const double start = NowMs();
        (void)!write(report[1], &start, sizeof start);
        execvp(argv[0], argv);
        const int error = errno;
        (void)!write(report[1], &error, sizeof error);
        _exit(127);
    }
    close(report[1]);
    double start = 0;
    int error = 0;
    const bool started = read(report[0], &start, sizeof start) == sizeof start;
    const bool failed = read(report[0], &error, sizeof error) == sizeof error;
    close(report[0]);
    if (!started || failed) {
        child = 0;
        Fail(std::string("cannot run ") + argv[0] + ": " + std::strerror(error));
    }
    return start;
}

/// The process id a client announced on `window`, or 0.
pid_t WindowPid(Display* display, Window window)
{
    const Atom property = XInternAtom(display, "_NET_WM_PID", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    pid_t pid = 0;
    if (XGetWindowProperty(display, window, property, 0, 1, False, XA_CARDINAL, &type, &format,
                           &count, &remaining, &data) == Success &&
        data && format == 32 && count == 1)
        pid = static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data));
    if (data)
        XFree(data);
    return pid;
}

/// The total `key` ("Pss:", "Rss:") of the memory of `pid` in KiB.
long MemoryKib(pid_t pid, const std::string& key)
{
    std::ifstream rollup("/proc/" + std::to_string(pid) + "/smaps_rollup");
    for (std::string name; rollup >> name;) {
        if (name == key) {
            long kib = 0;
            rollup >> kib;
            return kib;
        }
        rollup.ignore(1 << 20, '\n');
    }
    Fail("no " + key + " in /proc/" + std::to_string(pid) + "/smaps_rollup");
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: first_paint PROGRAM [ARGUMENTS...]\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        Fail("cannot open the X display");
    XSetErrorHandler(IgnoreXError);
    int damageEvent = 0;
    int damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError))
        Fail("the X server has no Damage extension");
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const double start = Launch(argv + 1);

    // Every new top-level window is watched from its creation, so no paint can slip by.
    std::map<Window, Damage> watched;
    Window window = None;
    double mapped = -1;
    double painted = -1;
    double paintedOfDay = -1;
    const int connection = ConnectionNumber(display);
    while (painted < 0 || NowMs() < mapped + PssDelayMs) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            const double now = NowMs();
            if (event.type == CreateNotify && event.xcreatewindow.parent == root &&
                !event.xcreatewindow.override_redirect) {
                const Window created = event.xcreatewindow.window;
                watched[created] = XDamageCreate(display, created, XDamageReportRawRectangles);
            } else if (event.type == MapNotify && window == None &&
                       watched.contains(event.xmap.window) &&
                       WindowPid(display, event.xmap.window) == child) {
                window = event.xmap.window;
                mapped = now;
            } else if (event.type == damageEvent + XDamageNotify && window != None && painted < 0 &&
                       reinterpret_cast<XDamageNotifyEvent&>(event).drawable == window) {
                painted = now;
                paintedOfDay = NowMs(CLOCK_REALTIME);
                for (const auto& [_, damage] : watched)
                    XDamageDestroy(display, damage);
                watched.clear();
                XFlush(display);
            }
        }
        if (waitpid(child, nullptr, WNOHANG) == child) {
            child = 0;
            Fail(std::string(argv[1]) + " ended before its window was painted and measured");
        }
        const double now = NowMs();
        if (now - start > GiveUpMs)
            Fail(std::string("no painted window from ") + argv[1] + " in time");
        const double next = painted < 0 ? now + 100 : mapped + PssDelayMs;
        pollfd input{connection, POLLIN, 0};
        // A negative timeout would wait for ever: a deadline already past only looks at the input.
        poll(&input, 1, std::max(0, static_cast<int>(next - now) + 1));
    }

    const long pss = MemoryKib(child, "Pss:");
    const long rss = MemoryKib(child, "Rss:");
    StopChild();
    std::printf("%.1f %.1f %ld %ld %.6f\n", mapped - start, painted - start, pss, rss,
                paintedOfDay / 1e3);
    XCloseDisplay(display);
    return 0;
}
