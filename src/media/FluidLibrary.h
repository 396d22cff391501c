// FluidSynth, opened on first use rather than with the program.
#pragma once

namespace kruizel {

// The library as Debian installs it (package libfluidsynth3).
inline constexpr const char *kFluidSynthLibrary = "libfluidsynth.so.3";

// Opens the library if that has not been tried yet (a missing one is named once); true when it
// is there. Every FluidSynth call opens it just the same.
bool fluidSynthAvailable();

} // namespace kruizel
