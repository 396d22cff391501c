// Variant 3 played through its controls: the title picture, picture marks, the lines, the match.
#include "platform/keys/BoardKeys.h"
#include "platform/canvas/Controls.h"
#include "support/KeyboardTools.h"
#include "support/ScreenFixture.h"
#include "variant3/frmOxo3.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>

using namespace kruizel;
using namespace kruizel::test;

namespace {

// A click where w lies on the screen: it reaches whatever is in front there, as a mouse does.
void clickWhereItLies(Screen &screen, QWidget *w)
{
    // The point is the middle of w in canvas coordinates, which assumes that w is a direct child
    // of the canvas. childAt skips hidden widgets, so a cover blocks the click only while it is
    // shown.
    DesignCanvas &c = screen.canvas();
    const QPoint at = w->geometry().center();
    QWidget *front = c.childAt(at);
    QWidget *target = front ? front : &c;
    // The position has to be mapped into the widget that takes the click, since mouseClick expects
    // coordinates local to its target.
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&c, at));
}

// The colour the screen shows at a design point, moved by a number of pixels.
QColor colourAt(Screen &screen, QPointF twips, QPointF shiftPixels = {})
{
    DesignCanvas &c = screen.canvas();
    // The shift is added after the conversion because pen widths are measured in pixels, while the
    // point itself is given in design units.
    const QPointF px = c.toPixels(twips) + shiftPixels;
    // The whole canvas is drawn into an image, so the colour includes whatever lies in front. The
    // casts cut the position down to a whole pixel.
    return c.grab().toImage().pixelColor(static_cast<int>(px.x()), static_cast<int>(px.y()));
}

// Holds one running screen with its scripted random source and gives the tests short names for its
// controls. Values passed to the constructor are the computer's draws, in order.
struct Fixture : ScreenFixture<frmOxo3> {
    using ScreenFixture::ScreenFixture;

    ImageControl *cell(int i) const { return w<ImageControl>(QStringLiteral("imgVakje%1").arg(i)); }
    void play(int i) const { clickWhereItLies(screen, cell(i)); }
    void playAll(std::initializer_list<int> cells) const
    {
        for (int i : cells)
            play(i);
    }
    // The winning lines shown, as their numbers k.
    QList<int> linesShown() const
    {
        // Counting starts at 1 because lineGewonnen0 is a grid line despite its name; gridShown
        // looks after that one.
        QList<int> out;
        for (int k = 1; k <= 8; ++k)
            if (shown(QStringLiteral("lineGewonnen%1").arg(k)))
                out << k;
        return out;
    }
    bool gridShown() const
    {
        for (const char *name : { "Line10", "Line11", "lineGewonnen0", "line21" })
            if (!shown(QString::fromLatin1(name)))
                return false;
        return true;
    }
    // Gives the picture of any image control by name, so it also serves for imgVeld, imgXO and
    // imgProf, not just for the two marks.
    QPixmap mark(const char *name) const { return w<ImageControl>(QString::fromLatin1(name))->picture(); }
};

// The value that makes the computer draw cell c.
double drawFor(int c)
{
    // Aims at the middle of cell c's ninth, so drawFor(4) is 0.5. If c is already taken, the
    // computer draws again and uses up the next value of the script.
    return (c + 0.5) / 9.0;
}

} // namespace

