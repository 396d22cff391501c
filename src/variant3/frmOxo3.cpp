/*
 * Shows a match in which a random O answers the child's X. A chosen cell goes to imgVakje_Click,
 * where oxo3::kiesVakje moves spel_ and match_ on in one step and returns what happened as events.
 * toon then plays these back in order, and toonVakje keeps a cell's picture, its enabled state and
 * getoond_ in agreement. Since spel_ can be ahead of the screen, what the keys read out or refuse
 * is judged by getoond_. Starten only uncovers the board; the first step of the game is the
 * child's first cell.
 */
#include "variant3/frmOxo3.h"

#include "platform/keys/Accessible.h"
#include "platform/keys/BoardKeys.h"
#include "platform/canvas/Controls.h"
#include "platform/desktop/Pictures.h"
#include "variant3/Spel3.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace kruizel {

namespace {
constexpr std::uint32_t kGroen = 0x00008000;
constexpr std::uint32_t kMagenta = 0x00FF00FF;

constexpr QRect kBeeldBijLaden(6120, 480, 5445, 5580);
// The picture grows downwards from 5580 to this height at Starten, keeping its corner and width.
constexpr int kBeeldHoogteSpelend = 7140;

// Winning lines k = 1..8 in twips (from x, y to x, y) and their colours.
struct Lijn {
    int x1, y1, x2, y2;
    std::uint32_t kleur;
};
// The order must match oxo3::kLijnen, because a line's number picks its entry here. Lines run
// through the cell centres, at x 1440, 3120, 4800 and y 1320, 3000, 4680, and reach 600 twips past
// the outer centres.
constexpr std::array<Lijn, 8> kWinnendeLijnen{ {
    { 1440, 720, 1440, 5280, kGroen },    { 3120, 720, 3120, 5280, kGroen },
    { 4800, 720, 4800, 5280, kGroen },    { 840, 1320, 5400, 1320, kMagenta },
    { 840, 3000, 5400, 3000, kMagenta },  { 840, 4680, 5400, 4680, kMagenta },
    { 840, 720, 5400, 5280, kleur::Geel }, { 5400, 720, 840, 5280, kleur::Geel },
} };

// The marks are stored with the screen; drawn large enough for a cell on a big monitor.
constexpr QSize kTekenPixels(400, 400);
} // namespace

