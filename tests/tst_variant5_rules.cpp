// Variant 5's board check and computer, over boards written as literals (X the player).
#include "variant5/Regels5.h"

#include <QTest>

#include <optional>
#include <vector>

using namespace kruizel;

Q_DECLARE_METATYPE(std::vector<int>)

class TestVariant5Rules : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void controleer_data()
    {
        QTest::addColumn<QString>("board");
        QTest::addColumn<std::vector<int>>("lines");
        QTest::addColumn<int>("winner");
        QTest::addColumn<bool>("draw");

        QTest::newRow("empty board") << ".../.../..." << std::vector<int>{} << 0 << false;
        QTest::newRow("two in a row is nothing yet") << "XX./OO./..." << std::vector<int>{} << 0 << false;
        QTest::newRow("top row for the player") << "XXX/OO./..." << std::vector<int>{ 0 } << 3 << false;
        QTest::newRow("middle column for the computer") << "XOX/.O./XO." << std::vector<int>{ 4 } << -3 << false;
        QTest::newRow("diagonal 3-5-7") << "XXO/XO./O.." << std::vector<int>{ 7 } << -3 << false;
        QTest::newRow("diagonal 1-5-9") << "XOO/.X./..X" << std::vector<int>{ 6 } << 3 << false;
        QTest::newRow("full board without a line") << "XOX/XOO/OXX" << std::vector<int>{} << 0 << true;
        QTest::newRow("a line with the ninth mark is a win")
            << "XOX/OXO/OXX" << std::vector<int>{ 6 } << 3 << false;
        QTest::newRow("one mark completes two lines: both drawn")
            << "XXX/OXO/XOO" << std::vector<int>{ 0, 7 } << 3 << false;
        QTest::newRow("a row and a column through one corner")
            << "XXX/XOO/XOO" << std::vector<int>{ 0, 3 } << 3 << false;
    }
    void controleer()
    {
        QFETCH(QString, board);
        QFETCH(std::vector<int>, lines);
        QFETCH(int, winner);
        QFETCH(bool, draw);
        const oxo5::Controle c = oxo5::Controleer(Board::parse(board.toStdString()));
        QCOMPARE(c.lijnen, lines);
        QCOMPARE(c.winnaar, winner);
        QCOMPARE(c.gelijk, draw);
    }

    void lineSums()
    {
        const auto sums = oxo5::Lijnsommen(Board::parse("XX./OO./X.O"));
        const std::array<int, 8> expected{ 2, -2, 0, 1, 0, -1, -1, 0 };
        QCOMPARE(sums, expected);
    }

    void beurtComputer_data()
    {
        QTest::addColumn<QString>("board");
        QTest::addColumn<int>("cell"); // 1..9 as the keys number them

        // Pairs: the first line in line order, whoever owns it.
        QTest::newRow("the player's pair on 1-2-3 before its own win on 4-5-6") << "XX./OO./X.." << 3;
        QTest::newRow("its own pair when it comes first") << "OO./XX./X.." << 3;
        QTest::newRow("a column pair") << "X.O/X../.O." << 7;
        QTest::newRow("a row before a column") << "X.O/.O./X.X" << 8;
        QTest::newRow("the 1-5-9 diagonal") << "X.O/.X./O.." << 9;
        QTest::newRow("the 3-5-7 diagonal, the last line") << "X.O/.O./..X" << 7;
        QTest::newRow("the middle of a split pair") << "X.X/.O./..." << 2;
        // No pair: the first empty cell of 5, 1, 3, 7, 9, 8, 2, 4, 6.
        QTest::newRow("after X at 1: the centre") << "X../.../..." << 5;
        QTest::newRow("after X at 5: corner 1") << ".../.X./..." << 1;
        QTest::newRow("then corner 3") << "X../.X./..O" << 3;
        QTest::newRow("then corner 7") << "XOX/.O./.X." << 7;
        QTest::newRow("then corner 9") << "XXO/OOX/X.." << 9;
        QTest::newRow("then edge 8") << "X.O/OXX/X.O" << 8;
        QTest::newRow("then edge 2") << "X.O/OXX/XOO" << 2;
        QTest::newRow("then edge 4") << "XOX/.X./OXO" << 4;
        QTest::newRow("edge 6 last") << "XOX/XO./OXO" << 6;
    }
    void beurtComputer()
    {
        QFETCH(QString, board);
        QFETCH(int, cell);
        const std::optional<int> move = oxo5::BeurtComputer(Board::parse(board.toStdString()));
        QVERIFY(move.has_value());
        QCOMPARE(*move + 1, cell);
    }

    void fullBoardHasNoMove()
    {
        QVERIFY(!oxo5::BeurtComputer(Board::parse("XOX/XOO/OXX")).has_value());
    }
};

QTEST_APPLESS_MAIN(TestVariant5Rules)
#include "tst_variant5_rules.moc"
