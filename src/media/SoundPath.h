// Where a sound path as the game writes it lives on this system.
#pragma once

#include <QString>

namespace kruizel {

// The game writes sound paths the old way (".\Geluid\harpo.wav"): backslashes, relative to
// the current folder. Gives the absolute local path, or an empty text for an empty path. A
// file under Geluid/ that the current folder lacks is taken from the installed data folder.
QString localSoundPath(const QString &gamePath);

// The same in two steps. The first only asks the current folder, at the time of the call, and
// looks at no file; the second looks whether the file is there (on the sounds' own thread,
// where a slow share holds up nobody) and otherwise takes the installed one.
struct SoundPlace {
    QString here;      // absolute, under the current folder
    QString inCurrent; // relative to the current folder
};
SoundPlace soundPlaceOf(const QString &gamePath);
QString soundFileAt(const SoundPlace &place);

} // namespace kruizel
