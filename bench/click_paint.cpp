// SPDX-License-Identifier: MIT
// Click probe: clicks into a window of the current X display with XTest, COUNT times at X,Y (window
// coordinates), and prints one line per click: the milliseconds from the release of the button
// to the first XDamage report of the window that follows, and to the last report of that repaint,
// 1 if the repaint reached the box given with -d, else 0, and with -t the time of day of the
// release in seconds (to compare with other programs' logs):
//   click_paint WINDOW COUNT X,Y [-r X,Y]... [-d X,Y,W,H] [-w MS] [-t]
//     ->   "<first ms> <last ms> <0|1> [<release s>]"
// Each -r click follows every measured click, in order and unmeasured, to put the window back as
// it was; then the probe lets MS milliseconds pass (-w), for what the window does in return. A
// click whose repaint reaches the -d box started something else (a verdict and its pause): it
// does not count towards COUNT, and the probe waits for that to end.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>

#include <cstdio>
#include <cstdlib>
#include <poll.h>
#include <string>
#include <time.h>
#include <unistd.h>
#include <vector>

namespace
{

// A repaint is over when the window has had no damage for this long.
constexpr double QuietMs = 40;
// A click that changes nothing on the screen within this time is an error.
constexpr double GiveUpMs = 5000;
// Long enough for the longest verdict pause to end.
constexpr double DiscardedWaitMs = 3500;

double NowMs(clockid_t clock = CLOCK_MONOTONIC)
{
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

[[noreturn]] void Fail(const std::string& message)
{
    std::fprintf(stderr, "click_paint: %s\n", message.c_str());
    std::exit(1);
}

// The damage reports that followed a click: when the first and the last came, and whether one
// of them reached the box.
struct Repaint {
    double first = -1;
    double last = -1;
    bool reachedBox = false;
};

// Clicks into one window and gathers the window's damage reports.
class Prober
{
  public:
    Prober(Display* display, Window window, XRectangle box)
        : display_(display), window_(window), box_(box)
    {
        int error = 0;
        if (!XDamageQueryExtension(display_, &damageEvent_, &error))
            Fail("the X server has no Damage extension");
        int major = 0;
        int minor = 0;
        if (!XTestQueryExtension(display_, &error, &error, &major, &minor))
            Fail("the X server has no XTest extension");
        XDamageCreate(display_, window_, XDamageReportRawRectangles);
        XSync(display_, False);
    }

    /// Gathers the window's damage reports from `since` on, until QuietMs pass without one;
    /// when `expected`, fails if none comes within GiveUpMs.
    Repaint Collect(double since, bool expected)
    {
        Repaint repaint;
        const int connection = ConnectionNumber(display_);
        for (;;) {
            while (XPending(display_)) {
                XEvent event;
                XNextEvent(display_, &event);
                const double now = NowMs();
                if (event.type != damageEvent_ + XDamageNotify)
                    continue;
                const auto& damage = reinterpret_cast<XDamageNotifyEvent&>(event);
                if (damage.drawable != window_)
                    continue;
                if (repaint.first < 0)
                    repaint.first = now;
                repaint.last = now;
                repaint.reachedBox = repaint.reachedBox || Overlap(damage.area, box_);
            }
            const double now = NowMs();
            const double end = repaint.last >= 0 ? repaint.last + QuietMs
                               : expected        ? since + GiveUpMs
                                                 : since + QuietMs;
            if (now >= end)
                break;
            pollfd input{connection, POLLIN, 0};
            poll(&input, 1, static_cast<int>(end - now) + 1);
        }
        if (expected && repaint.first < 0)
            Fail("the window did not repaint after a click");
        return repaint;
    }

    /// Lets `ms` pass and then the window settle, ignoring its repaints.
    void Wait(double ms)
    {
        for (const double end = NowMs() + ms; NowMs() < end;)
            Collect(NowMs(), false);
    }

    /// Moves the pointer to `point` of the window and presses the button there, letting the
    /// window settle after each; returns once the window has the release, with its time, and
    /// sets `ofDay` to that time of day.
    double Click(XPoint point, double* ofDay = nullptr)
    {
        int x = 0;
        int y = 0;
        Window child = None;
        XTranslateCoordinates(display_, window_, DefaultRootWindow(display_), point.x, point.y, &x,
                              &y, &child);
        XTestFakeMotionEvent(display_, -1, x, y, CurrentTime);
        XSync(display_, False);
        Collect(NowMs(), false);
        XTestFakeButtonEvent(display_, Button1, True, CurrentTime);
        XSync(display_, False);
        Collect(NowMs(), false);
        const double released = NowMs();
        if (ofDay)
            *ofDay = NowMs(CLOCK_REALTIME);
        XTestFakeButtonEvent(display_, Button1, False, CurrentTime);
        XFlush(display_);
        return released;
    }

  private:
    static bool Overlap(const XRectangle& a, const XRectangle& b)
    {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
               b.y < a.y + a.height;
    }

    Display* display_;
    Window window_;
    XRectangle box_;
    int damageEvent_ = 0;
};

XPoint ParsePoint(const char* text)
{
    int x = 0;
    int y = 0;
    char end = 0;
    if (std::sscanf(text, "%d,%d%c", &x, &y, &end) != 2)
        Fail(std::string("not a point X,Y: ") + text);
    return {static_cast<short>(x), static_cast<short>(y)};
}

XRectangle ParseBox(const char* text)
{
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    char end = 0;
    if (std::sscanf(text, "%d,%d,%d,%d%c", &x, &y, &w, &h, &end) != 4 || w <= 0 || h <= 0)
        Fail(std::string("not a box X,Y,W,H: ") + text);
    return {static_cast<short>(x), static_cast<short>(y), static_cast<unsigned short>(w),
            static_cast<unsigned short>(h)};
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: click_paint WINDOW COUNT X,Y [-r X,Y]... [-d X,Y,W,H] "
                             "[-w MS] [-t]\n");
        return 2;
    }
    const auto window = static_cast<Window>(std::strtoul(argv[1], nullptr, 0));
    const int count = std::atoi(argv[2]);
    const XPoint measured = ParsePoint(argv[3]);
    std::vector<XPoint> restoring;
    XRectangle box{0, 0, 0, 0};
    double afterRestoring = 0;
    bool timeOfDay = false;
    for (int i = 4; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "-t") {
            timeOfDay = true;
            continue;
        }
        if (i + 1 == argc || (option != "-r" && option != "-d" && option != "-w"))
            Fail("unknown or incomplete option " + option);
        if (option == "-r")
            restoring.push_back(ParsePoint(argv[++i]));
        else if (option == "-d")
            box = ParseBox(argv[++i]);
        else
            afterRestoring = std::atof(argv[++i]);
    }

    Display* display = XOpenDisplay(nullptr);
    if (!display)
        Fail("cannot open the X display");
    Prober prober(display, window, box);
    prober.Collect(NowMs(), false);

    for (int done = 0; done < count;) {
        double releasedOfDay = 0;
        const double released = prober.Click(measured, &releasedOfDay);
        const Repaint repaint = prober.Collect(released, true);
        std::printf("%.2f %.2f %d", repaint.first - released, repaint.last - released,
                    repaint.reachedBox ? 1 : 0);
        if (timeOfDay)
            std::printf(" %.6f", releasedOfDay / 1e3);
        std::printf("\n");
        std::fflush(stdout);
        if (repaint.reachedBox)
            prober.Wait(DiscardedWaitMs);
        else
            ++done;
        for (const XPoint point : restoring)
            prober.Collect(prober.Click(point), true);
        if (afterRestoring > 0)
            prober.Wait(afterRestoring);
    }
    XCloseDisplay(display);
    return 0;
}
