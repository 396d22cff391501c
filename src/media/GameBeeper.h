// The beep of variant 1 (a taken cell, the end of a game): the game's own short tone.
#pragma once

#include "media/WavEffects.h"
#include "platform/services/Beeper.h"

namespace kruizel {

// Plays the beep through the game's own sound output, so that it is heard alike on every
// desktop: the window system's bell is silent on Wayland and on many X11 desktops. Where the
// game has no audio output at all, the window system's bell rings instead.
class GameBeeper : public Beeper {
public:
    GameBeeper(WavEffects &effects, Beeper &withoutOutput) : effects_(effects)
    {
        effects_.setUnheardBeep([&withoutOutput] { withoutOutput.beep(); });
    }
    ~GameBeeper() override { effects_.setUnheardBeep({}); }
    GameBeeper(const GameBeeper &) = delete;
    GameBeeper &operator=(const GameBeeper &) = delete;

    void beep() override { effects_.beep(); }
    // Through the game's output alone: a soft tick is no case for the window system's bell.
    void tick() override { effects_.tick(); }

private:
    WavEffects &effects_;
};

} // namespace kruizel
