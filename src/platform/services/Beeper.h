// The game's own short tones, as a screen asks for them.
#pragma once

namespace kruizel {

class Beeper {
public:
    virtual ~Beeper() = default;
    virtual void beep() = 0;
    // A short soft tick, as a clock that is running out makes (variant 2's last seconds).
    virtual void tick() = 0;
};

} // namespace kruizel
