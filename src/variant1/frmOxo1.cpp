#include "variant1/frmOxo1.h"

#include "frame/Muziek.h"
#include "media/Media.h"
#include "platform/keys/Accessible.h"
#include "platform/canvas/Controls.h"
#include "platform/services/MessageBoxes.h"
#include "platform/services/Beeper.h"
#include "platform/desktop/Pictures.h"
#include "variant1/Computer1.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

namespace kruizel {

namespace {
constexpr std::array<std::uint32_t, 9> kStartKleuren{
    0x00FFC0C0, 0x0080FF80, 0x00FFFF80, 0x00FFC0FF, 0x008080FF,
    0x00FF8080, 0x00C0C0C0, 0x0080C0FF, 0x00C0FFC0,
};
constexpr int kPictureTop = 480;
constexpr int kPictureHeightAtLoad = 4275;
constexpr int kPictureHeightPlaying = 7155;
constexpr int kScoreTop = 5880;
// Of the hundred colours of a refused click, this many are shown, one a frame.
constexpr std::size_t kFlikkerBeelden = 6;

// Winning lines in twips, in the order of the lines.
constexpr std::array<std::array<int, 4>, 8> kLijnen{ {
    { 600, 1200, 4680, 1200 }, { 600, 2640, 4680, 2640 }, { 600, 4080, 4680, 4080 },
    { 1200, 600, 1200, 4680 }, { 2640, 600, 2640, 4680 }, { 4080, 600, 4080, 4680 },
    { 600, 600, 4680, 4680 }, { 4680, 600, 600, 4680 },
} };
} // namespace

frmOxo1::frmOxo1(Context &ctx)
    : VariantScreen(ctx, kId, 1, QStringLiteral("VLINKE TAZEN - KRUIZEL 1 - MET KLEURENWISSEL"))
{
    DesignCanvas &c = canvas();
    txtSpeler = hiddenField(QStringLiteral("txtSpeler"), QStringLiteral("0"));

    // The grid behind the cells.
    for (int k = 0; k < 4; ++k) {
        Lines[k] = new LineControl(c, bgr(kleur::Navy), 5);
        Lines[k]->setObjectName(QStringLiteral("Line%1").arg(k + 1));
    }
    Lines[0]->setPoints({ 1920, 480 }, { 1920, 4800 });
    Lines[1]->setPoints({ 3360, 480 }, { 3360, 4800 });
    Lines[2]->setPoints({ 480, 1920 }, { 4800, 1920 });
    Lines[3]->setPoints({ 480, 3360 }, { 4800, 3360 });

    for (int i = 0; i < 9; ++i) {
        auto *v = new ClickLabel(&c);
        v->setObjectName(QStringLiteral("Vakje%1").arg(i));
        v->setAlignment(Qt::AlignCenter);
        v->setBackground(bgr(kStartKleuren[static_cast<std::size_t>(i)]));
        c.place(v, QRect(600 + 1440 * (i % 3), 600 + 1440 * (i / 3), 1215, 1215));
        c.setDesignFont(v, 48);
        v->onClick = [this, i] { Vakje_Click(i); };
        Vakje[static_cast<std::size_t>(i)] = v;
    }
    for (int i = 0; i < 8; ++i) {
        const auto &p = kLijnen[static_cast<std::size_t>(i)];
        auto *l = new LineControl(c, bgr(kleur::Rood), 4);
        l->setObjectName(QStringLiteral("LijnGewonnen%1").arg(i));
        l->setPoints(QPointF(p[0], p[1]), QPointF(p[2], p[3]));
        l->hide();
        LijnGewonnen[static_cast<std::size_t>(i)] = l;
    }

    Shape1 = new ShapeControl(c, bgr(kleur::Donkerblauw), 5);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setRect(QRectF(360, 360, 4560, 4560));

    // The settings panel fills the width under the board and the picture.
    lblKeuze = label(QStringLiteral("lblKeuze"), QStringLiteral("Jij speelt met :"), QRect(360, 5520, 2300, 300),
                     11, bgr(kleur::Blauwgroen), false, true);
    fraXO = frameControl(QStringLiteral("fraXO"), QRect(2660, 5480, 2400, 380));
    optX = option(QStringLiteral("optX"), QStringLiteral("X"), QRect(0, 0, 900, 360), fraXO);
    optO = option(QStringLiteral("optO"), QStringLiteral("O"), QRect(1000, 0, 900, 360), fraXO);
    optX->setChecked(true);
    lblBegint = label(QStringLiteral("lblBegint"), QStringLiteral("Wie begint ?"), QRect(360, 6120, 2300, 300),
                      11, bgr(kleur::Blauwgroen), false, true);
    fraBegin = frameControl(QStringLiteral("fraBegin"), QRect(2660, 6080, 2600, 380));
    optSpelerBegint = option(QStringLiteral("optSpelerBegint"), QStringLiteral("jij"), QRect(0, 0, 900, 360),
                             fraBegin);
    optComputerBegint = option(QStringLiteral("optComputerBegint"), QStringLiteral("de computer"),
                               QRect(1000, 0, 1600, 360), fraBegin);
    optSpelerBegint->setChecked(true);

    lblNiveau2 = label(QStringLiteral("lblNiveau2"), QStringLiteral("Moeilijkheidsgraad : hoe slim is de computer ?"),
                       QRect(5760, 5520, 5800, 300), 11, bgr(kleur::Blauwgroen), false, true);
    scrNiveau = scrollBar(QStringLiteral("scrNiveau"), 1, 5, 3, QRect(5760, 5940, 4200, 300));
    lblNiveau1 = label(QStringLiteral("lblNiveau1"), QStringLiteral("Gemiddeld - je maakt een redelijke kans !"),
                       QRect(5760, 6360, 5800, 560), 12, bgr(kleur::Rood), true);
    // The slider is read by its heading and the text of its level.
    scrNiveau->setAccessibleName(spokenForm(lblNiveau2->text()));
    scrNiveau->setAccessibleDescription(spokenForm(lblNiveau1->text()));
    beschrijfMet(lblKeuze, { optX, optO });
    beschrijfMet(lblBegint, { optSpelerBegint, optComputerBegint });

    imgOxo = new ImageControl(&c);
    imgOxo->setObjectName(QStringLiteral("imgOxo"));
    imgOxo->setBorder(true);
    c.place(imgOxo, QRect(5040, kPictureTop, 6555, kPictureHeightAtLoad));
    imgOxo2 = new ImageControl(&c);
    imgOxo2->setObjectName(QStringLiteral("imgOxo2"));
    c.place(imgOxo2, QRect(240, 120, 4875, 5655));
    imgOxo2->hide();
    describePicture(imgOxo, QStringLiteral("Kruizel, een bord met gekleurde vakjes"));
    describePicture(imgOxo2, QStringLiteral("Een vriendelijk spookje roept Boe!"));

    // The score rows start under the end-of-match picture (it reaches y = 5775), so that the
    // result can be read beside it.
    placeFrameControls({ 360, 5040 }, { 360, 6720 }, { 5760, 7320 }, { 480, kScoreTop });
    canvas().place(cmdStarten, QRect(5760, 7320, 2400, 600));

    stackFrontToBack({ fraBeurt, cmdStarten, fraBegin, fraXO, scrNiveau, lblBeurt, imgOxo2, imgOxo, lblScore3,
                       lblScore2, lblScore1, lblGelijkspel, lblVerloren, lblGewonnen, lblBegint, lblKeuze, Shape1,
                       lblNiveau2, lblNiveau1, LijnGewonnen[0], LijnGewonnen[1], LijnGewonnen[2], LijnGewonnen[3],
                       LijnGewonnen[4], LijnGewonnen[5], LijnGewonnen[6], LijnGewonnen[7], Vakje[0], Vakje[1],
                       Vakje[2], Vakje[3], Vakje[4], Vakje[5], Vakje[6], Vakje[7], Vakje[8], lblInstellen,
                       Lines[0], Lines[1], Lines[2], Lines[3] });

    QObject::connect(optX, &QRadioButton::clicked, this, [this] { optX_Click(); });
    QObject::connect(optO, &QRadioButton::clicked, this, [this] { optO_Click(); });
    QObject::connect(optSpelerBegint, &QRadioButton::clicked, this, [this] { optSpelerBegint_Click(); });
    QObject::connect(optComputerBegint, &QRadioButton::clicked, this, [this] { optComputerBegint_Click(); });
    QObject::connect(scrNiveau, &QScrollBar::valueChanged, this, [this] { scrNiveau_Change(); });
    QObject::connect(cmdStarten, &QPushButton::clicked, this, [this] { cmdStarten_Click(); });

    flikkerTimer_ = &addTimer(1, false, [this] { flikkerStap(); });

    maakBordToetsen(BoardKeys::cellsOf(Vakje), [this](int k) { Vakje_Click(k); },
                    [this](int k) { return inhoud(bord().at(k)); });
}

frmOxo1::~frmOxo1() = default;

std::vector<QWidget *> frmOxo1::instellingen() const
{
    return { lblKeuze, fraXO, lblBegint, fraBegin, scrNiveau, lblNiveau1, lblNiveau2 };
}

void frmOxo1::Form_Load()
{
    // The first window of the game: on a large screen it comes up with the picture's smaller
    // copy and sharpens once the whole file has been read.
    ctx_.pictures.show(QStringLiteral("\\kruizel.gif"), imgOxo);
    Muziek::StartMuziek(ctx_.screens);
    Muziek::MuziekAanUit(ctx_.screens);
    Muziek::MuziekAanUit(ctx_.screens);
    txtSpeler->setText(QStringLiteral("1"));
    resetMatch(instellingen());
    optX->setChecked(true);
    optSpelerBegint->setChecked(true);
    scrNiveau->setValue(3);
    canvas().place(imgOxo, QRect(5040, kPictureTop, 6555, kPictureHeightAtLoad));
}

void frmOxo1::stopEverything()
{
    VariantScreen::stopEverything();
    if (MediaPlayer1_)
        MediaPlayer1_->closeOutput();
}

MusicPlayer &frmOxo1::MediaPlayer1()
{
    // Made on first use: only the shared screen ever plays, and a synthesiser with its
    // SoundFont is megabytes that a fresh screen, kept hidden until the end, must not hold.
    if (!MediaPlayer1_)
        MediaPlayer1_ = ctx_.media.makeMusicPlayer();
    return *MediaPlayer1_;
}

QStringList frmOxo1::helpParagraph1() const
{
    return {
        QStringLiteral("1. De bedoeling van het spel is als eerste 3 dezelfde tekens (X of O) op een rij te hebben."),
        QStringLiteral("     -> dit mag zowel verticaal, horizontaal als diagonaal"),
        QStringLiteral("     -> je begint met het spel in te stellen :"),
        QStringLiteral("     -> kies je voor X of voor O ? Soms begint de computer onverwacht zelf !"),
        QStringLiteral("     -> wil jij beginnen (een voordeel !) of begint de computer ?"),
        QStringLiteral("     -> je kunt de moeilijkheidsgraad kiezen (hoe hoger, hoe slimmer de computer !"),
        QStringLiteral("     -> kies het aantal spelbeurten ( 20 of 50) dat je wil spelen vooraleer het spel beslist is !"),
    };
}

void frmOxo1::kiesTekens(bool x)
{
    spelerIsX = x;
    spelerTeken = x ? QStringLiteral("X") : QStringLiteral("O");
    computerTeken = x ? QStringLiteral("O") : QStringLiteral("X");
}

void frmOxo1::optX_Click()
{
    kiesTekens(true);
    txtSpeler->setText(QStringLiteral("1"));
    lblGewonnen->setText(QStringLiteral("gewonnen :"));
    lblVerloren->setText(QStringLiteral("verloren :"));
}

void frmOxo1::optO_Click()
{
    kiesTekens(false);
    txtSpeler->setText(QStringLiteral("2"));
    // The X counter keeps the top row; its caption speaks for the player.
    lblGewonnen->setText(QStringLiteral("verloren :"));
    lblVerloren->setText(QStringLiteral("gewonnen :"));
}

void frmOxo1::optSpelerBegint_Click()
{
    wachten = false;
}

void frmOxo1::optComputerBegint_Click()
{
    wachten = true;
}

void frmOxo1::scrNiveau_Change()
{
    const oxo1::NiveauTekst t = oxo1::NiveauVoor(scrNiveau->value(), scrNiveau->maximum());
    lblNiveau1->setText(QString::fromStdString(t.caption));
    QPalette pal = lblNiveau1->palette();
    pal.setColor(QPalette::WindowText, QColor(t.red, t.green, t.blue));
    lblNiveau1->setPalette(pal);
    scrNiveau->setAccessibleDescription(spokenForm(lblNiveau1->text()));
    // A screen reader says the slider's new number only: the child hears the level too.
    if (scrNiveau->hasFocus())
        announce(spokenForm(lblNiveau1->text()));
}

void frmOxo1::cmdStarten_Click()
{
    // Read while the match is played, so that it stands over the board with the result.
    ctx_.pictures.prefetch(QStringLiteral("\\spook.gif"));
    gestart = true;
    startActie();
    announce(QStringLiteral("De match begint. Jij speelt met %1.").arg(spelerTeken));
    // "de computer" under "Wie begint ?" lets the computer open the match; later games
    // are begun by whoever did not end the game before.
    if (optComputerBegint->isChecked())
        ComputerZet();
}

void frmOxo1::startActie()
{
    NieuweBeurt();
    cmdStarten->hide();
    VolgendeBeurt();
}

void frmOxo1::NieuweBeurt()
{
    showScoreboard(instellingen());
    canvas().place(imgOxo, QRect(5040, kPictureTop, 6555, kPictureHeightPlaying));
    ctx_.random.randomize();
    for (ClickLabel *v : Vakje)
        v->clear();
    vakjesVeranderd();
    for (LineControl *l : LijnGewonnen)
        l->hide();
    wachten = false;
    kiesTekens(optX->isChecked());
    spelGedaan = false;
    gelijkSpel = false;
}

void frmOxo1::VolgendeBeurt()
{
    const QColor eerste = Vakje[0]->background();
    for (std::size_t i = 0; i < 8; ++i)
        Vakje[i]->setBackground(Vakje[i + 1]->background());
    Vakje[8]->setBackground(eerste);

    if (!match_.isOver()) {
        NieuweBeurt();
        return;
    }
    ctx_.pictures.show(QStringLiteral("\\spook.gif"), imgOxo2);
    imgOxo2->show();
    imgOxo2->raise();
    if (txtSpeler->text() == QStringLiteral("1"))
        showMatchResult(match_.won, match_.lost);
    else
        showMatchResult(match_.lost, match_.won);
}

void frmOxo1::Vakje_Click(int index)
{
    if (!gestart)
        return; // before "Starten" the board is not in play
    ClickLabel *v = Vakje[static_cast<std::size_t>(index)];
    if (!v->text().isEmpty() || wachten) {
        ctx_.beeper.beep();
        flikker();
        if (!v->text().isEmpty())
            announce(QStringLiteral("Vakje %1 is al bezet.").arg(index + 1));
        return;
    }
    wachten = true;
    v->setText(spelerTeken);
    vakjesVeranderd();
    announceMove(spoken::kYou, spelerTeken, index);
    ControleerLijnen();
    if (!spelGedaan) {
        ControleerVol();
        ComputerZet();
    }
}

void frmOxo1::ComputerZet()
{
    // After the last game the board lies under the picture: no hidden move is made there.
    if (spelGedaan || match_.isOver())
        return;
    const Mark speler = spelerIsX ? Mark::X : Mark::O;
    const int cel = oxo1::ComputerKeuze(bord(), speler, scrNiveau->value(), ctx_.random);
    Vakje[static_cast<std::size_t>(cel)]->setText(computerTeken);
    vakjesVeranderd();
    announceMove(spoken::kComputer, computerTeken, cel);
    wachten = false;
    ControleerLijnen();
    ControleerVol();
}

void frmOxo1::ControleerLijnen()
{
    for (lijnIndex = 0; lijnIndex < 8; ++lijnIndex) {
        const WinLine &lijn = kWinLines[static_cast<std::size_t>(lijnIndex)];
        const Board b = bord();
        const int xAantal = countOnLine(b, lijn, Mark::X);
        const int oAantal = countOnLine(b, lijn, Mark::O);
        if (xAantal == 3)
            XWint();
        if (oAantal == 3)
            OWint();
    }
}

void frmOxo1::ControleerVol()
{
    if (bord().isFull())
        BeurtGelijk();
}

void frmOxo1::BeurtAfgelopen()
{
    spelGedaan = true;
    ctx_.beeper.beep();
    if (!gelijkSpel)
        LijnGewonnen[static_cast<std::size_t>(lijnIndex)]->show();
    countGamePlayed();
}

void frmOxo1::XWint()
{
    BeurtAfgelopen();
    ctx_.messages.show(QStringLiteral("X wint !"));
    raiseCounter(match_.won, lblScore1);
    announceGameEnd(spelerIsX ? spoken::GameEnd::Won : spoken::GameEnd::Lost);
    startActie();
}

void frmOxo1::OWint()
{
    BeurtAfgelopen();
    ctx_.messages.show(QStringLiteral("O wint !"));
    raiseCounter(match_.lost, lblScore2);
    announceGameEnd(spelerIsX ? spoken::GameEnd::Lost : spoken::GameEnd::Won);
    startActie();
}

void frmOxo1::BeurtGelijk()
{
    gelijkSpel = true;
    BeurtAfgelopen();
    ctx_.messages.show(QStringLiteral("Een gelijk spel !"));
    raiseCounter(match_.drawn, lblScore3);
    announceGameEnd(spoken::GameEnd::Drawn);
    startActie();
}

Board frmOxo1::bord() const
{
    Board b;
    for (int i = 0; i < 9; ++i) {
        const QString t = Vakje[static_cast<std::size_t>(i)]->text();
        b.set(i, t == QStringLiteral("X") ? Mark::X : t == QStringLiteral("O") ? Mark::O : Mark::Empty);
    }
    return b;
}

void frmOxo1::flikker()
{
    // All hundred colours are drawn now, in the order red, green, blue; a few of them are
    // shown, one a frame, so the flicker is seen without holding the screen up.
    flikkerKleuren_.clear();
    for (int k = 0; k < 100; ++k) {
        const int r = ctx_.random.pick(256);
        const int g = ctx_.random.pick(256);
        const int b = ctx_.random.pick(256);
        flikkerKleuren_.emplace_back(r, g, b);
    }
    flikkerPositie_ = 0;
    flikkerStap();
    flikkerTimer_->setEnabled(true);
}

void frmOxo1::flikkerStap()
{
    if (flikkerPositie_ >= kFlikkerBeelden) {
        flikkerTimer_->setEnabled(false);
        canvas().setBackground(bgr(kleur::Lichtgeel));
        return;
    }
    const std::size_t stap = flikkerKleuren_.size() / kFlikkerBeelden;
    canvas().setBackground(flikkerKleuren_[flikkerPositie_ * stap]);
    ++flikkerPositie_;
}

bool frmOxo1::isFlickering() const
{
    return flikkerTimer_->isEnabled();
}

} // namespace kruizel
