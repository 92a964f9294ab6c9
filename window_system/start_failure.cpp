// SPDX-License-Identifier: MIT
// Why no window could open, in the one line the program says before it ends: a display that
// cannot be reached or does not answer, a plug-in of the toolkit that does not load, a window
// system the toolkit does not know, or the desktop's accessibility service that does not answer.
//
// The toolkit says only that a plug-in "could not load ... even though it was found", both when
// its library fails to load and when it loads and finds no display; the plug-in loader tells
// the two apart.
#include "start_failure.h"

#include "platform_choice.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QLibrary>
#include <QPluginLoader>
#include <QStringList>
#include <algorithm>
#include <optional>
#include <vector>

namespace
{

enum class Outcome { Unknown, DoesNotLoad, CannotStart, NoDisplay };

struct Tried {
    QString name;
    Outcome outcome;
    QString reason;
};

StartFailure Failure(const QString& text, bool toolkitMessagesHelp)
{
    return {(QStringLiteral("impossible d'ouvrir la fenêtre, ") + text).toUtf8(),
            toolkitMessagesHelp};
}

// The names of the systems in `requested`, as the toolkit reads them: separated by semicolons,
// options after a colon, any case.
QStringList SystemNames(const QString& requested)
{
    QStringList names;
    for (const QString& system : requested.split(u';', Qt::SkipEmptyParts)) {
        const QString name = system.section(u':', 0, 0).toLower();
        if (!name.isEmpty())
            names += name;
    }
    return names;
}

// The plug-in file of the window system `name`, where the toolkit looks for it: the "platforms"
// folder of each library path, then the folder QT_QPA_PLATFORM_PLUGIN_PATH names.
std::optional<QString> PluginFile(const QString& name)
{
    QStringList folders;
    for (const QString& path : QCoreApplication::libraryPaths())
        folders += path + QStringLiteral("/platforms");
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM_PLUGIN_PATH"))
        folders += qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH");
    for (const QString& folder : folders) {
        for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files)) {
            const QPluginLoader plugin(file.absoluteFilePath());
            const QJsonArray keys =
                plugin.metaData().value(u"MetaData").toObject().value(u"Keys").toArray();
            for (const QJsonValue& key : keys) {
                if (key.toString().compare(name, Qt::CaseInsensitive) == 0)
                    return file.absoluteFilePath();
            }
        }
    }
    return std::nullopt;
}

Tried Try(const QString& name)
{
    const std::optional<QString> file = PluginFile(name);
    if (!file)
        return {name, Outcome::Unknown, {}};
    // A plug-in loader that has failed once keeps no reason; the library loader tries again.
    QLibrary library(*file);
    if (!library.load())
        return {name, Outcome::DoesNotLoad, library.errorString()};
    return {name, platform::IsDisplayServer(name) ? Outcome::NoDisplay : Outcome::CannotStart, {}};
}

StartFailure DisplayMissing(const QStringList& systems, bool chosenByUser)
{
    if (!chosenByUser)
        return Failure(QStringLiteral("il faut un affichage graphique (aucun écran n'est "
                                      "accessible)."),
                       false);
    return Failure(QStringLiteral("il faut un affichage graphique (aucun écran n'est accessible "
                                  "par « %1 », choisi par QT_QPA_PLATFORM).")
                       .arg(systems.join(QStringLiteral(", "))),
                   false);
}

} // namespace

StartFailure NoWindowSystem(const QString& requested, bool chosenByUser)
{
    const QStringList names = SystemNames(requested);
    if (names.isEmpty())
        return Failure(QStringLiteral("le système d'affichage « %1 » n'est pas utilisable : "
                                      "QT_QPA_PLATFORM n'en nomme aucun.")
                           .arg(requested),
                       true);

    std::vector<Tried> tried;
    for (const QString& name : names)
        tried.push_back(Try(name));
    const auto first = [&tried](Outcome outcome) {
        return std::find_if(tried.begin(), tried.end(),
                            [outcome](const Tried& one) { return one.outcome == outcome; });
    };

    if (const auto broken = first(Outcome::DoesNotLoad); broken != tried.end())
        return Failure(QStringLiteral("le module « %1 » de Qt ne se charge pas (%2).")
                           .arg(broken->name, broken->reason),
                       true);
    if (const auto unusable = first(Outcome::CannotStart); unusable != tried.end())
        return Failure(QStringLiteral("le système d'affichage « %1 » n'est pas utilisable.")
                           .arg(unusable->name),
                       true);
    QStringList unreachable;
    for (const Tried& one : tried) {
        if (one.outcome == Outcome::NoDisplay)
            unreachable += one.name;
    }
    if (!unreachable.isEmpty())
        return DisplayMissing(unreachable, chosenByUser);
    return Failure(QStringLiteral("le système d'affichage « %1 » n'est pas utilisable : Qt n'en "
                                  "connaît aucun de ce nom.")
                       .arg(tried.front().name),
                   true);
}

StartFailure NoScreen(const QString& system, bool chosenByUser)
{
    return DisplayMissing({system}, chosenByUser);
}

StartFailure NoAnswer(std::chrono::seconds waited)
{
    return Failure(QStringLiteral("l'affichage graphique ne répond pas (aucune réponse en %1 s).")
                       .arg(waited.count()),
                   false);
}

StartFailure NoAccessibilityAnswer(std::chrono::seconds waited)
{
    return Failure(QStringLiteral("le service d'accessibilité du bureau ne répond pas sur le bus "
                                  "de session D-Bus (aucune réponse en %1 s).")
                       .arg(waited.count()),
                   false);
}
