// The players a screen gets from its context.
#pragma once

#include "media/MusicPlayer.h"
#include "media/SoundEffects.h"

#include <memory>

namespace kruizel {

// Makes the players a screen owns.
class Media {
public:
    virtual ~Media() = default;
    virtual std::unique_ptr<MusicPlayer> makeMusicPlayer() = 0;
    virtual SoundEffects &effects() = 0;
};

} // namespace kruizel
