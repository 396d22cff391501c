// The computer of "Kleurenwissel": weights per level, the draw and the level caption.
#include "variant1/Computer1.h"
#include "support/TestServices.h"

#include <QTest>

#include <cmath>
#include <set>

using namespace kruizel;
using namespace kruizel::oxo1;

namespace {

// Runs the computer player's choice in stages. A board written as text is parsed, WeegVakjes gives
// each cell a weight for a level, Kandidaten keeps the cells with the highest weight, and
// KiesVakje draws one of them with a random number. The tables test the stages apart and then
// ComputerKeuze as a whole, while other tests build boards by code to cover lines and positions no
// table lists. Cells are numbered 0 to 8 row by row, so 4 is the centre, the other even numbers
// are corners and the odd ones edges. The mark passed along is the human player's; the computer
// has the other one.
Mark markOf(const QString &s)
{
    return s == QLatin1String("X") ? Mark::X : Mark::O;
}

// Joins weighing and selection without a draw, so the outcome depends on the board, player and
// level alone. The lists are compared in order, so Kandidaten has to return its cells in ascending
// order.
QList<int> candidates(const QString &board, Mark player, int level)
{
    const std::vector<int> c = Kandidaten(WeegVakjes(Board::parse(board.toStdString()), player, level));
    return QList<int>(c.begin(), c.end());
}

// Every board that play can reach with either side beginning, up to and including the
// move that completes a line or fills the board.
void collectReachable(Board &b, Mark toMove, std::set<std::string> &seen, std::vector<Board> &out)
{
    // Different move orders lead to the same position; the text of the board is the key that lets
    // it be expanded once.
    if (!seen.insert(b.toString()).second)
        return;
    // Stored before the check for an end, so finished boards are in the list as well. It must be a
    // copy, because b is changed again by the moves that follow.
    out.push_back(b);
    if (firstCompleteLine(b, Mark::X) || firstCompleteLine(b, Mark::O) || b.isFull())
        return;
    for (int i = 0; i < 9; ++i) {
        if (!b.isEmpty(i))
            continue;
        b.set(i, toMove);
        collectReachable(b, other(toMove), seen, out);
        // Takes the move back, since one board is shared by the whole recursion. Without this the
        // next i would start from a board that still holds this mark.
        b.set(i, Mark::Empty);
    }
}

} // namespace

