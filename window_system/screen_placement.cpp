// SPDX-License-Identifier: MIT
// Where windows open and stay: their frame centred in the screen's available area, never with
// the top-left corner off it.
#include "screen_placement.h"

#include "before_map.h"
#include "x11_frame_extents.h"
#include "x11_window_manager.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

namespace placement
{

// Sizes are taken from the edges in 64 bits: at an absurd scale factor the toolkit's screen ends at
// the largest int, and its width does not fit in one.
namespace
{

qint64 Extent(int first, int last)
{
    return qint64{last} - first + 1;
}

} // namespace

QPoint Centred(QSize frame, const QRect& area)
{
    const auto start = [](int areaFirst, int areaLast, int size) {
        const qint64 at = areaFirst + std::max<qint64>(0, (Extent(areaFirst, areaLast) - size) / 2);
        return static_cast<int>(std::min<qint64>(at, std::numeric_limits<int>::max()));
    };
    return {start(area.left(), area.right(), frame.width()),
            start(area.top(), area.bottom(), frame.height())};
}

QPoint Inside(const QRect& frame, const QRect& area)
{
    // The result lies between the area's first pixel and the frame's own start: it fits an int.
    const auto start = [](int first, int last, int areaFirst, int areaLast) {
        const qint64 room = qint64{areaLast} + 1 - Extent(first, last);
        return static_cast<int>(std::max<qint64>(areaFirst, std::min<qint64>(first, room)));
    };
    return {start(frame.left(), frame.right(), area.left(), area.right()),
            start(frame.top(), frame.bottom(), area.top(), area.bottom())};
}

} // namespace placement

