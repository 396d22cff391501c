// A game of "De zeerovers" and the match its bookkeeping screen keeps, as plain states, and the
// steps that a digit or a tap, Starten and the screens' timers make of them.
#pragma once

#include "board/Board.h"
#include "board/Spel.h"

#include <variant>
#include <vector>

namespace kruizel::oxo5 {

// The match between two game screens, as the bookkeeping screen keeps it: each game has a
// screen of its own, which closes when the game ends.
struct Boekhouding {
    bool spelBezig = false; // "Starten" was pressed: the digits play
    Match match;            // its size, the games played and the three counters
    bool operator==(const Boekhouding &) const = default;
};

// The game on one game screen.
struct Spel5 {
    Board bord;
    int beurt = 0;          // 0 the child is to move, 1 the computer
    int winnaar = 0;        // 0, or 3 / -3: the sum of a complete line
    bool bordKlaar = false; // the screen set up a board: the match still had a game to play
    bool afgelopen = false; // the game on it has ended and the screen closed
    int aantalBeurten = 20; // the match's size as this screen's settings hold it

    // A board is set up and the game on it is not over.
    bool neemtZetten() const { return bordKlaar && !afgelopen; }
    bool operator==(const Spel5 &) const = default;
};

// The screen shows the match: the scoreboard and the treasure map instead of the settings.
struct ToonWedstrijd {
    bool operator==(const ToonWedstrijd &) const = default;
};
// The game screen's counters show the bookkeeping's.
struct ToonStand {
    bool operator==(const ToonStand &) const = default;
};
// A new board: the grid, a digit in every cell, the skulls read for the marks to come.
struct NieuwBord {
    bool operator==(const NieuwBord &) const = default;
};
// What the screen that closed left to be said: its last turn, how the game ended, the score.
struct ZegVorigSpel {
    bool operator==(const ZegVorigSpel &) const = default;
};
// "Starten": the bookkeeping screen (hidden) now holds a match of this screen's size.
struct BeginWedstrijd {
    bool operator==(const BeginWedstrijd &) const = default;
};
// Line 0..7 of the board's lines (rows, columns, diagonals) gets its magenta stroke.
struct ToonLijn {
    int lijn = 0;
    bool operator==(const ToonLijn &) const = default;
};
// The game screen closes, leaving what it has still to say to the next one, and the
// bookkeeping screen comes in front.
struct SpelGedaan {
    spel::Einde einde = spel::Einde::Gelijk;
    bool operator==(const SpelGedaan &) const = default;
};
// A fresh game screen opens with the match as it stands.
struct NieuwSpel {
    bool operator==(const NieuwSpel &) const = default;
};
// The match's end on the last screen: the treasure over the board.
struct ToonEindstand {
    bool operator==(const ToonEindstand &) const = default;
};
// The bookkeeping screen goes out of sight.
struct VerbergBoekhouding {
    bool operator==(const VerbergBoekhouding &) const = default;
};

using Gebeurtenis =
    std::variant<spel::Zet, ToonLijn, spel::EindeSpel, SpelGedaan, spel::Gespeeld, spel::Zeg, spel::StartTimer,
                 spel::StopTimer, spel::EindeMatch, ToonWedstrijd, ToonStand, NieuwBord, ZegVorigSpel,
                 BeginWedstrijd, NieuwSpel, ToonEindstand, VerbergBoekhouding>;

// The bookkeeping screen's timer, which opens the next game screen a second after a game ended,
// and the game screen's, which tells the match's end once the last screen stands in front.
inline constexpr const char *kTimer1 = "Timer1";
inline constexpr int kTimer1Ms = 1000;
inline constexpr const char *kTmrEinde = "tmrEinde";
inline constexpr int kTmrEindeMs = 1;

// A game screen is loaded: the match as the bookkeeping holds it, then a board while the match
// has games to play, else the wait for its end to be told.
std::vector<Gebeurtenis> laden(Spel5 &spel, const Boekhouding &stand);

// "Starten": a match of the size chosen on this screen begins, nothing played yet. The counters
// stay as they are.
std::vector<Gebeurtenis> starten(const Spel5 &spel, Boekhouding &stand);

// The child chooses cell n (1..9), by its digit key, a tap or Enter: X there and the check,
// then the computer's turn if the game goes on. Nothing before "Starten", for another number or
// on a board that takes no move; a taken cell is only told.
std::vector<Gebeurtenis> kiesVakje(Spel5 &spel, Boekhouding &stand, int n);

// The computer's turn: O where BeurtComputer puts it, and the check. Nothing while it is the
// child's turn, on a full board or a board that takes no move.
std::vector<Gebeurtenis> beurtComputer(Spel5 &spel, Boekhouding &stand);

// The bookkeeping screen's tick: the next game screen, whether or not the match has a game left.
std::vector<Gebeurtenis> volgendSpel();

// The last game screen's tick, once it stands in front: the match's end.
std::vector<Gebeurtenis> eindeWedstrijd(const Boekhouding &stand);

} // namespace kruizel::oxo5
