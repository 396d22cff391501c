// A game of "Tegen de tijd" or "Blits flitsend" as a plain state, and the steps that a chosen
// cell, Starten and a tick of the move clock make of it.
#pragma once

#include "board/Board.h"
#include "board/Random.h"
#include "board/Spel.h"

#include <string_view>
#include <variant>
#include <vector>

namespace kruizel::oxo2 {

// The move clock of "Tegen de tijd", a screen timer that ticks every tenth of a second.
inline constexpr const char *kKlok = "tmrMaximumTijd";
inline constexpr int kKlokMs = 100;

struct Spel2 {
    Board bord;
    bool xAanZet = true;
    bool spelGedaan = true;       // no game takes a mark: before Starten, while one ends, after the match
    bool gestart = false;         // Starten has been pressed
    bool computerSpeelt = false;  // the mark being placed is the computer's choice
    bool nieuwSpelMelden = false; // a later game began and has not been told yet
    bool metKlok = false;         // every move runs against the clock
    float tijd = 0;               // seconds since the last mark
    float limiet = 6;             // seconds allowed for one move
    bool operator==(const Spel2 &) const = default;
};

// The time ran out: the side to move loses, the game ends as einde tells.
struct TijdVerstreken {
    spel::EindeSpel einde;
    bool operator==(const TijdVerstreken &) const = default;
};
// A game begins on an empty board, X to play.
struct SpelBegint {
    bool operator==(const SpelBegint &) const = default;
};
// A later game began with the child to move, and nobody has played in it yet.
struct JijBegint {
    bool operator==(const JijBegint &) const = default;
};
// A click on cell 0..8, taken while a game runs.
struct Bezet {
    int vakje = 0;
    bool operator==(const Bezet &) const = default;
};
// The clock shows these seconds.
struct ToonTijd {
    float seconden = 0;
    bool operator==(const ToonTijd &) const = default;
};
// A soft tick: one of a move's last three seconds begins.
struct Tik {
    bool operator==(const Tik &) const = default;
};
// The time field held no time: it shows the limit that stays.
struct ToonLimiet {
    float limiet = 0;
    bool operator==(const ToonLimiet &) const = default;
};

using Gebeurtenis = std::variant<spel::Zet, spel::EindeSpel, TijdVerstreken, spel::Gespeeld, SpelBegint, JijBegint,
                                 spel::EindeMatch, spel::StartTimer, spel::StopTimer, spel::Zeg, Bezet, ToonTijd,
                                 Tik, ToonLimiet>;

// The limit Starten sets from the time field: what it holds as a time, else the limit as it is.
float limietBijStarten(const Spel2 &spel, std::string_view tijdVeld);
// Starten: the first game; with the clock, the limit the time field holds (tijdVeld).
std::vector<Gebeurtenis> starten(Spel2 &spel, Match &match, std::string_view tijdVeld);
// A click on cell 0..8, the child's or the computer's alike: the mark of the side to move, the
// end of the game it makes (and the next game), and after an X the computer's answer.
std::vector<Gebeurtenis> kiesVakje(Spel2 &spel, Match &match, int vakje, Random &random);
// The computer chooses a cell for the side to move and clicks it.
std::vector<Gebeurtenis> computerAanZet(Spel2 &spel, Match &match, Random &random);
// A tick of the move clock; the one that reaches the limit ends the game.
std::vector<Gebeurtenis> tik(Spel2 &spel, Match &match);
// The time is up: the side to move loses and the next game begins.
std::vector<Gebeurtenis> tijdVerstreken(Spel2 &spel, Match &match);

} // namespace kruizel::oxo2
