// SPDX-License-Identifier: MIT
// The start on the window system: when no window can open, one line saying why and status 1,
// instead of the toolkit's abort, a crash on a missing screen or a wait for ever.
#include "display_check.h"

#include "answer_wait.h"
#include "platform_choice.h"
#include "start_failure.h"
#include "start_watch.h"
#include "user_message.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QString>
#include <QtGlobal>
#include <mutex>
#include <unistd.h>
#include <utility>
#include <vector>

namespace
{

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

void GiveUpWaiting(Awaited what)
{
    GiveUp(what == Awaited::AccessibilityService ? NoAccessibilityAnswer(AnswerWait)
                                                 : NoAnswer(AnswerWait));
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
    BeginStartWatch(GiveUpWaiting);
}

void EndDisplayCheck()
{
    if (!QGuiApplication::primaryScreen())
        GiveUp(NoScreen(QGuiApplication::platformName(), platform::ChosenByUser()));

    qInstallMessageHandler(toolkitHandler);
    for (const HeldMessage& message : TakeHeld()) {
        if (!FromWindowSystem(message))
            Pass(message);
    }
}