namespace
{

/// `margins` in the window system's pixels, in the window's own (logical) ones.
QMargins Logical(const QMargins& margins, const QWindow& window)
{
    const qreal ratio = window.devicePixelRatio();
    const auto scaled = [ratio](int margin) { return qRound(margin / ratio); };
    return {scaled(margins.left()), scaled(margins.top()), scaled(margins.right()),
            scaled(margins.bottom())};
}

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
        window.installEventFilter(this);
        PlaceBeforeCreation();
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Queued: Qt is still hiding the window.
        if (watched == &window_ && event->type() == QEvent::Hide && !event->spontaneous())
            QMetaObject::invokeMethod(
                this, [this] { RenewWhileHidden(); }, Qt::QueuedConnection);
        return false;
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
        std::optional<QMargins> asked = AskX11FrameExtents(native);
        // Such a window manager would only put it at a corner: it was created in its place.
        if (!asked && X11WindowManagerPlacesOnlyNewWindows())
            return;
        // Mutter 48 answers with no frame at all, then tells the real one as it frames the
        // window: no frame tells nothing, every window here having a title bar.
        if (asked && asked->isNull())
            asked.reset();
        showing_ = {};
        CentreWith(asked ? Logical(*asked, native) : ExpectedFrame(), *screen);
        followFirstFrame_ = !asked;
    }

    void FrameKnown()
    {
        if (!window_.isVisible())
            return;
        const QMargins frame = KnownFrame();
        if (frame.isNull())
            return;
        toldFrame_ = frame;
        showing_.frames.push_back(frame);
        QScreen* screen = mainWindow_.screen();
        if (!centredWith_ || frame == centredWith_->frame || !screen)
            return;
        // A frame other than the one the window was centred with: none was told before the window
        // mapped, or the window manager corrects the one it told then (Mutter at scale 2 first
        // tells a title bar 8 device pixels taller than the one it draws). The window follows
        // unless it was moved since.
        if (std::exchange(followFirstFrame_, false) || StillWherePut())
            CentreWith(frame, *screen);
        else
            centredWith_.reset();
    }

    void CentreWith(const QMargins& frame, const QScreen& screen)
    {
        const QPoint corner =
            placement::Centred(window_.size().grownBy(frame), screen.availableGeometry());
        PlaceFrame(corner);
        centredWith_ = Centring{frame, corner};
        showing_.corners.push_back(corner);
    }

    /// Whether the window is still where it was centred this showing: at a corner the program
    /// asked for its frame, inside one of the frames the window manager told, or inside none (Qt
    /// takes the frame's corner for the window's own until it hears where the window is). Qt may
    /// not have heard yet of the last moves.
    bool StillWherePut() const
    {
        const QPoint at = window_.geometry().topLeft();
        for (const QPoint& corner : showing_.corners) {
            if (at == corner)
                return true;
            for (const QMargins& frame : showing_.frames)
                if (at == corner + QPoint(frame.left(), frame.top()))
                    return true;
        }
        return false;
    }

    void AreaChanged()
    {
        QScreen* screen = window_.screen();
        if (!window_.isVisible() || !screen || OnWayland())
            return;
        const QMargins frame = KnownFrame();
        const QRect framed = window_.geometry().marginsAdded(frame);
        const QRect area = screen->availableGeometry();
        if (!area.contains(framed)) {
            PlaceFrame(placement::Inside(framed, area));
            centredWith_.reset();
        }
    }

    /// Places the window, not created yet, where its frame is to be centred when it shows, as far
    /// as its frame can be known before: where the window manager takes a window's place only from
    /// where it was created, it shows there.
    void PlaceBeforeCreation()
    {
        QScreen* screen = mainWindow_.screen();
        if (!screen || window_.testAttribute(Qt::WA_WState_Created))
            return;
        const QPoint corner = placement::Centred(window_.size().grownBy(FrameBeforeCreation()),
                                                 screen->availableGeometry());
        window_.setGeometry(QRect(corner, window_.size()));
    }

    /// The frame to expect before the window is created: the expected one, but none where the
    /// window manager takes a window's place only from where it was created, which tells its frame
    /// nowhere (Qt measures its frame window instead, a shadow around the frame included).
    QMargins FrameBeforeCreation() const
    {
        const QMargins expected = ExpectedFrame();
        return expected.isNull() || X11WindowManagerPlacesOnlyNewWindows() ? QMargins() : expected;
    }

    /// Where the window manager takes a window's place only from where it was created, and maps it
    /// again where it last was less its frame's shadow, the hidden window lets go of its native
    /// window: the next showing creates one in its place.
    void RenewWhileHidden()
    {
        QWindow* native = window_.windowHandle();
        if (window_.isVisible() || !native || !native->handle() ||
            !X11WindowManagerPlacesOnlyNewWindows())
            return;
        native->destroy();
        PlaceBeforeCreation();
    }

    /// The frame that Qt knows around the window: none before it was first mapped.
    QMargins KnownFrame() const
    {
        const QWindow* native = window_.windowHandle();
        return native ? native->frameMargins() : QMargins();
    }

    /// The frame to expect when the window manager does not tell it before the window maps: the
    /// one it last told for this window (Qt forgets it while the window is hidden), else the one
    /// around the shown main window, else none.
    QMargins ExpectedFrame() const
    {
        if (toldFrame_)
            return *toldFrame_;
        const QWindow* main = mainWindow_.windowHandle();
        return &mainWindow_ != &window_ && main && main->isVisible() ? main->frameMargins()
                                                                     : QMargins();
    }

    /// Puts the frame's top-left corner at `corner`. The position asked for is the frame's, which
    /// the window manager then puts exactly there (north-west gravity), at any scale.
    void PlaceFrame(QPoint corner)
    {
        QWindow* native = window_.windowHandle();
        if (!native)
            return;
        // Until the window manager tells where the window is, the widget takes the frame's corner
        // for its own, as its window does: Qt would otherwise give the window the widget's
        // position as it maps it, as a position without the frame.
        if (!native->isVisible())
            window_.setGeometry(QRect(corner, window_.size()));
        native->setFramePosition(corner);
    }

    QWidget& window_;
    const QWidget& mainWindow_;
    // The frame a window was last centred with, and where that put the frame's corner.
    struct Centring {
        QMargins frame;
        QPoint corner;
    };
    std::optional<Centring> centredWith_;
    // Where the program put the frame's corner since the window was last shown, and the frames the
    // window manager told since.
    struct Showing {
        std::vector<QPoint> corners;
        std::vector<QMargins> frames;
    } showing_;
    // Whether the window was centred with a frame of its own guess, the window manager having told
    // none before it mapped: the first frame it tells is followed, wherever Qt saw the window.
    bool followFirstFrame_ = false;
    // The frame the window manager last told for the window.
    std::optional<QMargins> toldFrame_;
};

} // namespace

void KeepPlaced(QWidget& window, const QWidget& mainWindow)
{
    new Placer(window, mainWindow);
}
