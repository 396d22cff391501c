// A game of "Gemakkelijk" as a plain state and the step that a chosen cell makes of it.
#pragma once

#include "board/Board.h"
#include "board/Random.h"
#include "board/Spel.h"

#include <variant>
#include <vector>

namespace kruizel::oxo3 {

struct Spel3 {
    Board bord;
    int winnendeLijn = 0; // the line found by the last win, 1..8; 0 before any
    bool operator==(const Spel3 &) const = default;
};

// The winning line k (1..8) is drawn over the board.
struct ToonLijn {
    int lijn = 0;
    bool operator==(const ToonLijn &) const = default;
};
// The next game: an empty board, no line, the game counted; the child begins.
struct NieuwSpel {
    bool operator==(const NieuwSpel &) const = default;
};

// The match's end: the last game counted, its board kept under the professor.
using Gebeurtenis = std::variant<spel::Zet, ToonLijn, spel::EindeSpel, NieuwSpel, spel::EindeMatch>;

// The child chooses cell 0..8: X there, the end of the game if it ends, else the computer's O
// and the end of the game if that ends it. A taken cell changes nothing.
std::vector<Gebeurtenis> kiesVakje(Spel3 &spel, Match &match, int vakje, Random &random);

} // namespace kruizel::oxo3
