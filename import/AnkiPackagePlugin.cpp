// The library that reads Anki packages, loaded the first time the game needs it.
#include "import/AnkiPackagePlugin.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

using namespace Qt::StringLiterals;

namespace {

// A static inside a function is made at the first call, so the folder can be set even while other
// files' globals are still being made.
QString& pluginFolder()
{
    static QString folder;
    return folder;
}

// The library at path, or why it cannot be loaded.
AnkiPackagePlugin loaded(const QString& path)
{
    AnkiPackagePlugin plugin;
    // Destroying a QLibrary does not unload what it loaded, so the two functions stay callable
    // after this returns.
    QLibrary library(path);
    plugin.holdsCollection = reinterpret_cast<HoldsAnkiCollection>(library.resolve(HoldsAnkiCollectionName));
    plugin.readPackage = reinterpret_cast<ReadAnkiPackage>(library.resolve(ReadAnkiPackageName));
    if (!plugin.holdsCollection || !plugin.readPackage)
        plugin.failure = u"the game's reader of Anki packages cannot be loaded (%1)"_s.arg(library.errorString());
    return plugin;
}

// A folder that was set is the only place tried. Otherwise the first path where a file exists
// decides, even if that file then fails to load.
AnkiPackagePlugin load()
{
    const QString name = QStringLiteral(LEXORINO_ANKI_PACKAGE_PLUGIN);
    if (!pluginFolder().isEmpty())
        return loaded(QDir(pluginFolder()).filePath(name));
    const QDir program(QCoreApplication::applicationDirPath());
    for (const QString& path :
         {program.filePath(name), program.filePath(QStringLiteral(LEXORINO_PRIVATE_LIBRARIES) + u'/' + name)}) {
        if (QFile::exists(path))
            return loaded(path);
    }
    AnkiPackagePlugin missing;
    missing.failure = u"the game's reader of Anki packages is missing"_s;
    return missing;
}

} // namespace

const AnkiPackagePlugin& ankiPackagePlugin()
{
    // Runs load() at the first call alone. A failure is kept as well, so nothing is tried again
    // until the game restarts.
    static const AnkiPackagePlugin plugin = load();
    return plugin;
}

// Must come before the first call of ankiPackagePlugin(); later it changes nothing.
void setAnkiPackagePluginFolder(const QString& folder)
{
    pluginFolder() = folder;
}
