// SPDX-License-Identifier: MIT
// Long runs of clicks on the real windows: tens of thousands of random clicks, some of them landing
// inside pauses, and a chain of clicks that nests a thousand pauses one inside the other. The
// window's rules are checked all along. ZEVOVOD_MONKEY_SEED chooses another run.
#include "window_rig.h"

#include <QPointer>
#include <QRegularExpression>
#include <cstdint>
#include <random>

namespace
{

constexpr int Steps = 30'000;
constexpr int NestingDepth = 1'000;

const QStringList Messages{QString(), QStringLiteral("Bravo !"), FinishedText,
                           QStringLiteral("Essaie autrement.")};

std::uint32_t Seed()
{
    bool given = false;
    const uint seed = qEnvironmentVariableIntValue("ZEVOVOD_MONKEY_SEED", &given);
    return given ? seed : 20'240'611u;
}

// The first rule of the window that does not hold, or an empty text. Some rules only hold while
// no pause runs.
QString BrokenRule(const WindowRig& rig)
{
    static const QRegularExpression scoreText(QStringLiteral("^ (\\d+) / 20$"));
    const QString score = rig.Text(QStringLiteral("Text2"));
    const QRegularExpressionMatch scoreMatch = scoreText.match(score);
    if (!score.isEmpty() && (!scoreMatch.hasMatch() || scoreMatch.captured(1).toInt() > 20))
        return QStringLiteral("score \"%1\"").arg(score);
    const QString price = rig.Text(QStringLiteral("Label2"));
    const int cents = Cents(price);
    if (!price.isEmpty() && (cents < 10 || cents > 750 || cents % 10 != 0))
        return QStringLiteral("price \"%1\"").arg(price);
    const QString message = rig.Text(QStringLiteral("Label4"));
    if (!Messages.contains(message))
        return QStringLiteral("message \"%1\"").arg(message);
    const int level = rig.Level();
    if ((level != 1 && level != 2) || rig.Shown(QStringLiteral("Frame1")) != (level == 2))
        return QStringLiteral("second row at level \"%1\"").arg(level);
    if (rig.form.PauseDepth() > 0)
        return {};

    if (price.isEmpty() || cents > (level == 2 ? 750 : 380))
        return QStringLiteral("price at rest \"%1\" at level %2").arg(price).arg(level);
    const int successes = rig.form.Exercise().State().Successes;
    if (!score.isEmpty() && scoreMatch.captured(1).toInt() != successes)
        return QStringLiteral("score \"%1\" after %2 successes").arg(score).arg(successes);
    if (!message.isEmpty() && (message != FinishedText || successes != 20))
        return QStringLiteral("message at rest \"%1\"").arg(message);
    int givenTenths = 0;
    for (int coin = 0; coin < zevovod::CoinCount; ++coin) {
        if (rig.Control(CoinName(coin))->isHidden())
            givenTenths += purse::CoinTenths(coin);
    }
    const QString total = rig.Text(QStringLiteral("Text1"));
    if (givenTenths == 0 ? !total.isEmpty() : Cents(total) != givenTenths * 10)
        return QStringLiteral("total \"%1\" for %2 tenths given").arg(total).arg(givenTenths);
    return {};
}

// Clicks the shown controls of both windows at random, directly or from inside the next pause.
class Monkey
{
  public:
    Monkey(WindowRig& rig, std::uint32_t seed) : rig_(rig), random_(seed)
    {
        for (int coin = 0; coin < zevovod::CoinCount; ++coin)
            coins_ << rig.Control(CoinName(coin));
        for (const char* name :
             {"Label7", "Label9", "Option1(0)", "Option1(1)", "Label6", "Label10"})
            others_ << rig.Control(QString::fromLatin1(name));
    }

    void Step()
    {
        if (Chance(4) && rig_.Text(QStringLiteral("Text1")).isEmpty() &&
            !rig_.Shown(QStringLiteral("Frame2"))) {
            rig_.PayExactly();
            finished_ += rig_.Text(QStringLiteral("Label4")) == FinishedText ? 1 : 0;
            return;
        }
        QWidget* target = RandomShownControl();
        if (Chance(4)) {
            Soon(&rig_.form, [this, target = QPointer<QWidget>(target)] {
                if (target && target->isVisible())
                    Click(target);
            });
        } else {
            Click(target);
        }
    }

    const QString& Failure() const { return failure_; }
    /// Exercises that came to their end through the monkey's payments.
    int FinishedExercises() const { return finished_; }

  private:
    // A coin most of the time, so that exercises often run to their end between level choices.
    QWidget* RandomShownControl()
    {
        if (!okButton_ && InfoWindow())
            others_ << (okButton_ = InfoWindow()->findChild<QWidget*>("OKButton"));
        QList<QWidget*> shown = ShownOf(coins_);
        if (shown.isEmpty() || Chance(5))
            shown += ShownOf(others_);
        return shown.at(std::uniform_int_distribution<qsizetype>(0, shown.size() - 1)(random_));
    }

    static QList<QWidget*> ShownOf(const QList<QWidget*>& controls)
    {
        QList<QWidget*> shown;
        for (QWidget* control : controls) {
            if (control->isVisible())
                shown << control;
        }
        return shown;
    }

    bool Chance(int oneIn) { return std::uniform_int_distribution<int>(1, oneIn)(random_) == 1; }

