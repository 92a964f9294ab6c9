// SPDX-License-Identifier: MIT
// Turns the toolkit's abort when no display can be reached into one clear line and status 1.
#include "display_check.h"

#include "platform_choice.h"
#include "user_message.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <cstring>
#include <mutex>
#include <unistd.h>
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

QtMessageHandler previousHandler = nullptr;
std::mutex heldLock;
std::vector<HeldMessage> held;

[[noreturn]] void ReportNoWindow()
{
    const QString requested = platform::Requested();
    if (platform::OnlyDisplayServers(requested)) {
        TellUser("impossible d'ouvrir la fenêtre, il faut un affichage graphique "
                 "(aucun écran n'est accessible).");
    } else {
        TellUser(QStringLiteral("impossible d'ouvrir la fenêtre, le système d'affichage « %1 » "
                                "n'est pas utilisable.")
                     .arg(requested)
                     .toUtf8()
                     .constData());
    }
    _exit(1);
}

// A window system that fails may say so outside the toolkit's categories ("Failed to create
// wl_display"), so every message waits until the start is known to succeed.
void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg)
        ReportNoWindow();
    const std::lock_guard lock(heldLock);
    held.push_back({type, context.file, context.line, context.function, context.category, text});
}

bool FromWindowSystem(const HeldMessage& message)
{
    return message.category.startsWith("qt.qpa");
}

} // namespace

void BeginDisplayCheck()
{
    previousHandler = qInstallMessageHandler(HoldMessage);
}

void EndDisplayCheck()
{
    qInstallMessageHandler(previousHandler);
    std::vector<HeldMessage> messages;
    {
        const std::lock_guard lock(heldLock);
        messages.swap(held);
    }
    for (const HeldMessage& message : messages) {
        if (FromWindowSystem(message) || !previousHandler)
            continue;
        const QMessageLogContext context(message.file.constData(), message.line,
                                         message.function.constData(),
                                         message.category.constData());
        previousHandler(message.type, context, message.text);
    }
}
