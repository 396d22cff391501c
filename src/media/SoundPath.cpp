#include "media/SoundPath.h"

#include "platform/DataFolder.h"

#include <QDir>
#include <QFileInfo>

namespace kruizel {

QString localSoundPath(const QString &gamePath)
{
    if (gamePath.isEmpty())
        return {};
    QString path = gamePath;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Resolved now: the current folder is asked at the time of the call.
    const QString here = QDir::cleanPath(QDir::current().absoluteFilePath(path));
    // Started elsewhere (from the desktop menu, from any folder): the installed game's own.
    const QString inCurrent = QDir::current().relativeFilePath(here);
    if (!QFileInfo::exists(here) && inCurrent.startsWith(QStringLiteral("Geluid/"))) {
        const QString installed = installedDataFolder() + u'/' + inCurrent;
        if (QFileInfo::exists(installed))
            return installed;
    }
    return here;
}

} // namespace kruizel
