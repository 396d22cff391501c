#include "variant5/Spel5.h"

#include "variant5/Regels5.h"

#include <string>
#include <utility>

namespace kruizel::oxo5 {

namespace {
void initialiseer(Spel5 &spel, Boekhouding &stand, std::vector<Gebeurtenis> &uit);

// The game has ended: the box and its counter, then the screen closes; the next game screen
// says how it ended, as this one would be cut off as it closes.
void gewonnen(Spel5 &spel, Boekhouding &stand, spel::EindeSpel einde, std::vector<Gebeurtenis> &uit)
{
    Match &m = stand.match;
    ++(einde.teller == spel::Teller::Gewonnen ? m.won : einde.teller == spel::Teller::Verloren ? m.lost : m.drawn);
    einde.zin = spel::Zin::Geen;
    const spel::Einde hoe = einde.einde;
    uit.push_back(std::move(einde));
    spel.afgelopen = true;
    uit.push_back(SpelGedaan{ hoe });
    ++m.gamesPlayed;
    uit.push_back(spel::Gespeeld{});
    uit.push_back(spel::StartTimer{ kTimer1, kTimer1Ms });
}

// After every mark: the complete lines get their strokes, then a draw, a win or the turn passes.
void controleer(Spel5 &spel, Boekhouding &stand, std::vector<Gebeurtenis> &uit)
{
    const Controle c = Controleer(spel.bord);
    for (int lijn : c.lijnen)
        uit.push_back(ToonLijn{ lijn });
    if (!c.lijnen.empty())
        spel.winnaar = c.winnaar;
    if (c.gelijk) {
        spel.beurt = 0;
        gewonnen(spel, stand,
                 spel::EindeSpel{ "Gelijk spel ! Niemand wint !", true, spel::Teller::Gelijk, spel::Einde::Gelijk },
                 uit);
    }
}

void zet(Spel5 &spel, Boekhouding &stand, int vakje, Mark teken, std::vector<Gebeurtenis> &uit)
{
    spel.bord.set(vakje, teken);
    uit.push_back(spel::Zet{ vakje, teken, teken == Mark::O });
    spel.beurt = 1 - spel.beurt;
    initialiseer(spel, stand, uit);
}

void initialiseer(Spel5 &spel, Boekhouding &stand, std::vector<Gebeurtenis> &uit)
{
    controleer(spel, stand, uit);
    if (spel.afgelopen)
        return; // a draw ended the game
    if (spel.winnaar == 3) {
        gewonnen(spel, stand,
                 spel::EindeSpel{ "Jij wint deze beurt !", true, spel::Teller::Gewonnen, spel::Einde::Gewonnen }, uit);
        return;
    }
    if (spel.winnaar == -3) {
        gewonnen(spel, stand,
                 spel::EindeSpel{ "De computer wint !", true, spel::Teller::Verloren, spel::Einde::Verloren }, uit);
        return;
    }
    if (spel.beurt == 1)
        if (const auto vakje = BeurtComputer(spel.bord))
            zet(spel, stand, *vakje, Mark::O, uit);
}
} // namespace

std::vector<Gebeurtenis> laden(Spel5 &spel, const Boekhouding &stand)
{
    std::vector<Gebeurtenis> uit;
    if (stand.spelBezig) {
        uit.push_back(ToonWedstrijd{});
        // A screen opened from the menu during a match shows the match as it stands.
        uit.push_back(ToonStand{});
    }
    if (stand.match.gamesPlayed != stand.match.gamesInMatch) {
        spel.winnaar = 0;
        spel.bord.clear();
        spel.bordKlaar = true;
        uit.push_back(NieuwBord{});
        // Each game opens a screen of its own: the child hears how the last one ended and that
        // the board is new.
        if (stand.spelBezig) {
            uit.push_back(ZegVorigSpel{});
            uit.push_back(spel::Zeg{ "Een nieuw spel. Jij begint." });
        }
    } else {
        uit.push_back(ZegVorigSpel{});
        // The match is over: told once this screen stands in front.
        uit.push_back(spel::StartTimer{ kTmrEinde, kTmrEindeMs });
    }
    return uit;
}

std::vector<Gebeurtenis> starten(const Spel5 &spel, Boekhouding &stand)
{
    stand.spelBezig = true;
    stand.match.gamesInMatch = spel.aantalBeurten;
    stand.match.gamesPlayed = 0;
    return { VerbergBoekhouding{}, BeginWedstrijd{}, ToonWedstrijd{},
             spel::Zeg{ "De match begint. Jij speelt met X en begint. Kies een vakje met de cijfertoetsen 1 tot 9, "
                        "bovenaan op je toetsenbord." } };
}

std::vector<Gebeurtenis> kiesVakje(Spel5 &spel, Boekhouding &stand, int n)
{
    std::vector<Gebeurtenis> uit;
    if (!stand.spelBezig || n < 1 || n > 9 || !spel.neemtZetten())
        return uit;
    if (!spel.bord.isEmpty(n - 1)) {
        uit.push_back(spel::Zeg{ "Vakje " + std::to_string(n) + " is al bezet." });
        return uit;
    }
    zet(spel, stand, n - 1, Mark::X, uit);
    return uit;
}

std::vector<Gebeurtenis> beurtComputer(Spel5 &spel, Boekhouding &stand)
{
    std::vector<Gebeurtenis> uit;
    if (spel.beurt != 1 || !spel.neemtZetten())
        return uit;
    if (const auto vakje = BeurtComputer(spel.bord))
        zet(spel, stand, *vakje, Mark::O, uit);
    return uit;
}

std::vector<Gebeurtenis> volgendSpel()
{
    return { NieuwSpel{}, spel::StopTimer{ kTimer1 }, VerbergBoekhouding{} };
}

std::vector<Gebeurtenis> eindeWedstrijd(const Boekhouding &stand)
{
    return { spel::StopTimer{ kTmrEinde }, spel::EindeMatch{ stand.match.won, stand.match.lost }, ToonEindstand{},
             ToonStand{}, VerbergBoekhouding{}, spel::StopTimer{ kTimer1 } };
}

} // namespace kruizel::oxo5
