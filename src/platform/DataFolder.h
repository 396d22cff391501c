// Where an installed game keeps its pictures and sounds.
#pragma once

#include <QString>

namespace kruizel {

// The installed data folder (share/kruizel), found from the program's own folder so that the
// installed tree may be moved as a whole. A build run from its own folder has none.
QString installedDataFolder();

} // namespace kruizel
