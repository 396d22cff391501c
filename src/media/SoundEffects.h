// What the screens ask of the sound effects.
#pragma once

#include <QString>

namespace kruizel {

// Short WAV sounds, played without waiting; a new sound replaces one still playing.
class SoundEffects {
public:
    virtual ~SoundEffects() = default;
    // An empty path or a missing file plays nothing.
    virtual void play(const QString &path) = 0;
};

} // namespace kruizel
