// The rules of "Gemakkelijk": its own line order and a computer that plays a random free cell.
#pragma once

#include "board/Board.h"
#include "board/Random.h"

#include <array>

namespace kruizel::oxo3 {

// Line k (1..8) is kLijnen[k - 1]: columns first, then rows, then the diagonals. This order
// decides which line is shown when one move completes two.
inline constexpr std::array<WinLine, 8> kLijnen{ {
    { 0, 3, 6 }, { 1, 4, 7 }, { 2, 5, 8 },
    { 0, 1, 2 }, { 3, 4, 5 }, { 6, 7, 8 },
    { 0, 4, 8 }, { 2, 4, 6 },
} };

// The last line (1..8) that mark holds completely, or 0 when it holds none.
int HeeftGewonnen(const Board &board, Mark mark);

// The computer's cell: draws a cell among all nine until it draws a free one, so every free
// cell is equally likely and taken cells are drawn again. A board without a free cell is a
// programming error (std::logic_error), as is a random source that never reaches one.
int KiesWillekeurig(const Board &board, Random &random);

} // namespace kruizel::oxo3
