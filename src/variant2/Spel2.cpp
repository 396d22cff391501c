#include "variant2/Spel2.h"

#include "variant2/Computer2.h"

#include <utility>

namespace kruizel::oxo2 {

namespace {

// One input played out: a click calls itself for the computer's move, as the game's own
// cell click does, and every click tells a game begun in it at its end.
struct Stap {
    Stap(Spel2 &s, Match &m, Random *r = nullptr) : spel(s), match(m), random(r) {}

    Spel2 &spel;
    Match &match;
    Random *random;
    std::vector<Gebeurtenis> uit;

    // The next game, or the match's end when every game has been played.
    void NieuwSpel()
    {
        if (match.isOver()) {
            uit.push_back(spel::EindeMatch{ match.won, match.lost });
            if (spel.metKlok)
                uit.push_back(spel::StopTimer{ kKlok });
            spel.spelGedaan = true;
            return;
        }
        // The first game is told by "Starten"; a later one once it is known who opens it.
        spel.nieuwSpelMelden = match.gamesPlayed > 0;
        spel.spelGedaan = false;
        spel.gestart = true;
        spel.tijd = 0;
        spel.bord.clear();
        spel.xAanZet = true;
        uit.push_back(SpelBegint{});
        if (spel.metKlok)
            uit.push_back(spel::StartTimer{ kKlok, kKlokMs });
    }

    // The box of a game won by winnaar; the counter goes up before it, so it shows while open.
    spel::EindeSpel meldWinnaar(Mark winnaar)
    {
        // The player always plays X.
        const bool jij = winnaar == Mark::X;
        ++(jij ? match.won : match.lost);
        return { jij ? "Jij wint deze beurt !" : "De computer wint !", false,
                 jij ? spel::Teller::Gewonnen : spel::Teller::Verloren,
                 jij ? spel::Einde::Gewonnen : spel::Einde::Verloren, true, spel::Zin::MetBericht };
    }

    void volgendeBeurt()
    {
        ++match.gamesPlayed;
        uit.push_back(spel::Gespeeld{});
        NieuwSpel();
    }

    // Ends and scores a decided game; returns whether no game is being played now.
    bool ControleerSpel()
    {
        const bool xWint = firstCompleteLine(spel.bord, Mark::X).has_value();
        if (xWint || firstCompleteLine(spel.bord, Mark::O)) {
            spel.spelGedaan = true;
            uit.push_back(meldWinnaar(xWint ? Mark::X : Mark::O));
            volgendeBeurt();
        } else if (spel.bord.isFull()) {
            spel.spelGedaan = true;
            // Counted now, so that what is read with the box counts it; shown once it has closed.
            ++match.drawn;
            uit.push_back(spel::EindeSpel{ "Niemand wint !", false, spel::Teller::Gelijk, spel::Einde::Gelijk, false,
                                           spel::Zin::MetBericht });
            volgendeBeurt();
        }
        return spel.spelGedaan;
    }

    void plaats(int k, Mark m)
    {
        spel.bord.set(k, m);
        // Only a game that began inside the child's winning or last click opens this way, and
        // the computer's X for the child tells that game itself.
        if (spel.computerSpeelt && m == Mark::X)
            spel.nieuwSpelMelden = false;
        uit.push_back(spel::Zet{ k, m, spel.computerSpeelt });
    }

    void meldNieuwSpel()
    {
        if (std::exchange(spel.nieuwSpelMelden, false))
            uit.push_back(JijBegint{});
    }

    void klik(int k)
    {
        if (spel.spelGedaan || !spel.bord.isEmpty(k)) {
            // The cell shows its mark; a child who cannot see it hears why nothing happens.
            if (!spel.spelGedaan)
                uit.push_back(Bezet{ k });
            else if (!spel.gestart)
                uit.push_back(spel::Zeg{ "Druk eerst op Starten." });
            return;
        }
        spel.tijd = 0;
        if (!spel.xAanZet) {
            // An O never brings on a move of the computer.
            plaats(k, Mark::O);
            spel.xAanZet = true;
            ControleerSpel();
            meldNieuwSpel();
            return;
        }
        plaats(k, Mark::X);
        spel.xAanZet = false;
        // The game is also on when this X ended one and the next has begun: the computer then
        // opens that game with an X of the player's and its own answer.
        if (!ControleerSpel())
            ComputerAanZet();
        meldNieuwSpel();
    }

    void ComputerAanZet()
    {
        const int c = ComputerKeuze(spel.bord, *random);
        if (c == 0)
            return; // a full board has already ended its game
        const bool vorige = std::exchange(spel.computerSpeelt, true);
        klik(c - 1);
        spel.computerSpeelt = vorige;
        spel.xAanZet = true;
    }

    void tijdVerstreken()
    {
        uit.push_back(ToonTijd{ spel.limiet });
        spel.spelGedaan = true;
        uit.push_back(spel::StopTimer{ kKlok });
        // The side to move loses.
        uit.push_back(TijdVerstreken{ meldWinnaar(spel.xAanZet ? Mark::O : Mark::X) });
        volgendeBeurt();
        meldNieuwSpel();
    }
};

} // namespace

float limietBijStarten(const Spel2 &spel, std::string_view tijdVeld)
{
    return NieuweLimiet(tijdVeld).value_or(spel.limiet);
}

std::vector<Gebeurtenis> starten(Spel2 &spel, Match &match, std::string_view tijdVeld)
{
    Stap s(spel, match);
    s.NieuwSpel();
    // A field that holds no number above 0 keeps the limit, and shows it again. The field is
    // hidden until the match is over: every later game keeps this limit.
    if (spel.metKlok && !spel.spelGedaan) {
        if (const auto nieuw = NieuweLimiet(tijdVeld))
            spel.limiet = *nieuw;
        else
            s.uit.push_back(ToonLimiet{ spel.limiet });
    }
    return std::move(s.uit);
}

std::vector<Gebeurtenis> kiesVakje(Spel2 &spel, Match &match, int vakje, Random &random)
{
    Stap s(spel, match, &random);
    s.klik(vakje);
    return std::move(s.uit);
}

std::vector<Gebeurtenis> computerAanZet(Spel2 &spel, Match &match, Random &random)
{
    Stap s(spel, match, &random);
    s.ComputerAanZet();
    return std::move(s.uit);
}

std::vector<Gebeurtenis> tik(Spel2 &spel, Match &match)
{
    Stap s(spel, match);
    if (!spel.spelGedaan) {
        s.uit.push_back(ToonTijd{ spel.tijd });
        const float voor = spel.tijd;
        spel.tijd = VolgendeTijd(spel.tijd);
        // Heard by every child, without looking at the clock.
        if (TikBij(voor, spel.tijd, spel.limiet))
            s.uit.push_back(Tik{});
    }
    if (TijdOm(spel.tijd, spel.limiet))
        s.tijdVerstreken();
    return std::move(s.uit);
}

std::vector<Gebeurtenis> tijdVerstreken(Spel2 &spel, Match &match)
{
    Stap s(spel, match);
    s.tijdVerstreken();
    return std::move(s.uit);
}

} // namespace kruizel::oxo2
