// Where the sound libraries' own messages go.
#pragma once

namespace kruizel {

// FluidSynth and ALSA print several lines for one failure (no sound card, a file that is not
// a SoundFont). They go to the logging category "kruizel.sound", hidden unless asked for with
// QT_LOGGING_RULES="kruizel.sound.debug=true"; the game says in one line what it means.
// Safe to call often; acts once.
void routeSoundLibraryMessages();

} // namespace kruizel
