/*
 * Passes one PulseAudio sink name to the sound effects at construction and keeps it in the options
 * for each music player made later.
 */
#include "media/RealMedia.h"

#include "media/MidiMusicPlayer.h"

namespace kruizel {

RealMedia::RealMedia() : RealMedia(QString()) {}

RealMedia::RealMedia(const QString &pulseSink) : effects_(WavEffects::Options { true, pulseSink })
{
    musicOptions_.pulseSink = pulseSink;
}

std::unique_ptr<MusicPlayer> RealMedia::makeMusicPlayer()
{
    return std::make_unique<MidiMusicPlayer>(musicOptions_, true);
}

} // namespace kruizel
