// Where an installed game keeps its pictures and sounds.
#pragma once

#include <QString>

namespace kruizel {

// The installed data folder (share/games/kruizel beside the program's games/ folder, as the
// build's install layout sets it), found from the program's own folder so that the installed
// tree may be moved as a whole. A build run from its own folder has none.
QString installedDataFolder();

} // namespace kruizel
