#include "variant6/Spel6.h"

#include <utility>

namespace kruizel::Oxo6 {

std::string klok::celTimer(int vakje) { return "Timer" + std::to_string(vakje); }
std::string klok::wisTimer(int welke) { return "Timer" + std::to_string(10 + welke); }

namespace {

const std::string kHarpo = ".\\Geluid\\harpo.wav";
const std::string kFluito = ".\\Geluid\\fluito.wav";
const std::string kJouwBeurt = "jouw beurt !";
const std::string kBeurtComputer = "beurt aan de computer !";
const std::string kKies = " Kies in het menu voor 'Opnieuw spelen' of 'Stoppen'.";

// A timer's start or stop is told only when it changes: starting a running timer leaves its
// schedule as it was, and stopping a stopped one does nothing.
void start(bool &loopt, const std::string &naam, int ms, Gebeurtenissen &uit)
{
    if (loopt)
        return;
    loopt = true;
    uit.push_back(spel::StartTimer{ naam, ms });
}

void stop(bool &loopt, const std::string &naam, Gebeurtenissen &uit)
{
    if (!loopt)
        return;
    loopt = false;
    uit.push_back(spel::StopTimer{ naam });
}

bool &celLoopt(Spel6 &s, int vakje) { return s.celTimers.at(static_cast<std::size_t>(vakje - 1)); }
void startCel(Spel6 &s, int vakje, Gebeurtenissen &uit) { start(celLoopt(s, vakje), klok::celTimer(vakje), klok::kCelMs, uit); }
void stopCel(Spel6 &s, int vakje, Gebeurtenissen &uit) { stop(celLoopt(s, vakje), klok::celTimer(vakje), uit); }
void startControle(Spel6 &s, Gebeurtenissen &uit) { start(s.controle, klok::kControle, klok::kControleMs, uit); }
void stopControle(Spel6 &s, Gebeurtenissen &uit) { stop(s.controle, klok::kControle, uit); }
void stopTerugval(Spel6 &s, Gebeurtenissen &uit) { stop(s.terugval, klok::kTerugval, uit); }

void append(Gebeurtenissen &uit, Gebeurtenissen &&meer)
{
    for (Gebeurtenis &g : meer)
        uit.push_back(std::move(g));
}

void zet(Spel6 &s, int vakje, Cel cel, Gebeurtenissen &uit)
{
    s.bord.at(static_cast<std::size_t>(vakje - 1)) = cel;
    uit.push_back(ToonVakje{ vakje, cel });
}

void speelZetGeluid(const Spel6 &s, Gebeurtenissen &uit) { uit.push_back(Geluid{ s.geluidUit ? std::string() : kHarpo }); }

// What a screen reader hears as a mark lands.
void zegZet(Spel6 &s, Mark teken, int vakje, Gebeurtenissen &uit)
{
    if (!s.startZin.empty())
        uit.push_back(spel::Zeg{ std::exchange(s.startZin, std::string()) });
    if (s.computerSolo) {
        // A move every two seconds, for a child who only listens: the mark and its cell, and
        // a move not yet spoken gives way to the next.
        const std::string nieuw = std::exchange(s.nieuwSpelZin, false) ? "Nieuw spel. " : "";
        uit.push_back(ZegKort{ nieuw + (teken == Mark::X ? "X " : "O ") + std::to_string(vakje) + "." });
        return;
    }
    uit.push_back(ZegZet{ teken, vakje });
}

// The mark has landed: the turn goes over, the board is checked, the turn is announced.
void naDeZet(Spel6 &s, Tellers &tel, bool startControle_, Gebeurtenissen &uit)
{
    uit.push_back(Bericht{ s.AanDeBeurt == 2 ? kBeurtComputer : kJouwBeurt });
    if (startControle_)
        startControle(s, uit);
    append(uit, ControleerBord(s, tel));
    start(s.timer13, klok::kTimer13, klok::kTimer13Ms, uit);
    start(s.timer14, klok::kTimer14, klok::kTimer14Ms, uit);
}

// The first step of every controller tick: true when the match is over.
bool EindeMatch(Spel6 &s, Gebeurtenissen &uit)
{
    if (s.score.gespeeld < s.AantalBeurten)
        return false;
    // Announced once: a controller started again afterwards stops without a second box.
    const bool gemeld = eindeGemeld(s);
    stopTerugval(s, uit);
    stopControle(s, uit);
    // Nothing may place a mark or clear the board once the match is over.
    for (int k = 1; k <= 9; ++k)
        stopCel(s, k, uit);
    for (int w = 0; w < 3; ++w)
        stop(s.wisTimers.at(static_cast<std::size_t>(w)), klok::wisTimer(w), uit);
    if (gemeld)
        return true;
    uit.push_back(Bericht{ "Alle beurten zijn gespeeld !" });
    s.deksel = true;
    uit.push_back(ToonDeksel{});
    // A counter that shows nothing weighs as none.
    const int won = s.score.gewonnen.value_or(0);
    const int lost = s.score.verloren.value_or(0);
    const int drawn = s.score.gelijk.value_or(0);
    if (s.computerSolo) {
        const std::string gelijk = std::to_string(drawn) + " keer gelijk spel";
        const auto tegen = [](int a, int b) { return std::to_string(a) + " tegen " + std::to_string(b); };
        const std::string uitslag = won > lost   ? "X wint de match, " + tegen(won, lost) + ", en " + gelijk + "."
                                    : lost > won ? "O wint de match, " + tegen(lost, won) + ", en " + gelijk + "."
                                                 : "De match is onbeslist, " + tegen(won, lost) + ", en " + gelijk + ".";
        // Heard with the box, for a child who listens and leaves it open; again, with the way on,
        // once it is closed.
        uit.push_back(Melding{ "Alle beurten werden gespeeld !" + kKies, uitslag });
        uit.push_back(spel::Zeg{ "Alle spelletjes zijn gespeeld. " + uitslag
                                 + " Druk op F10 voor het menu met opnieuw spelen, ander spel of stoppen." });
        return true;
    }
    // Three tests, each with its box: after a double count two may hold.
    if (won > lost)
        uit.push_back(Melding{ "Je hebt gewonnen van de computer !" + kKies, {} });
    if (lost > won)
        uit.push_back(Melding{ "Je werd verslagen door de computer !" + kKies, {} });
    if (won == lost || drawn == s.AantalBeurten)
        uit.push_back(Melding{ "Het spel eindigde onbeslist !" + kKies, {} });
    uit.push_back(spel::EindeMatch{ won, lost });
    return true;
}

// The computer's random move: its cell timer places the mark; no open cell, the board check.
void willekeurigeZet(Spel6 &s, Tellers &tel, Random &random, Gebeurtenissen &uit)
{
    random.randomize();
    if (const auto cel = WillekeurigeZet(s.bord, random))
        startCel(s, *cel, uit);
    else
        append(uit, ControleerBord(s, tel));
}

} // namespace

bool eindeGemeld(const Spel6 &spel) { return spel.spelBezig && spel.deksel; }

Gebeurtenissen ControleerBord(Spel6 &s, Tellers &tel)
{
    Gebeurtenissen uit;
    if (!s.spelBezig)
        tel.TelGespeeld = 0;
    // The scoreboard is the authority, where it shows a count.
    tel.TelGewonnen = s.score.gewonnen.value_or(tel.TelGewonnen);
    tel.TelVerloren = s.score.verloren.value_or(tel.TelVerloren);
    tel.TelGelijk = s.score.gelijk.value_or(tel.TelGelijk);

    const Uitslag u = BekijkBord(s.bord);
    if (u.soort == Uitslag::Soort::Geen) {
        uit.push_back(Geluid{ s.geluidUit ? std::string() : kFluito });
        return uit;
    }
    ++tel.TelGespeeld;
    s.score.gespeeld = tel.TelGespeeld;
    uit.push_back(spel::Gespeeld{});
    spel::EindeSpel einde;
    std::string zin; // what is heard when the computer plays itself
    if (u.soort == Uitslag::Soort::Gelijk) {
        uit.push_back(Bericht{ "Gelijk spel ! Niemand wint !" });
        start(s.wisTimers[2], klok::wisTimer(2), klok::kWisMs, uit);
        s.score.gelijk = ++tel.TelGelijk;
        einde.teller = spel::Teller::Gelijk;
        einde.einde = spel::Einde::Gelijk;
        zin = "Gelijk spel";
    } else {
        const bool x = u.soort == Uitslag::Soort::XWint;
        uit.push_back(ToonLijn{ u.lijn });
        uit.push_back(Bericht{ x ? "Jij wint deze beurt !" : "De computer wint deze beurt !" });
        start(s.wisTimers[x ? 0 : 1], klok::wisTimer(x ? 0 : 1), klok::kWisMs, uit);
        ++(x ? tel.TelGewonnen : tel.TelVerloren);
        einde.teller = x ? spel::Teller::Gewonnen : spel::Teller::Verloren;
        einde.einde = x ? spel::Einde::Gewonnen : spel::Einde::Verloren;
        zin = x ? "X wint" : "O wint";
    }
    s.score.gewonnen = tel.TelGewonnen;
    s.score.verloren = tel.TelVerloren;
    // Counted again on a board still shown: heard again, with the score it now has. Playing
    // itself, the computer says it short, as the next game's marks follow two seconds apart:
    // the winner's games first, as the match's end says them (the scoreboard counts X's under
    // "gewonnen", O's under "verloren").
    einde.zin = s.computerSolo ? spel::Zin::Geen : spel::Zin::Na;
    uit.push_back(einde);
    for (Cel &c : s.bord)
        c.open = false;
    uit.push_back(SluitBord{});
    if (s.computerSolo) {
        const bool oWint = u.soort == Uitslag::Soort::OWint;
        uit.push_back(spel::Zeg{ zin + ", " + std::to_string(oWint ? tel.TelVerloren : tel.TelGewonnen) + " tegen "
                                 + std::to_string(oWint ? tel.TelGewonnen : tel.TelVerloren) + "." });
    }
    return uit;
}

Gebeurtenissen Starten(Spel6 &s, Tellers &tel, Random &random)
{
    Gebeurtenissen uit;
    s.spelBezig = true;
    s.computerSolo = false;
    s.AanDeBeurt = 2;
    startControle(s, uit);
    willekeurigeZet(s, tel, random, uit);
    s.deksel = false;
    // The computer's first mark lands at the next tick: a sentence said now would be cut short
    // by that one, so the start is said with it.
    s.startZin = "De match begint. Jij speelt met X. De computer begint.";
    return uit;
}

Gebeurtenissen StartenSolo(Spel6 &s)
{
    Gebeurtenissen uit;
    s.spelBezig = true;
    s.AanDeBeurt = 2;
    startControle(s, uit);
    s.computerSolo = true;
    s.deksel = false;
    // Short: the first move comes two seconds later.
    uit.push_back(spel::Zeg{ "Computer tegen computer." });
    return uit;
}

Gebeurtenissen KlikVakje(Spel6 &s, int vakje)
{
    Gebeurtenissen uit;
    // A mark still on its way (its cell timer ticks with the next frame) lands before the next
    // click in the game's own order, closes its cell and hands the turn over: a click on that
    // cell meanwhile finds it closed, a click elsewhere comes in the computer's turn. Never
    // does a second click place a second mark, the computer's included.
    if (s.AanDeBeurt == 1 && celLoopt(s, vakje))
        return uit;
    bool opWeg = false;
    for (bool loopt : s.celTimers)
        opWeg = opWeg || (s.AanDeBeurt == 1 && loopt);
    if (s.AanDeBeurt == 2 || opWeg) {
        start(s.terugval, klok::kTerugval, klok::kTerugvalMs, uit);
        if (!s.computerSolo)
            uit.push_back(spel::Zeg{ "Wacht even, de computer is aan de beurt." });
        return uit;
    }
    if (!(s.AanDeBeurt == 1 && s.computerSolo))
        startCel(s, vakje, uit);
    return uit;
}

Gebeurtenissen CelTimer(Spel6 &s, Tellers &tel, int vakje)
{
    Gebeurtenissen uit;
    // A mark never lands under the cover of a finished match.
    if (eindeGemeld(s)) {
        stopCel(s, vakje, uit);
        return uit;
    }
    if (s.AanDeBeurt != 1 && s.AanDeBeurt != 2)
        return uit;
    const bool x = s.AanDeBeurt == 1;
    const Mark teken = x ? Mark::X : Mark::O;
    // A corner the computer has already closed is placed again: its mark landed then.
    const Cel was = s.bord.at(static_cast<std::size_t>(vakje - 1));
    const bool landt = was.toont != teken || was.open;
    speelZetGeluid(s, uit);
    zet(s, vakje, { teken, false }, uit);
    if (landt)
        zegZet(s, teken, vakje, uit);
    s.AanDeBeurt = x ? 2 : 1;
    s.beurtGemeld = s.AanDeBeurt;
    // After the computer's move into cell 4 the controller runs on through the player's turn.
    naDeZet(s, tel, s.computerSolo || (!x && vakje == 4), uit);
    stopCel(s, vakje, uit);
    return uit;
}

Gebeurtenissen Timer14(Spel6 &s)
{
    Gebeurtenissen uit;
    s.beurtGemeld = s.AanDeBeurt;
    if (s.beurtGemeld == 2 && !s.computerSolo) {
        stop(s.timer14, klok::kTimer14, uit);
        startControle(s, uit);
    }
    return uit;
}

Gebeurtenissen Timer13(Spel6 &s)
{
    Gebeurtenissen uit;
    if (s.beurtGemeld == 2) {
        startControle(s, uit);
        stop(s.timer13, klok::kTimer13, uit);
    }
    return uit;
}

Gebeurtenissen Controle(Spel6 &s, Tellers &tel, Random &random)
{
    Gebeurtenissen uit;
    if (EindeMatch(s, uit))
        return uit;
    if (!s.computerSolo && s.AanDeBeurt == 1)
        return uit;
    const Keuze keuze = KiesZet(s.bord, s.niveau, random);
    switch (keuze.stap) {
    case Stap::Winst:
    case Stap::Blokkade:
        // Shown at once, still open: the cell timer places it at the next tick.
        zet(s, *keuze.cel, { Mark::O, true }, uit);
        startCel(s, *keuze.cel, uit);
        stopControle(s, uit);
        stopTerugval(s, uit);
        break;
    case Stap::Hoek:
        zet(s, *keuze.cel, { Mark::O, false }, uit);
        // The computer's own corner lands now; X's, when it plays itself, with its cell timer.
        if (s.AanDeBeurt == 2)
            zegZet(s, Mark::O, *keuze.cel, uit);
        startCel(s, *keuze.cel, uit);
        append(uit, ControleerBord(s, tel));
        stopControle(s, uit);
        stopTerugval(s, uit);
        break;
    case Stap::Willekeurig:
        if (keuze.cel)
            startCel(s, *keuze.cel, uit);
        else
            append(uit, ControleerBord(s, tel)); // a finished board still shown: counted again
        stopTerugval(s, uit);
        stopControle(s, uit);
        break;
    }
    return uit;
}

Gebeurtenissen Terugval(Spel6 &s, Tellers &tel, Random &random)
{
    Gebeurtenissen uit;
    if (s.AanDeBeurt != 2)
        return uit;
    speelZetGeluid(s, uit);
    const int k = Terugvalzet(random);
    zet(s, k, { Mark::O, false }, uit);
    zegZet(s, Mark::O, k, uit);
    stopCel(s, k, uit);
    s.AanDeBeurt = 1;
    s.beurtGemeld = 1;
    naDeZet(s, tel, s.computerSolo, uit);
    return uit;
}

Gebeurtenissen Wis(Spel6 &s, int welke)
{
    Gebeurtenissen uit;
    // Once every game of the match is counted no move is invited: the board stays closed, the
    // result stays the last word, and the end comes at the controller's next tick, whoever's
    // turn it is.
    const bool matchVol = s.score.gespeeld >= s.AantalBeurten;
    for (Cel &c : s.bord)
        c = { Mark::Empty, !matchVol };
    uit.push_back(WisBord{ !matchVol });
    stop(s.wisTimers.at(static_cast<std::size_t>(welke)), klok::wisTimer(welke), uit);
    if (matchVol) {
        if (!eindeGemeld(s))
            startControle(s, uit);
        return uit;
    }
    const bool computer = welke == 0 || (welke == 2 && s.AanDeBeurt == 2);
    uit.push_back(Bericht{ computer ? kBeurtComputer : kJouwBeurt });
    // Playing itself, the computer says so with the new game's first mark: the sentence before
    // (the last move, who won, the score) is still being spoken.
    if (s.computerSolo)
        s.nieuwSpelZin = true;
    else
        uit.push_back(spel::Zeg{ computer ? "Een nieuw spel. De computer begint." : "Een nieuw spel. Jij begint." });
    // The controller may have spent its tick counting the finished board again, and the
    // one-second timer may have stopped before: the computer then starts on its own turn
    // (every turn is its own when it plays itself).
    if (s.AanDeBeurt == 2 || s.computerSolo)
        startControle(s, uit);
    return uit;
}

} // namespace kruizel::Oxo6
