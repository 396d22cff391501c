/*
 * Converts a board to and from text and answers what a game asks of it: how many cells are free,
 * who holds a line, which free cell to take. Line tests run through kWinLines by index, so that
 * table's order decides the answer when two lines are complete.
 */
#include "board/Board.h"

#include "board/Random.h"

#include <cassert>
#include <stdexcept>

namespace kruizel {

Board Board::parse(std::string_view text)
{
    Board b;
    int cell = 0;
    for (char c : text) {
        if (c == '/' || c == ' ')
            continue;
        // Tested before the character is looked at, so a tenth cell is reported as a wrong count
        // and set() never gets cell 9.
        if (cell >= 9)
            throw std::invalid_argument("board literal has more than nine cells");
        switch (c) {
        case 'X': case 'x': b.set(cell, Mark::X); break;
        case 'O': case 'o': b.set(cell, Mark::O); break;
        case '.': break;
        default: throw std::invalid_argument("unknown cell character in board literal");
        }
        ++cell;
    }
    if (cell != 9)
        throw std::invalid_argument("board literal has fewer than nine cells");
    return b;
}

std::string Board::toString() const
{
    std::string s;
    for (int i = 0; i < 9; ++i) {
        // A slash goes before cells 3 and 6 only, so parse() reads the result back to an equal
        // board.
        if (i > 0 && i % 3 == 0)
            s += '/';
        s += at(i) == Mark::X ? 'X' : at(i) == Mark::O ? 'O' : '.';
    }
    return s;
}

int Board::emptyCount() const
{
    int n = 0;
    for (Mark m : cells_)
        n += m == Mark::Empty;
    return n;
}

int countOnLine(const Board &b, const WinLine &line, Mark m)
{
    // Each comparison adds 0 or 1. Mark::Empty works too: on "X.X" the count is 2 for X and 1 for
    // Empty.
    return (b.at(line.first) == m) + (b.at(line.middle) == m) + (b.at(line.last) == m);
}

std::optional<int> firstCompleteLine(const Board &b, Mark m)
{
    for (int i = 0; i < static_cast<int>(kWinLines.size()); ++i)
        if (countOnLine(b, kWinLines[static_cast<std::size_t>(i)], m) == 3)
            return i;
    return std::nullopt;
}

int drawEmptyCell(const Board &b, Random &random)
{
    // A fair generator misses the last free cell this often with a chance of (8/9)^100000:
    // reaching it means the source is stuck, not unlucky.
    constexpr int kMaxDraws = 100000;
    // Without this test a full board would use up every draw before failing.
    if (b.isFull())
        throw std::logic_error("a cell was drawn on a full board");
    for (int draw = 0; draw < kMaxDraws; ++draw) {
        const int cell = random.pick(9);
        if (b.isEmpty(cell))
            return cell;
    }
    throw std::logic_error("the random source never drew a free cell");
}

} // namespace kruizel
