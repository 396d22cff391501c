/*
 * Chooses the computer's next cell from a board it never changes. ComputerKeuze asks the small
 * rule functions one after another and returns at the first that answers, with the rule's name
 * beside the cell. The rules keep no state: what they know of the game's progress comes from
 * counting marks. When none answers, Terugvalzet supplies the cell.
 */
#include "variant7/Computer7.h"

#include <stdexcept>

namespace kruizel::oxo7 {

namespace {

int marksPlaced(const Board &board)
{
    return 9 - board.emptyCount();
}

} // namespace

std::optional<int> AntwoordRand(const Board &board, Paar paar)
{
    if (marksPlaced(board) == 1 && board.at(paar.jij) == kJij)
        return paar.pc;
    return std::nullopt;
}

std::optional<int> AntwoordMidden(const Board &board, Paar paar)
{
    if (marksPlaced(board) == 2 && board.at(4) == kPc && board.at(paar.jij) == kJij)
        return paar.pc;
    return std::nullopt;
}

std::optional<int> AntwoordOpMidden(const Board &board)
{
    if (marksPlaced(board) == 1 && board.at(4) == kJij)
        return 0;
    return std::nullopt;
}

std::optional<int> ProbeerWinnen(const Board &board, const Triple &t)
{
    if (board.at(t.a) == kPc && board.at(t.b) == kPc && board.isEmpty(t.c))
        return t.c;
    return std::nullopt;
}

std::optional<int> ProbeerBlokkeren(const Board &board, const Triple &t)
{
    if (board.at(t.a) == kJij && board.at(t.b) == kJij && board.isEmpty(t.c))
        return t.c;
    return std::nullopt;
}

std::optional<int> ProbeerVoorkomen(const Board &board, const Triple &t)
{
    // One JIJ mark is enough when the other two cells are free: with JIJ in 0 and 8 and 4 empty, {
    // 0, 8, 4 } gives the centre.
    if (board.at(t.a) == kJij && board.isEmpty(t.b) && board.isEmpty(t.c))
        return t.c;
    return std::nullopt;
}

int Terugvalzet(const Board &board, Random &random)
{
    if (board.isEmpty(4))
        return 4;
    bool anyFree = false;
    // These are the cells pick(8) can give. Without this check the draw below would not end on a
    // board where only cell 8 is free.
    for (int cell = 0; cell < 8; ++cell)
        anyFree = anyFree || board.isEmpty(cell);
    if (!anyFree)
        throw std::logic_error("no free cell among 0..7 to draw");
    for (;;) {
        const int cell = random.pick(8);
        if (board.isEmpty(cell))
            return cell;
    }
}

Zet ComputerKeuze(const Board &board, Random &random)
{
    for (const Paar &p : kAntwoordRandParen)
        if (auto c = AntwoordRand(board, p))
            return { *c, Regel::AntwoordRand };
    for (const Paar &p : kAntwoordMiddenParen)
        if (auto c = AntwoordMidden(board, p))
            return { *c, Regel::AntwoordMidden };
    if (auto c = AntwoordOpMidden(board))
        return { *c, Regel::AntwoordOpMidden };
    // The whole table is searched for a win before any block is tried, so finishing a line beats
    // stopping one.
    for (const Triple &t : kTabelW)
        if (auto c = ProbeerWinnen(board, t))
            return { *c, Regel::ProbeerWinnen };
    for (const Triple &t : kTabelW)
        if (auto c = ProbeerBlokkeren(board, t))
            return { *c, Regel::ProbeerBlokkeren };
    for (const Triple &t : kTabelV)
        if (auto c = ProbeerVoorkomen(board, t))
            return { *c, Regel::ProbeerVoorkomen };
    // Terugvalzet returns only a cell, so the same test on the centre tells which fallback it
    // used.
    const bool centre = board.isEmpty(4);
    return { Terugvalzet(board, random), centre ? Regel::TerugvalMidden : Regel::TerugvalWillekeurig };
}

} // namespace kruizel::oxo7
