#include "variant3/Spel3.h"

#include "variant3/Regels3.h"

namespace kruizel::oxo3 {

namespace {
// After a game's end: the next game, or the match's end after its last game.
void volgendeBeurt(Spel3 &spel, Match &match, std::vector<Gebeurtenis> &uit)
{
    ++match.gamesPlayed;
    if (match.gamesPlayed < match.gamesInMatch) {
        spel.bord.clear();
        uit.push_back(NieuwSpel{});
        return;
    }
    uit.push_back(spel::EindeMatch{ match.won, match.lost });
}

// The end of the game mark's move made, if it made one.
bool einde(Spel3 &spel, Match &match, Mark mark, std::vector<Gebeurtenis> &uit)
{
    const int lijn = HeeftGewonnen(spel.bord, mark);
    if (lijn != 0) {
        spel.winnendeLijn = lijn;
        uit.push_back(ToonLijn{ lijn });
        const bool jij = mark == Mark::X;
        ++(jij ? match.won : match.lost);
        uit.push_back(spel::EindeSpel{ jij ? "Jij wint deze beurt !" : "De computer wint !", false,
                                       jij ? spel::Teller::Gewonnen : spel::Teller::Verloren,
                                       jij ? spel::Einde::Gewonnen : spel::Einde::Verloren });
    } else if (mark == Mark::X && spel.bord.isFull()) {
        ++match.drawn;
        uit.push_back(spel::EindeSpel{ "Niemand wint !", false, spel::Teller::Gelijk, spel::Einde::Gelijk });
    } else {
        return false;
    }
    volgendeBeurt(spel, match, uit);
    return true;
}
} // namespace

std::vector<Gebeurtenis> kiesVakje(Spel3 &spel, Match &match, int vakje, Random &random)
{
    std::vector<Gebeurtenis> uit;
    if (!spel.bord.isEmpty(vakje))
        return uit;
    spel.bord.set(vakje, Mark::X);
    uit.push_back(spel::Zet{ vakje, Mark::X, false });
    if (einde(spel, match, Mark::X, uit))
        return uit;
    // The child began, so the board has a free cell for the computer.
    const int cel = KiesWillekeurig(spel.bord, random);
    spel.bord.set(cel, Mark::O);
    uit.push_back(spel::Zet{ cel, Mark::O, true });
    einde(spel, match, Mark::O, uit);
    return uit;
}

} // namespace kruizel::oxo3
