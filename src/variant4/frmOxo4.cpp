/*
 * Plays the game on cells that flash, inside a grid that is animated into place. voorNieuwSpel
 * shrinks the four lines to points and starts a chain: Timer3 slides the points over the board and
 * hands over to Timer1, which stretches them into full lines and then stops itself. Timer2 swaps
 * the cell colours on its own beat, independent of that chain. The line ends and the two step
 * counters advance together, so voorNieuwSpel resets them together.
 */
#include "variant4/frmOxo4.h"

#include "platform/keys/Accessible.h"
#include "platform/canvas/Controls.h"
#include "platform/desktop/Pictures.h"
#include "variant2/MarkCell.h"

#include <QPushButton>

namespace kruizel {

namespace {
GameCoreScreen::BoardLook look4()
{
    // The values are matched by position, so their order has to follow BoardLook.
    return {
        QStringLiteral(":/design/v4_x.svg"), QStringLiteral(":/design/v4_o.svg"),
        bgr(0x00000000), false,
        { bgr(0x0000C000), bgr(0x00C000C0), bgr(0x000000FF), bgr(0x00FF0000) }, 10,
        bgr(kleur::Navy), bgr(kleur::Geel),
        QStringLiteral("imgOxo"), QRect(600, 120, 5205, 6060), QStringLiteral("\\kruizel4.gif"),
    };
}

// The two colours each cell swaps between, from the first flash on.
struct Flits {
    std::uint32_t a, b;
};
// Entry k belongs to picVakje[k]; Timer2_Timer loops over the cells, so the table needs an entry
// for each of them.
constexpr std::array<Flits, 9> kFlitsen{ {
    { 0x00FF0000, 0x00FFC0C0 },
    { 0x00008000, 0x00FF00FF },
    { 0x000000FF, 0x00C0C0C0 },
    { 0x000080FF, 0x00FFFF00 },
    { 0x0000FF00, 0x00800000 },
    { 0x00FF80FF, 0x00FF0000 },
    { 0x00FF00FF, 0x00C0FFC0 },
    { 0x00C0E0FF, 0x000000FF },
    { 0x00FFFF00, 0x00C0C000 },
} };

// 25 steps make 2500 twips, which brings Lines[0] from y = -200 to y = 2300.
constexpr double kSchuif = 100;
// 33 steps make 5181 twips: the moving end of Lines[0] goes from x = 600 to 5781, just past the x
// = 5760 where Lines[1] starts.
constexpr double kGroei = 157;
} // namespace

frmOxo4::frmOxo4(Context &ctx)
    : GameCoreScreen(ctx, kId, 4, QStringLiteral("VLINKE TAZEN - KRUIZEL 4 - BLITS FLITSEND"), look4(), false)
{
    DesignCanvas &c = canvas();
    const auto picture = [&c](const QString &name, QRect twips) {
        auto *img = new ImageControl(&c);
        img->setObjectName(name);
        img->setBorder(true);
        c.place(img, twips);
        return img;
    };
    // The picture beside the board, and the taller one that takes its place once a game begins.
    imgXO = picture(QStringLiteral("imgXO"), QRect(6360, 480, 5205, 5460));
    imgXO2 = picture(QStringLiteral("imgXO2"), QRect(6360, 480, 5205, 7260));
    imgXO2->hide();
    describePicture(imgXO, QStringLiteral("Kruizel 4, een flitsend bord"));
    describePicture(imgXO2, QStringLiteral("Bloemen en vuurwerk"));
    describePicture(imgEinde, QStringLiteral("Een zonnebloem"));

    placeFrameControls({ 480, 6120 }, { 480, 6840 }, { 5880, 6960 }, { 480, 6360 });
    c.place(lblInstellen, QRect(480, 6120, 5300, 330));

    // The lines fly in over the picture beside the board, beneath the cells.
    stackBoard({ imgXO, imgXO2 });
    beginPosities();

    Timer1 = &addTimer(1, false, [this] { Timer1_Timer(); });
    Timer2 = &addTimer(2000, false, [this] { Timer2_Timer(); });
    Timer3 = &addTimer(5, true, [this] { Timer3_Timer(); });
}

frmOxo4::~frmOxo4() = default;

void frmOxo4::Form_Load()
{
    // Both pictures are requested here, so voorNieuwSpel only has to swap which one is visible.
    ctx_.pictures.show(QStringLiteral("\\kruizel4a.jpg"), imgXO);
    ctx_.pictures.show(QStringLiteral("\\kruizel4b.jpg"), imgXO2);
    beginPosities();
    GameCoreScreen::Form_Load();
}

bool frmOxo4::isSliding() const
{
    return Timer3->isEnabled();
}

bool frmOxo4::isGrowing() const
{
    return Timer1->isEnabled();
}

bool frmOxo4::isFlashing() const
{
    return Timer2->isEnabled();
}

void frmOxo4::beginPosities()
{
    // The end that no phase moves stays where it is: 600, 5760, 5760 and 600.
    Lines[0]->setPoints({ 600, -200 }, { 600, -200 });
    Lines[1]->setPoints({ 5760, 6580 }, { 5760, 6580 });
    Lines[2]->setPoints({ -200, 5760 }, { -200, 5760 });
    Lines[3]->setPoints({ 6580, 600 }, { 6580, 600 });
}

void frmOxo4::voorNieuwSpel()
{
    Timer2->setEnabled(true); // a running flash keeps its beat
    imgXO->hide();
    imgXO2->show();
    beginPosities();
    TellerEffect = 0;
    TellerEffect2 = 0;
    // Growth from the previous game may still be running; left on, it would stretch the lines
    // while they slide.
    Timer1->setEnabled(false);
    Timer3->setEnabled(true);
}

void frmOxo4::schuif(LineControl *l, double dx, double dy)
{
    l->setPoints(l->from() + QPointF(dx, dy), l->to() + QPointF(dx, dy));
}

void frmOxo4::Timer3_Timer()
{
    ++TellerEffect2;
    // The count is raised before the test, so ticks 1 to 25 move the lines and the 26th only
    // switches timers.
    if (TellerEffect2 > kSchuifStappen) {
        Timer3->setEnabled(false);
        Timer1->setEnabled(true);
        return;
    }
    schuif(Lines[3], -kSchuif, 0);
    schuif(Lines[1], 0, -kSchuif);
    schuif(Lines[2], kSchuif, 0);
    schuif(Lines[0], 0, kSchuif);
}

void frmOxo4::Timer1_Timer()
{
    if (TellerEffect >= kGroeiStappen) {
        Timer1->setEnabled(false);
        return;
    }
    ++TellerEffect;
    // One end of each line stays put while the other moves: right, left, up and down respectively.
    Lines[0]->setPoints(Lines[0]->from(), Lines[0]->to() + QPointF(kGroei, 0));
    Lines[1]->setPoints(Lines[1]->from() - QPointF(kGroei, 0), Lines[1]->to());
    Lines[2]->setPoints(Lines[2]->from() - QPointF(0, kGroei), Lines[2]->to());
    Lines[3]->setPoints(Lines[3]->from(), Lines[3]->to() + QPointF(0, kGroei));
    // The grid is whole: nothing is left for this timer to do until the next game.
    if (TellerEffect >= kGroeiStappen)
        Timer1->setEnabled(false);
}

void frmOxo4::Timer2_Timer()
{
    for (std::size_t k = 0; k < picVakje.size(); ++k) {
        const QColor a = bgr(kFlitsen[k].a);
        // Whatever colour a cell has before its first flash turns into a; only a turns into b.
        picVakje[k]->setBackground(picVakje[k]->background() == a ? bgr(kFlitsen[k].b) : a);
    }
}

} // namespace kruizel
