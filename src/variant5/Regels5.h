// Variant 5's board check and computer: line sums of +1 for X and -1 for O, first pair wins.
#pragma once

#include "board/Board.h"

#include <array>
#include <optional>
#include <vector>

namespace kruizel::oxo5 {

// The sum of each line's cell values (X = 1, O = -1, empty = 0), in kWinLines order.
std::array<int, 8> Lijnsommen(const Board &board);

struct Controle {
    // Every complete line (sum 3 or -3), in line order: each gets its magenta stroke.
    std::vector<int> lijnen;
    // 0, or the sum of the last complete line: 3 the player won, -3 the computer.
    int winnaar = 0;
    // No empty cell and no complete line.
    bool gelijk = false;
};

// Tests the board after a mark; a line completed with the last free cell is a win, not a draw.
Controle Controleer(const Board &board);

// The cell the computer takes: the empty cell of the first line holding two marks of one side,
// whichever side; else the first empty cell of 5, 1, 3, 7, 9, 8, 2, 4, 6 (cells counted from
// 1). Nothing on a full board.
std::optional<int> BeurtComputer(const Board &board);

// The order in which the computer falls back on an empty cell, as board cells 0..8.
inline constexpr std::array<int, 9> kTerugvalVolgorde{ 4, 0, 2, 6, 8, 7, 1, 3, 5 };

} // namespace kruizel::oxo5
