// The nine cells of a game, their marks and the eight lines of three.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace kruizel {

class Random;

enum class Mark : unsigned char { Empty, X, O };

constexpr Mark other(Mark m)
{
    return m == Mark::X ? Mark::O : m == Mark::O ? Mark::X : Mark::Empty;
}

// Cells 0..8 in rows from the top left: 0 1 2 / 3 4 5 / 6 7 8.
class Board {
public:
    Board() { cells_.fill(Mark::Empty); }

    // Reads a board written as "XO./.X./..O": X, O, '.' for empty; '/' and blanks are
    // ignored. Any other character, or a count other than nine cells, is a programming error.
    static Board parse(std::string_view text);
    std::string toString() const; // "XO./.X./..O"

    Mark at(int cell) const { return cells_.at(static_cast<std::size_t>(cell)); }
    void set(int cell, Mark m) { cells_.at(static_cast<std::size_t>(cell)) = m; }
    bool isEmpty(int cell) const { return at(cell) == Mark::Empty; }
    int emptyCount() const;
    bool isFull() const { return emptyCount() == 0; }
    void clear() { cells_.fill(Mark::Empty); }

    bool operator==(const Board &) const = default;

private:
    std::array<Mark, 9> cells_;
};

struct WinLine {
    int first, middle, last;
};

// Rows, columns, then the diagonals (0,4,8) and (2,4,6): the order in which lines are
// tested and, where two are complete, the one shown.
inline constexpr std::array<WinLine, 8> kWinLines{ {
    { 0, 1, 2 }, { 3, 4, 5 }, { 6, 7, 8 },
    { 0, 3, 6 }, { 1, 4, 7 }, { 2, 5, 8 },
    { 0, 4, 8 }, { 2, 4, 6 },
} };

// Number of cells of the line holding mark m.
int countOnLine(const Board &b, const WinLine &line, Mark m);

// Index of the first line (in kWinLines order) that m holds completely.
std::optional<int> firstCompleteLine(const Board &b, Mark m);

// A cell drawn among all nine until a free one comes up, so every free cell is equally likely
// and a taken cell is drawn again. A board without a free cell is a programming error
// (std::logic_error), as is a random source that never reaches one: play never hangs.
int drawEmptyCell(const Board &b, Random &random);

} // namespace kruizel
