/*
 * Draws the screen of the variant with sounds and passes clicks, key presses and timer ticks to
 * the game steps in the Oxo6 namespace. Such a step changes spel_ and returns a list of events;
 * toon() then plays that list on the controls in order and finishes by copying the state into the
 * hidden fields. Starting and stopping timers are events too, so the chain of turns is steered by
 * the steps and only carried out here. The constructor builds the controls before the timers, and
 * Form_Load sets the match options back to their starting values. What a cell shows is also kept
 * in toont_, next to the board in spel_.
 */
#include "variant6/frmOxo6.h"

#include "variant6/SpeelGeluid.h"
#include "platform/keys/Accessible.h"
#include "platform/services/Announcer.h"
#include "platform/canvas/Controls.h"
#include "platform/services/MessageBoxes.h"
#include "platform/desktop/Pictures.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSvgRenderer>

#include <functional>
#include <optional>
#include <utility>

namespace kruizel {

namespace {
constexpr std::uint32_t kStartenSolo = 0x0000FF00;
// The three heights of imgXO2, whose top is at 360. For a match against the computer it ends at
// 360 + 6015 = 6375, just above the messages that begin at 6600. For the computer against itself
// it ends at 360 + 7455 = 7815 and covers that strip, which is why cmdStarten2_Click hides the
// message labels.
constexpr int kXO2Hoogte = 5415;
constexpr int kXO2HoogteSpel = 6015;
constexpr int kXO2HoogteSolo = 7455;

// A hidden label serves as a store for a picture: toonVakje copies the pixmap out of it. The
// parent owns the label, as with any Qt child widget.
QLabel *verborgenPrent(QWidget *parent, const QString &name, const QPixmap &pm)
{
    auto *l = new QLabel(parent);
    l->setObjectName(name);
    l->setPixmap(pm);
    l->hide();
    return l;
}

// A counter without a value becomes an empty text, which is not the same as "0".
QString tekst(std::optional<int> n) { return n ? QString::number(*n) : QString(); }
QString tekst(const std::string &s) { return QString::fromStdString(s); }

// Writes a hidden field only when its text changes: the turn is copied at every frame.
template <class Veld> void schrijf(Veld *veld, const QString &tekst)
{
    if (veld->text() != tekst)
        veld->setText(tekst);
}

// Joins a set of lambdas into one visitor for std::visit by inheriting each one's call operator.
// An event type added to Gebeurtenis without a lambda in toon() stops the build instead of being
// skipped silently.
template <class... F> struct Elk : F... {
    using F::operator()...;
};
} // namespace

frmOxo6::frmOxo6(Context &ctx)
    : VariantScreen(ctx, kId, 6, QStringLiteral("VLINKE TAZEN - KRUIZEL 6 - MET GELUIDEN"))
{
    // No control box: the menu is the only way off this screen.
    setWindowButtons(WindowButtons::None);
    // The order matters: several control pointers have no value until these parts have run. The
    // descriptions further down need the labels and options of maakInstellingen, and a timer tick
    // ends in toonVelden, which writes the fields of maakVelden.
    maakBord();
    maakInstellingen();
    maakVelden();
    // Front to back: the cover, the strokes, the cells; raised from the back.
    std::vector<QWidget *> stapel{ imgXO1 };
    for (ImageControl *l : Lijn)
        stapel.push_back(l);
    for (ImageControl *v : imgVakje)
        stapel.push_back(v);
    // Each raise() puts its widget on top of the earlier ones, so the list is walked backwards:
    // cell 9 goes first and the cover last, which leaves the cover in front.
    for (auto it = stapel.rbegin(); it != stapel.rend(); ++it)
        (*it)->raise();
    maakKlokken();

    describePicture(imgXO1, QStringLiteral("Kruizel 6, met geluiden"));
    describePicture(imgXO2, QStringLiteral("Een podium met de harp en het fluitje"));
    beschrijfMet(lblNiveau2, { optNiveau[0], optNiveau[1], optNiveau[2] });
    // The board keys count cells from 0 and the game from 1, so key cell 4 becomes a click on cell
    // 5. The second function reads toont_, so the keys report what the screen shows.
    maakBordToetsen(BoardKeys::cellsOf(imgVakje), [this](int k) { imgVakje_Click(k + 1); },
                    [this](int k) { return inhoud(toont_[static_cast<std::size_t>(k)]); });
    // A finished game stands for two seconds with its cells closed: the keys stay on the board.
    bordToetsen()->setKeepsKeysWhileClosed(true);
}

void frmOxo6::maakBord()
{
    DesignCanvas &c = canvas();
    picX = verborgenPrent(&c, QStringLiteral("picX"), designPicture(QStringLiteral("v6_x.svg"), { 400, 400 }));
    // Like picX, this is the source for a mark in a cell; the pictures in the cells themselves are
    // replaced at every change.
    picO = verborgenPrent(&c, QStringLiteral("picO"), designPicture(QStringLiteral("v6_o.svg"), { 400, 400 }));
    // An empty pixmap, so that clearing a cell takes the same path in toonVakje as placing a mark.
    picLeeg = verborgenPrent(&c, QStringLiteral("picLeeg"), QPixmap());

    for (int k = 1; k <= 9; ++k) {
        auto *v = new ImageControl(&c);
        v->setObjectName(QStringLiteral("imgVakje%1").arg(k));
        v->setBorder(true);
        // Cells run row by row. Cell 6 has column 5 % 3 = 2 and row 5 / 3 = 1, so it lies at x =
        // 480 + 3600 = 4080 and y = 480 + 1800 = 2280. A cell is 1575 wide and the step is 1800,
        // which leaves a gap of 225 for the grid line: the first gap runs from 2055 to 2280, with
        // the line at 2160.
        c.place(v, QRect(480 + 1800 * ((k - 1) % 3), 480 + 1800 * ((k - 1) / 3), 1575, 1575));
        v->onClick = [this, k] { imgVakje_Click(k); };
        imgVakje[static_cast<std::size_t>(k - 1)] = v;
    }

    // The grid: two columns, then two rows.
    const std::array<std::pair<QPoint, QPoint>, 4> raster{ {
        { { 2160, 360 }, { 2160, 5760 } },
        { { 3960, 360 }, { 3960, 5760 } },
        { { 360, 3960 }, { 5760, 3960 } },
        { { 360, 2160 }, { 5760, 2160 } },
    } };
    for (std::size_t k = 0; k < raster.size(); ++k) {
        Lines[k] = new LineControl(c, bgr(kleur::Navy), 5);
        Lines[k]->setObjectName(QStringLiteral("Line%1").arg(k + 1));
        Lines[k]->setPoints(raster[k].first, raster[k].second);
    }
    Shape1 = new ShapeControl(c, bgr(kleur::Donkerblauw), 5);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setRect(QRectF(360, 120, 5415, 5895));

    // The strokes over a won line: three rows, three columns, then 3-5-7 and 1-5-9.
    const QPixmap h = designPicture(QStringLiteral("v6_stroke_h.svg"), { 1083, 81 });
    // The pixel sizes are a fifth of the design sizes below: 5 x 81 = 405 and 5 x 1083 = 5415.
    // Change the two together to keep the proportions.
    const QPixmap vert = designPicture(QStringLiteral("v6_stroke_v.svg"), { 81, 1083 });
    const QString rij = QStringLiteral("Een streep door de gewonnen rij");
    const QString kolom = QStringLiteral("Een streep door de gewonnen kolom");
    const QString schuin = QStringLiteral("Een streep door de gewonnen schuine lijn");
    struct Streep {
        QRect plaats;
        QPixmap prent;
        QString beschrijving;
    };
    // The position in this table is the line number minus one, as the ToonLijn event uses it.
    // Reordering the rows would draw the stroke over the wrong line.
    const std::array<Streep, 8> strepen{ {
        { QRect(360, 1080, 5415, 405), h, rij },
        { QRect(360, 2880, 5415, 405), h, rij },
        { QRect(360, 4680, 5415, 405), h, rij },
        { QRect(1080, 360, 405, 5415), vert, kolom },
        { QRect(2880, 360, 405, 5415), vert, kolom },
        { QRect(4680, 360, 405, 5415), vert, kolom },
        { QRect(360, 360, 5445, 5445), designPicture(QStringLiteral("v6_stroke_d2.svg"), { 1089, 1089 }), schuin },
        { QRect(360, 360, 5445, 5445), designPicture(QStringLiteral("v6_stroke_d1.svg"), { 1089, 1089 }), schuin },
    } };
    for (std::size_t k = 0; k < strepen.size(); ++k) {
        auto *l = new ImageControl(&c);
        l->setObjectName(QStringLiteral("Lijn%1").arg(k + 1));
        l->setPicture(strepen[k].prent);
        // A stroke lies in front of the cells, and without this it would catch the mouse clicks
        // meant for them.
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        c.place(l, strepen[k].plaats);
        l->hide();
        describePicture(l, strepen[k].beschrijving);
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
}

void frmOxo6::maakInstellingen()
{
    DesignCanvas &c = canvas();
    // The settings panel under the board; the frame's own controls first.
    placeFrameControls({ 480, 6120 }, { 480, 6540 }, { 6000, 6360 }, { 480, 6240 });
    c.place(lblInstellen, QRect(480, 6120, 5300, 330));
    // This class has its own lblBeurt, which hides the frame's label of that name, so the frame's
    // one is reached through the base class. It gets another object name because maakVelden uses
    // "lblBeurt" for the turn.
    lblBeurten = VariantScreen::lblBeurt;
    lblBeurten->setObjectName(QStringLiteral("lblBeurten"));

    lblNiveau2 = label(QStringLiteral("lblNiveau2"), QStringLiteral("Moeilijkheidsgraad : hoe slim is de computer ?"),
                       QRect(480, 6960, 5300, 300), 11, bgr(kleur::Blauwgroen), false, true);
    fraNiveau = frameControl(QStringLiteral("fraNiveau"), QRect(480, 7300, 5300, 380));
    const QStringList niveaus{ QStringLiteral("Gemakkelijk"), QStringLiteral("Normaal"), QStringLiteral("Moeilijk") };
    for (int n = 1; n <= 3; ++n) {
        QRadioButton *o = option(QStringLiteral("optNiveau%1").arg(n), niveaus[n - 1],
                                 QRect(1800 * (n - 1), 0, 1750, 360), fraNiveau);
        // Connected to clicked, which Qt raises for a user's click but not for setChecked. The
        // setChecked(true) below therefore doesn't run the handler; the level in spel_ is 1 by
        // default and already agrees.
        QObject::connect(o, &QRadioButton::clicked, this, [this, n] { optNiveau_Click(n); });
        optNiveau[static_cast<std::size_t>(n - 1)] = o;
    }
    optNiveau[0]->setChecked(true);
    // A frame of its own keeps this option out of the exclusive group of the three levels, so
    // choosing it leaves the level as it is.
    fraComputerSolo = frameControl(QStringLiteral("fraComputerSolo"), QRect(480, 7780, 5300, 380));
    optComputerSolo = option(QStringLiteral("optComputerSolo"), QStringLiteral("Computer tegen computer ?"),
                             QRect(0, 0, 4200, 360), fraComputerSolo);
    QObject::connect(optComputerSolo, &QRadioButton::clicked, this, [this] { optComputerSolo_Click(); });

    cmdStarten2 = button(QStringLiteral("cmdStarten2"), QStringLiteral("Starten"), QRect(9480, 7080, 2400, 600),
                         bgr(kStartenSolo), 14);
    // Hidden until optComputerSolo_Click. It shares a strip with lblBericht: the button spans x
    // 9480 to 11880 and the message 6000 to 11600, both from y 7080. The message appears when a
    // match starts, and that same click hides the button.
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

    QObject::connect(optBeurt20, &QRadioButton::clicked, this, [this] { optBeurt20_Click(); });
    QObject::connect(optBeurt50, &QRadioButton::clicked, this, [this] { optBeurt50_Click(); });
    QObject::connect(cmdStarten, &QPushButton::clicked, this, [this] { cmdStarten_Click(); });
    QObject::connect(cmdStarten2, &QPushButton::clicked, this, [this] { cmdStarten2_Click(); });
}

void frmOxo6::maakVelden()
{
    // The fields that module Oxo6 reads by name, written from the game's state.
    txtSpelBezig = hiddenField(QStringLiteral("txtSpelBezig"), QStringLiteral("0"));
    // Reversed sense: "0" means that the sounds are on. The starting texts of these fields repeat
    // the default values in Spel6.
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
}

void frmOxo6::maakKlokken()
{
    // The timers by the game's names, in the order the game makes them; Timer14 and Timer13 run
    // from the load on.
    namespace klok = Oxo6::klok;
    // Files each timer under the name that the StartTimer and StopTimer events carry. The map
    // stores only an address, so the timer must stay where addTimer made it. The running states
    // passed here repeat the flags in Spel6, where only timer13 and timer14 begin as true; change
    // both places together.
    const auto maakKlok = [this](const std::string &naam, int ms, bool loopt, std::function<void()> tik) {
        klokken_[naam] = &addTimer(ms, loopt, std::move(tik));
    };
    for (int k = 1; k <= 9; ++k)
        maakKlok(klok::celTimer(k), klok::kCelMs, false, [this, k] { CelTimer_Timer(k); });
    maakKlok(klok::kTimer14, klok::kTimer14Ms, true, [this] { Timer14_Timer(); });
    maakKlok(klok::kTimer13, klok::kTimer13Ms, true, [this] { Timer13_Timer(); });
    maakKlok(klok::kControle, klok::kControleMs, false, [this] { tmrControle_Timer(); });
    maakKlok(klok::kTerugval, klok::kTerugvalMs, false, [this] { Timer_Timer(); });
    for (int w = 0; w < 3; ++w)
        maakKlok(klok::wisTimer(w), klok::kWisMs, false, [this, w] { Wis_Timer(w); });
    // A shortcut for controleLoopt, taken after the map has been filled because at() throws for a
    // name that isn't there.
    tmrControle = klokken_.at(klok::kControle);
}

frmOxo6::~frmOxo6() = default;

// The controls that resetMatch and showScoreboard are given as this variant's settings.
// cmdStarten2 is left out because it follows its own rule: it appears with the solo option and
// VerbergInstellingen hides it.
std::vector<QWidget *> frmOxo6::instellingen() const
{
    return { lblNiveau2, fraNiveau, fraComputerSolo, cmdStarten };
}

// Sets match length, score, level and solo choice in the state, then brings the hidden fields in
// line. The sound choice is not among them and keeps its value.
void frmOxo6::Form_Load()
{
    resetMatch(instellingen());
    spel_.AantalBeurten = 20;
    spel_.score = {};
    ctx_.pictures.show(QStringLiteral("kruizel6.gif"), imgXO1);
    ctx_.pictures.show(QStringLiteral("kruizel6b.jpg"), imgXO2);
    spel_.niveau = 1;
    spel_.computerSolo = false;
    optComputerSolo->setChecked(false);
    toonVelden();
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

// The disabled entry is the setting in force. Sound is on by default, so "Met geluid" starts
// disabled, and the two click handlers swap the entries. Those handlers use both action pointers,
// which are null until this method has run.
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
    // Read from the screen, not from spel_.bord: the mark last shown and whether the control takes
    // clicks.
    Oxo6::Bord b{};
    for (std::size_t i = 0; i < 9; ++i)
        b[i] = { toont_[i], imgVakje[i]->isEnabled() };
    return b;
}

void frmOxo6::zetBord(const Oxo6::Bord &b)
{
    // State and screen are set together, because the steps work on spel_.bord while the player
    // sees the controls. Turn, timers, score and strokes stay as they were.
    spel_.bord = b;
    for (int k = 1; k <= 9; ++k) {
        toonVakje(k, b[static_cast<std::size_t>(k - 1)].toont);
        zetOpen(k, b[static_cast<std::size_t>(k - 1)].open);
    }
}

void frmOxo6::zetScorebord(const Oxo6::Scorebord &score)
{
    spel_.score = score;
    // Gelijk is the value that makes toonTeller write all three counters; another one would leave
    // the draws label untouched.
    toonTeller(spel::Teller::Gelijk);
    txtScoreTotaal->setText(QString::number(score.gespeeld));
}

// Asks the timer itself, not the flag in spel_.
bool frmOxo6::controleLoopt() const { return tmrControle->isEnabled(); }

void frmOxo6::toonVakje(int vakje, Mark m)
{
    const auto i = static_cast<std::size_t>(vakje - 1);
    // Stored before vakjesVeranderd is called, since the board keys read the contents of a cell
    // from toont_.
    toont_[i] = m;
    const QLabel *bron = m == Mark::X ? picX : m == Mark::O ? picO : picLeeg;
    imgVakje[i]->setPicture(bron->pixmap());
    vakjesVeranderd();
}

// Open or closed is simply the enabled state of the control: Qt delivers no mouse clicks to a
// disabled widget, and bord() reads the same state back.
void frmOxo6::zetOpen(int vakje, bool open) { imgVakje[static_cast<std::size_t>(vakje - 1)]->setEnabled(open); }

// ---- what the steps show

void frmOxo6::toon(const Oxo6::Gebeurtenissen &gebeurtenissen)
{
    // One handler for each event type. The step has finished before its events are shown, so a
    // handler that reads spel_, such as the one for the games played, sees the state after the
    // whole step and not the state at the moment of the event.
    const Elk toonEen{
        [this](const Oxo6::ToonVakje &v) {
            toonVakje(v.vakje, v.cel.toont);
            zetOpen(v.vakje, v.cel.open);
        },
        [this](const Oxo6::SluitBord &) {
            for (int k = 1; k <= 9; ++k)
                zetOpen(k, false);
        },
        [this](const Oxo6::WisBord &w) {
            // Which line was won isn't in the event, so all eight strokes are hidden.
            for (ImageControl *l : Lijn)
                l->hide();
            for (int k = 1; k <= 9; ++k) {
                toonVakje(k, Mark::Empty);
                zetOpen(k, w.open);
            }
        },
        [this](const Oxo6::ToonLijn &l) { Lijn.at(static_cast<std::size_t>(l.lijn - 1))->show(); },
        [this](const Oxo6::Bericht &b) { lblBericht->setText(tekst(b.tekst)); },
        [this](const Oxo6::Geluid &g) { Oxo6::SpeelGeluid(ctx_.media, g.pad.empty() ? QString() : tekst(g.pad)); },
        [this](const Oxo6::ZegZet &z) {
            // An X is spoken as the child's move and any other mark as the computer's. The cell
            // goes along counted from 0, so cell 5 is passed as 4.
            announceMove(z.teken == Mark::X ? spoken::kYou : spoken::kComputer, inhoud(z.teken), z.vakje - 1);
        },
        [this](const Oxo6::ZegKort &z) { announce(tekst(z.tekst), Announcer::News::Overtaken); },
        [this](const Oxo6::ToonDeksel &) { imgXO1->show(); },
        [this](const Oxo6::Melding &m) {
            ctx_.messages.show(tekst(m.tekst), MessageBoxes::kTitle, MessageBoxes::Icon::None, tekst(m.zin));
        },
        [this](const spel::Zeg &z) { announce(tekst(z.tekst)); },
        [this](const spel::Gespeeld &) { txtScoreTotaal->setText(QString::number(spel_.score.gespeeld)); },
        [this](const spel::EindeSpel &e) { toonEindeSpel(e); },
        [this](const spel::StartTimer &t) { klok(t.naam).setEnabled(true); },
        [this](const spel::StopTimer &t) { klok(t.naam).setEnabled(false); },
        [this](const spel::EindeMatch &m) { announce(spoken::matchEnd(m.gewonnen, m.verloren)); },
    };
    // The order of the list is the order in which things are shown, spoken and started.
    for (const Oxo6::Gebeurtenis &g : gebeurtenissen)
        std::visit(toonEen, g);
    // Also runs after an empty list, so a change in the state without an event of its own still
    // reaches the fields. Timer14 ticks at an interval of 1 ms, hence the comparison in schrijf.
    toonVelden();
}

void frmOxo6::toonVelden()
{
    // Copies from state to fields only; the game state is not read back from them here. The score
    // labels are not part of this and are written by toonTeller and zetScorebord.
    schrijf(txtSpelBezig, spel_.spelBezig ? QStringLiteral("1") : QStringLiteral("0"));
    schrijf(txtGeluid, spel_.geluidUit ? QStringLiteral("1") : QStringLiteral("0"));
    schrijf(txtAantalBeurten, QString::number(spel_.AantalBeurten));
    schrijf(lblNiveau, QString::number(spel_.niveau));
    schrijf(lblBeurt, tekst(spel_.beurtGemeld));
}

void frmOxo6::toonTeller(spel::Teller teller)
{
    // A game's end shows the won and lost counters; a draw first its own.
    if (teller == spel::Teller::Gelijk)
        lblScore3->setText(tekst(spel_.score.gelijk));
    // Written for every kind of result. A counter without a value leaves its label empty.
    lblScore1->setText(tekst(spel_.score.gewonnen));
    lblScore2->setText(tekst(spel_.score.verloren));
}

// Runs the check directly, outside the timer chain, but on the same state and the same
// program-wide counters, and shows the result in the usual way.
void frmOxo6::ControleerBord() { toon(Oxo6::ControleerBord(spel_, Oxo6::tellers())); }

// ---- settings

void frmOxo6::VerbergInstellingen()
{
    showScoreboard(instellingen());
    cmdStarten2->hide();
    // Last, so the board lies bare only after the events of the start have been shown: both start
    // handlers call toon() before this method.
    imgXO1->hide();
}

void frmOxo6::optBeurt20_Click()
{
    spel_.AantalBeurten = 20;
    toonVelden();
}

void frmOxo6::optBeurt50_Click()
{
    spel_.AantalBeurten = 50;
    toonVelden();
}

// Changes the state but not the option buttons, so a direct call leaves their marking as it was.
void frmOxo6::optNiveau_Click(int niveau)
{
    spel_.niveau = niveau;
    toonVelden();
}

// Sets the option itself as well, so that a direct call ends like a click. setChecked doesn't
// raise clicked, so the handler isn't entered again. Nothing starts yet: this only offers the
// second start button.
void frmOxo6::optComputerSolo_Click()
{
    spel_.computerSolo = true;
    optComputerSolo->setChecked(true);
    cmdStarten2->setEnabled(true);
    cmdStarten2->show();
}

// Starts the match against the computer, also when the solo option was selected first. Only the
// height of imgXO2 changes; position and width are taken from where it lies now.
void frmOxo6::cmdStarten_Click()
{
    QRect r = canvas().designRect(imgXO2);
    canvas().place(imgXO2, QRect(r.topLeft(), QSize(r.width(), kXO2HoogteSpel)));
    // A lone option button: it only lets go when told to.
    optComputerSolo->setAutoExclusive(false);
    // Qt ignores unchecking the selected button of an exclusive group, even when it is alone in
    // it, so the rule is switched off for this one call and then restored.
    optComputerSolo->setChecked(false);
    optComputerSolo->setAutoExclusive(true);
    lblBericht->show();
    lblBericht2->show();
    toon(Oxo6::Starten(spel_, Oxo6::tellers(), ctx_.random));
    VerbergInstellingen();
}

// Starts the computer against itself. The message labels go because the taller picture takes their
// place.
void frmOxo6::cmdStarten2_Click()
{
    QRect r = canvas().designRect(imgXO2);
    canvas().place(imgXO2, QRect(r.topLeft(), QSize(r.width(), kXO2HoogteSolo)));
    lblBericht->hide();
    lblBericht2->hide();
    optComputerSolo->setChecked(true);
    toon(Oxo6::StartenSolo(spel_));
    VerbergInstellingen();
}

// ---- play

void frmOxo6::imgVakje_Click(int vakje) { toon(Oxo6::KlikVakje(spel_, vakje)); }

// The mark lands here, on the tick of the cell's own timer, and not in the click handler.
void frmOxo6::CelTimer_Timer(int vakje) { toon(Oxo6::CelTimer(spel_, Oxo6::tellers(), vakje)); }

void frmOxo6::Timer14_Timer() { toon(Oxo6::Timer14(spel_)); }

void frmOxo6::Timer13_Timer() { toon(Oxo6::Timer13(spel_)); }

// Needs the random source besides the counters, as the fallback below does. With 2000 ms against
// 5000 ms, and both started at the same moment, this timer ticks at 2000 and 4000 before the
// fallback comes.
void frmOxo6::tmrControle_Timer() { toon(Oxo6::Controle(spel_, Oxo6::tellers(), ctx_.random)); }

void frmOxo6::Timer_Timer() { toon(Oxo6::Terugval(spel_, Oxo6::tellers(), ctx_.random)); }

// Takes 0 to 2, the same index that maakKlokken uses to name and connect the three clearing
// timers.
void frmOxo6::Wis_Timer(int welke) { toon(Oxo6::Wis(spel_, welke)); }

void frmOxo6::mnuGeluid1_Click()
{
    // The chosen entry is disabled and the other one enabled, so the menu offers only the change
    // that is still possible.
    mnuGeluid1->setEnabled(false);
    mnuGeluid2->setEnabled(true);
    spel_.geluidUit = false;
    toonVelden();
}

void frmOxo6::mnuGeluid2_Click()
{
    mnuGeluid1->setEnabled(true);
    mnuGeluid2->setEnabled(false);
    // Only the flag changes here; no playing sound is stopped by this handler.
    spel_.geluidUit = true;
    toonVelden();
}

} // namespace kruizel
