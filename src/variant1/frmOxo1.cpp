#include "variant1/frmOxo1.h"

#include "frame/Muziek.h"
#include "media/Media.h"
#include "platform/keys/Accessible.h"
#include "platform/canvas/Controls.h"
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

// The grid in twips (from x, y to x, y): two vertical lines, then two horizontal ones.
constexpr std::array<std::array<int, 4>, 4> kRaster{ {
    { 1920, 480, 1920, 4800 }, { 3360, 480, 3360, 4800 }, { 480, 1920, 4800, 1920 }, { 480, 3360, 4800, 3360 },
} };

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
    for (std::size_t k = 0; k < Lines.size(); ++k) {
        const auto &p = kRaster[k];
        Lines[k] = new LineControl(c, bgr(kleur::Navy), 5);
        Lines[k]->setObjectName(QStringLiteral("Line%1").arg(k + 1));
        Lines[k]->setPoints(QPointF(p[0], p[1]), QPointF(p[2], p[3]));
    }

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

    // The settings panel fills the width under the board and the picture: two choices, each a
    // heading beside a borderless frame with two options, and the level under its own heading.
    const auto kop = [this](const QString &name, const QString &text, QRect twips) {
        return label(name, text, twips, 11, bgr(kleur::Blauwgroen), false, true);
    };
    lblKeuze = kop(QStringLiteral("lblKeuze"), QStringLiteral("Jij speelt met :"), QRect(360, 5520, 2300, 300));
    fraXO = frameControl(QStringLiteral("fraXO"), QRect(2660, 5480, 2400, 380));
    lblBegint = kop(QStringLiteral("lblBegint"), QStringLiteral("Wie begint ?"), QRect(360, 6120, 2300, 300));
    fraBegin = frameControl(QStringLiteral("fraBegin"), QRect(2660, 6080, 2600, 380));
    // A click on X or O shows at once whose counter is whose; who begins is read at Starten.
    struct Optie {
        QRadioButton *&knop;
        const char *naam, *tekst;
        QRect plaats; // in its frame
        QWidget *frame;
        void (frmOxo1::*klik)();
    };
    for (const Optie &o : std::initializer_list<Optie>{
             { optX, "optX", "X", QRect(0, 0, 900, 360), fraXO, &frmOxo1::optX_Click },
             { optO, "optO", "O", QRect(1000, 0, 900, 360), fraXO, &frmOxo1::optO_Click },
             { optSpelerBegint, "optSpelerBegint", "jij", QRect(0, 0, 900, 360), fraBegin, nullptr },
             { optComputerBegint, "optComputerBegint", "de computer", QRect(1000, 0, 1600, 360), fraBegin, nullptr },
         }) {
        o.knop = option(QString::fromLatin1(o.naam), QString::fromLatin1(o.tekst), o.plaats, o.frame);
        if (o.klik)
            QObject::connect(o.knop, &QRadioButton::clicked, this, [this, klik = o.klik] { (this->*klik)(); });
    }
    optX->setChecked(true);
    optSpelerBegint->setChecked(true);

    lblNiveau2 = kop(QStringLiteral("lblNiveau2"), QStringLiteral("Moeilijkheidsgraad : hoe slim is de computer ?"),
                     QRect(5760, 5520, 5800, 300));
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
    spel_.spelerCode = 1;
    txtSpeler->setText(QString::number(spel_.spelerCode));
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

void frmOxo1::optX_Click()
{
    spel_.spelerCode = 1;
    txtSpeler->setText(QString::number(spel_.spelerCode));
    lblGewonnen->setText(QStringLiteral("gewonnen :"));
    lblVerloren->setText(QStringLiteral("verloren :"));
}

void frmOxo1::optO_Click()
{
    spel_.spelerCode = 2;
    txtSpeler->setText(QString::number(spel_.spelerCode));
    // The X counter keeps the top row; its caption speaks for the player.
    lblGewonnen->setText(QStringLiteral("verloren :"));
    lblVerloren->setText(QStringLiteral("gewonnen :"));
}

void frmOxo1::scrNiveau_Change()
{
    spel_.niveau = scrNiveau->value();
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
    toon(oxo1::starten(spel_, match_, { optX->isChecked(), optComputerBegint->isChecked() }, ctx_.random));
}

void frmOxo1::Vakje_Click(int index)
{
    toon(oxo1::kiesVakje(spel_, match_, index, ctx_.random));
}

void frmOxo1::toon(const std::vector<oxo1::Gebeurtenis> &gebeurtenissen)
{
    for (const oxo1::Gebeurtenis &g : gebeurtenissen) {
        if (const auto *zet = std::get_if<spel::Zet>(&g)) {
            const QString teken = zet->teken == Mark::X ? QStringLiteral("X") : QStringLiteral("O");
            getoond_.set(zet->vakje, zet->teken);
            Vakje[static_cast<std::size_t>(zet->vakje)]->setText(teken);
            vakjesVeranderd();
            announceMove(zet->doorComputer ? spoken::kComputer : spoken::kYou, teken, zet->vakje);
        } else if (std::holds_alternative<oxo1::Piep>(g)) {
            ctx_.beeper.beep();
        } else if (std::holds_alternative<oxo1::Flikker>(g)) {
            flikker();
        } else if (const auto *zin = std::get_if<spel::Zeg>(&g)) {
            announce(QString::fromStdString(zin->tekst));
        } else if (const auto *lijn = std::get_if<oxo1::ToonLijn>(&g)) {
            LijnGewonnen[static_cast<std::size_t>(lijn->lijn)]->show();
        } else if (std::holds_alternative<spel::Gespeeld>(g)) {
            toonGespeeld();
        } else if (const auto *einde = std::get_if<spel::EindeSpel>(&g)) {
            toonEindeSpel(*einde);
        } else if (std::holds_alternative<oxo1::NieuweBeurt>(g)) {
            toonNieuweBeurt();
        } else if (std::holds_alternative<oxo1::VolgendeBeurt>(g)) {
            cmdStarten->hide();
            kleurenDoor();
        } else if (const auto *match = std::get_if<spel::EindeMatch>(&g)) {
            ctx_.pictures.show(QStringLiteral("\\spook.gif"), imgOxo2);
            imgOxo2->show();
            imgOxo2->raise();
            showMatchResult(match->gewonnen, match->verloren);
        }
    }
}

void frmOxo1::toonNieuweBeurt()
{
    showScoreboard(instellingen());
    canvas().place(imgOxo, QRect(5040, kPictureTop, 6555, kPictureHeightPlaying));
    getoond_.clear();
    for (ClickLabel *v : Vakje)
        v->clear();
    vakjesVeranderd();
    for (LineControl *l : LijnGewonnen)
        l->hide();
}

void frmOxo1::kleurenDoor()
{
    ++kleurStap_;
    for (std::size_t i = 0; i < Vakje.size(); ++i)
        Vakje[i]->setBackground(bgr(kStartKleuren[(i + kleurStap_) % kStartKleuren.size()]));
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
