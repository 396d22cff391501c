// A match of "Met geluiden" as a plain state, and the steps its clicks and timer ticks make of it.
#pragma once

#include "board/Random.h"
#include "board/Spel.h"
#include "variant6/Computer6.h"

#include <array>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace kruizel::Oxo6 {

// The module's counters: they live as long as the program, not as long as the screen.
struct Tellers {
    int TelGespeeld = 0;
    int TelGewonnen = 0;
    int TelVerloren = 0;
    int TelGelijk = 0;
    bool operator==(const Tellers &) const = default;
};

// The scoreboard as the screen shows it. The board check reads the three counters back from
// it, and a counter that shows nothing keeps the module's count.
struct Scorebord {
    std::optional<int> gewonnen = 0; // lblScore1
    std::optional<int> verloren = 0; // lblScore2
    std::optional<int> gelijk = 0;   // lblScore3
    int gespeeld = 0;                // txtScoreTotaal: what the end of the match is judged by
    bool operator==(const Scorebord &) const = default;
};

// The screen's timers, by the names the game gives them, and their intervals in ms.
namespace klok {
inline constexpr const char *kControle = "tmrControle";
inline constexpr const char *kTerugval = "Timer";
inline constexpr const char *kTimer13 = "Timer13";
inline constexpr const char *kTimer14 = "Timer14";
inline constexpr int kCelMs = 1;
inline constexpr int kTimer13Ms = 1000;
inline constexpr int kTimer14Ms = 1;
inline constexpr int kControleMs = 2000;
inline constexpr int kTerugvalMs = 5000;
inline constexpr int kWisMs = 2000;
// Timer1..Timer9 place a mark in cell 1..9; Timer10..Timer12 clear the board after the child's
// win, the computer's win and a draw.
std::string celTimer(int vakje);
std::string wisTimer(int welke); // 0..2
} // namespace klok

struct Spel6 {
    Bord bord{};
    // 0 no match started, 1 the child (X), 2 the computer (O); playing itself, X's and O's turn.
    int AanDeBeurt = 0;
    int AantalBeurten = 20;
    int niveau = 1; // lblNiveau
    bool geluidUit = false; // txtGeluid "1"
    bool computerSolo = false; // optComputerSolo selected
    bool spelBezig = false; // txtSpelBezig "1": a match was started on this screen
    // lblBeurt: the turn as the last tick that copied it announced it; nothing before.
    std::optional<int> beurtGemeld;
    Scorebord score;
    bool deksel = true; // imgXO1 lies over the board

    // Which timers run. Timer13 and Timer14 run from the load on.
    std::array<bool, 9> celTimers{};
    std::array<bool, 3> wisTimers{};
    bool timer13 = true, timer14 = true, controle = false, terugval = false;

    // What "Starten" says, told with the first mark.
    std::string startZin;
    // The computer playing itself: the next mark is the first of a new game.
    bool nieuwSpelZin = false;

    bool operator==(const Spel6 &) const = default;
};

// The end of the match has been announced: the cover lies over the board again.
bool eindeGemeld(const Spel6 &spel);

// Cell 1..9 shows this now (its picture, and whether it takes clicks).
struct ToonVakje {
    int vakje = 0;
    Cel cel;
    bool operator==(const ToonVakje &) const = default;
};
// Every cell closed: a finished game stands.
struct SluitBord {
    bool operator==(const SluitBord &) const = default;
};
// The strokes hidden and every cell emptied; opened, unless the match is full.
struct WisBord {
    bool open = true;
    bool operator==(const WisBord &) const = default;
};
// The stroke Lijn1..Lijn8 over a won line.
struct ToonLijn {
    int lijn = 0;
    bool operator==(const ToonLijn &) const = default;
};
// lblBericht's text (UTF-8).
struct Bericht {
    std::string tekst;
    bool operator==(const Bericht &) const = default;
};
// A WAV file played without waiting; the empty path (sounds off) plays nothing.
struct Geluid {
    std::string pad;
    bool operator==(const Geluid &) const = default;
};
// A mark heard as it lands on cell 1..9, the child's or the computer's.
struct ZegZet {
    Mark teken = Mark::Empty;
    int vakje = 0;
    bool operator==(const ZegZet &) const = default;
};
// A sentence that the next one may cut short: the computer playing itself, move by move.
struct ZegKort {
    std::string tekst;
    bool operator==(const ZegKort &) const = default;
};
// The cover over the board again.
struct ToonDeksel {
    bool operator==(const ToonDeksel &) const = default;
};
// A message box with this text (UTF-8).
struct Melding {
    std::string tekst;
    std::string zin; // what a screen reader reads with the box, after its text
    bool operator==(const Melding &) const = default;
};

using Gebeurtenis = std::variant<ToonVakje, SluitBord, WisBord, ToonLijn, Bericht, Geluid, ZegZet, ZegKort, ToonDeksel,
                                 Melding, spel::Zeg, spel::Gespeeld, spel::EindeSpel, spel::StartTimer,
                                 spel::StopTimer, spel::EindeMatch>;
using Gebeurtenissen = std::vector<Gebeurtenis>;

// The board check: counts a won line or a full board, shows it and starts the clearing timer;
// or whistles when the game goes on. It keeps no memory of what it counted: a finished board
// still shown counts again.
Gebeurtenissen ControleerBord(Spel6 &spel, Tellers &tel);

// "Starten" against the computer: its first mark is a random open cell, placed at the next tick.
Gebeurtenissen Starten(Spel6 &spel, Tellers &tel, Random &random);
// "Starten" of the computer against itself: O's first mark comes at the controller's tick.
Gebeurtenissen StartenSolo(Spel6 &spel);
// A click on cell 1..9.
Gebeurtenissen KlikVakje(Spel6 &spel, int vakje);
// The ticks of the named timers.
Gebeurtenissen CelTimer(Spel6 &spel, Tellers &tel, int vakje); // Timer1..Timer9
Gebeurtenissen Timer13(Spel6 &spel);
Gebeurtenissen Timer14(Spel6 &spel);
Gebeurtenissen Controle(Spel6 &spel, Tellers &tel, Random &random); // tmrControle
Gebeurtenissen Terugval(Spel6 &spel, Tellers &tel, Random &random); // Timer: the fallback move
Gebeurtenissen Wis(Spel6 &spel, int welke);                          // Timer10..Timer12

} // namespace kruizel::Oxo6
