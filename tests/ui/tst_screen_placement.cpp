// SPDX-License-Identifier: MIT
// Where the windows open and stay on the offscreen platform, whose screens the tests lay out and
// change while the windows are shown: centred on the main window's screen, moved back in when a
// screen shrinks, untouched and unharmed when no screen is left.
#include "screen_placement.h"
#include "window_rig.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QScreen>
#include <QWindow>
#include <limits>
#include <qpa/qplatformnativeinterface.h>

namespace
{

constexpr int IntMax = std::numeric_limits<int>::max();

/// Lays out the offscreen platform's screens, named by their place, as `screens` says; its
/// windows have no frame.
void SetScreens(const QList<QRect>& screens)
{
    QJsonArray layout;
    for (const QRect& screen : screens)
        layout.append(QJsonObject{{"name", QStringLiteral("%1,%2").arg(screen.x()).arg(screen.y())},
                                  {"x", screen.x()},
                                  {"y", screen.y()},
                                  {"width", screen.width()},
                                  {"height", screen.height()}});
    auto* native = QGuiApplication::platformNativeInterface();
    using Set = void (*)(const QJsonObject&, QPlatformNativeInterface*);
    const auto set = reinterpret_cast<Set>(
        native->nativeResourceForIntegration(QByteArrayLiteral("setConfiguration")));
    QVERIFY(set);
    set(QJsonObject{{"windowFrameMargins", false}, {"screens", layout}}, native);
    QCoreApplication::processEvents();
}

} // namespace

class ScreenPlacementTest : public QObject
{
    Q_OBJECT

  private slots:
    void init() { SetScreens({{0, 0, 1024, 768}}); }

    void centred_data()
    {
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QPoint>("corner");
        QTest::newRow("fits") << QSize(720, 620) << QRect(0, 24, 1024, 744) << QPoint(152, 86);
        QTest::newRow("on a second screen")
            << QSize(369, 107) << QRect(1024, 0, 800, 600) << QPoint(1239, 246);
        QTest::newRow("exactly") << QSize(640, 480) << QRect(0, 0, 640, 480) << QPoint(0, 0);
        QTest::newRow("too wide") << QSize(720, 400) << QRect(10, 0, 640, 480) << QPoint(10, 40);
        QTest::newRow("too tall") << QSize(400, 620) << QRect(0, 24, 640, 456) << QPoint(120, 24);
        // What the toolkit reports at a scale factor of zero: a width that fits no int.
        QTest::newRow("an area to the largest int")
            << QSize(720, 620) << QRect(QPoint(0, 0), QPoint(IntMax, IntMax))
            << QPoint(1073741464, 1073741514);
    }

    void centred()
    {
        QFETCH(QSize, frame);
        QFETCH(QRect, area);
        QFETCH(QPoint, corner);
        QCOMPARE(placement::Centred(frame, area), corner);
    }

    void inside_data()
    {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QPoint>("corner");
        QTest::newRow("already inside")
            << QRect(100, 50, 300, 200) << QRect(0, 0, 640, 480) << QPoint(100, 50);
        QTest::newRow("past the right and bottom edges")
            << QRect(603, 261, 720, 620) << QRect(0, 0, 1024, 768) << QPoint(304, 148);
        QTest::newRow("past the left and top edges")
            << QRect(-50, -10, 300, 200) << QRect(0, 24, 640, 456) << QPoint(0, 24);
        QTest::newRow("too large: top-left corner first")
            << QRect(300, 200, 720, 620) << QRect(0, 0, 600, 400) << QPoint(0, 0);
        QTest::newRow("an area to the largest int")
            << QRect(100, 50, 300, 200) << QRect(QPoint(0, 0), QPoint(IntMax, IntMax))
            << QPoint(100, 50);
        QTest::newRow("a frame to the largest int") << QRect(QPoint(-5, 10), QPoint(IntMax, IntMax))
                                                    << QRect(0, 0, 640, 480) << QPoint(0, 0);
    }

    void inside()
    {
        QFETCH(QRect, frame);
        QFETCH(QRect, area);
        QFETCH(QPoint, corner);
        QCOMPARE(placement::Inside(frame, area), corner);
    }

    // The info window opens centred on the screen the main window is on, not on the first one.
    void infoOnTheMainWindowsScreen()
    {
        const QRect right(1024, 0, 1280, 1024);
        SetScreens({{0, 0, 1024, 768}, right});
        WindowRig rig;
        rig.form.move(right.topLeft() + QPoint(100, 100));
        QTRY_COMPARE(rig.form.screen()->geometry(), right);

        rig.Click("Label6");
        QWidget* info = InfoWindow();
        QVERIFY(info);
        QTRY_COMPARE(info->geometry().center(), right.center());
        QCOMPARE(info->screen()->geometry(), right);
    }

    // Shown again, the info window opens where it first did, wherever it was moved to.
    void infoOpensAtTheSamePlace()
    {
        WindowRig rig;
        rig.Click("Label6");
        QWidget* info = InfoWindow();
        QVERIFY(info);
        QTRY_VERIFY(info->isVisible());
        const QRect first = info->geometry();
        for (int i = 0; i < 2; ++i) {
            info->move(info->pos() + QPoint(32, 32));
            rig.Click("OKButton");
            rig.Click("Label6");
            QTRY_COMPARE(info->geometry(), first);
        }
    }

    // A screen that shrinks brings the windows that no longer fit back onto it, top-left corner
    // first; a window that still fits stays where it is.
    void backInsideAfterTheScreenShrinks()
    {
        SetScreens({{0, 0, 1920, 1080}});
        WindowRig rig;
        QTRY_COMPARE(rig.form.geometry().center(), QPoint(959, 539));
        rig.Click("Label6");
        QWidget* info = InfoWindow();
        QVERIFY(info);
        info->move(50, 60);
        QTRY_COMPARE(info->pos(), QPoint(50, 60));

        SetScreens({{0, 0, 1024, 768}});
        QTRY_VERIFY(QRect(0, 0, 1024, 768).contains(rig.form.geometry()));
        QCOMPARE(rig.form.geometry().bottomRight(), QPoint(1023, 767));
        QCOMPARE(info->pos(), QPoint(50, 60));

        SetScreens({{0, 0, 600, 400}});
        QTRY_COMPARE(rig.form.geometry().topLeft(), QPoint(0, 0));
    }

    // With no screen left, the windows move nowhere and come to no harm, whether they are shown
    // or shown again (Qt itself refuses to create a window then).
    void noScreen()
    {
        WindowRig rig;
        rig.Click("Label6");
        rig.Click("OKButton");
        const QPoint at = rig.form.pos();
        SetScreens({});
        QCOMPARE(QGuiApplication::screens().size(), 0);
        QCoreApplication::processEvents();
        rig.Click("Label6");
        QVERIFY(InfoWindow()->isVisible());
        QCOMPARE(rig.form.pos(), at);
    }
};

ZEVOVOD_WINDOW_TEST_MAIN(ScreenPlacementTest)
#include "tst_screen_placement.moc"
