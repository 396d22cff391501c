// Finding the system's General MIDI SoundFont.
#pragma once

#include <QString>

namespace kruizel {

// The first SoundFont that can be read, in this order: fluidDefault (FluidSynth's own
// synth.default-soundfont), default-GM.sf2, default-GM.sf3, then the usual file names under
// /usr/share/sounds/sf2 and /usr/share/soundfonts. root stands for "/" (a test lays out its
// own tree). Empty when there is none.
QString findSoundFont(const QString &fluidDefault, const QString &root = QStringLiteral("/"));

// The SoundFont of this system, searched once per process.
QString systemSoundFont();

} // namespace kruizel
