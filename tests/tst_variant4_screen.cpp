// Variant 4 through its controls: the grid lines that slide in and grow, and the flashing cells.
#include "platform/canvas/Controls.h"
#include "support/ScreenFixture.h"
#include "variant2/MarkCell.h"
#include "variant4/frmOxo4.h"

#include <QImage>
#include <QLabel>
#include <QPushButton>

#include <functional>

using namespace kruizel;
using namespace kruizel::test;

namespace {

using Ends = std::array<QLineF, 4>; // Line1 .. Line4

// Gives each test a screen of its own on which no game has been started, and reads the board back
// through the controls' object names. A renamed control therefore breaks these tests even when the
// screen looks the same.
struct Fixture : ScreenFixture<frmOxo4> {
    // The base opens the screen before this body queues 180 random values. Each (c + 0.5) / 9 lies
    // in the middle of a ninth of the range 0 to 1, so scaling by 9 and cutting off gives c
    // without a rounding doubt: c = 4 gives 0.5, then 4.5, then 4.
    Fixture() : ScreenFixture({}, Opened::Fresh)
    {
        // The computer's random move: the first empty cell from the next one on, round the board.
        for (int round = 0; round < 20; ++round)
            for (int c = 0; c < 9; ++c)
                random.push((c + 0.5) / 9);
    }
    MarkCell *cell(int k) const { return w<MarkCell>(QStringLiteral("picVakje%1").arg(k)); }
    // The controls count from 1 and the array from 0, hence i + 1. The direction of a line matters
    // as well: from() and to() are compared in that order with the constants below.
    Ends lines() const
    {
        Ends out;
        for (std::size_t i = 0; i < out.size(); ++i) {
            const auto *l = w<LineControl>(QStringLiteral("Line%1").arg(i + 1));
            out[i] = QLineF(l->from(), l->to());
        }
        return out;
    }
    // Lets virtual time pass a millisecond at a time until done() holds (at most 10 s).
    bool advanceUntil(const std::function<bool()> &done)
    {
        // The condition is tested before the clock moves, so one that already holds costs no time.
        // Steps of 1 ms let a test stop on an exact counter value, where a larger step could run
        // past it.
        for (int ms = 0; ms < 10000; ++ms) {
            if (done())
                return true;
            app.scheduler.advance(1);
        }
        // Looks once more, because the last advance of the loop has not been tested yet.
        return done();
    }
    // QColor::name() writes lower-case #rrggbb, so the expected lists have to be in lower case
    // too.
    QStringList colours() const
    {
        QStringList out;
        for (int k = 0; k < 9; ++k)
            out << cell(k)->background().name();
        return out;
    }
};

// Before the slide each line is a single point outside the yellow square, which spans 480 to 5895
// both ways.
const Ends kStart{ QLineF(600, -200, 600, -200), QLineF(5760, 6580, 5760, 6580), QLineF(-200, 5760, -200, 5760),
                   QLineF(6580, 600, 6580, 600) };
// Each point has moved 2500 units inwards over 25 ticks, 100 a tick on average: Line1 down from
// -200 to 2300, Line2 up from 6580 to 4080, Line3 to the right and Line4 to the left.
const Ends kSlid{ QLineF(600, 2300, 600, 2300), QLineF(5760, 4080, 5760, 4080), QLineF(2300, 5760, 2300, 5760),
                  QLineF(4080, 600, 4080, 600) };
// Each line is now 5181 long, which is 33 steps of 157. Line1 and Line4 grew at their end point
// (600 + 5181 = 5781), Line2 and Line3 at their starting point (5760 - 5181 = 579).
const Ends kGrid{ QLineF(600, 2300, 5781, 2300), QLineF(579, 4080, 5760, 4080), QLineF(2300, 579, 2300, 5760),
                  QLineF(4080, 600, 4080, 5781) };

const QStringList kBlack(9, QStringLiteral("#000000"));
// The A colours, then the B colours, written as #RRGGBB.
const QStringList kA{ "#0000ff", "#008000", "#ff0000", "#ff8000", "#00ff00", "#ff80ff", "#ff00ff", "#ffe0c0", "#00ffff" };
const QStringList kB{ "#c0c0ff", "#ff00ff", "#c0c0c0", "#00ffff", "#000080", "#0000ff", "#c0ffc0", "#ff0000", "#00c0c0" };

} // namespace

