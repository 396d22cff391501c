// The computer of "Kleurenwissel": weighs the cells, then draws among the heaviest.
#pragma once

#include "board/Board.h"
#include "board/Random.h"

#include <array>
#include <string>
#include <vector>

namespace kruizel::oxo1 {

// One weight per cell. The values mean: 0 occupied or ruled out, 1 empty edge,
// 5 empty corner or centre, 10 preferred, 500 blocks the player, 999 wins.
using Weights = std::array<int, 9>;

inline constexpr int kLevelMin = 1;
inline constexpr int kLevelMax = 5;

// What a line's first, middle and last cell must hold, and which of the three
// (0 first, 1 middle, 2 last) the pattern points at.
struct Pattern {
    Mark first, middle, last;
    int targetOffset;
};

// Patterns 1 to 6: two X's with a gap at the end, in the middle, at the front; then the
// same for O. Any other number is a programming error (std::out_of_range).
Pattern KiesPatroon(int patternNumber);

// The extra rules of levels 4 and 5 against the player's double threats. WeegVakjes runs
// them only when six cells are empty (the computer's second move in a game the player began).
void VorkRegels(const Board &board, Mark playerMark, int level, Weights &weights);

// The weights for the computer's move; the computer plays other(playerMark).
Weights WeegVakjes(const Board &board, Mark playerMark, int level);

// The cells of the highest weight in ascending order, scanning from a highest weight of 0,
// so all-zero weights give all nine cells.
std::vector<int> Kandidaten(const Weights &weights);

// Draws once: with n candidates, returns the one at index whole part of r * n.
int KiesVakje(const Weights &weights, Random &random);

// The cell the computer plays: WeegVakjes, then KiesVakje.
int ComputerKeuze(const Board &board, Mark playerMark, int level, Random &random);

// Caption (UTF-8) and text colour of the level label for a slider value 1..maximum.
struct NiveauTekst {
    std::string caption;
    int red, green, blue;
    bool operator==(const NiveauTekst &) const = default;
};
NiveauTekst NiveauVoor(int value, int maximum = kLevelMax);

} // namespace kruizel::oxo1
