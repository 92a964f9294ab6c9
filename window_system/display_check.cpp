// SPDX-License-Identifier: MIT
// The start on the window system: when no window can open, one line saying why and status 1,
// instead of the toolkit's abort, a crash on a missing screen or a wait for ever.
#include "display_check.h"

#include "main_thread_sleep.h"
#include "platform_choice.h"
#include "start_failure.h"
#include "user_message.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QString>
#include <QtGlobal>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace
{

// How long the toolkit may wait for one answer of the display as it connects. A display server
// that accepts the connection and never answers (stopped, or hung) would otherwise keep the
// program waiting, with no window and no word, for ever: the libraries' connections have no time
// limit of their own. Only a wait for one answer counts: over a slow network the toolkit's dozens
// of questions to the display may take longer in all.
constexpr std::chrono::seconds AnswerWait{5};
// How often the toolkit's wait is looked at.
constexpr std::chrono::milliseconds LookEvery{250};

struct HeldMessage {
    QtMsgType type;
    QByteArray file;
    int line;
    QByteArray function;
    QByteArray category;
    QString text;
};

QtMessageHandler toolkitHandler = nullptr;
// Whether the user asked for the toolkit's own diagnostics: they then pass at once, whatever
// happens next.
bool passAtOnce = false;
std::mutex heldLock;
std::vector<HeldMessage> held;

std::mutex watchLock;
std::condition_variable watchWake;
bool started = false;
std::thread watch;

bool UserAskedForDiagnostics()
{
    return qEnvironmentVariableIntValue("QT_DEBUG_PLUGINS") != 0 ||
           !qEnvironmentVariableIsEmpty("QT_LOGGING_RULES");
}

// A context's texts may be null, which is not the same as empty: a message without a category
// prints none.
const char* Text(const QByteArray& text)
{
    return text.isNull() ? nullptr : text.constData();
}

void Pass(const HeldMessage& message)
{
    const QMessageLogContext context(Text(message.file), message.line, Text(message.function),
                                     Text(message.category));
    toolkitHandler(message.type, context, message.text);
}

std::vector<HeldMessage> TakeHeld()
{
    const std::lock_guard lock(heldLock);
    return std::exchange(held, {});
}

[[noreturn]] void GiveUp(const StartFailure& failure)
{
    // The toolkit's abort and the end of the wait may come together: one of them speaks, and
    // the other waits here for the end.
    static std::mutex giving;
    giving.lock();
    if (failure.toolkitMessagesHelp) {
        for (const HeldMessage& message : TakeHeld())
            Pass(message);
    }
    TellUser(failure.line.constData());
    _exit(1);
}

// A window system that fails may say so outside the toolkit's categories ("Failed to create
// wl_display"), so every message waits until the start is known to succeed.
void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    // The toolkit aborts on a fatal message once this returns; its text, which lists the
    // window systems it has, stays among the messages that may help.
    HeldMessage message{type == QtFatalMsg ? QtCriticalMsg : type,
                        context.file,
                        context.line,
                        context.function,
                        context.category,
                        text};
    if (passAtOnce) {
        Pass(message);
    } else {
        const std::lock_guard lock(heldLock);
        held.push_back(std::move(message));
    }
    if (type == QtFatalMsg)
        GiveUp(NoWindowSystem(platform::Requested(), platform::ChosenByUser()));
}

void WaitForAnswer()
{
    std::unique_lock lock(watchLock);
    std::optional<std::uint64_t> sleeps = MainThreadSleeps();
    auto asleepSince = std::chrono::steady_clock::now();
    while (!watchWake.wait_for(lock, LookEvery, [] { return started; })) {
        const std::optional<std::uint64_t> now = MainThreadSleeps();
        if (!now || now != sleeps)
            asleepSince = std::chrono::steady_clock::now();
        else if (std::chrono::steady_clock::now() - asleepSince >= AnswerWait)
            GiveUp(NoAnswer(AnswerWait));
        sleeps = now;
    }
}

bool FromWindowSystem(const HeldMessage& message)
{
    return message.category.startsWith("qt.qpa");
}

} // namespace

void BeginDisplayCheck()
{
    passAtOnce = UserAskedForDiagnostics();
    toolkitHandler = qInstallMessageHandler(HoldMessage);
    watch = std::thread(WaitForAnswer);
}

void EndDisplayCheck()
{
    {
        const std::lock_guard lock(watchLock);
        started = true;
    }
    watchWake.notify_one();
    watch.join();

    if (!QGuiApplication::primaryScreen())
        GiveUp(NoScreen(QGuiApplication::platformName(), platform::ChosenByUser()));

    qInstallMessageHandler(toolkitHandler);
    for (const HeldMessage& message : TakeHeld()) {
        if (!FromWindowSystem(message))
            Pass(message);
    }
}
