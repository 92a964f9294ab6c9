// SPDX-License-Identifier: MIT
// Keeps one warning of Qt's AT-SPI bridge, about screen readers slow to answer for a key, off the
// standard error.
#include "late_key_replies.h"

#include <QString>
#include <QtGlobal>

namespace
{

QtMessageHandler next = nullptr;

void Filter(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const bool lateReply = type == QtWarningMsg &&
                           message.startsWith(u"QSpiApplication::keyEventError") &&
                           message.contains(u"org.freedesktop.DBus.Error.NoReply");
    if (!lateReply)
        next(type, context, message);
}

} // namespace

void DropLateKeyReplyWarnings()
{
    next = qInstallMessageHandler(Filter);
}
