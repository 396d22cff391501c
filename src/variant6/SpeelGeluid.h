// The sound routine of module Oxo6.
#pragma once

#include "media/Media.h"

#include <QString>

namespace kruizel::Oxo6 {

// Plays a WAV file without waiting; a sound still playing stops. An empty path (sounds
// switched off) or a missing file plays nothing.
void SpeelGeluid(Media &media, const QString &path);

} // namespace kruizel::Oxo6
