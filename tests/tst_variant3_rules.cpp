// The lines of "Gemakkelijk" in their own order, and the computer's random free cell.
#include "support/Events.h"
#include "support/TestServices.h"
#include "variant3/Regels3.h"
#include "variant3/Spel3.h"

#include <QTest>

#include <array>
#include <stdexcept>

using namespace kruizel;

namespace kruizel::oxo3 {
QString describe(const ToonLijn &l) { return QStringLiteral("line %1").arg(l.lijn); }
QString describe(const NieuwSpel &) { return QStringLiteral("new game"); }
} // namespace kruizel::oxo3

namespace {
// The computer draws among all nine cells: this draw is cell c on any board where c is free.
double drawFor(int c)
{
    // Half is added so that the draw falls in the middle of the cell's ninth, where rounding
    // cannot push it into a neighbour: cell 4 gives 4.5 / 9 = 0.5.
    return (c + 0.5) / 9.0;
}

// Literals run row by row with a slash between rows, so cell i stands in row i / 3 and column i %
// 3.
Board board(const QString &literal)
{
    return Board::parse(literal.toStdString());
}
} // namespace

// Qt Test runs each private slot as a test. A slot with a twin ending in _data runs once for every
// row that the twin adds.
class TestVariant3Rules : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void heeftGewonnen_data()
    {
        QTest::addColumn<QString>("board");
        QTest::addColumn<bool>("forO");
        QTest::addColumn<int>("line");
        QTest::newRow("empty board") << ".../.../..." << false << 0;
        QTest::newRow("two of three") << "XX./OO./..." << false << 0;
        QTest::newRow("left column") << "XO./XO./X.." << false << 1;
        QTest::newRow("right column") << "O.X/O.X/..X" << false << 3;
        QTest::newRow("top row") << "XXX/OO./..." << false << 4;
        QTest::newRow("bottom row") << "O../.O./XXX" << false << 6;
        QTest::newRow("diagonal 0-4-8") << "XO./OX./..X" << false << 7;
        QTest::newRow("diagonal 2-4-6") << "O.X/.XO/X.." << false << 8;
        // When one mark holds two lines, the higher number is expected. Here X has column 0-3-6
        // (1) and row 0-1-2 (4), so the answer is 4.
        QTest::newRow("column and row: the row") << "XXX/XO./XOO" << false << 4;
        QTest::newRow("column and diagonal: the diagonal") << "X../XX./X.X" << false << 7;
        QTest::newRow("row and diagonal: the diagonal") << "XXX/.X./..X" << false << 7;
        QTest::newRow("both diagonals") << "X.X/.X./X.X" << false << 8;
        QTest::newRow("middle column for O") << "XOX/.O./XO." << true << 2;
        QTest::newRow("X's row is not O's") << "XXX/OO./..." << true << 0;
        QTest::newRow("full board, no line") << "XOX/XOO/OXX" << false << 0;
    }
    void heeftGewonnen()
    {
        QFETCH(QString, board);
        QFETCH(bool, forO);
        QFETCH(int, line);
        // The leading :: is needed because the fetched QString named board hides the helper
        // function of the same name.
        QCOMPARE(oxo3::HeeftGewonnen(::board(board), forO ? Mark::O : Mark::X), line);
    }

    void kiesWillekeurig_data()
    {
        QTest::addColumn<QString>("board");
        QTest::addColumn<QList<double>>("draws");
        QTest::addColumn<int>("cell");
        QTest::addColumn<int>("drawsUsed");
        QTest::newRow("lowest draw, first cell") << ".../.../..." << QList<double>{ 0.0 } << 0 << 1;
        // The cell is nine times the draw, rounded down: 0.111 gives 0.999 and so cell 0, while
        // 0.112 in the next row gives 1.008 and so cell 1.
        QTest::newRow("just under a ninth") << ".../.../..." << QList<double>{ 0.111 } << 0 << 1;
        QTest::newRow("just over a ninth") << ".../.../..." << QList<double>{ 0.112 } << 1 << 1;
        QTest::newRow("highest draw, last cell") << ".../.../..." << QList<double>{ 0.9999 } << 8 << 1;
        // Two draws of 0.5 give 4.5, the taken cell 4, and are thrown away. Then 0.3 gives 2.7, so
        // cell 2 is reached on the third draw.
        QTest::newRow("taken centre drawn again") << ".../.X./..." << QList<double>{ 0.5, 0.5, 0.3 } << 2 << 3;
        QTest::newRow("one free cell, every taken one first")
            << "XOX/OXO/OX." << QList<double>{ 0.0, 0.15, 0.25, 0.4, 0.5, 0.6, 0.7, 0.85, 0.95 } << 8 << 9;
    }
    void kiesWillekeurig()
    {
        QFETCH(QString, board);
        QFETCH(QList<double>, draws);
        QFETCH(int, cell);
        QFETCH(int, drawsUsed);
        test::ScriptedRandom random;
        for (double d : draws)
            random.push(d);
        QCOMPARE(oxo3::KiesWillekeurig(::board(board), random), cell);
        // The number of draws shows that a taken cell costs a fresh draw, not a step to the next
        // free cell.
        QCOMPARE(random.draws, drawsUsed);
        QCOMPARE(random.randomizeCount, 0);
    }

    void fullBoardIsRefusedWithoutDrawing()
    {
        test::ScriptedRandom random{ 0.5 };
        QVERIFY_THROWS_EXCEPTION(std::logic_error, oxo3::KiesWillekeurig(board("XOX/XOO/OXX"), random));
        // The refusal has to come before the source is touched, so a full board does not use up a
        // random value.
        QCOMPARE(random.draws, 0);
    }

    // One chosen cell, as the step plays it out: the child's X, the end it makes, else the
    // computer's O and the end that makes. Match: games played of the match's games.
    void kiesVakje_data()
    {
        QTest::addColumn<QString>("board");
        QTest::addColumn<int>("played");
        QTest::addColumn<int>("cell");
        QTest::addColumn<int>("computer"); // the free cell the computer draws; -1: none
        QTest::addColumn<QString>("events");
        QTest::addColumn<QString>("after");
        QTest::newRow("a move and an answer") << ".../.../..." << 0 << 4 << 0 << "X 4, O 0" << "O../.X./...";
        QTest::newRow("taken cell: nothing") << "X../.../..." << 0 << 0 << -1 << "" << "X../.../...";
        QTest::newRow("child wins a row") << "XX./OO./..." << 3 << 2 << -1
                                         << "X 2, line 4, end \"Jij wint deze beurt !\" won, new game" << ".../.../...";
        // X on 0 fills column 0-3-6 and row 0-1-2 together, yet a single line event, a single end
        // and a single win are expected.
        QTest::newRow("column and row: the row shows") << ".XX/XOO/XOO" << 0 << 0 << -1
                                                      << "X 0, line 4, end \"Jij wint deze beurt !\" won, new game"
                                                      << ".../.../...";
        QTest::newRow("computer wins a diagonal") << "XXO/.O./..." << 0 << 3 << 6
                                                 << "X 3, O 6, line 8, end \"De computer wint !\" lost, new game"
                                                 << ".../.../...";
        // X on 3 fills the last cell without making a line, so no O follows and nothing is drawn
        // from the source.
        QTest::newRow("the ninth mark draws") << "XOX/.OO/OXX" << 0 << 3 << -1
                                             << "X 3, end \"Niemand wint !\" drawn, new game" << ".../.../...";
        // With 19 of 20 games played, this win is the twentieth. The match result replaces the new
        // game, and the final board is kept instead of being cleared.
        QTest::newRow("the last game ends the match") << "XX./OO./..." << 19 << 2 << -1
                                                     << "X 2, line 4, end \"Jij wint deze beurt !\" won, match 8-3"
                                                     << "XXX/OO./...";
    }
    void kiesVakje()
    {
        QFETCH(QString, board);
        QFETCH(int, played);
        QFETCH(int, cell);
        QFETCH(int, computer);
        QFETCH(QString, events);
        QFETCH(QString, after);
        oxo3::Spel3 spel{ ::board(board), 0 };
        // Wins and losses start at 7 and 3 in every row, which is why the row that ends the match
        // reads 8-3 after one more win.
        Match match{ 20, played, 7, 3, 2 };
        test::ScriptedRandom random;
        if (computer >= 0)
            random.push(drawFor(computer));
        QCOMPARE(test::describe(oxo3::kiesVakje(spel, match, cell, random)), events);
        QCOMPARE(QString::fromStdString(spel.bord.toString()), after);
        QCOMPARE(random.draws, computer >= 0 ? 1 : 0);
    }

    void kiesVakjeCountsTheMatch()
    {
        test::ScriptedRandom random{ drawFor(6) };
        oxo3::Spel3 spel{ board("XXO/.O./..."), 0 };
        Match match{ 20, 4, 1, 2, 1 };
        oxo3::kiesVakje(spel, match, 3, random);
        // O on 6 completes 2-4-6, so games played goes from 4 to 5 and losses from 2 to 3, while
        // the other counts stay.
        QCOMPARE(match, (Match{ 20, 5, 1, 3, 1 }));
        // The line number outlasts the new game: the board is already empty again, but
        // winnendeLijn still holds the finished game's line.
        QCOMPARE(spel.winnendeLijn, 8);
    }

    void stuckSourceIsRefusedInsteadOfHanging()
    {
        // Always 0: cell 0, which is taken.
        test::ScriptedRandom random{ 0.0 };
        // Redrawing until a free cell turns up would never end with such a source, so the picker
        // has to give up by throwing.
        QVERIFY_THROWS_EXCEPTION(std::logic_error, oxo3::KiesWillekeurig(board("X../.../..."), random));
    }

    void everyFreeCellEquallyLikelyAndNoTakenOne()
    {
        // The fixed seed makes the run repeatable, so the bounds below either hold on each run or
        // fail on each run.
        test::SeededRandom random(3);
        const Board b = board("X.O/.X./O..");
        std::array<int, 9> hits{};
        constexpr int kPicks = 9000;
        for (int n = 0; n < kPicks; ++n)
            ++hits[static_cast<std::size_t>(oxo3::KiesWillekeurig(b, random))];
        for (int cell : { 0, 2, 4, 6 })
            QCOMPARE(hits[static_cast<std::size_t>(cell)], 0);
        // Five free cells: 1800 each on average.
        for (int cell : { 1, 3, 5, 7, 8 }) {
            const int h = hits[static_cast<std::size_t>(cell)];
            // With 9000 picks and a chance of one in five, the standard deviation is about 38, so
            // a margin of 200 is more than five of them.
            QVERIFY2(h > 1600 && h < 2000, qPrintable(QStringLiteral("cell %1: %2").arg(cell).arg(h)));
        }
    }
};

QTEST_MAIN(TestVariant3Rules)
#include "tst_variant3_rules.moc"
