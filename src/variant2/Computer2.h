// The computer of "Tegen de tijd" and "Blits flitsend", and the rules of the move clock.
#pragma once

#include "board/Board.h"
#include "board/Random.h"

#include <optional>
#include <string_view>

namespace kruizel::oxo2 {

// Cells are numbered 1..9 here, cell n being board cell n - 1; 0 means none.

// The lowest-numbered empty cell that would complete a line of three of mark.
int ZoekVakje(const Board &board, Mark mark);
// A cell that blocks a line of the player (X), or 0.
int ZoekBlokVakje(const Board &board);
// A cell that wins for the computer (O); otherwise whatever ZoekBlokVakje gives.
int ZoekWinnendVakje(const Board &board);
// The computer's cell: a win, else a block, else a random draw repeated over taken cells.
// A full board gives 0: there is nothing to choose.
int ComputerKeuze(const Board &board, Random &random);

// One tick of the move clock: a 32-bit float to which 0.1 is added in double precision.
float VolgendeTijd(float seconds);
// The time is up once the clock has reached the limit.
inline bool TijdOm(float seconds, float limit) { return seconds >= limit; }

// How the time left is told, never how it runs: the clock counts in tenths, so the time left
// is taken to the nearest tenth (a float that adds 0.1 sixty times stops just short of 6).
int TiendenOver(float seconds, float limit);
// Whole seconds left, rounded up, as a countdown says them: 4 from 4,0 down to 3,1; at least
// 1 until the time is up, 0 after.
int SecondenOver(float seconds, float limit);
// True when a tick of the clock, from before to after, reaches 3, 2 or 1 second left: each of
// the last three seconds of a move begins with a soft tick.
bool TikBij(float before, float after, float limit);

// The leading number of a time field: leading blanks, then digits with at most one '.'
// ("2.5" is 2.5, "2,5" is 2, "7x" is 7; empty or letters are 0).
double LeesGetal(std::string_view text);
// The new limit from a time field, or nothing when the text is no finite number above 0
// as a 32-bit float (the limit then stays as it was).
std::optional<float> NieuweLimiet(std::string_view text);

} // namespace kruizel::oxo2
