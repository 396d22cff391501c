/*
 * Picks a SoundFont by building an ordered list of candidate paths and returning the first that
 * passes the file and format checks. systemSoundFont() puts the default FluidSynth reports at the
 * head of that list. It keeps the answer, even an empty one, so a SoundFont installed while the
 * game runs goes unnoticed.
 */
#include "media/SoundFont.h"

#include "media/SoundLog.h"
#include "platform/files/FileCheck.h"

#include <fluidsynth.h>

#include <QDir>
#include <QFile>
#include <QStringList>

#include <memory>

namespace kruizel {

namespace {

bool readableSoundFont(const QString &path)
{
    // Also rejects a dangling default-GM link left behind by a removed package, and a pipe or
    // a device, which FluidSynth's check would wait on.
    return !path.isEmpty() && unreadableBecause(path).isEmpty()
        && fluid_is_soundfont(QFile::encodeName(path).constData());
}

} // namespace

QString findSoundFont(const QString &fluidDefault, const QString &root)
{
    routeSoundLibraryMessages();
    const QDir base(root);
    // No leading slash here: QDir::filePath() returns an absolute name unchanged, which would
    // ignore root.
    QStringList candidates { fluidDefault,
                             base.filePath(QStringLiteral("usr/share/sounds/sf2/default-GM.sf2")),
                             base.filePath(QStringLiteral("usr/share/sounds/sf3/default-GM.sf3")) };
    static const char *const usualNames[] = {
        "FluidR3_GM.sf2", "FluidR3_GM.sf3", "TimGM6mb.sf2", "GeneralUser-GS.sf2",
        "MuseScore_General.sf2", "MuseScore_General.sf3", "default.sf2", "default-GM.sf2",
    };
    // The first folder is tried with all eight names before the second, giving 3 + 2 * 8 = 19
    // candidates.
    for (const char *dir : { "usr/share/sounds/sf2", "usr/share/soundfonts" })
        for (const char *name : usualNames)
            candidates << base.filePath(QString::fromLatin1(dir) + QLatin1Char('/')
                                        + QString::fromLatin1(name));
    for (const QString &path : candidates)
        if (readableSoundFont(path))
            return path;
    return {};
}

QString systemSoundFont()
{
    static const QString found = [] {
        std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings(
            new_fluid_settings(), &delete_fluid_settings);
        char *fluidDefault = nullptr;
        QString fromFluid;
        // The string is a copy owned here, hence fluid_free(); without one, fromFluid stays empty
        // and readableSoundFont() rejects it.
        if (settings && fluid_settings_dupstr(settings.get(), "synth.default-soundfont", &fluidDefault)
                == FLUID_OK && fluidDefault) {
            fromFluid = QFile::decodeName(fluidDefault);
            fluid_free(fluidDefault);
        }
        return findSoundFont(fromFluid);
    }();
    return found;
}

} // namespace kruizel
