#include "media/SoundPath.h"

#include <QDir>

namespace kruizel {

QString localSoundPath(const QString &gamePath)
{
    if (gamePath.isEmpty())
        return {};
    QString path = gamePath;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Resolved now: the current folder is asked at the time of the call.
    return QDir::cleanPath(QDir::current().absoluteFilePath(path));
}

} // namespace kruizel
