// Board literals, lines and the random choice.
#include "board/Board.h"
#include "support/TestServices.h"

#include <QTest>

using namespace kruizel;

// Tests the board's text form, the search for a complete line and the scaling of a random number
// to a choice, all without a window. The table-driven slots take their rows from the _data slot of
// the same name.
class TestBoard : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void literalRoundTrip()
    {
        // Cells count from 0 at the top left, row by row, and the slashes take no number: the
        // middle is 4 and the bottom right 8.
        const Board b = Board::parse("XO./.X./..O");
        QCOMPARE(b.at(0), Mark::X);
        QCOMPARE(b.at(1), Mark::O);
        QCOMPARE(b.at(4), Mark::X);
        QCOMPARE(b.at(8), Mark::O);
        QCOMPARE(b.emptyCount(), 5);
        QCOMPARE(QString::fromStdString(b.toString()), QStringLiteral("XO./.X./..O"));
    }

    void badLiteralIsRefused()
    {
        // In turn: a row too few, a row too many, and a letter that is no mark.
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, Board::parse("XO./.X."));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, Board::parse("XO./.X./..O/X"));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, Board::parse("XQ./.X./..O"));
    }

    void firstCompleteLine_data()
    {
        QTest::addColumn<QString>("board");
        // The line's number, or -1 for none. The rows below pin 0 to the top row, 3 and 4 to the
        // left and middle columns, and 7 to the anti-diagonal.
        QTest::addColumn<int>("xLine");
        QTest::newRow("empty") << ".../.../..." << -1;
        QTest::newRow("top row") << "XXX/OO./..." << 0;
        QTest::newRow("middle column") << "OX./.X./OX." << 4;
        QTest::newRow("anti-diagonal") << "O.X/.X./XO." << 7;
        // The top row and the diagonal are both complete here, and the lower number must win.
        QTest::newRow("row before diagonal") << "XXX/.X./..X" << 0;
        QTest::newRow("column before diagonal") << "X../XX./X.X" << 3;
        QTest::newRow("two of three") << "XX./OO./..." << -1;
    }
    void firstCompleteLine()
    {
        QFETCH(QString, board);
        QFETCH(int, xLine);
        // Qualified because this slot has the same name and would hide the free function.
        const auto got = kruizel::firstCompleteLine(Board::parse(board.toStdString()), Mark::X);
        QCOMPARE(got.value_or(-1), xLine);
    }

    void pickCoversEveryChoiceAndStaysInRange_data()
    {
        QTest::addColumn<double>("u");
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("expected");
        // Each expected value is u times n rounded down: 0.2499 times 4 is 0.9996, giving 0, while
        // 0.25 reaches 1.
        QTest::newRow("zero") << 0.0 << 4 << 0;
        QTest::newRow("just under a quarter") << 0.2499 << 4 << 0;
        QTest::newRow("a quarter") << 0.25 << 4 << 1;
        QTest::newRow("top") << 0.999999 << 4 << 3;
        QTest::newRow("one choice") << 0.7 << 1 << 0;
    }
    void pickCoversEveryChoiceAndStaysInRange()
    {
        QFETCH(double, u);
        QFETCH(int, n);
        QFETCH(int, expected);
        test::ScriptedRandom r{ u };
        QCOMPARE(r.pick(n), expected);
    }

    void clockRandomStaysBelowOne()
    {
        ClockRandom r(42);
        r.randomize();
        for (int i = 0; i < 100000; ++i) {
            const double u = r.next();
            // A draw of exactly 1.0 would scale to n, one past the last choice.
            QVERIFY(u >= 0.0 && u < 1.0);
        }
    }
};

QTEST_GUILESS_MAIN(TestBoard)
#include "tst_board.moc"
