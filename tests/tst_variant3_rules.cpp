// The lines of "Gemakkelijk" in their own order, and the computer's random free cell.
#include "support/TestServices.h"
#include "variant3/Regels3.h"

#include <QTest>

#include <array>
#include <stdexcept>

using namespace kruizel;

namespace {
Board board(const QString &literal)
{
    return Board::parse(literal.toStdString());
}
} // namespace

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
        QCOMPARE(oxo3::HeeftGewonnen(::board(board), forO ? Mark::O : Mark::X), line);
    }

    void kiesWillekeurig_data()
    {
        QTest::addColumn<QString>("board");
        QTest::addColumn<QList<double>>("draws");
        QTest::addColumn<int>("cell");
        QTest::addColumn<int>("drawsUsed");
        QTest::newRow("lowest draw, first cell") << ".../.../..." << QList<double>{ 0.0 } << 0 << 1;
        QTest::newRow("just under a ninth") << ".../.../..." << QList<double>{ 0.111 } << 0 << 1;
        QTest::newRow("just over a ninth") << ".../.../..." << QList<double>{ 0.112 } << 1 << 1;
        QTest::newRow("highest draw, last cell") << ".../.../..." << QList<double>{ 0.9999 } << 8 << 1;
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
        QCOMPARE(random.draws, drawsUsed);
        QCOMPARE(random.randomizeCount, 0);
    }

    void fullBoardIsRefusedWithoutDrawing()
    {
        test::ScriptedRandom random{ 0.5 };
        QVERIFY_THROWS_EXCEPTION(std::logic_error, oxo3::KiesWillekeurig(board("XOX/XOO/OXX"), random));
        QCOMPARE(random.draws, 0);
    }

    void stuckSourceIsRefusedInsteadOfHanging()
    {
        // Always 0: cell 0, which is taken.
        test::ScriptedRandom random{ 0.0 };
        QVERIFY_THROWS_EXCEPTION(std::logic_error, oxo3::KiesWillekeurig(board("X../.../..."), random));
    }

    void everyFreeCellEquallyLikelyAndNoTakenOne()
    {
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
            QVERIFY2(h > 1600 && h < 2000, qPrintable(QStringLiteral("cell %1: %2").arg(cell).arg(h)));
        }
    }
};

QTEST_MAIN(TestVariant3Rules)
#include "tst_variant3_rules.moc"
