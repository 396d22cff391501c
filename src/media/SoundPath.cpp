#include "media/SoundPath.h"

#include "platform/files/DataFolder.h"

#include <QDir>
#include <QFileInfo>

namespace kruizel {

SoundPlace soundPlaceOf(const QString &gamePath)
{
    if (gamePath.isEmpty())
        return {};
    QString path = gamePath;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Resolved now: the current folder is asked at the time of the call.
    const QDir current = QDir::current();
    const QString here = QDir::cleanPath(current.absoluteFilePath(path));
    return { here, current.relativeFilePath(here) };
}

QString soundFileAt(const SoundPlace &place)
{
    // Started elsewhere (from the desktop menu, from any folder): the installed game's own.
    if (!place.here.isEmpty() && !QFileInfo::exists(place.here) && place.inCurrent.startsWith(QStringLiteral("Geluid/"))) {
        const QString installed = installedDataFolder() + u'/' + place.inCurrent;
        if (QFileInfo::exists(installed))
            return installed;
    }
    return place.here;
}

QString localSoundPath(const QString &gamePath)
{
    return soundFileAt(soundPlaceOf(gamePath));
}

} // namespace kruizel