frmOxo3::frmOxo3(Context &ctx)
    : VariantScreen(ctx, kId, 3, QStringLiteral("VLINKE TAZEN - KRUIZEL 3 - GEMAKKELIJK"))
{
    DesignCanvas &c = canvas();
    const auto image = [&c](const QString &name, QRect twips) {
        auto *img = new ImageControl(&c);
        img->setObjectName(name);
        c.place(img, twips);
        return img;
    };

    imgProf = image(QStringLiteral("imgProf"), QRect(360, 0, 5805, 5700));
    imgProf->hide();
    imgXO = image(QStringLiteral("imgXO"), kBeeldBijLaden);
    imgVeld = image(QStringLiteral("imgVeld"), QRect(120, 240, 5925, 5820));

    for (int k = 1; k <= 8; ++k) {
        const Lijn &p = kWinnendeLijnen[static_cast<std::size_t>(k - 1)];
        auto *l = new LineControl(c, bgr(p.kleur), 10);
        l->setObjectName(QStringLiteral("lineGewonnen%1").arg(k));
        l->setPoints(QPointF(p.x1, p.y1), QPointF(p.x2, p.y2));
        l->hide();
        lineGewonnen[static_cast<std::size_t>(k - 1)] = l;
    }

    // Cells count from left to right, then down: cell 5 is column 2, row 1, so it starts at x 720
    // + 3360 = 4080 and y 600 + 1680 = 2280.
    for (int i = 0; i < 9; ++i) {
        ImageControl *v = image(QStringLiteral("imgVakje%1").arg(i),
                                QRect(720 + 1680 * (i % 3), 600 + 1680 * (i / 3), 1440, 1440));
        v->onClick = [this, i] { imgVakje_Click(i); };
        imgVakje[static_cast<std::size_t>(i)] = v;
    }

    // Two horizontal and two vertical grid lines, named as the screen names them.
    const std::array<QString, 4> rasterNamen{ QStringLiteral("Line10"), QStringLiteral("Line11"),
                                              QStringLiteral("lineGewonnen0"), QStringLiteral("line21") };
    for (std::size_t k = 0; k < raster.size(); ++k) {
        raster[k] = new LineControl(c, bgr(kleur::Navy), 4);
        raster[k]->setObjectName(rasterNamen[k]);
    }
    // Each grid line runs midway through the gap of 240 twips between cells: the top row ends at
    // 2040, the next starts at 2280, and the line lies at 2160.
    raster[0]->setPoints({ 600, 2160 }, { 5640, 2160 });
    raster[1]->setPoints({ 600, 3840 }, { 5640, 3840 });
    raster[2]->setPoints({ 2280, 480 }, { 2280, 5520 });
    raster[3]->setPoints({ 3960, 480 }, { 3960, 5520 });

    shpVeld = new ShapeControl(c, bgr(kleur::Donkerblauw), 5);
    shpVeld->setObjectName(QStringLiteral("shpVeld"));
    shpVeld->setRect(QRectF(600, 480, 5055, 5055));
    shpVeld->setFill(bgr(kleur::Lichtgrijs));
    shpVeld->hide();

    // imgX and imgO stay hidden; they only hold the two pictures that toonVakje gives to the
    // cells.
    imgX = image(QStringLiteral("imgX"), QRect(10800, 7680, 480, 480));
    imgX->setPicture(designPicture(QStringLiteral("v3_x.svg"), kTekenPixels));
    imgX->hide();
    imgO = image(QStringLiteral("imgO"), QRect(11400, 7680, 480, 480));
    imgO->setPicture(designPicture(QStringLiteral("v3_o.svg"), kTekenPixels));
    imgO->hide();

    // The settings panel and the scoreboard share the band under the board.
    placeFrameControls({ 360, 6240 }, { 360, 6840 }, { 360, 7560 }, { 600, 6240 });

    // The pictures that cover the board come before the winning lines and cells. The filled
    // shpVeld must come after the cells and grid, or it would hide them once shown.
    stackFrontToBack({ txtScoreTotaal, cmdStarten, fraBeurt, imgProf, imgXO, imgVeld, lblInstellen, lblBeurt,
                       lblGelijkspel, lblScore3, lblVerloren, lblGewonnen, lblScore1, lblScore2, lineGewonnen[0],
                       lineGewonnen[1], lineGewonnen[2], lineGewonnen[3], lineGewonnen[4], lineGewonnen[5],
                       lineGewonnen[6], lineGewonnen[7], imgVakje[0], imgVakje[1], imgVakje[2], imgVakje[3],
                       imgVakje[4], imgVakje[5], imgVakje[6], imgVakje[7], imgVakje[8], raster[0], raster[1],
                       raster[2], raster[3], shpVeld, imgX, imgO });

    QObject::connect(cmdStarten, &QPushButton::clicked, this, [this] { cmdStarten_Click(); });

    describePicture(imgProf, QStringLiteral("Een professor aan het schoolbord"));
    describePicture(imgXO, QStringLiteral("Een slak onder een regenboog"));
    describePicture(imgVeld, QStringLiteral("Kruizel 3, gemakkelijk"));
    // Keys and mouse share one click handler, so both follow the same rules. The contents are
    // looked up in getoond_ when asked for, not copied here.
    maakBordToetsen(BoardKeys::cellsOf(imgVakje), [this](int k) { imgVakje_Click(k); },
                    [this](int k) { return inhoud(getoond_.at(k)); });
    bordToetsen()->installEventFilter(this);
}

frmOxo3::~frmOxo3() = default;

void frmOxo3::Form_Load()
{
    resetMatch({});
    ctx_.pictures.show(QStringLiteral("\\kruizel3.jpg"), imgXO);
    ctx_.pictures.show(QStringLiteral("\\kruizel3.gif"), imgVeld);
    ctx_.pictures.show(QStringLiteral("\\professor.gif"), imgProf);
}

QStringList frmOxo3::helpParagraph1() const
{
    return {
        QStringLiteral("1. De bedoeling van het spel is als eerste 3 dezelfde tekens (X of O) op een rij te hebben."),
        QStringLiteral("     -> dit mag zowel verticaal, horizontaal als diagonaal"),
        QStringLiteral("     -> je begint met het spel in te stellen :"),
        QStringLiteral("     -> kies het aantal spelbeurten ( 20 of 50) dat je wil spelen vooraleer het spel beslist is !"),
        QStringLiteral("     -> soms begint de computer onverwacht zelf !"),
    };
}

