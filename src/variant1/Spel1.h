// A game of "Kleurenwissel" as a plain state, and the steps that Starten and a chosen cell make of it.
#pragma once

#include "board/Board.h"
#include "board/Random.h"
#include "board/Spel.h"

#include <variant>
#include <vector>

namespace kruizel::oxo1 {

struct Spel1 {
    Board bord;
    bool spelerIsX = true; // the child's mark; the computer plays the other one
    // txtSpeler: 1 after a click on X (and at load), 2 after a click on O. The match's result is
    // read from the side it names.
    int spelerCode = 1;
    int niveau = 3;       // how clever the computer is, 1..5
    bool gestart = false; // Starten was pressed: the board is in play
    bool wachten = false; // the child's move waits for the computer's answer
    bool spelGedaan = false;
    bool gelijkSpel = false;
    int winnendeLijn = 0; // the line of the last win, 0..7 in the order of kWinLines
    bool operator==(const Spel1 &) const = default;
};

// The beep of a game's end and of a refused click.
struct Piep {
    bool operator==(const Piep &) const = default;
};
// A refused click: the background flickers.
struct Flikker {
    bool operator==(const Flikker &) const = default;
};
// The winning line 0..7 is drawn over the board.
struct ToonLijn {
    int lijn = 0;
    bool operator==(const ToonLijn &) const = default;
};
// A game is made ready: the board emptied, the lines hidden, the scoreboard where the settings were.
struct NieuweBeurt {
    bool operator==(const NieuweBeurt &) const = default;
};
// Between two games: Starten goes away and the cells' colours move on by one cell.
struct VolgendeBeurt {
    bool operator==(const VolgendeBeurt &) const = default;
};

// X's win raises the first counter (Teller::Gewonnen) and O's the second, whichever mark the child
// plays; EindeSpel::einde says what the game was for the child. The match's end comes from the
// child's side: won and lost are the counters of the child's mark and of the computer's.
using Gebeurtenis = std::variant<spel::Zet, Piep, Flikker, spel::Zeg, ToonLijn, spel::Gespeeld, spel::EindeSpel,
                                 NieuweBeurt, VolgendeBeurt, spel::EindeMatch>;

// The option buttons as Starten finds them; they are hidden from then on.
struct Keuze {
    bool spelerIsX = true;
    bool computerBegint = false; // "de computer" under "Wie begint ?": the computer opens the match
};

// Starten: the first game is made ready with the marks chosen; the computer opens it when so chosen.
std::vector<Gebeurtenis> starten(Spel1 &spel, Match &match, Keuze keuze, Random &random);

// The child chooses cell 0..8: the child's mark there and the end of the game if it ends (the
// computer then opens the next one), else the computer's answer and the end that makes. A taken
// cell, or a click while the computer is to answer, is refused. Before Starten nothing happens.
std::vector<Gebeurtenis> kiesVakje(Spel1 &spel, Match &match, int vakje, Random &random);

} // namespace kruizel::oxo1
