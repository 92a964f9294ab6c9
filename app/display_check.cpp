// Turns the toolkit's abort when no display can be reached into one clear line and status 1.
#include "display_check.h"

#include <QtGlobal>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace
{

QtMessageHandler previousHandler = nullptr;

void ReportMissingDisplay(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        std::fputs("zevovod : impossible d'ouvrir la fenêtre, il faut un affichage graphique "
                   "(aucun écran n'est accessible).\n",
                   stderr);
        std::fflush(stderr);
        _exit(1);
    }
    // The window system's own complaints would only repeat the line above.
    if (context.category && std::strncmp(context.category, "qt.qpa", 6) == 0)
        return;
    if (previousHandler)
        previousHandler(type, context, text);
}

} // namespace

void BeginDisplayCheck()
{
    previousHandler = qInstallMessageHandler(ReportMissingDisplay);
}

void EndDisplayCheck()
{
    qInstallMessageHandler(previousHandler);
}
