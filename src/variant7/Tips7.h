// The hints of "Onoverwinnelijk": which advice the hint box gives for a board.
#pragma once

#include "board/Board.h"

#include <string_view>

namespace kruizel::oxo7 {

enum class Tip {
    Geen,     // no advice: the box is emptied
    Midden,   // TipMidden
    Hoek,     // TipHoek
    Dreiging, // TipDreiging
};

// The three rules are tried in order and the last one that holds gives the advice.
// marksPlaced is the game's count, not recounted from the board: the end check zeroes it
// while the finished board is still shown, and a hint may be asked for in between.
Tip KiesTip(const Board &board, int marksPlaced, bool computerMoved);

// The text the hint box shows; empty for Tip::Geen.
std::string_view TipTekst(Tip tip);

} // namespace kruizel::oxo7
