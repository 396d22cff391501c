#include "variant2/GameCoreScreen.h"

#include "platform/canvas/Controls.h"
#include "platform/services/MessageBoxes.h"
#include "platform/desktop/Pictures.h"
#include "variant2/Computer2.h"
#include "variant2/MarkCell.h"

#include <QPushButton>

#include <utility>

namespace kruizel {

namespace {
constexpr int kCellSize = 1575;
constexpr std::array<int, 3> kCellAt{ 600, 2400, 4200 };
} // namespace

GameCoreScreen::GameCoreScreen(Context &ctx, ScreenId id, int variant, const QString &caption,
                               const BoardLook &look)
    : VariantScreen(ctx, id, variant, caption), look_(look), picX_(look.markX), picO_(look.markO)
{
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

    maakBordToetsen(BoardKeys::cellsOf(picVakje), [this](int k) { picVakje_Click(k); },
                    [this](int k) { return inhoud(board_.at(k)); });
}

GameCoreScreen::~GameCoreScreen() = default;

void GameCoreScreen::stackBoard(std::initializer_list<QWidget *> behind)
{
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
    board_.clear();
    for (MarkCell *v : picVakje) {
        v->setMark(nullptr);
        v->show();
    }
    xAanZet_ = true;
    spelGedaan_ = true;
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
    NieuwSpel();
    announce(startZin());
}

QString GameCoreScreen::startZin() const
{
    return QStringLiteral("De match begint. Jij speelt met X.");
}

void GameCoreScreen::NieuwSpel()
{
    voorNieuwSpel();
    if (!match_.isOver()) {
        // The first game is told by "Starten"; a later one once it is known who opens it.
        nieuwSpelMelden_ = match_.gamesPlayed > 0;
        spelGedaan_ = false;
        beginSpel();
        showScoreboard(instellingen());
        cmdStarten->hide();
        for (MarkCell *v : picVakje)
            v->setMark(nullptr);
        board_.clear();
        vakjesVeranderd();
        xAanZet_ = true;
        return;
    }
    for (MarkCell *v : picVakje)
        v->hide();
    ctx_.pictures.show(look_.endPicture, imgEinde);
    imgEinde->show();
    imgEinde->raise();
    showMatchResult(match_.won, match_.lost);
    eindeMatch();
    spelGedaan_ = true;
}

void GameCoreScreen::plaats(int k, Mark m)
{
    picVakje[static_cast<std::size_t>(k)]->setMark(m == Mark::X ? &picX_ : &picO_);
    board_.set(k, m);
    vakjesVeranderd();
    vertelZet(k, m);
}

void GameCoreScreen::vertelZet(int k, Mark m)
{
    if (!computerSpeelt_) {
        zegZet(k, m, Zetter::Kind);
    } else if (m == Mark::X) {
        // Only a game that began inside the child's winning or last click opens this way.
        nieuwSpelMelden_ = false;
        zegZet(k, m, Zetter::ComputerVoorKind);
    } else {
        zegZet(k, m, Zetter::Computer);
    }
}

void GameCoreScreen::zegZet(int k, Mark m, Zetter wie)
{
    const QString teken = m == Mark::X ? QStringLiteral("X") : QStringLiteral("O");
    switch (wie) {
    case Zetter::Kind:
        announceMove(spoken::kYou, teken, k);
        break;
    case Zetter::ComputerVoorKind:
        opening_ = true;
        announceJoinable(QStringLiteral("Nieuw spel. De computer zet voor jou X in vakje %1.").arg(k + 1));
        break;
    case Zetter::Computer:
        if (std::exchange(opening_, false))
            announceAnswer(QStringLiteral("en voor zichzelf O in vakje %1").arg(k + 1),
                           spoken::move(spoken::kComputer, teken, k), QStringLiteral(" "));
        else
            announceMove(spoken::kComputer, teken, k);
        break;
    }
}

void GameCoreScreen::meldNieuwSpel()
{
    if (std::exchange(nieuwSpelMelden_, false))
        announce(zinNieuwSpel());
}

void GameCoreScreen::picVakje_Click(int k)
{
    if (spelGedaan_ || !board_.isEmpty(k)) {
        // The cell shows its mark; a child who cannot see it hears why nothing happens.
        if (!spelGedaan_)
            announce(zinBezet(k));
        else if (!cmdStarten->isHidden())
            announce(QStringLiteral("Druk eerst op Starten."));
        return;
    }
    zetBegint();
    if (!xAanZet_) {
        // An O never brings on a move of the computer.
        plaats(k, Mark::O);
        xAanZet_ = true;
        ControleerSpel();
        meldNieuwSpel();
        return;
    }
    plaats(k, Mark::X);
    xAanZet_ = false;
    // The flag is also clear when this X ended the game and the next one has begun: the
    // computer then opens that game with an X of the player's and its own answer.
    if (!ControleerSpel())
        ComputerAanZet();
    meldNieuwSpel();
}

bool GameCoreScreen::ControleerSpel()
{
    const bool xWint = firstCompleteLine(board_, Mark::X).has_value();
    if (xWint || firstCompleteLine(board_, Mark::O)) {
        spelGedaan_ = true;
        meldWinnaar(xWint ? Mark::X : Mark::O);
        countGamePlayed();
        NieuwSpel();
    } else if (BordVol()) {
        spelGedaan_ = true;
        // The draw is counted once its box has closed; what is read with the box counts it.
        Match na = match_;
        ++na.drawn;
        const QString bijBox = metDeZet(zinBijBox(spoken::GameEnd::Drawn, na));
        ctx_.messages.show(QStringLiteral("Niemand wint !"), MessageBoxes::kTitle, MessageBoxes::Icon::None, bijBox);
        raiseCounter(match_.drawn, lblScore3);
        if (bijBox.isEmpty())
            announceGameEnd(spoken::GameEnd::Drawn);
        countGamePlayed();
        NieuwSpel();
    }
    return spelGedaan_;
}

void GameCoreScreen::meldWinnaar(Mark winnaar)
{
    // The counter goes up before the box, so it shows while the box is open.
    // The player always plays X.
    const spoken::GameEnd end = winnaar == Mark::X ? spoken::GameEnd::Won : spoken::GameEnd::Lost;
    raiseCounter(winnaar == Mark::X ? match_.won : match_.lost, winnaar == Mark::X ? lblScore1 : lblScore2);
    const QString bijBox = metDeZet(zinBijBox(end, match_));
    ctx_.messages.show(winnaar == Mark::X ? QStringLiteral("Jij wint deze beurt !") : QStringLiteral("De computer wint !"),
                       MessageBoxes::kTitle, MessageBoxes::Icon::None, bijBox);
    if (bijBox.isEmpty())
        announceGameEnd(end);
}

QString GameCoreScreen::metDeZet(const QString &bijBox)
{
    if (bijBox.isEmpty())
        return bijBox;
    // The move that ended the game goes with the box too, before how it ended.
    const QString zet = ctx_.announcer.withdraw();
    return zet.isEmpty() ? bijBox : zet + u' ' + bijBox;
}

void GameCoreScreen::ComputerAanZet()
{
    const int c = oxo2::ComputerKeuze(board_, ctx_.random);
    if (c == 0)
        return; // a full board has already ended its game
    const bool vorige = std::exchange(computerSpeelt_, true);
    picVakje_Click(c - 1);
    computerSpeelt_ = vorige;
    xAanZet_ = true;
}

} // namespace kruizel
