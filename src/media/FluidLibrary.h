// Audio outputs through FluidSynth, which is opened on first use rather than with the program
// (FluidLibrary.cpp).
#pragma once

#include <QString>

#include <functional>

typedef struct _fluid_hashtable_t fluid_settings_t;

namespace kruizel {

// Opens an audio output through FluidSynth's drivers with these settings: PulseAudio first
// (PipeWire desktops serve it too), then plain ALSA; both are asked every time, as either may
// come back. open makes the driver once "audio.driver" is set and says whether it did. Returns
// the name of the driver that opened, or empty when none did. It may wait as long as the sound
// server does: called on an output's own thread (AudioOutput).
QString openAudioOutput(fluid_settings_t *settings, int periodFrames, int periods, const QString &pulseSink,
                        const std::function<bool()> &open);

} // namespace kruizel
