// SPDX-License-Identifier: MIT
// Qt's own texts in the windows (the text boxes' context menu, for one) in the user's language.
#include "toolkit_translation.h"

#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>

ToolkitTranslation::ToolkitTranslation()
{
    // A translation for a right-to-left language would otherwise mirror every window.
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    if (translator_.load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&translator_);
}
