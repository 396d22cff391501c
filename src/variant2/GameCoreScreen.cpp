/*
 * Builds the shared board and shows on it what the game's rules decide. "Starten", a click on a
 * cell and a clock tick each go to an oxo2 function, which changes spel_ and match_ completely and
 * returns a list of events. toon() then replays that list in order, as pictures, panels, sounds
 * and spoken sentences. Meanwhile getoond_ follows the events one at a time, so it can lag behind
 * the board in spel_. Subclasses add their own part through the virtual hooks called along the
 * way.
 */
#include "variant2/GameCoreScreen.h"

#include "platform/canvas/Controls.h"
#include "platform/services/Beeper.h"
#include "platform/desktop/Pictures.h"
#include "variant2/MarkCell.h"

#include <QPushButton>

#include <utility>

namespace kruizel {

namespace {
constexpr int kCellSize = 1575;
constexpr std::array<int, 3> kCellAt{ 600, 2400, 4200 };
} // namespace

GameCoreScreen::GameCoreScreen(Context &ctx, ScreenId id, int variant, const QString &caption,
                               const BoardLook &look, bool metKlok)
    : VariantScreen(ctx, id, variant, caption), look_(look), picX_(look.markX), picO_(look.markO)
{
    // Set once here; the steps read it to decide whether to start and stop the clock timer.
    spel_.metKlok = metKlok;
    DesignCanvas &c = canvas();
    Shape1 = new ShapeControl(c, look.frameColour, 5);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setRect(QRectF(480, 480, 5415, 5415));
    Shape1->setFill(look.frameFill);

    for (std::size_t k = 0; k < Lines.size(); ++k) {
        Lines[k] = new LineControl(c, look.lineColours[k], look.linePen);
        Lines[k]->setObjectName(QStringLiteral("Line%1").arg(k + 1));
    }

    for (int k = 0; k < 9; ++k) {
        auto *v = new MarkCell(&c);
        v->setObjectName(QStringLiteral("picVakje%1").arg(k));
        v->setBackground(look.cellColour);
        if (look.cellBorder)
            v->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        // k runs row by row: k % 3 picks the column and k / 3 the row, so cell 5 stands at x 4200,
        // y 2400. The step of 1800 leaves 225 between cells of 1575.
        c.place(v, QRect(kCellAt[static_cast<std::size_t>(k % 3)], kCellAt[static_cast<std::size_t>(k / 3)],
                         kCellSize, kCellSize));
        v->onClick = [this, k] { picVakje_Click(k); };
        picVakje[static_cast<std::size_t>(k)] = v;
    }

    imgEinde = new ImageControl(&c);
    imgEinde->setObjectName(look.endImageName);
    c.place(imgEinde, look.endImageTwips);
    imgEinde->hide();

    QObject::connect(cmdStarten, &QPushButton::clicked, this, [this] { cmdStarten_Click(); });

    // The keys share the click handler of the cells, and contents are read from getoond_ so that
    // they agree with what is visible, even when spel_ is already further.
    maakBordToetsen(BoardKeys::cellsOf(picVakje), [this](int k) { picVakje_Click(k); },
                    [this](int k) { return inhoud(getoond_.at(k)); });
}

GameCoreScreen::~GameCoreScreen() = default;

void GameCoreScreen::stackBoard(std::initializer_list<QWidget *> behind)
{
    // Each lower() goes beneath the one before, so the first widget given ends up frontmost of the
    // pictures behind. The raises below work the other way round: the last one raised, imgEinde,
    // lies on top.
    for (QWidget *w : behind)
        w->lower();
    Shape1->raise();
    for (LineControl *l : Lines)
        l->raise();
    for (MarkCell *v : picVakje)
        v->raise();
    imgEinde->raise();
}

void GameCoreScreen::Form_Load()
{
    ctx_.random.randomize();
    // The fresh Spel2 below would lose the clock setting, which belongs to the screen and not to a
    // match, so it is carried over.
    const bool metKlok = spel_.metKlok;
    spel_ = oxo2::Spel2{};
    spel_.metKlok = metKlok;
    getoond_.clear();
    for (MarkCell *v : picVakje) {
        v->setMark(nullptr);
        // The end of a match hides the cells, so they have to be shown again here.
        v->show();
    }
    imgEinde->hide();
    resetMatch(instellingen());
    vakjesVeranderd();
}

QStringList GameCoreScreen::helpParagraph1() const
{
    return {
        QStringLiteral("1. De bedoeling van het spel is als eerste 3 dezelfde tekens (X of O) op een rij te hebben."),
        QStringLiteral("     -> dit mag zowel verticaal, horizontaal als diagonaal"),
        QStringLiteral("     -> je begint met het spel in te stellen :"),
        QStringLiteral("     -> met de schuifbalk kies je de speelduur per beurt (1 = 10 seconden)"),
        QStringLiteral("     -> kies het aantal spelbeurten ( 20 of 50) dat je wil spelen vooraleer het spel beslist is !"),
        QStringLiteral("     -> indien de tijd verstreken is, is de beurt voorbij en heeft er iemand ( ? ) gewonnen !"),
        QStringLiteral("     -> soms begint de computer onverwacht zelf !"),
    };
}

void GameCoreScreen::cmdStarten_Click()
{
    // Read while the match is played, so that it stands over the board with the result.
    ctx_.pictures.prefetch(look_.endPicture);
    // Without a clock the text of the time field is not used. The step sends no JijBegint for the
    // first game of a match, which is why startZin() follows.
    toon(oxo2::starten(spel_, match_, tijdVeld().toStdString()));
    announce(startZin());
}

QString GameCoreScreen::startZin() const
{
    return QStringLiteral("De match begint. Jij speelt met X.");
}

void GameCoreScreen::picVakje_Click(int k)
{
    // One call can return a long chain: if this X ends a game, the list holds the X, the end, the
    // start of the next game, and then the computer's opening X and its own O. A refused click
    // returns events too, or none at all.
    toon(oxo2::kiesVakje(spel_, match_, k, ctx_.random));
}

void GameCoreScreen::klokTik()
{
    toon(oxo2::tik(spel_, match_));
}

void GameCoreScreen::toon(const std::vector<oxo2::Gebeurtenis> &gebeurtenissen)
{
    // The order of the list carries meaning: an end must be shown before the SpelBegint that
    // empties the cells, and a new game's marks after it.
    for (const oxo2::Gebeurtenis &g : gebeurtenissen) {
        if (toonGedeeld(g))
            continue;
        if (const auto *zet = std::get_if<spel::Zet>(&g)) {
            toonVakje(zet->vakje, zet->teken);
            vakjesVeranderd();
            vertelZet(*zet);
        } else if (const auto *einde = std::get_if<spel::EindeSpel>(&g)) {
            toonEindeSpel(*einde);
        } else if (const auto *om = std::get_if<oxo2::TijdVerstreken>(&g)) {
            // Raised only around this call, so that eindeOpTijd() tells a hook whether the end
            // being shown came from the clock or from a line on the board.
            opTijd_ = true;
            toonEindeSpel(om->einde);
            opTijd_ = false;
        } else if (std::holds_alternative<spel::Gespeeld>(g)) {
            toonGespeeld();
        } else if (std::holds_alternative<oxo2::SpelBegint>(g)) {
            voorNieuwSpel();
            beginSpel();
            showScoreboard(instellingen());
            cmdStarten->hide();
            // Clearing goes through toonVakje() so that getoond_ is emptied together with the
            // pictures.
            for (int k = 0; k < 9; ++k)
                toonVakje(k, Mark::Empty);
            vakjesVeranderd();
        } else if (std::holds_alternative<oxo2::JijBegint>(g)) {
            announce(zinNieuwSpel());
        } else if (const auto *match = std::get_if<spel::EindeMatch>(&g)) {
            voorNieuwSpel();
            // The cells make way for the end picture and stay hidden until Form_Load() shows them
            // again.
            for (MarkCell *v : picVakje)
                v->hide();
            ctx_.pictures.show(look_.endPicture, imgEinde);
            imgEinde->show();
            imgEinde->raise();
            showMatchResult(match->gewonnen, match->verloren);
        } else if (const auto *bezet = std::get_if<oxo2::Bezet>(&g)) {
            announce(zinBezet(bezet->vakje));
        } else if (const auto *tijd = std::get_if<oxo2::ToonTijd>(&g)) {
            toonTijd(tijd->seconden);
        } else if (std::holds_alternative<oxo2::Tik>(g)) {
            ctx_.beeper.tick();
        } else if (const auto *limiet = std::get_if<oxo2::ToonLimiet>(&g)) {
            toonLimiet(limiet->limiet);
        }
    }
}

void GameCoreScreen::toonVakje(int k, Mark m)
{
    getoond_.set(k, m);
    // Any mark other than X or O passes null, which clears the cell. The cell keeps only the
    // pointer, so picX_ and picO_ must outlive its use of them.
    picVakje[static_cast<std::size_t>(k)]->setMark(m == Mark::X ? &picX_ : m == Mark::O ? &picO_ : nullptr);
}

void GameCoreScreen::vertelZet(const spel::Zet &zet)
{
    if (!zet.doorComputer)
        zegZet(zet.vakje, zet.teken, Zetter::Kind);
    else if (zet.teken == Mark::X)
        zegZet(zet.vakje, zet.teken, Zetter::ComputerVoorKind);
    else
        zegZet(zet.vakje, zet.teken, Zetter::Computer);
}

void GameCoreScreen::zegZet(int k, Mark m, Zetter wie)
{
    const QString teken = m == Mark::X ? QStringLiteral("X") : QStringLiteral("O");
    switch (wie) {
    case Zetter::Kind:
        announceMove(spoken::kYou, teken, k);
        break;
    case Zetter::ComputerVoorKind:
        // Remembered for the O that follows, so that the two moves can be heard as one sentence: X
        // in k 4 and O in k 0 are told as vakje 5 "en voor zichzelf O in vakje 1".
        opening_ = true;
        announceJoinable(QStringLiteral("Nieuw spel. De computer zet voor jou X in vakje %1.").arg(k + 1));
        break;
    case Zetter::Computer:
        // The exchange uses the flag up, so the computer's later moves in the game are told in the
        // ordinary way.
        if (std::exchange(opening_, false))
            announceAnswer(QStringLiteral("en voor zichzelf O in vakje %1").arg(k + 1),
                           spoken::move(spoken::kComputer, teken, k), QStringLiteral(" "));
        else
            announceMove(spoken::kComputer, teken, k);
        break;
    }
}

QString GameCoreScreen::zinBijBericht(const spel::EindeSpel &einde)
{
    // match_ already includes the ended game, in its result counters and in gamesPlayed, because
    // the whole step has run before its events are shown.
    return metDeZet(zinBijBox(gehoord(einde.einde), match_));
}

QString GameCoreScreen::metDeZet(const QString &bijBox)
{
    // Must return before withdraw(): with nothing to read beside the box, the move's own
    // announcement has to stay where it is.
    if (bijBox.isEmpty())
        return bijBox;
    // The move that ended the game goes with the box too, before how it ended.
    const QString zet = ctx_.announcer.withdraw();
    return zet.isEmpty() ? bijBox : zet + u' ' + bijBox;
}

} // namespace kruizel
