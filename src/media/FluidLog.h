// Where FluidSynth's own messages go.
#pragma once

namespace kruizel {

// FluidSynth prints several lines for one failure (a missing driver, a file that is not a
// SoundFont). They go to the logging category "kruizel.fluidsynth", hidden unless asked for
// with QT_LOGGING_RULES="kruizel.fluidsynth.debug=true"; the game says in one line what it
// means. Safe to call often; acts once.
void routeFluidSynthLog();

} // namespace kruizel
