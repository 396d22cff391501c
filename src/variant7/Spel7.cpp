#include "variant7/Spel7.h"

#include "variant7/Computer7.h"
#include "variant7/Einde7.h"
#include "variant7/Tekens7.h"
#include "variant7/Tips7.h"

namespace kruizel::oxo7 {

namespace {

using Uit = std::vector<Gebeurtenis>;

std::string naam(Mark teken)
{
    return teken == kJij ? "JIJ" : "PC";
}

void kleur(Spel7 &spel, TipKleur k, Uit &uit)
{
    if (spel.tipKleur == k)
        return;
    spel.tipKleur = k;
    uit.push_back(KleurTip{ k });
}

// Read out as the box shows it: a new hint, where the child sees hints.
void zegTip(const Spel7 &spel, Uit &uit)
{
    const auto eerste = spel.tipTekst.find_first_not_of(" \t\r\n");
    if (eerste == std::string::npos || !spel.tipsZichtbaar)
        return;
    const auto laatste = spel.tipTekst.find_last_not_of(" \t\r\n");
    uit.push_back(ZegTip{ spel.tipTekst.substr(eerste, laatste - eerste + 1) });
}

void ToonTips(Spel7 &spel, Uit &uit)
{
    const Tip tip = KiesTip(spel.bord, spel.marksPlaced, spel.computerMoved);
    spel.hintShown = tip != Tip::Geen;
    const std::string nieuw(TipTekst(tip));
    // The clock asks every second; an unchanged hint is left alone.
    if (spel.tipTekst == nieuw)
        return;
    spel.tipTekst = nieuw;
    uit.push_back(ToonTip{ nieuw });
    zegTip(spel, uit);
}

// The cell's mark, its number in the move record, one mark more.
void plaats(Spel7 &spel, const Match &match, int vakje, Mark teken, Uit &uit)
{
    spel.bord.set(vakje, teken);
    uit.push_back(spel::Zet{ vakje, teken, teken == kPc });
    spel.zetten.at(static_cast<std::size_t>(vakje)) = spel.marksPlaced + 1;
    uit.push_back(Genoteerd{ vakje, spel.marksPlaced + 1 });
    // The computer opening a game after the child's mark ended the last one.
    if (spel.marksPlaced == 0 && teken == kPc && !match.isOver())
        uit.push_back(spel::Zeg{ "Een nieuw spel." });
    ++spel.marksPlaced;
    uit.push_back(spel::Zeg{ naam(teken) + " in vakje " + std::to_string(vakje + 1) + "." });
}

void WisBord(Spel7 &spel, Match &match, Uit &uit)
{
    spel.bord.clear();
    spel.zetten = {};
    uit.push_back(LeegBord{});
    spel.tipTekst.clear();
    uit.push_back(WisTip{});
    spel.tijdBeurt = 0;
    uit.push_back(ToonKlok{ Klok::Beurt, 0 });
    spel.gameDrawn = false;
    spel.gameWon = false;
    spel.marksPlaced = 0;
    ToonTips(spel, uit);
    ++match.gamesPlayed;
    uit.push_back(spel::Gespeeld{});
}

void ControleerEinde(Spel7 &spel, Match &match, Uit &uit)
{
    // Each completed line is a result of its own: two lines give two boxes and two counts.
    for (const MeldWinstCheck &lijn : VoltooideLijnen(spel.bord)) {
        const bool pc = lijn.mark == kPc;
        spel.gameWon = true;
        ++(pc ? match.lost : match.won);
        const spel::Einde einde = pc ? spel::Einde::Verloren : spel::Einde::Gewonnen;
        uit.push_back(spel::EindeSpel{ pc ? "De computer heeft gewonnen !" : "Jij bent de winnaar !", false,
                                       pc ? spel::Teller::Verloren : spel::Teller::Gewonnen, einde });
        spel.marksPlaced = 0;
    }
    if (spel.marksPlaced == 9 && !spel.gameWon) {
        ++match.drawn;
        uit.push_back(
            spel::EindeSpel{ "Gelijk spel ! Niemand wint !", false, spel::Teller::Gelijk, spel::Einde::Gelijk });
        spel.gameDrawn = true;
    }
    if (spel.gameWon || spel.gameDrawn)
        WisBord(spel, match, uit);
    ToonTips(spel, uit);
}

void ZetPC(Spel7 &spel, Match &match, Random &random, Uit &uit)
{
    // The book's rules are tried in order and only the first that holds places a mark, so
    // the end checks between them matter only after that mark.
    spel.computerMoved = false;
    const Zet zet = ComputerKeuze(spel.bord, random);
    plaats(spel, match, zet.vakje, kPc, uit);
    spel.computerMoved = zet.doorRegel();
    if (zet.wint())
        spel.gameWon = true;
    ControleerEinde(spel, match, uit);
    if (spel.tipsAan)
        ToonTips(spel, uit);
    ControleerEinde(spel, match, uit);
}

} // namespace

std::vector<Gebeurtenis> kiesVakje(Spel7 &spel, Match &match, int vakje, Random &random)
{
    Uit uit;
    if (match.isOver()) {
        // The match is over: every click shows its result again, and the hint stops blinking.
        uit.push_back(spel::EindeMatch{ match.won, match.lost });
        match.gamesInMatch = 0;
        spel.knippert = false;
        uit.push_back(spel::StopTimer{ kTimer2 });
        return uit;
    }
    if (!spel.bord.isEmpty(vakje)) {
        uit.push_back(Melding{ "Dit vakje werd reeds gebruikt !" });
        return uit;
    }
    plaats(spel, match, vakje, kJij, uit);
    ControleerEinde(spel, match, uit);
    // Also when that mark ended the game: the computer then opens the next one.
    ZetPC(spel, match, random, uit);
    if (match.isOver())
        uit.push_back(spel::Zeg{ "Dat was het laatste spel. Kies nog een vakje voor de uitslag van de match." });
    else if (spel.marksPlaced == 0)
        uit.push_back(spel::Zeg{ "Een nieuw spel. Jij begint." });
    return uit;
}

std::vector<Gebeurtenis> starten(Spel7 &spel)
{
    Uit uit;
    uit.push_back(spel::Zeg{ "De match begint. Jij speelt met JIJ, de computer met PC. Jij begint." });
    const bool tips = spel.tipsAan;
    if (tips)
        ToonTips(spel, uit);
    spel.tipsZichtbaar = spel.tipsZichtbaar || tips;
    uit.push_back(Gestart{ tips });
    // The hint the box now shows is heard, also when it did not change.
    if (tips)
        zegTip(spel, uit);
    spel.knippert = true;
    uit.push_back(spel::StartTimer{ kTimer2, 500 });
    return uit;
}

std::vector<Gebeurtenis> vinkTipsAan(Spel7 &spel)
{
    // Once asked for, the hints stay on: a click never clears the box.
    spel.tipsAan = true;
    return { TipsAangevinkt{} };
}

std::vector<Gebeurtenis> tikTimer1(Spel7 &spel)
{
    Uit uit;
    uit.push_back(ToonKlok{ Klok::Beurt, ++spel.tijdBeurt });
    uit.push_back(ToonKlok{ Klok::Totaal, ++spel.tijdTotaal });
    if (spel.tipsAan) {
        kleur(spel, TipKleur::Rood, uit);
        ToonTips(spel, uit);
    } else {
        kleur(spel, TipKleur::Achtergrond, uit);
    }
    return uit;
}

std::vector<Gebeurtenis> tikTimer2(Spel7 &spel)
{
    Uit uit;
    kleur(spel, spel.tipKleur == TipKleur::Rood ? TipKleur::Blauw : TipKleur::Rood, uit);
    return uit;
}

std::vector<Gebeurtenis> opnieuw(Spel7 &spel, Match &match)
{
    Uit uit;
    spel.bord.clear();
    spel.zetten = {};
    spel.gameDrawn = false;
    spel.gameWon = false;
    spel.marksPlaced = 0;
    spel.tipsZichtbaar = false;
    match = Match{};
    uit.push_back(NieuweMatch{});
    spel.tijdBeurt = 0;
    uit.push_back(ToonKlok{ Klok::Beurt, 0 });
    spel.tijdTotaal = 0;
    uit.push_back(ToonKlok{ Klok::Totaal, 0 });
    // The total playing time starts again a full second from now.
    uit.push_back(spel::StopTimer{ kTimer1 });
    uit.push_back(spel::StartTimer{ kTimer1, 1000 });
    spel.knippert = false;
    uit.push_back(spel::StopTimer{ kTimer2 });
    return uit;
}

} // namespace kruizel::oxo7
