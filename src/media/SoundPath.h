// Where a sound path as the game writes it lives on this system.
#pragma once

#include <QString>

namespace kruizel {

// The game writes sound paths the old way (".\Geluid\harpo.wav"): backslashes, relative to
// the current folder. Gives the absolute local path, or an empty text for an empty path. A
// file under Geluid/ that the current folder lacks is taken from the installed data folder.
QString localSoundPath(const QString &gamePath);

} // namespace kruizel
