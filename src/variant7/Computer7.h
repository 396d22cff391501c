// The computer of "Onoverwinnelijk": a fixed book of rules, tried in order, first one wins.
#pragma once

#include "board/Board.h"
#include "board/Random.h"
#include "variant7/Tekens7.h"

#include <array>
#include <optional>

namespace kruizel::oxo7 {

// Three cells of one line: a and b are tested, c is the cell the computer takes.
struct Triple {
    int a, b, c;
};

// Table W: each line three times, once with each of its cells as c. Its order decides
// which of several wins or blocks is taken, and so which lines the player can still win.
inline constexpr std::array<Triple, 24> kTabelW{ {
    { 0, 3, 6 }, { 0, 6, 3 }, { 0, 1, 2 }, { 0, 2, 1 }, { 0, 4, 8 }, { 0, 8, 4 },
    { 1, 2, 0 }, { 1, 4, 7 }, { 1, 7, 4 }, { 2, 5, 8 }, { 2, 8, 5 }, { 2, 4, 6 },
    { 2, 6, 4 }, { 3, 6, 0 }, { 3, 4, 5 }, { 3, 5, 4 }, { 4, 5, 3 }, { 4, 7, 1 },
    { 4, 8, 0 }, { 4, 6, 2 }, { 5, 8, 2 }, { 6, 7, 8 }, { 6, 8, 7 }, { 7, 8, 6 },
} };

// Table V: a corner answered by the centre while the opposite corner is free, then the end
// of a row answered by the other end while the rest of the row is free.
inline constexpr std::array<Triple, 10> kTabelV{ {
    { 0, 8, 4 }, { 8, 0, 4 }, { 6, 2, 4 }, { 2, 6, 4 }, { 0, 1, 2 },
    { 3, 4, 5 }, { 6, 7, 8 }, { 2, 1, 0 }, { 5, 4, 3 }, { 8, 7, 6 },
} };

// An opening pair: the player's cell and the computer's answer.
struct Paar {
    int jij, pc;
};

// Answers to a game the player opened on an edge.
inline constexpr std::array<Paar, 4> kAntwoordRandParen{ { { 1, 0 }, { 3, 0 }, { 5, 2 }, { 7, 8 } } };
// Answers to the player's first mark after the computer opened in the centre.
inline constexpr std::array<Paar, 4> kAntwoordMiddenParen{ { { 7, 6 }, { 3, 0 }, { 1, 2 }, { 5, 8 } } };

// Each rule gives the cell it takes, or nothing when its condition fails. The game's count
// of marks placed always equals the marks on the board (both are cleared together), so the
// rules count the marks on the board.
std::optional<int> AntwoordRand(const Board &board, Paar paar);
std::optional<int> AntwoordMidden(const Board &board, Paar paar);
// The player opened in the centre: the computer takes corner 0.
std::optional<int> AntwoordOpMidden(const Board &board);
std::optional<int> ProbeerWinnen(const Board &board, const Triple &t);
std::optional<int> ProbeerBlokkeren(const Board &board, const Triple &t);
std::optional<int> ProbeerVoorkomen(const Board &board, const Triple &t);

// The last resort: the centre when free, else cells drawn as the whole part of 8u until a
// free one comes up, so cell 8 is never drawn. A board without a free cell among 0..7 would
// draw for ever; play never reaches one, and it is refused with std::logic_error.
int Terugvalzet(const Board &board, Random &random);

enum class Regel {
    AntwoordRand,
    AntwoordMidden,
    AntwoordOpMidden,
    ProbeerWinnen,
    ProbeerBlokkeren,
    ProbeerVoorkomen,
    TerugvalMidden,
    TerugvalWillekeurig,
};

struct Zet {
    int vakje;
    Regel regel;
    // The game's computerMoved: the fallback is not a rule and leaves it false.
    bool doorRegel() const { return regel != Regel::TerugvalMidden && regel != Regel::TerugvalWillekeurig; }
    // A winning mark sets gameWon at once, before the end check runs.
    bool wint() const { return regel == Regel::ProbeerWinnen; }
    bool operator==(const Zet &) const = default;
};

// The computer's turn on a board where the game goes on: the opening answers, then win,
// block and prevent through the tables, then the fallback. Draws only in the fallback.
Zet ComputerKeuze(const Board &board, Random &random);

} // namespace kruizel::oxo7
