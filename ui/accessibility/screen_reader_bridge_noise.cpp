// SPDX-License-Identifier: MIT
// Keeps the warnings of Qt's AT-SPI bridge, which a normal screen reader session causes and the
// user can do nothing about, off the standard error.
#include "screen_reader_bridge_noise.h"

#include <QString>
#include <QtGlobal>

namespace
{

QtMessageHandler next = nullptr;

bool LateKeyReply(const QString& message)
{
    return (message.startsWith(u"QSpiApplication::keyEventError") &&
            message.contains(u"org.freedesktop.DBus.Error.NoReply")) ||
           message.startsWith(
               u"QSpiApplication::notifyKeyboardListenerCallback with no queued key");
}

bool UnknownSubscription(const QMessageLogContext& context, const QString& message)
{
    return qstrcmp(context.category, "qt.accessibility.atspi") == 0 &&
           message.startsWith(u"Subscription string not handled:");
}

void Filter(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const bool noise =
        type == QtWarningMsg && (LateKeyReply(message) || UnknownSubscription(context, message));
    if (!noise)
        next(type, context, message);
}

} // namespace

void DropScreenReaderBridgeNoise()
{
    next = qInstallMessageHandler(Filter);
}
