// The screen the music belongs to, as the other screens reach it.
#pragma once

#include "media/MusicPlayer.h"

namespace kruizel {

// The screen that owns the music player (the variant 1 screen).
class MusicHost {
public:
    virtual ~MusicHost() = default;
    virtual MusicPlayer &MediaPlayer1() = 0;
};

} // namespace kruizel
