#include "variant1/Spel1.h"

#include "variant1/Computer1.h"

#include <string>

namespace kruizel::oxo1 {

namespace {

using Uit = std::vector<Gebeurtenis>;

Mark spelerTeken(const Spel1 &spel)
{
    return spel.spelerIsX ? Mark::X : Mark::O;
}

std::string tekst(Mark m)
{
    return m == Mark::X ? "X" : "O";
}

void nieuweBeurt(Spel1 &spel, Random &random, Uit &uit)
{
    random.randomize();
    spel.bord.clear();
    // The marks stay as Starten took them from the option buttons, hidden since.
    spel.wachten = false;
    spel.spelGedaan = false;
    spel.gelijkSpel = false;
    uit.push_back(NieuweBeurt{});
}

// Run by Starten and after every game: the next game, or the match's end after its last game.
void startActie(Spel1 &spel, Match &match, Random &random, Uit &uit)
{
    nieuweBeurt(spel, random, uit);
    uit.push_back(VolgendeBeurt{});
    if (!match.isOver()) {
        nieuweBeurt(spel, random, uit);
        return;
    }
    const bool vanX = spel.spelerCode == 1;
    uit.push_back(spel::EindeMatch{ vanX ? match.won : match.lost, vanX ? match.lost : match.won });
}

// A game has ended on the winning line `lijn` (X's or O's), or as a draw.
void beurtAfgelopen(Spel1 &spel, Match &match, Mark winnaar, int lijn, Random &random, Uit &uit)
{
    spel.gelijkSpel = winnaar == Mark::Empty;
    spel.spelGedaan = true;
    uit.push_back(Piep{});
    if (!spel.gelijkSpel) {
        spel.winnendeLijn = lijn;
        uit.push_back(ToonLijn{ lijn });
    }
    // The game is counted before its box opens.
    ++match.gamesPlayed;
    uit.push_back(spel::Gespeeld{});
    const spel::Einde voorSpeler = winnaar == Mark::Empty ? spel::Einde::Gelijk
                                   : winnaar == spelerTeken(spel) ? spel::Einde::Gewonnen
                                                                  : spel::Einde::Verloren;
    if (winnaar == Mark::X) {
        ++match.won;
        uit.push_back(spel::EindeSpel{ "X wint !", false, spel::Teller::Gewonnen, voorSpeler });
    } else if (winnaar == Mark::O) {
        ++match.lost;
        uit.push_back(spel::EindeSpel{ "O wint !", false, spel::Teller::Verloren, voorSpeler });
    } else {
        ++match.drawn;
        uit.push_back(spel::EindeSpel{ "Een gelijk spel !", false, spel::Teller::Gelijk, voorSpeler });
    }
    startActie(spel, match, random, uit);
}

void controleerLijnen(Spel1 &spel, Match &match, Random &random, Uit &uit)
{
    // Every line is looked at, also after a win; the win has emptied the board by then, so a move
    // that completes two lines counts once, with the first of them shown.
    for (int lijn = 0; lijn < static_cast<int>(kWinLines.size()); ++lijn) {
        const WinLine &l = kWinLines[static_cast<std::size_t>(lijn)];
        const int xAantal = countOnLine(spel.bord, l, Mark::X);
        const int oAantal = countOnLine(spel.bord, l, Mark::O);
        if (xAantal == 3)
            beurtAfgelopen(spel, match, Mark::X, lijn, random, uit);
        if (oAantal == 3)
            beurtAfgelopen(spel, match, Mark::O, lijn, random, uit);
    }
}

void controleerVol(Spel1 &spel, Match &match, Random &random, Uit &uit)
{
    if (spel.bord.isFull())
        beurtAfgelopen(spel, match, Mark::Empty, 0, random, uit);
}

void computerZet(Spel1 &spel, Match &match, Random &random, Uit &uit)
{
    // After the last game the board lies under the picture: no hidden move is made there.
    if (spel.spelGedaan || match.isOver())
        return;
    const int cel = ComputerKeuze(spel.bord, spelerTeken(spel), spel.niveau, random);
    const Mark teken = other(spelerTeken(spel));
    spel.bord.set(cel, teken);
    uit.push_back(spel::Zet{ cel, teken, true });
    spel.wachten = false;
    controleerLijnen(spel, match, random, uit);
    controleerVol(spel, match, random, uit);
}

} // namespace

std::vector<Gebeurtenis> starten(Spel1 &spel, Match &match, Keuze keuze, Random &random)
{
    Uit uit;
    spel.gestart = true;
    spel.spelerIsX = keuze.spelerIsX;
    startActie(spel, match, random, uit);
    uit.push_back(spel::Zeg{ "De match begint. Jij speelt met " + tekst(spelerTeken(spel)) + "." });
    // Later games are begun by whoever did not end the game before.
    if (keuze.computerBegint)
        computerZet(spel, match, random, uit);
    return uit;
}

std::vector<Gebeurtenis> kiesVakje(Spel1 &spel, Match &match, int vakje, Random &random)
{
    Uit uit;
    if (!spel.gestart)
        return uit;
    const bool bezet = !spel.bord.isEmpty(vakje);
    if (bezet || spel.wachten) {
        uit.push_back(Piep{});
        uit.push_back(Flikker{});
        if (bezet)
            uit.push_back(spel::Zeg{ "Vakje " + std::to_string(vakje + 1) + " is al bezet." });
        return uit;
    }
    spel.wachten = true;
    spel.bord.set(vakje, spelerTeken(spel));
    uit.push_back(spel::Zet{ vakje, spelerTeken(spel), false });
    controleerLijnen(spel, match, random, uit);
    // A game ended by this move has already made the next one ready: the computer opens it.
    if (!spel.spelGedaan) {
        controleerVol(spel, match, random, uit);
        computerZet(spel, match, random, uit);
    }
    return uit;
}

} // namespace kruizel::oxo1