// Qt Test runs a slot once for each row that the slot of the same name with _data adds. The column
// names and types there must match the QFETCH lines in the test.
class TestVariant1Computer : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The board is written with both sides' marks; the computer plays the other mark.
    void candidatesPerLevel_data()
    {
        QTest::addColumn<QString>("board");
        QTest::addColumn<QString>("player");
        QTest::addColumn<int>("level");
        QTest::addColumn<QList<int>>("expected");

        // Level 1: corners and centre alike, edges only when they are all taken; no lines.
        QTest::newRow("1: empty board, corners and centre") << ".../.../..." << "X" << 1 << QList<int>{ 0, 2, 4, 6, 8 };
        QTest::newRow("1: centre taken, corners") << ".../.X./..." << "X" << 1 << QList<int>{ 0, 2, 6, 8 };
        QTest::newRow("1: player O, centre taken") << ".../.O./..." << "O" << 1 << QList<int>{ 0, 2, 6, 8 };
        QTest::newRow("1: corners and centre taken, edges") << "X.O/.O./X.X" << "X" << 1 << QList<int>{ 1, 3, 5, 7 };
        // Cell 2 would complete O's top row, yet it only ties with corner 8 at this level. Cell 5,
        // which would block X's middle row, is an edge and drops out.
        QTest::newRow("1: neither wins nor blocks") << "OO./XX./X.." << "X" << 1 << QList<int>{ 2, 8 };

        // Level 2: wins, takes the centre, never blocks.
        QTest::newRow("2: computer begins, centre") << ".../.../..." << "X" << 2 << QList<int>{ 4 };
        QTest::newRow("2: player O, computer begins, centre") << ".../.../..." << "O" << 2 << QList<int>{ 4 };
        QTest::newRow("2: free centre") << "X../.../..." << "X" << 2 << QList<int>{ 4 };
        QTest::newRow("2: centre taken, corners") << ".../.X./..." << "X" << 2 << QList<int>{ 0, 2, 6, 8 };
        QTest::newRow("2: wins") << "OO./XX./X.." << "X" << 2 << QList<int>{ 2 };
        QTest::newRow("2: player O, wins") << "XX./OO./O.." << "O" << 2 << QList<int>{ 2 };
        // X threatens cell 1, but that is an edge of weight 1, so the free corners 6 and 8 with
        // weight 5 come out on top.
        QTest::newRow("2: does not block") << "X.X/.O./..." << "X" << 2 << QList<int>{ 6, 8 };
        QTest::newRow("2: player O, does not block") << "O.O/.X./..." << "O" << 2 << QList<int>{ 6, 8 };

        // Level 3: blocks when it cannot win.
        QTest::newRow("3: blocks the middle of a row") << "X.X/.O./..." << "X" << 3 << QList<int>{ 1 };
        QTest::newRow("3: player O, blocks the middle") << "O.O/.X./..." << "O" << 3 << QList<int>{ 1 };
        QTest::newRow("3: blocks the front of a row") << ".XX/.O./..." << "X" << 3 << QList<int>{ 0 };
        QTest::newRow("3: blocks the end of a column") << "X../XO./..." << "X" << 3 << QList<int>{ 6 };
        QTest::newRow("3: blocks on a diagonal") << "..X/.X./.O." << "X" << 3 << QList<int>{ 6 };
        QTest::newRow("3: wins before it blocks") << "OO./XX./X.." << "X" << 3 << QList<int>{ 2 };
        // Cell 8 completes O's bottom row and also blocks X on 0-4-8. It must keep 999 when the
        // block's 500 comes along; otherwise it would tie with cell 1, the other block.
        QTest::newRow("3: a win is not lowered by a later block") << "X.X/.X./OO." << "X" << 3 << QList<int>{ 8 };
        QTest::newRow("3: player O, win not lowered") << "O.O/.O./XX." << "O" << 3 << QList<int>{ 8 };
        // O can complete 3-4-5 at cell 3 and 0-4-8 at cell 8. Both weigh 999, so both remain for
        // the draw.
        QTest::newRow("3: two winning cells") << "OXX/.OO/XX." << "X" << 3 << QList<int>{ 3, 8 };
        QTest::newRow("3: computer begins, centre") << ".../.../..." << "X" << 3 << QList<int>{ 4 };
        QTest::newRow("3: no rule A") << "X../.O./..X" << "X" << 3 << QList<int>{ 2, 6 };
        QTest::newRow("3: no rule B") << ".X./XO./..." << "X" << 3 << QList<int>{ 0, 2, 6, 8 };

        // Level 4: rules A and B on the computer's second move.
        QTest::newRow("4: rule A, corners 0 and 8") << "X../.O./..X" << "X" << 4 << QList<int>{ 1, 3, 5, 7 };
        QTest::newRow("4: rule A, corners 2 and 6") << "..X/.O./X.." << "X" << 4 << QList<int>{ 1, 3, 5, 7 };
        QTest::newRow("4: player O, rule A") << "O../.X./..O" << "O" << 4 << QList<int>{ 1, 3, 5, 7 };
        // The player has opposite corners here too, but the centre is free and is the gap of
        // 0-4-8. Its 500 must stay above what rule A gives the edges.
        QTest::newRow("4: block outweighs rule A") << "XO./.../..X" << "X" << 4 << QList<int>{ 4 };
        // Edges 1 and 5 meet at corner 2. The corner ruled out is the one diagonally across from
        // it, 6, which touches neither edge; the next three rows turn the same shape around the
        // board.
        QTest::newRow("4: rule B, edges 1 and 5 rule out 6") << ".X./.OX/..." << "X" << 4 << QList<int>{ 0, 2, 8 };
        QTest::newRow("4: rule B, edges 5 and 7 rule out 0") << ".../.OX/.X." << "X" << 4 << QList<int>{ 2, 6, 8 };
        QTest::newRow("4: rule B, edges 3 and 7 rule out 2") << ".../XO./.X." << "X" << 4 << QList<int>{ 0, 6, 8 };
        QTest::newRow("4: rule B, edges 1 and 3 rule out 8") << ".X./XO./..." << "X" << 4 << QList<int>{ 0, 2, 6 };
        QTest::newRow("4: player O, rule B") << ".O./OX./..." << "O" << 4 << QList<int>{ 0, 2, 6 };
        QTest::newRow("4: no rule C") << ".X./.O./X.." << "X" << 4 << QList<int>{ 0, 2, 8 };
        QTest::newRow("4: rules only on the second move") << "OX./.O./..X" << "X" << 4 << QList<int>{ 2, 6 };
        QTest::newRow("4: computer begins, centre") << ".../.../..." << "X" << 4 << QList<int>{ 4 };

        // Level 5: rule C as well.
        QTest::newRow("5: rule C, edge 1") << ".X./.O./X.." << "X" << 5 << QList<int>{ 0, 2 };
        QTest::newRow("5: rule C, edge 3") << "..X/XO./..." << "X" << 5 << QList<int>{ 0, 6 };
        QTest::newRow("5: rule C, edge 5") << "X../.OX/..." << "X" << 5 << QList<int>{ 2, 8 };
        QTest::newRow("5: rule C, edge 7") << "..X/.O./.X." << "X" << 5 << QList<int>{ 6, 8 };
        QTest::newRow("5: player O, rule C") << ".O./.X./O.." << "O" << 5 << QList<int>{ 0, 2 };
        // Both corners beside edge 1 are occupied. Rule C must not give them weight, so the free
        // centre wins with its ordinary value.
        QTest::newRow("5: rule C keeps occupied corners out") << "OXX/.../..." << "X" << 5 << QList<int>{ 4 };
        // Only five cells are empty. Corner 6 is not beside edge 1, so its presence among the
        // candidates shows that rule C did not act.
        QTest::newRow("5: rule C only on the second move") << "OX./.O./..X" << "X" << 5 << QList<int>{ 2, 6 };
        QTest::newRow("5: two edges, rule B and no rule C") << ".X./XO./..." << "X" << 5 << QList<int>{ 0, 2, 6 };
        QTest::newRow("5: rule A") << "X../.O./..X" << "X" << 5 << QList<int>{ 1, 3, 5, 7 };
        QTest::newRow("5: wins before it blocks") << "OO./XX./X.." << "X" << 5 << QList<int>{ 2 };
        QTest::newRow("5: computer begins, centre") << ".../.../..." << "O" << 5 << QList<int>{ 4 };
        // The double-threat rules wait for exactly six empty cells, not fewer (above) nor more.
        QTest::newRow("5: no rule C with eight empty") << ".X./.../..." << "X" << 5 << QList<int>{ 4 };
        QTest::newRow("5: no rule C with seven empty") << "OX./.../..." << "X" << 5 << QList<int>{ 4 };
        QTest::newRow("5: player O, no rule C with eight empty") << ".../.../.O." << "O" << 5 << QList<int>{ 4 };
    }
    void candidatesPerLevel()
    {
        QFETCH(QString, board);
        QFETCH(QString, player);
        QFETCH(int, level);
        QFETCH(QList<int>, expected);
        QCOMPARE(candidates(board, markOf(player), level), expected);
    }

    // Every pattern on every line, for either owner: the gap gets 999 for the computer's
    // pair, 500 for the player's from level 3, and is left alone below that.
    void everyPatternOnEveryLine()
    {
        std::set<std::array<Mark, 3>> shapes;
        for (int n = 1; n <= 6; ++n) {
            const Pattern p = KiesPatroon(n);
            const std::array<Mark, 3> shape{ p.first, p.middle, p.last };
            // The insert fails on a shape seen before, so six patterns that pass are six different
            // ones. With the check on the gap below, this means each owner has a pattern for each
            // of the three gap positions.
            QVERIFY(shapes.insert(shape).second);
            // Patterns 1 to 3 hold a pair of X and 4 to 6 a pair of O; the numbering is part of
            // what is tested.
            const Mark pair = n <= 3 ? Mark::X : Mark::O;
            for (int k = 0; k < 3; ++k)
                QCOMPARE(shape[static_cast<std::size_t>(k)], k == p.targetOffset ? Mark::Empty : pair);

            for (const WinLine &line : kWinLines) {
                const std::array<int, 3> cells{ line.first, line.middle, line.last };
                // The board holds nothing but this pair. No other line can then have two marks and
                // add a win or block to the gap, and with seven cells empty the double-threat
                // rules stay out.
                Board b;
                for (int k = 0; k < 3; ++k)
                    b.set(cells[static_cast<std::size_t>(k)], shape[static_cast<std::size_t>(k)]);
                const int gap = cells[static_cast<std::size_t>(p.targetOffset)];
                // The centre has to be tested first, because 4 is even and would otherwise count
                // as a corner.
                const int plain = gap == 4 ? 10 : gap % 2 == 0 ? 5 : 1;
                for (Mark player : { Mark::X, Mark::O }) {
                    // The computer plays the mark that player does not have, so a pair of the
                    // other mark is its own chance to win.
                    const bool own = pair != player;
                    const QByteArray where = QByteArray::fromStdString(
                        "pattern " + std::to_string(n) + " on " + b.toString()
                        + (player == Mark::X ? ", player X" : ", player O"));
                    for (int level = 1; level <= kLevelMax; ++level) {
                        // Level 1 comes first because it ignores lines and values the centre like
                        // a corner. For X on 0 and 2 the gap is 1: with player O the levels expect
                        // 1 and then 999 from level 2 on; with player X they expect 1, 1 and then
                        // 500 from level 3 on.
                        const int expected = level == 1 ? (gap % 2 == 0 ? 5 : 1)
                                           : own        ? 999
                                           : level >= 3 ? 500
                                                        : plain;
                        QVERIFY2(WeegVakjes(b, player, level)[static_cast<std::size_t>(gap)] == expected,
                                 where.constData());
                    }
                }
            }
        }
        // The numbers just outside 1 to 6 must throw rather than yield some pattern.
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, KiesPatroon(0));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, KiesPatroon(7));
    }

    void drawPicksTheIndexthCandidate_data()
    {
        QTest::addColumn<QList<int>>("weights");
        QTest::addColumn<double>("r");
        QTest::addColumn<int>("cell");
        const QList<int> corners{ 0, 1, 5, 1, 0, 1, 5, 1, 5 }; // candidates 2, 6, 8
        // The draw takes the whole part of r times the number of candidates as index. With three
        // candidates 0.333 gives 0.999, index 0, and 0.334 gives 1.002, index 1.
        QTest::newRow("zero, first") << corners << 0.0 << 2;
        QTest::newRow("just under a third, first") << corners << 0.333 << 2;
        QTest::newRow("a third and a bit, second") << corners << 0.334 << 6;
        QTest::newRow("just under two thirds, second") << corners << 0.666 << 6;
        QTest::newRow("two thirds and a bit, last") << corners << 0.667 << 8;
        // The largest double below 1 must still land on the last index, 2, and not one past the
        // end.
        QTest::newRow("just under one, last") << corners << std::nextafter(1.0, 0.0) << 8;
        // Only the highest weight counts: 999 on cell 4 leaves the 500 on cell 2 no share in the
        // draw.
        QTest::newRow("one candidate") << QList<int>{ 5, 0, 500, 0, 999, 1, 0, 0, 5 }
                                       << std::nextafter(1.0, 0.0) << 4;
        QTest::newRow("nine equal, middle") << QList<int>(9, 1) << 0.5 << 4;
        // If the highest weight is 0, all nine cells tie: 0.9 times 9 is 8.1, so index 8.
        // KiesVakje knows nothing of occupied cells and relies on the weights to keep them out.
        QTest::newRow("all zero, any of nine") << QList<int>(9, 0) << 0.9 << 8;
    }
    void drawPicksTheIndexthCandidate()
    {
        QFETCH(QList<int>, weights);
        QFETCH(double, r);
        QFETCH(int, cell);
        Weights w{};
        // Each row must have exactly nine weights, as the copy does not check the size of w.
        std::copy(weights.begin(), weights.end(), w.begin());
        test::ScriptedRandom random{ r };
        QCOMPARE(KiesVakje(w, random), cell);
        // One choice uses exactly one random number, even when a single candidate makes the
        // outcome certain.
        QCOMPARE(random.draws, 1);
    }

    void computerChoice_data()
    {
        QTest::addColumn<QString>("board");
        QTest::addColumn<QString>("player");
        QTest::addColumn<int>("level");
        QTest::addColumn<double>("r");
        QTest::addColumn<int>("cell");
        // The candidates are 0, 2, 6 and 8; 0.5 times 4 is 2, and index 2 is cell 6.
        QTest::newRow("1: centre taken, third corner") << ".../.X./..." << "X" << 1 << 0.5 << 6;
        QTest::newRow("3: two wins, first half") << "OXX/.OO/XX." << "X" << 3 << 0.49 << 3;
        // Exactly one half belongs to the second candidate: 0.5 times 2 is 1, while 0.49 gives
        // 0.98 and stays at index 0.
        QTest::newRow("3: two wins, second half") << "OXX/.OO/XX." << "X" << 3 << 0.5 << 8;
        QTest::newRow("3: block whatever the draw") << "X.X/.O./..." << "X" << 3 << 0.99 << 1;
    }
    void computerChoice()
    {
        QFETCH(QString, board);
        QFETCH(QString, player);
        QFETCH(int, level);
        QFETCH(double, r);
        QFETCH(int, cell);
        test::ScriptedRandom random{ r };
        QCOMPARE(ComputerKeuze(Board::parse(board.toStdString()), markOf(player), level, random), cell);
        QCOMPARE(random.draws, 1);
    }

    // Level 1 with the centre taken: each corner about a quarter of the time.
    void levelOneSpreadsOverTheCorners()
    {
        test::SeededRandom random(7);
        const Board b = Board::parse(".../.X./...");
        std::array<int, 9> hits{};
        const int draws = 8000;
        for (int i = 0; i < draws; ++i)
            ++hits[static_cast<std::size_t>(ComputerKeuze(b, Mark::X, 1, random))];
        for (int cell = 0; cell < 9; ++cell) {
            const int h = hits[static_cast<std::size_t>(cell)];
            // About 2000 of the 8000 draws are expected per corner, and 1701 to 2299 pass. The
            // standard deviation is about 39, so the margin is wide enough for ordinary chance.
            // Edges weigh less and the centre is taken, so these must have no hits at all.
            if (cell % 2 == 0 && cell != 4)
                QVERIFY2(h > draws / 4 - 300 && h < draws / 4 + 300, qPrintable(QString::number(cell)));
            else
                QCOMPARE(h, 0);
        }
    }

    // The computer never plays on an occupied cell, whatever the board, level or marks.
    void candidatesAreAlwaysEmpty()
    {
        std::set<std::string> seen;
        std::vector<Board> boards;
        for (Mark first : { Mark::X, Mark::O }) {
            Board empty;
            collectReachable(empty, first, seen, boards);
        }
        int checked = 0;
        for (const Board &b : boards) {
            // A full board has no cell to choose, so the checks below could not hold. Boards that
            // are won but not full stay in.
            if (b.isFull())
                continue;
            // Both marks are tried as the player on each board, whoever's turn it would be, so the
            // weights are also checked where the computer would not be to move.
            for (Mark player : { Mark::X, Mark::O })
                for (int level = 1; level <= kLevelMax; ++level) {
                    const Weights w = WeegVakjes(b, player, level);
                    const std::vector<int> c = Kandidaten(w);
                    // Without this check an empty list would pass, as the loop over it would test
                    // nothing.
                    QVERIFY2(!c.empty(), b.toString().c_str());
                    for (int cell : c)
                        QVERIFY2(b.isEmpty(cell), (b.toString() + " level " + std::to_string(level)).c_str());
                    // Occupied cells must weigh exactly 0, not just less than the best. Together
                    // with a candidate that is empty this keeps them out of the draw.
                    for (int cell = 0; cell < 9; ++cell)
                        if (!b.isEmpty(cell))
                            QCOMPARE(w[static_cast<std::size_t>(cell)], 0);
                    ++checked;
                }
        }
        QVERIFY(checked > 1000); // guards against an enumeration that found next to nothing
    }

    void levelCaptionAndColour_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("red");
        QTest::addColumn<int>("blue");
        // Red is 255 times the level divided by the maximum of 5, so 51 per level; blue is 255
        // divided by the level, so 255, 127.5, 85, 63.75 and 51 before rounding.
        QTest::newRow("1") << 1 << "Dom - de computer laat je blijkbaar winnen !" << 51 << 255;
        // The space at the end of the caption is part of the expected text.
        QTest::newRow("2, blue 127.5 to even") << 2 << "Slap - tamelijk gemakkelijk, niet ? " << 102 << 128;
        QTest::newRow("3") << 3 << "Gemiddeld - je maakt een redelijke kans !" << 153 << 85;
        QTest::newRow("4, blue 63.75 up") << 4 << "Verstandig - je zult erg je best moeten doen !" << 204 << 64;
        QTest::newRow("5") << 5 << "Geniaal - de computer verliest NOOIT !" << 255 << 51;
    }
    void levelCaptionAndColour()
    {
        QFETCH(int, level);
        QFETCH(QString, caption);
        QFETCH(int, red);
        QFETCH(int, blue);
        const NiveauTekst t = NiveauVoor(level);
        QCOMPARE(QString::fromStdString(t.caption), caption);
        QCOMPARE(t.red, red);
        QCOMPARE(t.green, 0);
        QCOMPARE(t.blue, blue);
    }

    // Halves go to the even neighbour on the red side too (a slider of another maximum).
    void redRoundsHalvesToEven()
    {
        QCOMPARE(NiveauVoor(1, 2).red, 128); // 127.5
        QCOMPARE(NiveauVoor(1, 10).red, 26); // 25.5
        // This value tells the rounding rules apart: 76.5 goes down to the even 76, where rounding
        // halves up would give 77. The two rows above give the same result under either rule.
        QCOMPARE(NiveauVoor(3, 10).red, 76); // 76.5
    }
};

// This main creates no application object, which is enough while the tests use no widgets, events
// or timers.
QTEST_APPLESS_MAIN(TestVariant1Computer)
#include "tst_variant1_computer.moc"
