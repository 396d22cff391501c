// Module Oxo6: the board check of variant 6, its match counters and the end-of-match test.
#pragma once

namespace kruizel {
class ScreenRegistry;
class frmOxo6;
} // namespace kruizel

namespace kruizel::Oxo6 {

// The counters of the module live as long as the program, not as long as the screen.
struct Tellers {
    int TelGespeeld = 0;
    int TelGewonnen = 0;
    int TelVerloren = 0;
    int TelGelijk = 0;
};
const Tellers &tellers();

// Looks at the board of the shared variant 6 screen (loading it when it is not loaded):
// counts a win or a draw, shows it and starts the clearing timer; or whistles when the game
// goes on. It keeps no memory of what it counted: a finished board still shown counts again.
void ControleerBord(ScreenRegistry &screens);

// The first step of every controller tick: true when the match is over (the boxes are shown).
bool EindeMatch(frmOxo6 &scherm);

} // namespace kruizel::Oxo6