class TestVariant3Screen : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void loadsWithTheTitlePictureOverTheBoard()
    {
        Fixture f;
        QCOMPARE(f.screen.windowTitle(), QStringLiteral("VLINKE TAZEN - KRUIZEL 3 - GEMAKKELIJK"));
        QCOMPARE(f.screen.canvas().background(), bgr(0x00C0FFFF));
        for (const char *name : { "lblInstellen", "lblBeurt", "fraBeurt", "cmdStarten", "imgVeld", "imgXO" })
            QVERIFY2(f.shown(QString::fromLatin1(name)), name);
        // These must exist but stay hidden until the match starts or ends. imgX and imgO are
        // hidden because they only store the pictures that the cells show.
        for (const char *name : { "lblGewonnen", "lblVerloren", "lblGelijkspel", "lblScore1", "lblScore2",
                                  "lblScore3", "txtScoreTotaal", "imgProf", "shpVeld", "imgX", "imgO" })
            QVERIFY2(!f.shown(QString::fromLatin1(name)), name);
        QVERIFY(f.w<QRadioButton>(QStringLiteral("optBeurt20"))->isChecked());
        QCOMPARE(f.w<QLineEdit>(QStringLiteral("txtScoreTotaal"))->text(), QStringLiteral("0"));
        QVERIFY(f.linesShown().isEmpty());
        QVERIFY(f.gridShown());
        // The three pictures come from the picture folder at load.
        for (const char *name : { "imgVeld", "imgXO", "imgProf" })
            QVERIFY2(!f.mark(name).isNull(), name);
        // The cells are enabled from the start, so it is the picture in front of them that keeps
        // early clicks away.
        for (int i = 0; i < 9; ++i) {
            QVERIFY(f.cell(i)->isEnabled());
            QVERIFY(f.cell(i)->picture().isNull());
        }
        // The marks are stored with the screen.
        QVERIFY(!f.mark("imgX").isNull());
        QVERIFY(!f.mark("imgO").isNull());
        // Compares pixels, since two separate pixmaps could still hold the same drawing, and the
        // player could not then tell the marks apart.
        QVERIFY(f.mark("imgX").toImage() != f.mark("imgO").toImage());
    }

    // The nine cells are equal squares, three by three at even steps, on the board's field, with
    // a grid line between every two neighbours; the title picture and the field's picture cover
    // the whole board.
    void cellsFormTheBoardsGrid()
    {
        Fixture f;
        const DesignCanvas &c = f.screen.canvas();
        // Cell 0 is the reference for the whole grid. The other cells are expected to be this
        // rectangle moved by whole steps, so its being square makes them all square.
        const QRect first = c.designRect(f.cell(0));
        QCOMPARE(first.width(), first.height());
        const int step = c.designRect(f.cell(1)).left() - first.left();
        // A step larger than the width leaves a gap between neighbours, which the grid lines need.
        QVERIFY(step > first.width());
        const QRect field = f.w<ShapeControl>(QStringLiteral("shpVeld"))->rect().toRect();
        for (int i = 0; i < 9; ++i) {
            const QRect r = c.designRect(f.cell(i));
            // Cell 5, for example, has to lie two steps to the right (5 % 3) and one step down (5
            // / 3).
            QCOMPARE(r, first.translated(step * (i % 3), step * (i / 3)));
            QVERIFY2(field.contains(r), qPrintable(QStringLiteral("cell %1").arg(i)));
        }
        // Between two neighbours: after the one's edge, before the other's.
        const auto between = [&](double at, int edge) {
            // Works along one axis from the first cell's near edge. The same width serves for both
            // axes because the cells were found to be square above.
            const int end = edge + first.width();
            return (at > end && at < edge + step) || (at > end + step && at < edge + 2 * step);
        };
        // These two run across the board, so their height is tested; the next two run down it, so
        // their left position is tested instead.
        for (const char *name : { "Line10", "Line11" })
            QVERIFY2(between(f.w<LineControl>(QString::fromLatin1(name))->from().y(), first.top()), name);
        for (const char *name : { "lineGewonnen0", "line21" })
            QVERIFY2(between(f.w<LineControl>(QString::fromLatin1(name))->from().x(), first.left()), name);
        // The rectangle around the first and the last cell encloses all nine, gaps included.
        const QRect board = first.united(c.designRect(f.cell(8)));
        for (const char *name : { "imgVeld", "imgProf" })
            QVERIFY2(c.designRect(f.w(QString::fromLatin1(name))).contains(board), name);
    }

    void linesStandWhereTheDesignPutsThem_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QPointF>("from");
        QTest::addColumn<QPointF>("to");
        QTest::addColumn<quint32>("colour");
        QTest::addColumn<int>("width");
        // The winning lines pass through the cell centres, which lie 1680 apart: columns at 1440,
        // 3120 and 4800, rows at 1320, 3000 and 4680. Columns, rows and diagonals each have a
        // colour of their own.
        QTest::newRow("column 0-3-6") << "lineGewonnen1" << QPointF(1440, 720) << QPointF(1440, 5280) << 0x00008000u << 10;
        QTest::newRow("column 1-4-7") << "lineGewonnen2" << QPointF(3120, 720) << QPointF(3120, 5280) << 0x00008000u << 10;
        QTest::newRow("column 2-5-8") << "lineGewonnen3" << QPointF(4800, 720) << QPointF(4800, 5280) << 0x00008000u << 10;
        QTest::newRow("row 0-1-2") << "lineGewonnen4" << QPointF(840, 1320) << QPointF(5400, 1320) << 0x00FF00FFu << 10;
        QTest::newRow("row 3-4-5") << "lineGewonnen5" << QPointF(840, 3000) << QPointF(5400, 3000) << 0x00FF00FFu << 10;
        QTest::newRow("row 6-7-8") << "lineGewonnen6" << QPointF(840, 4680) << QPointF(5400, 4680) << 0x00FF00FFu << 10;
        QTest::newRow("diagonal 0-4-8") << "lineGewonnen7" << QPointF(840, 720) << QPointF(5400, 5280) << 0x0000FFFFu << 10;
        QTest::newRow("diagonal 2-4-6") << "lineGewonnen8" << QPointF(5400, 720) << QPointF(840, 5280) << 0x0000FFFFu << 10;
        // Grid lines lie halfway between cell centres: 2160 is the middle of 1320 and 3000, and
        // 2280 further down is the middle of 1440 and 3120.
        QTest::newRow("grid Line1(0)") << "Line10" << QPointF(600, 2160) << QPointF(5640, 2160) << 0x00800000u << 4;
        QTest::newRow("grid Line1(1)") << "Line11" << QPointF(600, 3840) << QPointF(5640, 3840) << 0x00800000u << 4;
        QTest::newRow("grid lineGewonnen(0)") << "lineGewonnen0" << QPointF(2280, 480) << QPointF(2280, 5520)
                                               << 0x00800000u << 4;
        QTest::newRow("grid line2(1)") << "line21" << QPointF(3960, 480) << QPointF(3960, 5520) << 0x00800000u << 4;
    }
    void linesStandWhereTheDesignPutsThem()
    {
        QFETCH(QString, name);
        QFETCH(QPointF, from);
        QFETCH(QPointF, to);
        QFETCH(quint32, colour);
        QFETCH(int, width);
        Fixture f;
        auto *line = f.w<LineControl>(name);
        QCOMPARE(line->from(), from);
        QCOMPARE(line->to(), to);
        // What the player sees across the middle of the line, over the uncovered board.
        f.start();
        // Starting the match leaves the winning lines hidden, so the line under test has to be
        // shown by hand before its colour can be read.
        line->show();
        // Dividing by the length gives a direction of length 1, so the shifts below are real pixel
        // distances on diagonals too. For a column this is (0, 1), and the direction across it is
        // (-1, 0).
        const QPointF along = (to - from) / std::hypot(to.x() - from.x(), to.y() - from.y());
        const QPointF across(-along.y(), along.x());
        const double halfPen = f.screen.canvas().penWidth(width) / 2;
        const QPointF middle = (from + to) / 2;
        QCOMPARE(colourAt(f.screen, middle), bgr(colour));
        // Checks 1.5 pixels inside each edge and then 2 pixels beyond one edge. The margins allow
        // for colourAt rounding to whole pixels, and together the checks pin down the pen width.
        QCOMPARE(colourAt(f.screen, middle, across * (halfPen - 1.5)), bgr(colour));
        QCOMPARE(colourAt(f.screen, middle, -across * (halfPen - 1.5)), bgr(colour));
        QVERIFY(colourAt(f.screen, middle, across * (halfPen + 2)) != bgr(colour));
    }

    void boardFrameIsAFilledSquare()
    {
        Fixture f;
        auto *shape = f.w<ShapeControl>(QStringLiteral("shpVeld"));
        QCOMPARE(shape->rect(), QRectF(600, 480, 5055, 5055));
        QCOMPARE(shape->fill(), bgr(0x00E0E0E0));
        // The square is hidden until the match starts, so its colours can only be read after this.
        f.start();
        QCOMPARE(colourAt(f.screen, { 1000, 1000 }), bgr(0x00E0E0E0));
        // The 5-pixel border lies inside the square.
        QCOMPARE(colourAt(f.screen, { 600 + 2 * 15, 3000 }), bgr(0x00C00000));
    }

    void controlsLieFrontToBackAsDesigned()
    {
        Fixture f;
        // The order matters to the player: the covers must lie before the cells to take their
        // clicks, the winning lines before the marks, and the field behind both the cells and the
        // grid.
        const QStringList frontToBack{
            "cmdStarten",   "fraBeurt",     "imgProf",      "imgXO",        "imgVeld",      "lblInstellen",
            "lblBeurt",     "lblGelijkspel", "lblScore3",   "lblVerloren",  "lblGewonnen",  "lblScore1",
            "lblScore2",    "lineGewonnen1", "lineGewonnen2", "lineGewonnen3", "lineGewonnen4", "lineGewonnen5",
            "lineGewonnen6", "lineGewonnen7", "lineGewonnen8", "imgVakje0",  "imgVakje1",    "imgVakje2",
            "imgVakje3",    "imgVakje4",    "imgVakje5",    "imgVakje6",    "imgVakje7",    "imgVakje8",
            "Line10",       "Line11",       "lineGewonnen0", "line21",      "shpVeld",      "imgX",
            "imgO",
        };
        // Among the canvas's children, later ones are drawn over earlier ones.
        const QObjectList stack = f.screen.canvas().children();
        // Starts one past the last index, so the first name may stand anywhere. Each later name
        // must then have a lower index than the one before it, and a control that is not a child
        // of the canvas gives -1 and fails.
        qsizetype previous = stack.size();
        for (const QString &name : frontToBack) {
            const qsizetype at = stack.indexOf(f.w(name));
            QVERIFY2(at >= 0 && at < previous, qPrintable(name));
            previous = at;
        }
    }

    void clickBeforeStartDoesNothing()
    {
        Fixture f;
        // Two corners and the centre are clicked as a mouse would do it, so the clicks land on the
        // title picture.
        for (int i : { 0, 4, 8 })
            f.play(i);
        QCOMPARE(f.screen.bord(), Board());
        QCOMPARE(f.random.draws, 0);
        QVERIFY(f.app.messages.boxes.empty());
    }

    // Found by random play: the hidden "50" kept the keyboard and an arrow key made it "20"
    // halfway through a match of 50, which then ran past its end.
    void arrowKeysCannotChangeTheMatchLengthOnceStarted()
    {
        Fixture f;
        auto *opt50 = f.w<QRadioButton>(QStringLiteral("optBeurt50"));
        click(opt50);
        // Puts the keyboard on the option button before it disappears, which is the situation that
        // the start has to clean up.
        opt50->setFocus();
        f.start();
        // The keys go to the window and not to a chosen widget, so Qt passes them to whatever has
        // the focus, as with a real keyboard.
        for (Qt::Key key : { Qt::Key_Left, Qt::Key_Up, Qt::Key_Right, Qt::Key_Down })
            QTest::keyClick(f.screen.windowHandle(), key);
        QCOMPARE(f.screen.match().gamesInMatch, 50);
        QVERIFY(!opt50->hasFocus());
    }

    void startUncoversTheBoardAndWaitsForThePlayer()
    {
        Fixture f;
        // Choosing 50 instead of the default 20 shows that the start really reads the option
        // buttons.
        click(f.w(QStringLiteral("optBeurt50")));
        f.start();
        for (const char *name : { "lblGewonnen", "lblVerloren", "lblGelijkspel", "lblScore1", "lblScore2", "lblScore3",
                                  "shpVeld" })
            QVERIFY2(f.shown(QString::fromLatin1(name)), name);
        // The total is kept in a text box that stays hidden during play, so it belongs here and
        // not with the score labels above.
        for (const char *name : { "cmdStarten", "lblInstellen", "lblBeurt", "fraBeurt", "imgVeld", "txtScoreTotaal" })
            QVERIFY2(!f.shown(QString::fromLatin1(name)), name);
        QCOMPARE(f.screen.canvas().designRect(f.w(QStringLiteral("imgXO"))), QRect(6120, 480, 5445, 7140));
        QCOMPARE(f.screen.match().gamesInMatch, 50);
        // Neither a move nor a reseed: the player begins.
        QCOMPARE(f.screen.bord(), Board());
        QCOMPARE(f.random.draws, 0);
        QCOMPARE(f.random.randomizeCount, 0);
    }

    void playerMovesAndTheComputerAnswersWithPictureMarks()
    {
        Fixture f({ drawFor(4) });
        f.start();
        f.play(0);
        QCOMPARE(f.screen.bord(), Board::parse("X../.O./..."));
        // Equal cache keys mean that the cell shares the stored pixmap itself and not a second
        // picture that looks the same.
        QCOMPARE(f.cell(0)->picture().cacheKey(), f.mark("imgX").cacheKey());
        QCOMPARE(f.cell(4)->picture().cacheKey(), f.mark("imgO").cacheKey());
        // A cell is switched off as soon as it holds a mark, whoever placed it, while the free
        // cells stay enabled.
        QVERIFY(!f.cell(0)->isEnabled());
        QVERIFY(!f.cell(4)->isEnabled());
        QVERIFY(f.cell(1)->isEnabled());
        QVERIFY(f.cell(1)->picture().isNull());
    }

    void takenCellTakesNoClickAndDrawsNothing()
    {
        // The computer first draws the player's cell 0, then takes 4.
        Fixture f({ drawFor(0), drawFor(4), drawFor(8) });
        f.start();
        f.play(0);
        // The first value points at cell 0, which X has just taken, so it is used up and the
        // second value places O on 4.
        QCOMPARE(f.random.draws, 2);
        const Board before = f.screen.bord();
        // Tries the player's own cell, then the computer's cell, and then calls the handler
        // directly, which goes round the disabled control. The unused third value would show up as
        // another draw if any of them counted as a move.
        f.play(0);
        f.play(4);
        f.screen.imgVakje_Click(4);
        QCOMPARE(f.screen.bord(), before);
        QCOMPARE(f.random.draws, 2);
        QVERIFY(f.app.messages.boxes.empty());
        QCOMPARE(f.app.beeper.count, 0);
    }

    void columnAndRowAtOnceCountsOneWinAndShowsTheRow()
    {
        // X on 1, 2, 3 and 6, then 0 completes column 0-3-6 and row 0-1-2.
        Fixture f({ drawFor(4), drawFor(5), drawFor(7), drawFor(8) });
        f.start();
        // The answers are 4, 5, 7 and 8, so O never gets three in a line and cell 0 is the last
        // free cell.
        f.playAll({ 1, 2, 3, 6 });
        QCOMPARE(f.screen.bord(), Board::parse(".XX/XOO/XOO"));
        int opened = 0;
        // Runs while the message box is open, the only moment at which the finished board, the
        // winning line and the old score can be seen together.
        f.app.messages.whileOpen = [&](const ShownBox &box) {
            ++opened;
            QCOMPARE(box.text, QStringLiteral("Jij wint deze beurt !"));
            QCOMPARE(box.title, QStringLiteral("Kruizel"));
            QCOMPARE(f.linesShown(), QList<int>{ 4 });
            QCOMPARE(f.screen.bord(), Board::parse("XXX/XOO/XOO"));
            QCOMPARE(f.text(QStringLiteral("lblScore1")), QStringLiteral("0")); // raised after OK
        };
        f.play(0);
        // Without this count the checks inside the callback would pass unnoticed if no box ever
        // opened. A failing check in there also leaves only the callback, not the test.
        QCOMPARE(opened, 1);
        QCOMPARE(f.text(QStringLiteral("lblScore1")), QStringLiteral("1"));
        QCOMPARE(f.text(QStringLiteral("lblScore2")), QStringLiteral("0"));
        QCOMPARE(f.text(QStringLiteral("lblScore3")), QStringLiteral("0"));
        QCOMPARE(f.w<QLineEdit>(QStringLiteral("txtScoreTotaal"))->text(), QStringLiteral("1"));
        // The next game: an empty board, no line, the grid untouched, the player to move.
        QCOMPARE(f.screen.bord(), Board());
        QVERIFY(f.linesShown().isEmpty());
        QVERIFY(f.gridShown());
        for (int i = 0; i < 9; ++i) {
            QVERIFY(f.cell(i)->isEnabled());
            QVERIFY(f.cell(i)->picture().isNull());
        }
        // Four draws for five X moves: the winning move gets no answer from the computer.
        QCOMPARE(f.random.draws, 4);
        QCOMPARE(f.random.randomizeCount, 0);
    }

    void computerWinsADiagonal()
    {
        Fixture f({ drawFor(2), drawFor(4), drawFor(6) });
        f.start();
        // O answers on 2 and 4, so two cells of diagonal 2-4-6 are ready and the third value, cell
        // 6, completes it after X on 3.
        f.playAll({ 0, 1 });
        int opened = 0;
        f.app.messages.whileOpen = [&](const ShownBox &box) {
            ++opened;
            QCOMPARE(box.text, QStringLiteral("De computer wint !"));
            QCOMPARE(f.linesShown(), QList<int>{ 8 });
            QCOMPARE(f.text(QStringLiteral("lblScore2")), QStringLiteral("0"));
        };
        f.play(3);
        QCOMPARE(opened, 1);
        QCOMPARE(f.text(QStringLiteral("lblScore2")), QStringLiteral("1"));
        QCOMPARE(f.text(QStringLiteral("lblScore1")), QStringLiteral("0"));
        QCOMPARE(f.w<QLineEdit>(QStringLiteral("txtScoreTotaal"))->text(), QStringLiteral("1"));
        QCOMPARE(f.screen.bord(), Board());
        QVERIFY(f.linesShown().isEmpty());
    }

    void fullBoardWithoutALineIsADraw()
    {
        Fixture f({ drawFor(4), drawFor(1), drawFor(6), drawFor(5) });
        f.start();
        // After these moves the board is XOX/.OO/OXX, where neither mark has a line and only cell
        // 3 is free.
        f.playAll({ 0, 8, 7, 2 });
        int opened = 0;
        f.app.messages.whileOpen = [&](const ShownBox &box) {
            ++opened;
            QCOMPARE(box.text, QStringLiteral("Niemand wint !"));
            QCOMPARE(f.screen.bord(), Board::parse("XOX/XOO/OXX"));
            // A draw shows its box without any winning line, and the finished board stays in view
            // until the box is closed.
            QVERIFY(f.linesShown().isEmpty());
            QCOMPARE(f.text(QStringLiteral("lblScore3")), QStringLiteral("0"));
        };
        f.play(3);
        QCOMPARE(opened, 1);
        QCOMPARE(f.text(QStringLiteral("lblScore3")), QStringLiteral("1"));
        QCOMPARE(f.random.draws, 4); // the computer does not move on a full board
        QCOMPARE(f.screen.bord(), Board());
    }

    void wholeMatchEndsWithTheProfessorAndOneResult_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("games");
        QTest::newRow("20 by default") << QStringList{} << 20;
        QTest::newRow("50") << QStringList{ "optBeurt50" } << 50;
        // Choosing again before the start has to replace the first choice, so the match is 20
        // games and not 50.
        QTest::newRow("50, then 20") << QStringList{ "optBeurt50", "optBeurt20" } << 20;
    }
    void wholeMatchEndsWithTheProfessorAndOneResult()
    {
        QFETCH(QStringList, options);
        QFETCH(int, games);
        // Declared before the app because the app is handed its address: locals are destroyed in
        // reverse order, so the source outlives its user.
        SeededRandom seeded(11);
        TestApp app(&seeded);
        auto &screen = app.shared<frmOxo3>();
        app.screens.show(screen);
        app.settle();
        for (const QString &name : options)
            click(control(screen, name));
        click(control(screen, QStringLiteral("cmdStarten")));

        const auto counter = [&](const char *name) { return control<QLabel>(screen, QString::fromLatin1(name))->text().toInt(); };
        const QStringList gameEnds{ "Jij wint deze beurt !", "De computer wint !", "Niemand wint !" };
        int gameBoxes = 0;
        bool professorBeforeResult = false;
        app.messages.whileOpen = [&](const ShownBox &box) {
            // The text tells a game's end from the match result. At the third game's box, for
            // example, the counters still add up to 2, which equals gameBoxes before it is raised.
            if (gameEnds.contains(box.text)) {
                // Each game is counted once its box is closed.
                QCOMPARE(counter("lblScore1") + counter("lblScore2") + counter("lblScore3"), gameBoxes);
                ++gameBoxes;
            } else {
                // Records whether the professor was already in view when the result box opened. It
                // is read after the match, since the board and the picture look the same by then
                // in either order.
                professorBeforeResult = control(screen, QStringLiteral("imgProf"))->isVisibleTo(&screen);
            }
        };

        const auto clickCell = [&](int i) { clickWhereItLies(screen, control(screen, QStringLiteral("imgVakje%1").arg(i))); };
        // The player takes the first free cell.
        int clicks = 0;
        // The player moves first on nine cells and so needs at most 5 clicks a game, or 100 for 20
        // games. The limit ends the loop if the professor never appears.
        while (!control(screen, QStringLiteral("imgProf"))->isVisibleTo(&screen) && clicks < games * 5) {
            const Board b = screen.bord();
            for (int i = 0; i < 9; ++i)
                if (b.isEmpty(i)) {
                    clickCell(i);
                    break;
                }
            ++clicks;
        }

        const QStringList texts = app.messages.texts();
        QCOMPARE(gameBoxes, games);
        // One box for each game and one for the match result; the last game shows both.
        QCOMPARE(texts.size(), games + 1);
        const int won = counter("lblScore1");
        const int lost = counter("lblScore2");
        QCOMPARE(won + lost + counter("lblScore3"), games);
        QCOMPARE(control<QLineEdit>(screen, QStringLiteral("txtScoreTotaal"))->text(), QString::number(games));
        QCOMPARE(screen.match().gamesPlayed, games);
        QCOMPARE(texts.last(), matchResultText(won, lost));
        QVERIFY(professorBeforeResult);
        // The hint about the menu belongs to the match result alone, so exactly one box may
        // contain it.
        QCOMPARE(texts.filter(QStringLiteral("Kies in het menu")).size(), 1);

        // The last board stays under the professor, who takes every click on it.
        const Board last = screen.bord();
        // Unlike after the earlier games, the board is not cleared, so there is something left to
        // compare after the clicks.
        QVERIFY(last != Board());
        const std::size_t boxes = app.messages.boxes.size();
        for (int i = 0; i < 9; ++i)
            clickCell(i);
        QCOMPARE(screen.bord(), last);
        QCOMPARE(app.messages.boxes.size(), boxes);
    }

    // What a screen reader hears of a game played from the keys, one sentence a key: "Starten",
    // each turn with both moves, a taken cell, each game's end with the score.
    void heardFromTheKeys_data()
    {
        QTest::addColumn<QList<double>>("draws");
        QTest::addColumn<QList<int>>("keys"); // the cells played with Enter, in turn
        QTest::addColumn<QStringList>("sentences");
        // The sentences count cells from 1, while the keys and draws count from 0: key 4 is heard
        // as "vakje 5".
        const QString start = QStringLiteral("De match begint. Jij speelt met X.");
        QTest::newRow("a turn is both moves")
            << QList<double>{ drawFor(0) } << QList<int>{ 4 }
            << QStringList{ start, "Jij zet X in vakje 5, de computer O in vakje 1." };
        // Enter is pressed again on the player's own cell 4 and then on the computer's cell 0.
        // Neither is a move, so one draw is enough for the whole row.
        QTest::newRow("a taken cell is told")
            << QList<double>{ drawFor(0) } << QList<int>{ 4, 4, 0 }
            << QStringList{ start, "Jij zet X in vakje 5, de computer O in vakje 1.", "Vakje 5 is al bezet.",
                            "Vakje 1 is al bezet." };
        QTest::newRow("a win, the score, then the child begins")
            << QList<double>{ drawFor(0), drawFor(1) } << QList<int>{ 4, 2, 6 }
            << QStringList{ start, "Jij zet X in vakje 5, de computer O in vakje 1.",
                            "Jij zet X in vakje 3, de computer O in vakje 2.",
                            "Jij zet X in vakje 7. Je hebt gewonnen. gewonnen 1, verloren 0, gelijk spel 0. "
                            "Nieuw spel. Jij begint." };
        // O takes 0, 1 and 2 while X holds 3, 4 and 8, so the third answer completes the top row.
        // Both moves, the loss and the score are joined in one sentence.
        QTest::newRow("a loss, the score, then the child begins")
            << QList<double>{ drawFor(0), drawFor(1), drawFor(2) } << QList<int>{ 3, 4, 8 }
            << QStringList{ start, "Jij zet X in vakje 4, de computer O in vakje 1.",
                            "Jij zet X in vakje 5, de computer O in vakje 2.",
                            "Jij zet X in vakje 9, de computer O in vakje 3. Je hebt verloren. "
                            "gewonnen 0, verloren 1, gelijk spel 0. Nieuw spel. Jij begint." };
        QTest::newRow("a draw on the ninth cell")
            << QList<double>{ drawFor(4), drawFor(1), drawFor(6), drawFor(5) } << QList<int>{ 0, 2, 7, 3, 8 }
            << QStringList{ start, "Jij zet X in vakje 1, de computer O in vakje 5.",
                            "Jij zet X in vakje 3, de computer O in vakje 2.",
                            "Jij zet X in vakje 8, de computer O in vakje 7.",
                            "Jij zet X in vakje 4, de computer O in vakje 6.",
                            "Jij zet X in vakje 9. Gelijk spel. gewonnen 0, verloren 0, gelijk spel 1. "
                            "Nieuw spel. Jij begint." };
    }
    void heardFromTheKeys()
    {
        QFETCH(QList<double>, draws);
        QFETCH(QList<int>, keys);
        QFETCH(QStringList, sentences);
        Fixture f;
        // Begins with an empty script, so that the computer can draw only the values from this
        // row.
        f.random = ScriptedRandom();
        for (double d : draws)
            f.random.push(d);
        // The window has to be in front, because the key presses that follow go to whatever holds
        // the keyboard focus.
        QVERIFY(showInFront(f.app, f.screen));
        QVERIFY(tabTo(QStringLiteral("cmdStarten")));
        press(Qt::Key_Space);
        // Lets waiting events run before the focus is checked. After the start it has to be on the
        // board, or the arrow keys below would not reach the cells.
        QCoreApplication::processEvents();
        QCOMPARE(focusName(), QStringLiteral("Bord"));
        for (int k : keys) {
            arrowTo(*f.screen.bordToetsen(), k);
            press(Qt::Key_Return);
        }
        // The whole list is compared, so a missing, repeated or extra sentence fails as surely as
        // a wrong one.
        QCOMPARE(f.app.announcer.take(), sentences);
    }

    // The last game's end, the score and the match's end are one sentence, after the boxes.
    void matchEndIsHeard()
    {
        CyclingRandom cycling;
        TestApp app(&cycling);
        auto &screen = app.shared<frmOxo3>();
        app.screens.show(screen);
        app.settle();
        click(control(screen, QStringLiteral("cmdStarten")));
        // The player takes the first free cell.
        for (int guard = 0; guard < 200 && !screen.match().isOver(); ++guard) {
            const Board b = screen.bord();
            int i = 0;
            // Needs at least one free cell, and there is one while the match runs: a full board
            // ends its game and is cleared before the next click.
            while (!b.isEmpty(i))
                ++i;
            clickWhereItLies(screen, control(screen, QStringLiteral("imgVakje%1").arg(i)));
        }
        // Makes sure that the loop stopped because the match ended and not at its limit of 200
        // clicks, twice the 100 that 20 games can need.
        QVERIFY(screen.match().isOver());
        // Only the last sentence matters here. Its score adds up to the full match: 15 + 5 + 0 =
        // 20 games.
        QCOMPARE(app.announcer.take().last(),
                 QStringLiteral("Jij zet X in vakje 3. Je hebt gewonnen. gewonnen 15, verloren 5, gelijk spel 0. "
                                "Alle spelletjes zijn gespeeld. Jij wint de match, 15 tegen 5. "
                                "Druk op F10 voor het menu met opnieuw spelen, ander spel of stoppen."));
        // The board under the professor says nothing more.
        for (int i = 0; i < 9; ++i)
            clickWhereItLies(screen, control(screen, QStringLiteral("imgVakje%1").arg(i)));
        // The earlier take emptied the list, so anything found now would have come from the nine
        // clicks on the finished board.
        QVERIFY(app.announcer.take().isEmpty());
    }

    void helpBoxOfVariantThree()
    {
        Fixture f;
        QCOMPARE(f.app.menuItem(f.screen, QStringLiteral("mnuHelp"))->text(), QStringLiteral("Hulp bij het spel"));
        f.app.trigger(f.screen, QStringLiteral("mnuHelp"));
        // Exactly one box may open, and checking that first also makes the call to front below
        // valid.
        QCOMPARE(f.app.messages.boxes.size(), std::size_t(1));
        const ShownBox &box = f.app.messages.boxes.front();
        QCOMPARE(box.title, QStringLiteral("Hulp bij dit spel."));
        // The text is compared whole, including the \r\n line ends and the spaces before the
        // arrows, so any change to the help wording has to be made here as well.
        QCOMPARE(box.text,
                 QStringLiteral("1. De bedoeling van het spel is als eerste 3 dezelfde tekens (X of O) op een rij te hebben.\r\n"
                                "     -> dit mag zowel verticaal, horizontaal als diagonaal\r\n"
                                "     -> je begint met het spel in te stellen :\r\n"
                                "     -> kies het aantal spelbeurten ( 20 of 50) dat je wil spelen vooraleer het spel beslist is !\r\n"
                                "     -> soms begint de computer onverwacht zelf !\r\n"
                                "\r\n"
                                "2. Met 'Opnieuw spelen' begin je dit spel helemaal opnieuw.\r\n"
                                "\r\n"
                                "3. Met 'Ander spel' kun je een andere versie van 'Kruizel' spelen.\r\n"
                                "\r\n"
                                "4. Je kan de achtergrondmuziek in- en uitschakelen.\r\n"
                                "\r\n"
                                "5. Met 'Stoppen' beëindig je het spel."));
    }
};

KRUIZEL_TEST_MAIN(TestVariant3Screen)
#include "tst_variant3_screen.moc"
