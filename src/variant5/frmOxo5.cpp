#include "variant5/frmOxo5.h"

#include "platform/keys/Accessible.h"
#include "platform/canvas/Controls.h"
#include "platform/keys/Keys.h"
#include "platform/services/MessageBoxes.h"
#include "platform/desktop/Pictures.h"
#include "platform/canvas/Surface.h"
#include "variant5/Spel5.h"
#include "variant5/frmOxo5Score.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSvgRenderer>

#include <utility>

namespace kruizel {

namespace {
constexpr int kVakjeMaat = 1695;
constexpr std::array<int, 3> kVakjePlaats{ 120, 2040, 3960 };

// The drawing units: a window of 4500 x 5550 twips, less its frame (borders, title bar and
// menu bar), divided into 230 x 260 units; one unit is 19 twips across and 18.5 down, so the
// 300-unit grid holds one cell picture in each square.
constexpr double kBuitenBreedte = 4500, kBuitenHoogte = 5550;
constexpr double kRandBreedte = 130, kRandHoogte = 740;
constexpr double kEenhedenBreed = 230, kEenhedenHoog = 260;

const QColor kRasterKleur = QColor(0, 0, 255);
const QColor kLijnKleur = QColor(255, 0, 255);
constexpr double kRasterDikte = 5;
constexpr double kLijnDikte = 15;

// A complete line's stroke in drawing units, in the order of the lines.
constexpr std::array<std::array<double, 4>, 8> kLijnen{ {
    { 0, 51, 300, 51 }, { 0, 153, 300, 153 }, { 0, 255, 300, 255 },
    { 50, 0, 50, 300 }, { 150, 0, 150, 300 }, { 250, 0, 250, 300 },
    { 0, 0, 300, 300 }, { 0, 300, 300, 0 },
} };

// The digit in a golden oval that a cell shows while it is empty, from the screen's design.
QPixmap cijferPlaatje(int cijfer)
{
    return designPicture(QStringLiteral("v5_digit%1.svg").arg(cijfer), QSize(130, 169) * 2);
}
} // namespace

frmOxo5::frmOxo5(Context &ctx)
    : VariantScreen(ctx, kId, 5, QStringLiteral("VLINKE TAZEN - KRUIZEL 5 - DE ZEEROVERS"))
{
    DesignCanvas &c = canvas();
    const auto beeld = [&c](const QString &name, QRect twips, bool border) {
        auto *img = new ImageControl(&c);
        img->setObjectName(name);
        img->setBorder(border);
        c.place(img, twips);
        return img;
    };
    for (int i = 0; i < 9; ++i) {
        const QRect plaats(kVakjePlaats[static_cast<std::size_t>(i % 3)], kVakjePlaats[static_cast<std::size_t>(i / 3)],
                           kVakjeMaat, kVakjeMaat);
        ImageControl *v = beeld(QStringLiteral("imgVakje%1").arg(i + 1), plaats, false);
        v->setPicture(cijferPlaatje(i + 1));
        // A tap or a click plays the cell as its digit key does (a tablet has no keys).
        v->onClick = [this, i] { kiesVakje(i + 1); };
        imgVakje[static_cast<std::size_t>(i)] = v;
    }
    imgX = beeld(QStringLiteral("imgX"), QRect(5760, 1080, kVakjeMaat, kVakjeMaat), false);
    imgX->hide();
    imgO = beeld(QStringLiteral("imgO"), QRect(5760, 2880, kVakjeMaat, kVakjeMaat), false);
    imgO->hide();
    img01 = beeld(QStringLiteral("img01"), QRect(5880, 120, 6015, 5580), true);
    img02 = beeld(QStringLiteral("img02"), QRect(5880, 0, 6135, 8100), true);
    img02->hide();
    imgXO = beeld(QStringLiteral("imgXO"), QRect(0, 0, 5925, 5700), true);
    imgXO->hide();
    txtAantalBeurten = hiddenField(QStringLiteral("txtAantalBeurten"), QStringLiteral("20"));

    placeFrameControls({ 240, 5880 }, { 240, 6480 }, { 5760, 6720 }, { 240, 5880 });

    stackFrontToBack({ imgXO, imgVakje[0], imgVakje[1], imgVakje[2], imgVakje[3], imgVakje[4], imgVakje[5],
                       imgVakje[6], imgVakje[7], imgVakje[8], imgX, imgO, img02, img01, cmdStarten, fraBeurt,
                       lblBeurt, lblInstellen, lblScore1, lblScore2, lblScore3, lblGewonnen, lblVerloren,
                       lblGelijkspel });

    // The surface keeps its drawing; the digits are written in the screen's own font.
    c.surface().setFont(QStringLiteral("MS Sans Serif"), 9.75, true);

    QObject::connect(optBeurt20, &QRadioButton::clicked, this, [this] { optBeurt20_Click(); });
    QObject::connect(optBeurt50, &QRadioButton::clicked, this, [this] { optBeurt50_Click(); });
    QObject::connect(cmdStarten, &QPushButton::clicked, this, [this] { cmdStarten_Click(); });
    new KeyPreview(*this, [this](QKeyEvent &e) { return Form_KeyDown(e); });

    tmrEinde = &addTimer(oxo5::kTmrEindeMs, false, [this] { toon(oxo5::eindeWedstrijd(score().stand())); });

    describePicture(img01, QStringLiteral("Een piratenkapitein"));
    describePicture(img02, QStringLiteral("Een schatkaart met wie is wie, en de toetsen 1 tot 9"));
    describePicture(imgXO, QStringLiteral("De schat"));
    // Enter on a cell plays it as its digit key does; Space stays a key that plays nothing.
    maakBordToetsen(BoardKeys::cellsOf(imgVakje), [this](int k) { kiesVakje(k + 1); },
                    [this](int k) { return inhoud(getoond_.at(k)); });
    bordToetsen()->setSpacePlays(false);
}

frmOxo5::~frmOxo5() = default;

frmOxo5Score &frmOxo5::score() const
{
    return ctx_.screens.shared<frmOxo5Score>();
}

QStringList frmOxo5::helpParagraph1() const
{
    return {
        QStringLiteral("1. De bedoeling van het spel is als eerste 3 dezelfde schedels op een rij te hebben."),
        QStringLiteral("     -> dit mag zowel verticaal, horizontaal als diagonaal"),
        QStringLiteral("     -> Jij speelt met BLAUW. Je gebruikt het toetsenbord om te spelen."),
        QStringLiteral("     -> Gebruik de nummers 1 tot 9 (deze van bovenaan - niet die van rechts op je toetsenbord)."),
        QStringLiteral("     -> Je begint met het spel in te stellen :"),
        QStringLiteral("     -> kies het aantal spelbeurten ( 20 of 50) dat je wil spelen vooraleer het spel beslist is !"),
    };
}

void frmOxo5::Form_Load()
{
    ctx_.pictures.show(QStringLiteral("\\zeerover02.jpg"), img01);
    img02->hide();
    toon(oxo5::laden(spel_, score().stand()));
}

void frmOxo5::optBeurt20_Click()
{
    spel_.aantalBeurten = 20;
    txtAantalBeurten->setText(QString::number(spel_.aantalBeurten));
}

void frmOxo5::optBeurt50_Click()
{
    spel_.aantalBeurten = 50;
    txtAantalBeurten->setText(QString::number(spel_.aantalBeurten));
}

void frmOxo5::cmdStarten_Click()
{
    toon(oxo5::starten(spel_, score().stand()));
    // The button that had the keyboard is gone: the board takes the keys (the digit keys
    // reach the screen wherever the focus is).
    bordToetsen()->setFocus();
}

void frmOxo5::ToonWedstrijd()
{
    for (QLabel *l : { lblGewonnen, lblVerloren, lblGelijkspel, lblScore1, lblScore2, lblScore3 })
        l->show();
    for (QWidget *w : { static_cast<QWidget *>(cmdStarten), static_cast<QWidget *>(lblInstellen),
                        static_cast<QWidget *>(lblBeurt), fraBeurt, static_cast<QWidget *>(img01) })
        w->hide();
    ctx_.pictures.show(QStringLiteral("\\zeerover03.jpg"), img02);
    img02->show();
}

void frmOxo5::toonStand(const Match &m)
{
    lblScore1->setText(QString::number(m.won));
    lblScore2->setText(QString::number(m.lost));
    lblScore3->setText(QString::number(m.drawn));
}

void frmOxo5::neemStandOver(const frmOxo5Score &s)
{
    const Match &m = s.stand().match;
    spel_.aantalBeurten = m.gamesInMatch;
    toonStand(m);
    txtScoreTotaal->setText(QString::number(m.gamesPlayed));
    txtAantalBeurten->setText(QString::number(spel_.aantalBeurten));
}

bool frmOxo5::Form_KeyDown(const QKeyEvent &e)
{
    return kiesVakje(topRowDigit(e));
}

bool frmOxo5::kiesVakje(int n)
{
    const std::vector<oxo5::Gebeurtenis> gebeurtenissen = oxo5::kiesVakje(spel_, score().stand(), n);
    toon(gebeurtenissen);
    // Answered, so the key goes no further (a taken cell would be answered again on its way up).
    return !gebeurtenissen.empty();
}

void frmOxo5::toon(const std::vector<oxo5::Gebeurtenis> &gebeurtenissen)
{
    Surface &surface = canvas().surface();
    for (const oxo5::Gebeurtenis &g : gebeurtenissen) {
        if (toonGedeeld(g))
            continue;
        if (const auto *zet = std::get_if<spel::Zet>(&g)) {
            getoond_.set(zet->vakje, zet->teken);
            // The keys of the board stand where the digit played, so the arrows go on from there.
            if (!zet->doorComputer)
                bordToetsen()->setCurrent(zet->vakje);
            announceMove(zet->doorComputer ? spoken::kComputer : spoken::kYou,
                         zet->teken == Mark::X ? QStringLiteral("X") : QStringLiteral("O"), zet->vakje);
            VakjeGekozen();
        } else if (const auto *lijn = std::get_if<oxo5::ToonLijn>(&g)) {
            const auto &l = kLijnen[static_cast<std::size_t>(lijn->lijn)];
            surface.setDrawWidth(kLijnDikte);
            surface.line({ l[0], l[1] }, { l[2], l[3] }, kLijnKleur);
        } else if (const auto *einde = std::get_if<spel::EindeSpel>(&g)) {
            toonEindeSpel(*einde);
        } else if (const auto *gedaan = std::get_if<oxo5::SpelGedaan>(&g)) {
            // The last turn and the end go to the next game screen, which says them once it is
            // in front; the score is the bookkeeping's.
            frmOxo5Score &s = score();
            const Match &m = s.stand().match;
            const QString laatsteBeurt = ctx_.announcer.withdraw();
            s.nogTeZeggen = (laatsteBeurt.isEmpty() ? QString() : laatsteBeurt + u' ')
                            + spoken::gameEnd(gehoord(gedaan->einde)) + u' ' + spoken::score(m.won, m.lost, m.drawn);
            ctx_.screens.unload(*this);
            ctx_.screens.show(s);
        } else if (std::holds_alternative<spel::Gespeeld>(g)) {
            score().toonVeld(frmOxo5Score::Veld::ScoreTotaal);
        } else if (std::holds_alternative<oxo5::ZegVorigSpel>(g)) {
            announce(std::exchange(score().nogTeZeggen, QString()));
        } else if (std::holds_alternative<oxo5::BeginWedstrijd>(g)) {
            frmOxo5Score &s = score();
            for (const auto veld : { frmOxo5Score::Veld::SpelBezig, frmOxo5Score::Veld::AantalBeurten,
                                     frmOxo5Score::Veld::ScoreTotaal })
                s.toonVeld(veld);
        } else if (std::holds_alternative<oxo5::VerbergBoekhouding>(g)) {
            ctx_.screens.hide(score());
        } else if (std::holds_alternative<oxo5::ToonWedstrijd>(g)) {
            ToonWedstrijd();
        } else if (std::holds_alternative<oxo5::ToonStand>(g)) {
            toonStand(score().stand().match);
        } else if (std::holds_alternative<oxo5::NieuwBord>(g)) {
            toonNieuwBord();
        } else if (const auto *match = std::get_if<spel::EindeMatch>(&g)) {
            // Exactly one result: drawn games do not weigh in.
            ctx_.messages.show(matchResultText(match->gewonnen, match->verloren));
            announce(spoken::matchEnd(match->gewonnen, match->verloren));
        } else if (std::holds_alternative<oxo5::ToonEindstand>(g)) {
            ctx_.pictures.show(QStringLiteral("\\zeerover04.jpg"), imgXO);
            imgXO->show();
        }
    }
}

void frmOxo5::toonTeller(spel::Teller teller)
{
    using Veld = frmOxo5Score::Veld;
    score().toonVeld(teller == spel::Teller::Gewonnen   ? Veld::Gewonnen
                     : teller == spel::Teller::Verloren ? Veld::Verloren
                                                        : Veld::Gelijk);
}

Timer *frmOxo5::stapTimer(const std::string &naam) const
{
    return naam == oxo5::kTimer1 ? score().Timer1 : tmrEinde;
}

void frmOxo5::toonNieuwBord()
{
    getoond_.clear();
    Surface &surface = canvas().surface();
    surface.setScale(QRectF(0, 0, kBuitenBreedte - kRandBreedte, kBuitenHoogte - kRandHoogte),
                     QSizeF(kEenhedenBreed, kEenhedenHoog));
    surface.setDrawWidth(kRasterDikte);
    TekenRaster();
    VakjeGekozen();
    // A mark placed before its picture was read gets it when it comes (the cells go with the
    // source picture when a hidden screen gives its controls back).
    const auto merk = [this](ImageControl *bron, Mark teken) {
        return [this, bron, teken](const QPixmap &beeld) {
            bron->setPicture(beeld);
            for (int i = 0; i < 9; ++i)
                if (getoond_.at(i) == teken)
                    imgVakje[static_cast<std::size_t>(i)]->setPicture(beeld);
        };
    };
    ctx_.pictures.load(QStringLiteral("\\imgX.gif"), imgX, merk(imgX, Mark::X));
    ctx_.pictures.load(QStringLiteral("\\imgO.gif"), imgO, merk(imgO, Mark::O));
}

void frmOxo5::TekenRaster()
{
    Surface &surface = canvas().surface();
    for (double y : { 1.0, 102.0, 204.0, 306.0 })
        surface.line({ 0, y }, { 300, y }, kRasterKleur);
    for (double x : { 0.0, 100.0, 200.0, 300.0 })
        surface.line({ x, 1 }, { x, 306 }, kRasterKleur);
}

void frmOxo5::VakjeGekozen()
{
    Surface &surface = canvas().surface();
    for (int i = 0; i < 9; ++i) {
        const QPointF midden(50 + 100 * (i % 3), 50 + 100 * (i / 3));
        switch (getoond_.at(i)) {
        case Mark::Empty:
            // Writes the digit under the cell's picture, where the dot in the background put
            // the drawing position.
            surface.point(midden, canvas().background());
            surface.print(QString::number(i + 1));
            break;
        case Mark::X:
            imgVakje[static_cast<std::size_t>(i)]->setPicture(imgX->picture());
            break;
        case Mark::O:
            imgVakje[static_cast<std::size_t>(i)]->setPicture(imgO->picture());
            break;
        }
    }
    vakjesVeranderd();
}

} // namespace kruizel
