/*
 * Joins the program's own folder to a relative path fixed at build time; the result is tidied, not
 * checked for existence.
 */
#include "platform/files/DataFolder.h"

#include <QCoreApplication>
#include <QDir>

#ifndef KRUIZEL_DATA_FROM_BIN
#define KRUIZEL_DATA_FROM_BIN "../share/games/kruizel"
#endif

namespace kruizel {

QString installedDataFolder()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + u'/'
                           + QStringLiteral(KRUIZEL_DATA_FROM_BIN));
}

} // namespace kruizel
