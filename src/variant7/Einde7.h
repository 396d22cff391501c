// The line checks of "Onoverwinnelijk" in the order the end of a game announces them.
#pragma once

#include "board/Board.h"
#include "variant7/Tekens7.h"

#include <array>
#include <vector>

namespace kruizel::oxo7 {

// One MeldWinst check: three cells and the mark that must fill them.
struct MeldWinstCheck {
    int a, b, c;
    Mark mark;
    bool operator==(const MeldWinstCheck &) const = default;
};

// Rows test "PC" first, columns and diagonals "JIJ" first; the diagonals are walked from
// the bottom. Only the order of the messages depends on it.
inline constexpr std::array<MeldWinstCheck, 16> kMeldWinst{ {
    { 0, 1, 2, kPc }, { 0, 1, 2, kJij }, { 3, 4, 5, kPc }, { 3, 4, 5, kJij },
    { 6, 7, 8, kPc }, { 6, 7, 8, kJij }, { 0, 3, 6, kJij }, { 0, 3, 6, kPc },
    { 1, 4, 7, kJij }, { 1, 4, 7, kPc }, { 2, 5, 8, kJij }, { 2, 5, 8, kPc },
    { 6, 4, 2, kJij }, { 6, 4, 2, kPc }, { 8, 4, 0, kJij }, { 8, 4, 0, kPc },
} };

// Every check whose three cells hold its mark, in table order. The end check shows a message
// and counts a result for each one, so a board with two lines counts two results.
std::vector<MeldWinstCheck> VoltooideLijnen(const Board &board);

} // namespace kruizel::oxo7
