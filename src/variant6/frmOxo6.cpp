#include "variant6/frmOxo6.h"

#include "media/SpeelGeluid.h"
#include "platform/keys/Accessible.h"
#include "platform/services/Announcer.h"
#include "platform/canvas/Controls.h"
#include "platform/desktop/Pictures.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSvgRenderer>

#include <algorithm>
#include <utility>

namespace kruizel {

namespace {
constexpr std::uint32_t kStartenSolo = 0x0000FF00;
constexpr int kXO2Hoogte = 5415;
constexpr int kXO2HoogteSpel = 6015;
constexpr int kXO2HoogteSolo = 7455;

const QString kHarpo = QStringLiteral(".\\Geluid\\harpo.wav");
const QString kJouwBeurt = QStringLiteral("jouw beurt !");
const QString kBeurtComputer = QStringLiteral("beurt aan de computer !");

QLabel *verborgenPrent(QWidget *parent, const QString &name, const QPixmap &pm)
{
    auto *l = new QLabel(parent);
    l->setObjectName(name);
    l->setPixmap(pm);
    l->hide();
    return l;
}
} // namespace

frmOxo6::frmOxo6(Context &ctx)
    : VariantScreen(ctx, kId, 6, QStringLiteral("VLINKE TAZEN - KRUIZEL 6 - MET GELUIDEN"))
{
    // No control box: the menu is the only way off this screen.
    setWindowButtons(WindowButtons::None);
    DesignCanvas &c = canvas();

    picX = verborgenPrent(&c, QStringLiteral("picX"), designPicture(QStringLiteral("v6_x.svg"), { 400, 400 }));
    picO = verborgenPrent(&c, QStringLiteral("picO"), designPicture(QStringLiteral("v6_o.svg"), { 400, 400 }));
    picLeeg = verborgenPrent(&c, QStringLiteral("picLeeg"), QPixmap());

    for (int k = 1; k <= 9; ++k) {
        auto *v = new ImageControl(&c);
        v->setObjectName(QStringLiteral("imgVakje%1").arg(k));
        v->setBorder(true);
        c.place(v, QRect(480 + 1800 * ((k - 1) % 3), 480 + 1800 * ((k - 1) / 3), 1575, 1575));
        v->onClick = [this, k] { imgVakje_Click(k); };
        imgVakje[static_cast<std::size_t>(k - 1)] = v;
    }

    for (int k = 0; k < 4; ++k) {
        Lines[static_cast<std::size_t>(k)] = new LineControl(c, bgr(kleur::Navy), 5);
        Lines[static_cast<std::size_t>(k)]->setObjectName(QStringLiteral("Line%1").arg(k + 1));
    }
    Lines[0]->setPoints({ 2160, 360 }, { 2160, 5760 });
    Lines[1]->setPoints({ 3960, 360 }, { 3960, 5760 });
    Lines[2]->setPoints({ 360, 3960 }, { 5760, 3960 });
    Lines[3]->setPoints({ 360, 2160 }, { 5760, 2160 });
    Shape1 = new ShapeControl(c, bgr(kleur::Donkerblauw), 5);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setRect(QRectF(360, 120, 5415, 5895));

    // The strokes over a won line: three rows, three columns, then 3-5-7 and 1-5-9.
    const QPixmap h = designPicture(QStringLiteral("v6_stroke_h.svg"), { 1083, 81 });
    const QPixmap vert = designPicture(QStringLiteral("v6_stroke_v.svg"), { 81, 1083 });
    const std::array<std::pair<QRect, QPixmap>, 8> strepen{ {
        { QRect(360, 1080, 5415, 405), h },
        { QRect(360, 2880, 5415, 405), h },
        { QRect(360, 4680, 5415, 405), h },
        { QRect(1080, 360, 405, 5415), vert },
        { QRect(2880, 360, 405, 5415), vert },
        { QRect(4680, 360, 405, 5415), vert },
        { QRect(360, 360, 5445, 5445), designPicture(QStringLiteral("v6_stroke_d2.svg"), { 1089, 1089 }) },
        { QRect(360, 360, 5445, 5445), designPicture(QStringLiteral("v6_stroke_d1.svg"), { 1089, 1089 }) },
    } };
    for (std::size_t k = 0; k < strepen.size(); ++k) {
        auto *l = new ImageControl(&c);
        l->setObjectName(QStringLiteral("Lijn%1").arg(k + 1));
        l->setPicture(strepen[k].second);
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        c.place(l, strepen[k].first);
        l->hide();
        Lijn[k] = l;
    }

    // The cover lies over the board and takes its clicks, with or without its picture.
    imgXO1 = new ImageControl(&c);
    imgXO1->setObjectName(QStringLiteral("imgXO1"));
    c.place(imgXO1, QRect(360, 360, 5415, 5415));
    imgXO2 = new ImageControl(&c);
    imgXO2->setObjectName(QStringLiteral("imgXO2"));
    imgXO2->setBorder(true);
    c.place(imgXO2, QRect(5880, 360, 5775, kXO2Hoogte));

    // The settings panel under the board; the frame's own controls first.
    placeFrameControls({ 480, 6120 }, { 480, 6540 }, { 6000, 6360 }, { 480, 6240 });
    c.place(lblInstellen, QRect(480, 6120, 5300, 330));
    lblBeurten = VariantScreen::lblBeurt;
    lblBeurten->setObjectName(QStringLiteral("lblBeurten"));

    lblNiveau2 = label(QStringLiteral("lblNiveau2"), QStringLiteral("Moeilijkheidsgraad : hoe slim is de computer ?"),
                       QRect(480, 6960, 5300, 300), 11, bgr(kleur::Blauwgroen), false, true);
    fraNiveau = frameControl(QStringLiteral("fraNiveau"), QRect(480, 7300, 5300, 380));
    const QStringList niveaus{ QStringLiteral("Gemakkelijk"), QStringLiteral("Normaal"), QStringLiteral("Moeilijk") };
    for (int n = 1; n <= 3; ++n) {
        QRadioButton *o = option(QStringLiteral("optNiveau%1").arg(n), niveaus[n - 1],
                                 QRect(1800 * (n - 1), 0, 1750, 360), fraNiveau);
        QObject::connect(o, &QRadioButton::clicked, this, [this, n] { optNiveau_Click(n); });
        optNiveau[static_cast<std::size_t>(n - 1)] = o;
    }
    optNiveau[0]->setChecked(true);
    fraComputerSolo = frameControl(QStringLiteral("fraComputerSolo"), QRect(480, 7780, 5300, 380));
    optComputerSolo = option(QStringLiteral("optComputerSolo"), QStringLiteral("Computer tegen computer ?"),
                             QRect(0, 0, 4200, 360), fraComputerSolo);
    QObject::connect(optComputerSolo, &QRadioButton::clicked, this, [this] { optComputerSolo_Click(); });

    cmdStarten2 = button(QStringLiteral("cmdStarten2"), QStringLiteral("Starten"), QRect(9480, 7080, 2400, 600),
                         bgr(kStartenSolo), 14);
    cmdStarten2->hide();
    cmdStarten2->setEnabled(false);
    // Both buttons show "Starten": a screen reader tells them apart by what they start.
    cmdStarten2->setAccessibleName(QStringLiteral("Starten, computer tegen computer"));
    cmdStarten2->setAccessibleDescription(
        QStringLiteral("Start een match waarin de computer tegen zichzelf speelt. Jij kijkt en luistert. Elke zet "
                       "hoor je als het teken en het vakje, zoals X 5."));

    lblBericht2 = label(QStringLiteral("lblBericht2"), QStringLiteral("Mededelingen :"), QRect(6000, 6600, 3000, 400),
                        14, bgr(kleur::Navy), true, true);
    lblBericht2->hide();
    lblBericht = label(QStringLiteral("lblBericht"), QStringLiteral("Veel speelplezier !"), QRect(6000, 7080, 5600, 480),
                       16, bgr(kleur::Donkerrood), true);
    lblBericht->setFrameShape(QFrame::Box);
    lblBericht->setWordWrap(false);
    lblBericht->hide();

    txtSpelBezig = hiddenField(QStringLiteral("txtSpelBezig"), QStringLiteral("0"));
    txtGeluid = hiddenField(QStringLiteral("txtGeluid"), QStringLiteral("0"));
    txtAantalBeurten = hiddenField(QStringLiteral("txtAantalBeurten"), QStringLiteral("20"));
    // Never shown, and the turn is rewritten at every tick: names of their own keep them from
    // telling a screen reader of each change.
    lblNiveau = label(QStringLiteral("lblNiveau"), QStringLiteral("1"), {}, 8, Qt::black);
    lblNiveau->setAccessibleName(QStringLiteral("moeilijkheidsgraad"));
    lblNiveau->hide();
    lblBeurt = label(QStringLiteral("lblBeurt"), QString(), {}, 8, Qt::black);
    lblBeurt->setAccessibleName(QStringLiteral("beurt"));
    lblBeurt->hide();

    std::vector<QWidget *> stapel{ imgXO1 };
    for (ImageControl *l : Lijn)
        stapel.push_back(l);
    for (ImageControl *v : imgVakje)
        stapel.push_back(v);
    for (auto it = stapel.rbegin(); it != stapel.rend(); ++it)
        (*it)->raise();

    QObject::connect(optBeurt20, &QRadioButton::clicked, this, [this] { optBeurt20_Click(); });
    QObject::connect(optBeurt50, &QRadioButton::clicked, this, [this] { optBeurt50_Click(); });
    QObject::connect(cmdStarten, &QPushButton::clicked, this, [this] { cmdStarten_Click(); });
    QObject::connect(cmdStarten2, &QPushButton::clicked, this, [this] { cmdStarten2_Click(); });

    for (int k = 1; k <= 9; ++k)
        celTimers[static_cast<std::size_t>(k - 1)] = &addTimer(1, false, [this, k] { CelTimer_Timer(k); });
    Timer14 = &addTimer(1, true, [this] { Timer14_Timer(); });
    Timer13 = &addTimer(1000, true, [this] { Timer13_Timer(); });
    tmrControle = &addTimer(2000, false, [this] { tmrControle_Timer(); });
    TimerTerugval = &addTimer(5000, false, [this] { Timer_Timer(); });
    for (int w = 0; w < 3; ++w)
        wisTimers[static_cast<std::size_t>(w)] = &addTimer(2000, false, [this, w] { Wis_Timer(w); });

    describePicture(imgXO1, QStringLiteral("Kruizel 6, met geluiden"));
    describePicture(imgXO2, QStringLiteral("Een podium met de harp en het fluitje"));
    for (std::size_t k = 0; k < Lijn.size(); ++k)
        describePicture(Lijn[k], k < 3   ? QStringLiteral("Een streep door de gewonnen rij")
                                 : k < 6 ? QStringLiteral("Een streep door de gewonnen kolom")
                                         : QStringLiteral("Een streep door de gewonnen schuine lijn"));
    beschrijfMet(lblNiveau2, { optNiveau[0], optNiveau[1], optNiveau[2] });
    maakBordToetsen(BoardKeys::cellsOf(imgVakje), [this](int k) { imgVakje_Click(k + 1); },
                    [this](int k) { return inhoud(toont_[static_cast<std::size_t>(k)]); });
    // A finished game stands for two seconds with its cells closed: the keys stay on the board.
    bordToetsen()->setKeepsKeysWhileClosed(true);
}

frmOxo6::~frmOxo6() = default;

std::vector<QWidget *> frmOxo6::instellingen() const
{
    return { lblNiveau2, fraNiveau, fraComputerSolo, cmdStarten };
}

void frmOxo6::Form_Load()
{
    resetMatch(instellingen());
    AantalBeurten = 20;
    txtAantalBeurten->setText(QStringLiteral("20"));
    ctx_.pictures.show(QStringLiteral("kruizel6.gif"), imgXO1);
    ctx_.pictures.show(QStringLiteral("kruizel6b.jpg"), imgXO2);
    lblNiveau->setText(QStringLiteral("1"));
    optComputerSolo->setChecked(false);
}

QStringList frmOxo6::helpParagraph1() const
{
    return {
        QStringLiteral("1. De bedoeling van het spel is als eerste 3 dezelfde schedels op een rij te hebben."),
        QStringLiteral("     -> dit mag zowel verticaal, horizontaal als diagonaal"),
        QStringLiteral("     -> De computer begint. Jij speelt met X. Je gebruikt de muis."),
        QStringLiteral("     -> Je volgt de 'Mededelingen' op (wacht op geluid en tekst !) vooraleer ergens te klikken !"),
        QStringLiteral("     ->   (de computer heeft soms enige tijd nodig om te berekenen (of een trucje te gebruiken !))"),
        QString(),
        QStringLiteral("     -> Je begint met het spel in te stellen :"),
        QStringLiteral("     -> kies het aantal spelbeurten ( 20 of 50) dat je wil spelen vooraleer het spel beslist is !"),
        QStringLiteral("     -> kies een moeilijkheidsgraad ( bij 'Gemakkelijk' krijg je soms dubbele punten)"),
        QStringLiteral("     -> je kan de computer ook tegen zichzelf laten spelen (kun je afkijken wat goede zetten zijn !)"),
    };
}

QString frmOxo6::helpParagraph4() const
{
    return QStringLiteral("4. Je kan de zowel geluiden van dit spel als de achtergrondmuziek in- en uitschakelen.");
}

void frmOxo6::addVariantMenuItems(QMenu *menu)
{
    QMenu *geluid = menu->addMenu(QStringLiteral("Geluid aan/uit"));
    geluid->setObjectName(QStringLiteral("mnuGeluidMenu"));
    geluid->menuAction()->setObjectName(QStringLiteral("mnuGeluid"));
    mnuGeluid1 = geluid->addAction(QStringLiteral("Met geluid"));
    mnuGeluid1->setObjectName(QStringLiteral("mnuGeluid1"));
    mnuGeluid1->setEnabled(false);
    mnuGeluid2 = geluid->addAction(QStringLiteral("Zonder geluid"));
    mnuGeluid2->setObjectName(QStringLiteral("mnuGeluid2"));
    QObject::connect(mnuGeluid1, &QAction::triggered, this, [this] { mnuGeluid1_Click(); });
    QObject::connect(mnuGeluid2, &QAction::triggered, this, [this] { mnuGeluid2_Click(); });
}

// ---- the cells

Oxo6::Bord frmOxo6::bord() const
{
    Oxo6::Bord b{};
    for (std::size_t i = 0; i < 9; ++i)
        b[i] = { toont_[i], imgVakje[i]->isEnabled() };
    return b;
}

void frmOxo6::zetBord(const Oxo6::Bord &b)
{
    for (int k = 1; k <= 9; ++k) {
        toon(k, b[static_cast<std::size_t>(k - 1)].toont);
        zetOpen(k, b[static_cast<std::size_t>(k - 1)].open);
    }
}

bool frmOxo6::computerSolo() const { return optComputerSolo->isChecked(); }

bool frmOxo6::controleLoopt() const { return tmrControle->isEnabled(); }

void frmOxo6::toon(int vakje, Mark m)
{
    const auto i = static_cast<std::size_t>(vakje - 1);
    toont_[i] = m;
    const QLabel *bron = m == Mark::X ? picX : m == Mark::O ? picO : picLeeg;
    imgVakje[i]->setPicture(bron->pixmap());
    vakjesVeranderd();
}

void frmOxo6::zetOpen(int vakje, bool open) { imgVakje[static_cast<std::size_t>(vakje - 1)]->setEnabled(open); }

void frmOxo6::sluitAlles()
{
    for (int k = 1; k <= 9; ++k)
        zetOpen(k, false);
}

// ---- procedures

void frmOxo6::SpeelZetGeluid()
{
    Oxo6::SpeelGeluid(ctx_.media, txtGeluid->text() == u"1" ? QString() : kHarpo);
}

void frmOxo6::VerbergInstellingen()
{
    showScoreboard(instellingen());
    cmdStarten2->hide();
    imgXO1->hide();
}

void frmOxo6::StartControle() { tmrControle->setEnabled(true); }

void frmOxo6::WillekeurigeZet()
{
    ctx_.random.randomize();
    if (const auto cel = Oxo6::WillekeurigeZet(bord(), ctx_.random))
        celTimer(*cel).setEnabled(true);
    else
        Oxo6::ControleerBord(ctx_.screens);
}

// ---- settings

void frmOxo6::optBeurt20_Click()
{
    AantalBeurten = 20;
    txtAantalBeurten->setText(QStringLiteral("20"));
}

void frmOxo6::optBeurt50_Click()
{
    AantalBeurten = 50;
    txtAantalBeurten->setText(QStringLiteral("50"));
}

void frmOxo6::optNiveau_Click(int niveau) { lblNiveau->setText(QString::number(niveau)); }

void frmOxo6::optComputerSolo_Click()
{
    optComputerSolo->setChecked(true);
    cmdStarten2->setEnabled(true);
    cmdStarten2->show();
}

void frmOxo6::cmdStarten_Click()
{
    QRect r = canvas().designRect(imgXO2);
    canvas().place(imgXO2, QRect(r.topLeft(), QSize(r.width(), kXO2HoogteSpel)));
    txtSpelBezig->setText(QStringLiteral("1"));
    // A lone option button: it only lets go when told to.
    optComputerSolo->setAutoExclusive(false);
    optComputerSolo->setChecked(false);
    optComputerSolo->setAutoExclusive(true);
    lblBericht->show();
    lblBericht2->show();
    AanDeBeurt = 2;
    StartControle();
    WillekeurigeZet();
    VerbergInstellingen();
    // The computer's first mark lands at the next tick: a sentence said now would be cut
    // short by that one, so the start is said with it.
    startZin_ = QStringLiteral("De match begint. Jij speelt met X. De computer begint.");
}

void frmOxo6::cmdStarten2_Click()
{
    QRect r = canvas().designRect(imgXO2);
    canvas().place(imgXO2, QRect(r.topLeft(), QSize(r.width(), kXO2HoogteSolo)));
    txtSpelBezig->setText(QStringLiteral("1"));
    lblBericht->hide();
    lblBericht2->hide();
    AanDeBeurt = 2;
    tmrControle->setEnabled(true);
    optComputerSolo->setChecked(true);
    VerbergInstellingen();
    // Short: the first move comes two seconds later.
    announce(QStringLiteral("Computer tegen computer."));
}

// ---- play

void frmOxo6::imgVakje_Click(int vakje)
{
    // A mark still on its way (its cell timer ticks with the next frame) lands before the next
    // click in the game's own order, closes its cell and hands the turn over: a click on that
    // cell meanwhile finds it closed, a click elsewhere comes in the computer's turn. Never
    // does a second click place a second mark, the computer's included.
    if (AanDeBeurt == 1 && celTimer(vakje).isEnabled())
        return;
    const bool opWeg = AanDeBeurt == 1 && std::any_of(celTimers.begin(), celTimers.end(), [](const Timer *t) {
                           return t->isEnabled();
                       });
    if (AanDeBeurt == 2 || opWeg) {
        TimerTerugval->setEnabled(true);
        if (!computerSolo())
            announce(QStringLiteral("Wacht even, de computer is aan de beurt."));
        return;
    }
    if (!(AanDeBeurt == 1 && computerSolo()))
        celTimer(vakje).setEnabled(true);
}

void frmOxo6::CelTimer_Timer(int vakje)
{
    // A mark never lands under the cover of a finished match.
    if (eindeGemeld()) {
        celTimer(vakje).setEnabled(false);
        return;
    }
    if (AanDeBeurt != 1 && AanDeBeurt != 2)
        return;
    const bool x = AanDeBeurt == 1;
    const Mark teken = x ? Mark::X : Mark::O;
    // A corner the computer has already closed is placed again: its mark landed then.
    const auto i = static_cast<std::size_t>(vakje - 1);
    const bool landt = toont_[i] != teken || imgVakje[i]->isEnabled();
    SpeelZetGeluid();
    toon(vakje, teken);
    zetOpen(vakje, false);
    if (landt)
        zegZet(teken, vakje);
    AanDeBeurt = x ? 2 : 1;
    lblBeurt->setText(QString::number(AanDeBeurt));
    lblBericht->setText(x ? kBeurtComputer : kJouwBeurt);
    // After the computer's move into cell 4 the controller runs on through the player's turn.
    if (computerSolo() || (!x && vakje == 4))
        StartControle();
    Oxo6::ControleerBord(ctx_.screens);
    Timer13->setEnabled(true);
    Timer14->setEnabled(true);
    celTimer(vakje).setEnabled(false);
}

void frmOxo6::Timer14_Timer()
{
    lblBeurt->setText(QString::number(AanDeBeurt));
    if (lblBeurt->text() == u"2" && !computerSolo()) {
        Timer14->setEnabled(false);
        StartControle();
    }
}

void frmOxo6::Timer13_Timer()
{
    if (lblBeurt->text() == u"2") {
        StartControle();
        Timer13->setEnabled(false);
    }
}

void frmOxo6::tmrControle_Timer()
{
    if (Oxo6::EindeMatch(*this))
        return;
    if (!computerSolo() && AanDeBeurt == 1)
        return;
    const Oxo6::Keuze keuze = Oxo6::KiesZet(bord(), lblNiveau->text().toInt(), ctx_.random);
    switch (keuze.stap) {
    case Oxo6::Stap::Winst:
    case Oxo6::Stap::Blokkade:
        // Shown at once, still open: the cell timer places it at the next tick.
        toon(*keuze.cel, Mark::O);
        celTimer(*keuze.cel).setEnabled(true);
        tmrControle->setEnabled(false);
        TimerTerugval->setEnabled(false);
        return;
    case Oxo6::Stap::Hoek:
        toon(*keuze.cel, Mark::O);
        zetOpen(*keuze.cel, false);
        // The computer's own corner lands now; X's, when it plays itself, with its cell timer.
        if (AanDeBeurt == 2)
            zegZet(Mark::O, *keuze.cel);
        celTimer(*keuze.cel).setEnabled(true);
        Oxo6::ControleerBord(ctx_.screens);
        tmrControle->setEnabled(false);
        TimerTerugval->setEnabled(false);
        return;
    case Oxo6::Stap::Willekeurig:
        if (keuze.cel)
            celTimer(*keuze.cel).setEnabled(true);
        else
            Oxo6::ControleerBord(ctx_.screens); // a finished board still shown: counted again
        TimerTerugval->setEnabled(false);
        tmrControle->setEnabled(false);
        return;
    }
}

void frmOxo6::Timer_Timer()
{
    if (AanDeBeurt != 2)
        return;
    SpeelZetGeluid();
    const int k = Oxo6::Terugvalzet(ctx_.random);
    toon(k, Mark::O);
    zetOpen(k, false);
    zegZet(Mark::O, k);
    celTimer(k).setEnabled(false);
    AanDeBeurt = 1;
    lblBeurt->setText(QStringLiteral("1"));
    lblBericht->setText(kJouwBeurt);
    if (computerSolo())
        StartControle();
    Oxo6::ControleerBord(ctx_.screens);
    Timer13->setEnabled(true);
    Timer14->setEnabled(true);
}

void frmOxo6::Wis_Timer(int welke)
{
    for (ImageControl *l : Lijn)
        l->hide();
    // Once every game of the match is counted no move is invited: the board stays closed, the
    // result stays the last word, and the end comes at the controller's next tick, whoever's
    // turn it is.
    const bool matchVol = txtScoreTotaal->text().toInt() >= AantalBeurten;
    for (int k = 1; k <= 9; ++k) {
        toon(k, Mark::Empty);
        zetOpen(k, !matchVol);
    }
    wisTimers[static_cast<std::size_t>(welke)]->setEnabled(false);
    if (matchVol) {
        if (!eindeGemeld())
            StartControle();
        return;
    }
    const bool computer = welke == 0 || (welke == 2 && AanDeBeurt == 2);
    lblBericht->setText(computer ? kBeurtComputer : kJouwBeurt);
    // Playing itself, the computer says so with the new game's first mark: the sentence before
    // (the last move, who won, the score) is still being spoken.
    if (computerSolo())
        nieuwSpelZin_ = true;
    else
        announce(computer ? QStringLiteral("Een nieuw spel. De computer begint.")
                          : QStringLiteral("Een nieuw spel. Jij begint."));
    // The controller may have spent its tick counting the finished board again, and the
    // one-second timer may have stopped before: the computer then starts on its own turn
    // (every turn is its own when it plays itself).
    if (AanDeBeurt == 2 || computerSolo())
        StartControle();
}

void frmOxo6::zegZet(Mark teken, int vakje)
{
    announce(std::exchange(startZin_, QString()));
    if (computerSolo()) {
        // A move every two seconds, for a child who only listens: the mark and its cell, as
        // variant 2 says them ("X 5."), and a move not yet spoken gives way to the next.
        announce((std::exchange(nieuwSpelZin_, false) ? QStringLiteral("Nieuw spel. ") : QString())
                     + QStringLiteral("%1 %2.").arg(inhoud(teken)).arg(vakje),
                 Announcer::News::Overtaken);
        return;
    }
    announceMove(teken == Mark::X ? spoken::kYou : spoken::kComputer, inhoud(teken), vakje - 1);
}

void frmOxo6::zegUitslag(Oxo6::Uitslag::Soort soort)
{
    using Soort = Oxo6::Uitslag::Soort;
    if (computerSolo()) {
        // Short, as the next game's marks follow two seconds apart: who won, and X's games
        // against O's (the scoreboard counts X's under "gewonnen", O's under "verloren").
        announce((soort == Soort::XWint   ? QStringLiteral("X wint, %1 tegen %2.")
                  : soort == Soort::OWint ? QStringLiteral("O wint, %1 tegen %2.")
                                          : QStringLiteral("Gelijk spel, %1 tegen %2."))
                     .arg(lblScore1->text().toInt())
                     .arg(lblScore2->text().toInt()));
        return;
    }
    announceGameEnd(soort == Soort::XWint   ? spoken::GameEnd::Won
                    : soort == Soort::OWint ? spoken::GameEnd::Lost
                                            : spoken::GameEnd::Drawn);
}

void frmOxo6::zegEindeMatch(int won, int lost)
{
    if (!computerSolo()) {
        announce(spoken::matchEnd(won, lost));
        return;
    }
    const int drawn = lblScore3->text().toInt();
    const QString gelijk = QStringLiteral("%1 keer gelijk spel").arg(drawn);
    const QString uitslag = won > lost   ? QStringLiteral("X wint de match, %1 tegen %2, en %3.").arg(won).arg(lost).arg(gelijk)
                            : lost > won ? QStringLiteral("O wint de match, %1 tegen %2, en %3.").arg(lost).arg(won).arg(gelijk)
                                         : QStringLiteral("De match is onbeslist, %1 tegen %2, en %3.").arg(won).arg(lost).arg(gelijk);
    announce(QStringLiteral("Alle spelletjes zijn gespeeld. ") + uitslag
             + QStringLiteral(" Druk op F10 voor het menu met opnieuw spelen, ander spel of stoppen."));
}

bool frmOxo6::eindeGemeld() const
{
    return txtSpelBezig->text() == u"1" && !imgXO1->isHidden();
}

void frmOxo6::mnuGeluid1_Click()
{
    mnuGeluid1->setEnabled(false);
    mnuGeluid2->setEnabled(true);
    txtGeluid->setText(QStringLiteral("0"));
}

void frmOxo6::mnuGeluid2_Click()
{
    mnuGeluid1->setEnabled(true);
    mnuGeluid2->setEnabled(false);
    txtGeluid->setText(QStringLiteral("1"));
}

} // namespace kruizel
