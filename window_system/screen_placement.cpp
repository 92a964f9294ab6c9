// SPDX-License-Identifier: MIT
// Where windows open and stay: their frame centred in the screen's available area, never with
// the top-left corner off it.
#include "screen_placement.h"

#include "before_map.h"
#include "x11_frame_extents.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <optional>

namespace placement
{

QPoint Centred(QSize frame, const QRect& area)
{
    const auto start = [](int areaStart, int areaSize, int size) {
        return areaStart + std::max(0, (areaSize - size) / 2);
    };
    return {start(area.left(), area.width(), frame.width()),
            start(area.top(), area.height(), frame.height())};
}

QPoint Inside(const QRect& frame, const QRect& area)
{
    const auto start = [](int at, int size, int areaStart, int areaSize) {
        return std::max(areaStart, std::min(at, areaStart + areaSize - size));
    };
    return {start(frame.left(), frame.width(), area.left(), area.width()),
            start(frame.top(), frame.height(), area.top(), area.height())};
}

} // namespace placement

namespace
{

bool OnWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

class Placer final : public QObject
{
  public:
    Placer(QWidget& window, const QWidget& mainWindow)
        : QObject(&window), window_(window), mainWindow_(mainWindow)
    {
        new BeforeMap(window, [this](QWindow& native) { PlaceCentred(native); });
        WatchX11FrameExtents(window, [this] { FrameKnown(); });
        for (QScreen* screen : QGuiApplication::screens())
            WatchArea(screen);
        connect(qGuiApp, &QGuiApplication::screenAdded, this, &Placer::WatchArea);
        connect(qGuiApp, &QGuiApplication::screenRemoved, this, &Placer::AreaChanged,
                Qt::QueuedConnection);
    }

  private:
    void WatchArea(QScreen* screen)
    {
        // Queued: the desktop's panels and other windows settle first.
        connect(screen, &QScreen::availableGeometryChanged, this, &Placer::AreaChanged,
                Qt::QueuedConnection);
    }

    void PlaceCentred(QWindow& native)
    {
        if (OnWayland()) {
            if (&window_ != &mainWindow_)
                native.setTransientParent(mainWindow_.windowHandle());
            return;
        }
        QScreen* screen = mainWindow_.screen();
        if (!screen)
            return;
        const std::optional<QMargins> asked = AskX11FrameExtents(native);
        const QMargins frame = asked.value_or(KnownFrame());
        PlaceFrame(placement::Centred(window_.size().grownBy(frame), screen->availableGeometry()),
                   frame);
        awaitedFrame_ = asked ? std::nullopt : std::optional(frame);
    }

    void FrameKnown()
    {
        if (!awaitedFrame_ || !window_.isVisible())
            return;
        const QMargins frame = KnownFrame();
        const QMargins assumed = *std::exchange(awaitedFrame_, std::nullopt);
        QScreen* screen = mainWindow_.screen();
        if (frame == assumed || !screen)
            return;
        PlaceFrame(placement::Centred(window_.size().grownBy(frame), screen->availableGeometry()),
                   frame);
    }

    void AreaChanged()
    {
        QScreen* screen = window_.screen();
        if (!window_.isVisible() || !screen || OnWayland())
            return;
        const QMargins frame = KnownFrame();
        const QRect framed = window_.geometry().marginsAdded(frame);
        const QRect area = screen->availableGeometry();
        if (!area.contains(framed))
            PlaceFrame(placement::Inside(framed, area), frame);
    }

    /// The frame that Qt knows around the window: none before it was first mapped.
    QMargins KnownFrame() const
    {
        const QWindow* native = window_.windowHandle();
        return native ? native->frameMargins() : QMargins();
    }

    /// Puts the frame's top-left corner at `corner`. The window's own position is given, which
    /// the window manager keeps (static gravity), so no guess of the frame is left to it.
    void PlaceFrame(QPoint corner, const QMargins& frame)
    {
        window_.setGeometry(QRect(corner + QPoint(frame.left(), frame.top()), window_.size()));
    }

    QWidget& window_;
    const QWidget& mainWindow_;
    // The frame the window was centred with before the window manager told its own.
    std::optional<QMargins> awaitedFrame_;
};

} // namespace

void KeepPlaced(QWidget& window, const QWidget& mainWindow)
{
    new Placer(window, mainWindow);
}