    // Clicks a random point of `target`; whatever lies on top there receives the click.
    void Click(QWidget* target)
    {
        QWidget& window = *target->window();
        const QPoint point =
            target->mapTo(&window, QPoint(Below(target->width()), Below(target->height())));
        ClickAt(window, point);
        ++clicks_;
        if (failure_.isEmpty()) {
            const QString broken = BrokenRule(rig_);
            if (!broken.isEmpty())
                failure_ = QStringLiteral("after click %1, at (%2, %3) of %4: %5")
                               .arg(clicks_)
                               .arg(point.x())
                               .arg(point.y())
                               .arg(window.objectName(), broken);
        }
    }

    int Below(int limit) { return std::uniform_int_distribution<int>(0, limit - 1)(random_); }

    WindowRig& rig_;
    std::mt19937 random_;
    QList<QWidget*> coins_;
    QList<QWidget*> others_;
    QWidget* okButton_ = nullptr;
    long long clicks_ = 0;
    int finished_ = 0;
    QString failure_;
};

// Clicks from inside each pause until pauses run `depth` deep, the clock held meanwhile: each
// click is posted before the previous one starts its pause, so it lands inside that pause.
class NestingChain
{
  public:
    NestingChain(WindowRig& rig, int depth) : rig_(rig), depth_(depth) {}

    /// Returns once the pauses have unwound.
    void Run()
    {
        rig_.form.HoldClock(true);
        Soon(&rig_.form, [this] { Step(); });
        while (!done_)
            QCoreApplication::processEvents();
    }

    std::uintptr_t StackBytesPerLevel() const { return (outermost_ - innermost_) / (depth_ - 1); }

  private:
    static constexpr int StepsPerLevel = 20; // far more than the chain needs

    void Step()
    {
        const int depth = rig_.form.PauseDepth();
        const auto frame = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
        if (depth == 1)
            outermost_ = frame;
        if (depth >= depth_ || ++steps_ > depth_ * StepsPerLevel) {
            innermost_ = frame;
            done_ = true;
            rig_.form.HoldClock(false);
            return;
        }
        Soon(&rig_.form, [this] { Step(); });
        ClickTowardsAPause();
    }

    // Gives the first coin left in the purse; once none is left or the exercise is over, opens
    // the level panel and starts a new exercise, which fills the purse again.
    void ClickTowardsAPause()
    {
        if (rig_.form.Exercise().State().Successes < zevovod::ExerciseLength) {
            for (int coin = 0; coin < zevovod::CoinCount; ++coin) {
                if (rig_.Control(CoinName(coin))->isVisible()) {
                    rig_.Click(CoinName(coin));
                    return;
                }
            }
        }
        if (!rig_.Shown(QStringLiteral("Frame2")))
            rig_.Click(QStringLiteral("Label7"));
        else
            rig_.Click(QStringLiteral("Option1(%1)").arg(steps_ % 2));
    }

    WindowRig& rig_;
    const int depth_;
    int steps_ = 0;
    bool done_ = false;
    std::uintptr_t outermost_ = 0;
    std::uintptr_t innermost_ = 0;
};

// Drops the offscreen platform's notice that it cannot raise windows, which every "Info" click
// would print.
QtMessageHandler previousHandler = nullptr;
void QuietRaiseNotice(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (text != QLatin1String("This plugin does not support raise()"))
        previousHandler(type, context, text);
}

} // namespace

class Form1MonkeyTest : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase() { previousHandler = qInstallMessageHandler(QuietRaiseNotice); }
    void cleanupTestCase() { qInstallMessageHandler(previousHandler); }

    void randomClicksKeepTheRules()
    {
        const std::uint32_t seed = Seed();
        const QString replay =
            QStringLiteral("seed %1 (ZEVOVOD_MONKEY_SEED=%1 replays it)").arg(seed);
        WindowRig rig({PriceIndex230}, seed);
        Monkey monkey(rig, seed);

        for (int i = 0; i < Steps; ++i) {
            monkey.Step();
            QVERIFY2(monkey.Failure().isEmpty(),
                     qPrintable(monkey.Failure() + QStringLiteral(", ") + replay));
        }
        QCoreApplication::processEvents();
        QVERIFY2(monkey.Failure().isEmpty(),
                 qPrintable(monkey.Failure() + QStringLiteral(", ") + replay));
        QCOMPARE(rig.form.PauseDepth(), 0);
        QVERIFY2(rig.form.DeepestPause() > 1 && monkey.FinishedExercises() > 0, qPrintable(replay));
        qInfo("%d steps, pauses up to %d deep, %d exercises finished", Steps,
              rig.form.DeepestPause(), monkey.FinishedExercises());

        rig.Click(QStringLiteral("Command1"));
        QVERIFY(rig.form.isHidden());
    }

    void pausesNestAThousandDeep()
    {
        WindowRig rig;
        NestingChain chain(rig, NestingDepth);

        chain.Run();

        QCOMPARE(rig.form.DeepestPause(), NestingDepth);
        QCOMPARE(rig.form.PauseDepth(), 0);
        QCoreApplication::processEvents();
        QCOMPARE(BrokenRule(rig), QString());
        qInfo("%d pauses deep, %llu bytes of stack a pause", rig.form.DeepestPause(),
              static_cast<unsigned long long>(chain.StackBytesPerLevel()));
    }
};

ZEVOVOD_WINDOW_TEST_MAIN(Form1MonkeyTest)
#include "tst_form1_monkey.moc"
