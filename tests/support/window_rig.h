// SPDX-License-Identifier: MIT
// The main window as the window tests drive it: fake clock and random draws, pauses that take no
// real time, and the clicks and readings the tests share.
#pragma once

#include "fake_clock.h"
#include "fake_random.h"
#include "form1.h"
#include "look.h"
#include "purse.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QRegularExpression>
#include <QTest>
#include <algorithm>
#include <cstdint>
#include <utility>

/// The main() of a window test program: the application prepared as the program prepares it,
/// then the tests of `TestClass`.
#define ZEVOVOD_WINDOW_TEST_MAIN(TestClass)                                                        \
    int main(int argc, char* argv[])                                                               \
    {                                                                                              \
        QApplication app(argc, argv);                                                              \
        look::PrepareApplication(app);                                                             \
        TestClass test;                                                                            \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&test, argc, argv);                                                    \
    }

/// Form1 whose pauses take no real time: each wait runs the window's own event loop over the
/// events already posted, then moves the clock on by the whole wait unless the clock is held.
class QuickForm1 final : public Form1
{
  public:
    QuickForm1(FakeClock& clock, zevovod::RandomSource& random, OwnVoice* ownVoice = nullptr)
        : Form1(clock, random, QStringLiteral(","), ownVoice), clock_(clock)
    {
    }

    void ProcessEvents(int milliseconds) override
    {
        deepest_ = std::max(deepest_, ++depth_);
        Form1::ProcessEvents(0);
        if (!clockHeld_)
            clock_.Advance(milliseconds);
        --depth_;
    }

    /// While the clock is held, a running pause goes on until it is released.
    void HoldClock(bool held) { clockHeld_ = held; }
    /// Pauses running now, one inside the other.
    int PauseDepth() const { return depth_; }
    int DeepestPause() const { return deepest_; }

  private:
    FakeClock& clock_;
    bool clockHeld_ = false;
    int depth_ = 0;
    int deepest_ = 0;
};

/// The text a label, a text box or a button shows; null for other controls.
inline QString TextOf(const QWidget* control)
{
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (const auto* box = qobject_cast<const QLineEdit*>(control))
        return box->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    return {};
}

/// The cents of an amount written as the window writes it ("2,30 €"); -1 for any other text.
inline int Cents(const QString& text)
{
    static const QRegularExpression amount(QStringLiteral("^(\\d+),(\\d\\d) €$"));
    const QRegularExpressionMatch match = amount.match(text);
    return match.hasMatch() ? match.captured(1).toInt() * 100 + match.captured(2).toInt() : -1;
}

inline QString CoinName(int index)
{
    return QStringLiteral("Image1(%1)").arg(index);
}

/// Runs `action` in the next event loop that runs: inside the pause that the next click starts,
/// if it starts one.
template <typename Action> void Soon(QObject* context, Action action)
{
    QMetaObject::invokeMethod(context, std::move(action), Qt::QueuedConnection);
}

/// The info windows open or hidden, found among the application's windows.
inline QList<QWidget*> InfoWindows()
{
    QList<QWidget*> found;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QLatin1String("Dialog"))
            found << window;
    }
    return found;
}

/// The info window, or null while there is none or more than one.
inline QWidget* InfoWindow()
{
    const QList<QWidget*> found = InfoWindows();
    return found.size() == 1 ? found.front() : nullptr;
}

/// Clicks whatever control lies at `point` of `window`, as a person would.
inline void ClickAt(QWidget& window, QPoint point)
{
    QWidget* target = window.childAt(point);
    if (!target)
        target = &window;
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&window, point));
}

/// What the window says after the last payment of an exercise.
inline const QString FinishedText = QStringLiteral("Bravo ! Tu as terminé l'exercice.");

/// Level-1 index 21 draws 2,30 €, paid by the 2 €, 20 c and 10 c coins.
inline constexpr int PriceIndex230 = 21;

struct WindowRig {
    /// A shown window whose first draws (at level 1) choose `firstDraws` in turn; later draws
    /// follow `seed`. With `ownVoice`, which must outlive it, the window has its own voice.
    explicit WindowRig(const QList<int>& firstDraws = {PriceIndex230}, std::uint32_t seed = 7,
                       OwnVoice* ownVoice = nullptr)
        : random(Scripted(seed, firstDraws)), form(clock, random, ownVoice)
    {
        form.show();
    }

    FakeClock clock{5'000'000};
    FakeRandom random;
    QuickForm1 form;

    /// The control named `name` in the main window, the main window itself, or a control of the
    /// info window.
    QWidget* Control(const QString& name) const
    {
        if (form.objectName() == name)
            return form.window();
        if (auto* control = form.findChild<QWidget*>(name))
            return control;
        QWidget* info = InfoWindow();
        if (info && info->objectName() == name)
            return info;
        return info ? info->findChild<QWidget*>(name) : nullptr;
    }
    QString Text(const QString& name) const { return TextOf(Control(name)); }
    bool Shown(const QString& name) const { return Control(name)->isVisibleTo(&form); }
    int Level() const { return Text(QStringLiteral("Label8")).toInt(); }

    /// A left click in the middle of the control, as a person would click it.
    void Click(const QString& name) const { QTest::mouseClick(Control(name), Qt::LeftButton); }

    /// Runs the control's first accessible action (press, or toggle for a level choice), as a
    /// screen reader does, and lets the window handle it.
    void Press(const QString& name) const
    {
        QWidget* control = Control(name);
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
        QAccessibleActionInterface* actions = face ? face->actionInterface() : nullptr;
        QVERIFY2(actions && !actions->actionNames().isEmpty(), qPrintable(name));
        actions->doAction(actions->actionNames().constFirst());
        // A pressed button clicks once its animation is over, a toggled choice on the next pass.
        if (const auto* button = qobject_cast<QAbstractButton*>(control))
            QTRY_VERIFY(!button->isDown());
        QCoreApplication::processEvents();
    }

    void ClickAt(QPoint point) { ::ClickAt(form, point); }

    /// The next draw chooses `index` of the current level's range.
    void ScriptNextIndex(int index)
    {
        random.ScriptIndex(index, zevovod::DrawRange(static_cast<std::int16_t>(Level())));
    }

    /// Opens the level panel and chooses `level`; the next draw chooses `firstIndex` if given.
    void ChooseLevel(int level, int firstIndex = 0)
    {
        if (firstIndex > 0)
            random.ScriptIndex(firstIndex, zevovod::DrawRange(static_cast<std::int16_t>(level)));
        Click(QStringLiteral("Label7"));
        Click(QStringLiteral("Option1(%1)").arg(level - 1));
    }

    /// Pays the price shown with the coins of the current level, largest first.
    void PayExactly() const
    {
        const int tenths = Cents(Text(QStringLiteral("Label2"))) / 10;
        for (const int coin : purse::Payment(tenths, Level()))
            Click(CoinName(coin));
    }

  private:
    static FakeRandom Scripted(std::uint32_t seed, const QList<int>& firstDraws)
    {
        FakeRandom random(seed);
        for (const int index : firstDraws)
            random.ScriptIndex(index, zevovod::DrawRange(1));
        return random;
    }
};
