// The players the game runs with: FluidSynth music and WAV sound effects.
#pragma once

#include "media/Media.h"
#include "media/MidiSynth.h"
#include "media/WavEffects.h"

#include <QString>

#include <memory>

namespace kruizel {

class RealMedia : public Media {
public:
    RealMedia();
    // pulseSink: the PulseAudio sink for music and sounds alike; empty for the default.
    explicit RealMedia(const QString &pulseSink);

    std::unique_ptr<MusicPlayer> makeMusicPlayer() override;
    SoundEffects &effects() override { return effects_; }
    // The same sounds, with what only the game's own output can play (its beep).
    WavEffects &wavEffects() { return effects_; }

private:
    MidiSynth::Options musicOptions_;
    WavEffects effects_;
};

} // namespace kruizel
