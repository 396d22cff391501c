// Which board mark stands for which side in "Onoverwinnelijk".
#pragma once

#include "board/Board.h"

namespace kruizel::oxo7 {

// The player's cells show "JIJ", the computer's "PC".
inline constexpr Mark kJij = Mark::X;
inline constexpr Mark kPc = Mark::O;

} // namespace kruizel::oxo7
