// A game of "Onoverwinnelijk" as a plain state, and the steps that the child's clicks, the
// tips switch, "Starten", "Opnieuw spelen" and the two clocks make of it.
#pragma once

#include "board/Board.h"
#include "board/Random.h"
#include "board/Spel.h"

#include <array>
#include <string>
#include <variant>
#include <vector>

namespace kruizel::oxo7 {

// The colour the hint's letters are drawn in; the background colour hides them.
enum class TipKleur { Donkerrood, Rood, Blauw, Achtergrond };

struct Spel7 {
    Board bord;
    // The marks placed in this game; zeroed by the end check while the finished board is
    // still there, so the hints of that moment read 0.
    int marksPlaced = 0;
    // The move record: the number of the move on each cell in this game, 0 where none.
    std::array<int, 9> zetten{};
    bool gameWon = false;
    bool gameDrawn = false;
    bool computerMoved = false;
    bool hintShown = false;
    bool tipsAan = false;       // the tips switch, once ticked, stays ticked
    bool tipsZichtbaar = false; // the hint box and the move record are shown
    // The hint box as it stands: the screen opens with a threat hint and a line break.
    std::string tipTekst = "Verhinder dat de computer wint !\n";
    TipKleur tipKleur = TipKleur::Donkerrood;
    int tijdBeurt = 0;  // seconds of this game
    int tijdTotaal = 0; // seconds since the screen loaded or the match restarted
    bool knippert = false; // Timer2 blinks the hint

    bool operator==(const Spel7 &) const = default;
};

// The move record: cell vakje holds move number nummer of this game.
struct Genoteerd {
    int vakje = 0;
    int nummer = 0;
    bool operator==(const Genoteerd &) const = default;
};
// A box that ends no game (UTF-8).
struct Melding {
    std::string tekst;
    bool operator==(const Melding &) const = default;
};
// The marks, the move record and the cells' colours, gone.
struct LeegBord {
    bool operator==(const LeegBord &) const = default;
};
// The hint box emptied at a game's end, so the next hint is new even when it reads the same.
struct WisTip {
    bool operator==(const WisTip &) const = default;
};
// The hint box shows this text (UTF-8; empty: no advice).
struct ToonTip {
    std::string tekst;
    bool operator==(const ToonTip &) const = default;
};
// The hint read out: "Een tip. " and the hint as the box shows it.
struct ZegTip {
    std::string tekst;
    bool operator==(const ZegTip &) const = default;
};
struct KleurTip {
    TipKleur kleur = TipKleur::Rood;
    bool operator==(const KleurTip &) const = default;
};
enum class Klok { Beurt, Totaal };
// A clock shows this many seconds.
struct ToonKlok {
    Klok klok = Klok::Beurt;
    int seconden = 0;
    bool operator==(const ToonKlok &) const = default;
};
// "Starten": the scoreboard and the clocks take the settings' place, the hint box and the
// move record come with the hints, the cells open and "Starten" goes.
struct Gestart {
    bool tips = false;
    bool operator==(const Gestart &) const = default;
};
// The tips switch shows ticked.
struct TipsAangevinkt {
    bool operator==(const TipsAangevinkt &) const = default;
};
// "Opnieuw spelen": the cells close and clear, the settings panel of a new match of 20 comes
// back with "Starten", the clocks, the move record and the hint box hide.
struct NieuweMatch {
    bool operator==(const NieuweMatch &) const = default;
};

using Gebeurtenis = std::variant<spel::Zet, Genoteerd, spel::Zeg, spel::EindeSpel, spel::Gespeeld, LeegBord, WisTip,
                                 ToonTip, ZegTip, KleurTip, ToonKlok, Melding, Gestart, TipsAangevinkt, NieuweMatch,
                                 spel::EindeMatch, spel::StartTimer, spel::StopTimer>;

// The screen's two clocks: Timer1 counts the seconds (and refreshes the hint), Timer2 blinks it.
inline constexpr const char *kTimer1 = "Timer1";
inline constexpr const char *kTimer2 = "Timer2";

// The child chooses cell 0..8: JIJ there and the end check, then the computer's PC (also when
// the child's mark ended the game: the computer then opens the next one) and the end check
// again. After the match every click shows its result; a taken cell is refused with a box.
std::vector<Gebeurtenis> kiesVakje(Spel7 &spel, Match &match, int vakje, Random &random);
std::vector<Gebeurtenis> starten(Spel7 &spel);
std::vector<Gebeurtenis> vinkTipsAan(Spel7 &spel);
// A second of Timer1, half a second of Timer2.
std::vector<Gebeurtenis> tikTimer1(Spel7 &spel);
std::vector<Gebeurtenis> tikTimer2(Spel7 &spel);
// "Opnieuw spelen" on this screen: a new match of 20, the clocks from 0. The hint box keeps its
// text, its colour and the tips switch.
std::vector<Gebeurtenis> opnieuw(Spel7 &spel, Match &match);

} // namespace kruizel::oxo7
