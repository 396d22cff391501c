// The window system's bell, where the game has no sound output of its own.
#pragma once

#include "platform/services/Beeper.h"

namespace kruizel {

class QtBeeper : public Beeper {
public:
    void beep() override;
    // The window system has only its bell, which is no soft tick: a clock's last seconds are
    // heard through the game's own output or not at all.
    void tick() override {}
};

} // namespace kruizel
