// What a game's step hands its screen: the events every variant shares, as plain values.
#pragma once

#include "board/Board.h"

#include <string>
#include <variant>
#include <vector>

namespace kruizel {

// A match of 20 or 50 games and its counters, as a variant's step keeps them.
struct Match {
    int gamesInMatch = 20;
    int gamesPlayed = 0;
    int won = 0;
    int lost = 0;
    int drawn = 0;

    bool isOver() const { return gamesPlayed >= gamesInMatch; }
    bool operator==(const Match &) const = default;
};

} // namespace kruizel

namespace kruizel::spel {

// The scoreboard's three counters: won, lost and drawn as the child reads them.
enum class Teller { Gewonnen, Verloren, Gelijk };
// How a game ended for the child, as a screen reader says it.
enum class Einde { Gewonnen, Verloren, Gelijk };
// When the sentence of a game's end is said.
enum class Zin {
    Na,         // after the box: "Je hebt gewonnen. gewonnen 1, ..."
    MetBericht, // read with the box, with the move that ended the game before it
    Geen,       // the screen says it its own way (another screen, its own words)
};

// A game has ended: the box with its text, the counter the step raised, the sentence.
struct EindeSpel {
    std::string bericht;         // the box's text (UTF-8); empty: no box
    bool uitroepteken = false;   // the box shows the exclamation icon
    Teller teller = Teller::Gelijk;
    Einde einde = Einde::Gelijk;
    bool tellerVoorBericht = false; // shown raised before the box opens, so it shows while open
    Zin zin = Zin::Na;

    bool operator==(const EindeSpel &) const = default;
};

// A mark placed on cell 0..8.
struct Zet {
    int vakje = 0;
    Mark teken = Mark::Empty;
    bool doorComputer = false;
    bool operator==(const Zet &) const = default;
};

// The game is counted: the games played show what the match now holds.
struct Gespeeld {
    bool operator==(const Gespeeld &) const = default;
};

// A sentence for the screen reader (UTF-8), said as the step's events end.
struct Zeg {
    std::string tekst;
    bool operator==(const Zeg &) const = default;
};

// A named timer of the screen started (it fires once after ms unless the variant repeats it),
// or stopped.
struct StartTimer {
    std::string naam;
    int ms = 0;
    bool operator==(const StartTimer &) const = default;
};
struct StopTimer {
    std::string naam;
    bool operator==(const StopTimer &) const = default;
};

// The match is over: won against lost decides its result (drawn games do not weigh in).
struct EindeMatch {
    int gewonnen = 0;
    int verloren = 0;
    bool operator==(const EindeMatch &) const = default;
};

} // namespace kruizel::spel
