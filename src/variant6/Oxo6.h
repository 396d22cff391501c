// Module Oxo6: the match counters of variant 6, and its board check as the other screens call it.
#pragma once

#include "variant6/Spel6.h"

namespace kruizel {
class ScreenRegistry;
} // namespace kruizel

namespace kruizel::Oxo6 {

// The counters of the module: they outlive every variant 6 screen.
Tellers &tellers();

// Looks at the board of the shared variant 6 screen (loading it when it is not loaded):
// counts a win or a draw, shows it and starts the clearing timer; or whistles when the game
// goes on. It keeps no memory of what it counted: a finished board still shown counts again.
void ControleerBord(ScreenRegistry &screens);

} // namespace kruizel::Oxo6