void frmOxo3::cmdStarten_Click()
{
    cmdStarten->hide();
    showScoreboard({});
    // The board comes out from under the title picture; the first game waits for the player.
    shpVeld->show();
    // With this picture gone bordBedekt() turns false, and a key on a taken cell gets its spoken
    // answer.
    imgVeld->hide();
    canvas().place(imgXO, QRect(kBeeldBijLaden.topLeft(), QSize(kBeeldBijLaden.width(), kBeeldHoogteSpelend)));
    announce(QStringLiteral("De match begint. Jij speelt met X."));
}

// isHidden() looks at the picture's own state, so the answer also holds while the window itself is
// not on screen; isVisible() would then say false.
bool frmOxo3::bordBedekt() const
{
    return !imgVeld->isHidden() || !imgProf->isHidden();
}

bool frmOxo3::eventFilter(QObject *watched, QEvent *e)
{
    if (watched == bordToetsen() && e->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(e);
        const bool speelt = key->key() == Qt::Key_Space || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        const int k = bordToetsen()->current();
        // Tested before the key is passed on, so a press that is about to place an X still finds
        // its cell empty and says nothing here. Enter on the number pad carries KeypadModifier,
        // which is therefore let through; a held key speaks once.
        if (speelt && !key->isAutoRepeat() && !(key->modifiers() & ~Qt::KeyboardModifiers(Qt::KeypadModifier))
            && !getoond_.isEmpty(k) && !bordBedekt())
            announce(QStringLiteral("Vakje %1 is al bezet.").arg(k + 1));
    }
    // The key is passed on in every case; the sentence above does not use it up.
    return VariantScreen::eventFilter(watched, e);
}

void frmOxo3::imgVakje_Click(int index)
{
    // A taken cell is disabled and gets no clicks; this holds for calls from code too.
    toon(oxo3::kiesVakje(spel_, match_, index, ctx_.random));
}

// A winning X gives Zet, ToonLijn, EindeSpel and then NieuwSpel. Keeping that order leaves the
// finished board and its line in view until the result has been told.
void frmOxo3::toon(const std::vector<oxo3::Gebeurtenis> &gebeurtenissen)
{
    for (const oxo3::Gebeurtenis &g : gebeurtenissen) {
        if (const auto *zet = std::get_if<spel::Zet>(&g)) {
            toonVakje(zet->vakje, zet->teken);
            announceMove(zet->doorComputer ? spoken::kComputer : spoken::kYou,
                         zet->teken == Mark::X ? QStringLiteral("X") : QStringLiteral("O"), zet->vakje);
        } else if (const auto *lijn = std::get_if<oxo3::ToonLijn>(&g)) {
            // The number is 1..8 here: einde sends this event only when it found a line, so the
            // index cannot become -1.
            lineGewonnen[static_cast<std::size_t>(lijn->lijn - 1)]->show();
        } else if (const auto *einde = std::get_if<spel::EindeSpel>(&g)) {
            toonEindeSpel(*einde);
        } else if (std::holds_alternative<oxo3::NieuwSpel>(g)) {
            // Emptying the cells also enables them again for the next game.
            for (int i = 0; i < 9; ++i)
                toonVakje(i, Mark::Empty);
            // Hides all eight, so there is no need to remember which line was shown.
            for (LineControl *l : lineGewonnen)
                l->hide();
            toonGespeeld();
            announce(QStringLiteral("Nieuw spel. Jij begint."));
        } else if (const auto *match = std::get_if<spel::EindeMatch>(&g)) {
            // The last game: its board and line stay under the professor.
            toonGespeeld();
            imgProf->show();
            showMatchResult(match->gewonnen, match->verloren);
        }
    }
}

void frmOxo3::toonVakje(int index, Mark mark)
{
    ImageControl *v = imgVakje[static_cast<std::size_t>(index)];
    getoond_.set(index, mark);
    // A null QPixmap takes the old mark away from an empty cell.
    v->setPicture(mark == Mark::X ? imgX->picture() : mark == Mark::O ? imgO->picture() : QPixmap());
    v->setEnabled(mark == Mark::Empty);
    // Comes last, when getoond_ and the cell already agree on the new mark.
    vakjesVeranderd();
}

} // namespace kruizel