// Timers run on the fixture's virtual clock, so the tests can name the exact millisecond or tick
// at which something changes. Every test builds a new Fixture, and no screen or clock carries over
// from one to the next.
class TestVariant4Screen : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void loadsWithItsBoardAndPicture()
    {
        Fixture f;
        QCOMPARE(f.screen.windowTitle(), QStringLiteral("VLINKE TAZEN - KRUIZEL 4 - BLITS FLITSEND"));
        QCOMPARE(f.lines(), kStart);
        QCOMPARE(f.colours(), kBlack);
        auto *shape = f.w<ShapeControl>(QStringLiteral("Shape1"));
        QCOMPARE(shape->rect(), QRectF(480, 480, 5415, 5415));
        QCOMPARE(shape->fill(), QColor(255, 255, 0));
        QVERIFY(f.w(QStringLiteral("imgXO"))->isVisibleTo(&f.screen));
        f.app.pictures.finishReads(); // read on a thread of its own
        QVERIFY(!f.w<ImageControl>(QStringLiteral("imgXO"))->picture().isNull());
        QVERIFY(!f.w(QStringLiteral("imgXO2"))->isVisibleTo(&f.screen));
        QVERIFY(!f.w(QStringLiteral("imgOxo"))->isVisibleTo(&f.screen));
        QCOMPARE(f.screen.canvas().designRect(f.w(QStringLiteral("imgXO2"))), QRect(6360, 480, 5205, 7260));
        QCOMPARE(f.screen.canvas().designRect(f.w(QStringLiteral("cmdStarten"))).topLeft(), QPoint(5880, 6960));
        // The slide runs from loading on, without "Starten"; the flashing has to wait for it.
        QVERIFY(f.screen.isSliding());
        QVERIFY(!f.screen.isFlashing());
    }

    void helpIsThatOfVariantTwoWordForWord()
    {
        Fixture f;
        f.app.trigger(f.screen, QStringLiteral("mnuHelp"));
        // A failed QCOMPARE leaves the test function, so boxes[0] is not reached without a box.
        // The check on 15 lines guards the indexes below in the same way.
        QCOMPARE(f.app.messages.boxes.size(), std::size_t(1));
        const QStringList lines = f.app.messages.boxes[0].text.split(QStringLiteral("\r\n"));
        QCOMPARE(lines.size(), 15);
        QCOMPARE(lines[3], QStringLiteral("     -> met de schuifbalk kies je de speelduur per beurt (1 = 10 seconden)"));
        QCOMPARE(lines[5], QStringLiteral("     -> indien de tijd verstreken is, is de beurt voorbij en heeft er iemand ( ? ) gewonnen !"));
        QCOMPARE(lines[6], QStringLiteral("     -> soms begint de computer onverwacht zelf !"));
        QCOMPARE(lines[14], QStringLiteral("5. Met 'Stoppen' beëindig je het spel."));
    }

    void linesSlideInThenGrow()
    {
        Fixture f;
        // tellerEffect2 counts the ticks of the slide and tellerEffect those of the growth.
        // Waiting for an exact count ties the positions to a tick instead of to a timer interval.
        QVERIFY(f.advanceUntil([&] { return f.screen.tellerEffect2() == 25; }));
        QCOMPARE(f.lines(), kSlid);
        QVERIFY(f.screen.isSliding());
        QVERIFY(!f.screen.isGrowing());

        // The 26th tick hands over to the growing phase and moves nothing.
        QVERIFY(f.advanceUntil([&] { return f.screen.tellerEffect2() == 26; }));
        QCOMPARE(f.lines(), kSlid);
        QVERIFY(!f.screen.isSliding());
        QVERIFY(f.screen.isGrowing());
        QCOMPARE(f.screen.tellerEffect(), 0);

        QVERIFY(f.advanceUntil([&] { return f.screen.tellerEffect() == 1; }));
        // One growth step adds 157 units: Line1 ends at 600 + 157 = 757, while Line2 begins at
        // 5760 - 157 = 5603.
        QCOMPARE(f.lines()[0], QLineF(600, 2300, 757, 2300));
        QCOMPARE(f.lines()[1], QLineF(5603, 4080, 5760, 4080));

        QVERIFY(f.advanceUntil([&] { return f.screen.tellerEffect() == 33; }));
        QCOMPARE(f.lines(), kGrid);
        // The last step stops the growing timer in the same tick: the screen is at rest.
        QVERIFY(!f.screen.isGrowing());
        QVERIFY(!f.screen.isSliding());
        // A whole minute more must change neither the lines nor the counter, which shows that no
        // timer is still moving them.
        f.app.advance(60000);
        QCOMPARE(f.lines(), kGrid);
        QCOMPARE(f.screen.tellerEffect(), 33);
        QCOMPARE(f.colours(), kBlack); // no flashing before "Starten"
    }

    void startingMidAnimationStartsItAgain_data()
    {
        // The two counters together name a moment of the animation. The slide counter stays at 26
        // during the growth, so 26 with 12 is in the middle of growing and 26 with 33 is the
        // finished grid.
        QTest::addColumn<int>("slid");
        QTest::addColumn<int>("grown");
        QTest::newRow("while sliding") << 10 << 0;
        QTest::newRow("while growing") << 26 << 12;
        QTest::newRow("at rest") << 26 << 33;
    }
    void startingMidAnimationStartsItAgain()
    {
        QFETCH(int, slid);
        QFETCH(int, grown);
        Fixture f;
        QVERIFY(f.advanceUntil([&] { return f.screen.tellerEffect2() == slid && f.screen.tellerEffect() == grown; }));
        f.start();
        QCOMPARE(f.lines(), kStart);
        // Both counters must be back at 0 here. Otherwise the "at rest" row would meet the wait
        // for 33 below with its old value and prove nothing about a second run.
        QCOMPARE(f.screen.tellerEffect2(), 0);
        QCOMPARE(f.screen.tellerEffect(), 0);
        QVERIFY(f.screen.isSliding());
        QVERIFY(!f.screen.isGrowing());
        // Starting also swaps the pictures: imgXO, visible after loading, makes way for imgXO2.
        QVERIFY(!f.w(QStringLiteral("imgXO"))->isVisibleTo(&f.screen));
        QVERIFY(f.w(QStringLiteral("imgXO2"))->isVisibleTo(&f.screen));
        QVERIFY(f.advanceUntil([&] { return f.screen.tellerEffect2() == 25; }));
        QCOMPARE(f.lines(), kSlid);
        QVERIFY(f.advanceUntil([&] { return f.screen.tellerEffect() == 33; }));
        QCOMPARE(f.lines(), kGrid);
    }

    void cellsFlashEveryTwoSecondsFromStart()
    {
        Fixture f;
        f.app.advance(10000);
        QCOMPARE(f.colours(), kBlack);
        f.start();
        // Stopping 1 ms short and then adding that 1 ms pins the first flash to exactly 2000 ms
        // after the start, not after loading. The same pair of steps pins the change from A to B.
        f.app.advance(1999);
        QCOMPARE(f.colours(), kBlack);
        f.app.advance(1);
        QCOMPARE(f.colours(), kA);
        f.app.advance(1999);
        QCOMPARE(f.colours(), kA);
        f.app.advance(1);
        QCOMPARE(f.colours(), kB);
        f.app.advance(2000);
        QCOMPARE(f.colours(), kA);
    }

    void aGameEndingBetweenFlashesKeepsTheirBeat()
    {
        Fixture f;
        f.start();
        f.app.advance(1000);
        // The computer wins this game: the lines start again, the flashing does not.
        for (int k : { 1, 3, 8, 5 })
            click(f.cell(k));
        QCOMPARE(f.app.messages.texts(), QStringList{ QStringLiteral("De computer wint !") });
        QCOMPARE(f.lines(), kStart);
        // 1000 ms had passed before the game ended, so 999 more make 1999 and the cells are still
        // black. Had the end restarted the flashing, the A colours would come at 3000 ms instead
        // of 2000.
        f.app.advance(999);
        QCOMPARE(f.colours(), kBlack);
        f.app.advance(1);
        QCOMPARE(f.colours(), kA);
        QVERIFY(f.advanceUntil([&] { return f.screen.tellerEffect() == 33; }));
        QCOMPARE(f.lines(), kGrid);
    }

    void aMarkLetsItsCellColourShowAround()
    {
        Fixture f;
        f.screen.resize(800, 600);
        f.start();
        f.app.advance(2000);
        click(f.cell(4));
        MarkCell *c = f.cell(4);
        QVERIFY(c->mark());
        const QImage shot = c->grab().toImage();
        // Entry 4 of the A colours, #00ff00, which the centre cell has after the first flash.
        const QColor a(0, 255, 0);
        QCOMPARE(shot.pixelColor(1, 1), a);                        // around the flowers
        QCOMPARE(shot.pixelColor(shot.width() - 2, shot.height() - 2), a); // beyond the picture
        QVERIFY(shot.pixelColor(shot.width() / 2, shot.height() / 2) != a); // the flowers themselves
    }
};

// The class with Q_OBJECT stands in a .cpp, so its moc output is included here, after the class
// definition that it refers to.
KRUIZEL_TEST_MAIN(TestVariant4Screen)
#include "tst_variant4_screen.moc"
