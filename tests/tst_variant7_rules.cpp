// The rule book of "Onoverwinnelijk" and its line checks. In the board literals X is the
// player ("JIJ") and O the computer ("PC").
#include "support/TestServices.h"
#include "variant7/Computer7.h"
#include "variant7/Einde7.h"

#include <QTest>

#include <algorithm>
#include <stdexcept>

using namespace kruizel;
using namespace kruizel::oxo7;

Q_DECLARE_METATYPE(kruizel::oxo7::Regel)

namespace {

Board board(const QString &literal)
{
    return Board::parse(literal.toStdString());
}

// The value of u that makes the fallback draw cell r.
double drawFor(int r)
{
    return (r + 0.5) / 8.0;
}

// How a finished game ended: the mark of the completed line, or Empty for a draw.
std::optional<Mark> outcome(const Board &b)
{
    const auto lines = VoltooideLijnen(b);
    if (!lines.empty()) {
        // In play one mark never completes two lines: the book blocks a shared cell.
        if (lines.size() != 1)
            throw std::logic_error("a move completed two lines: " + b.toString());
        return lines.front().mark;
    }
    if (b.isFull())
        return Mark::Empty;
    return std::nullopt;
}

// Every cell the computer can answer with: one, or each free cell the draw can reach.
std::vector<int> computerAnswers(const Board &b)
{
    test::ScriptedRandom probe{ drawFor(0), drawFor(1), drawFor(2), drawFor(3),
                                drawFor(4), drawFor(5), drawFor(6), drawFor(7) };
    const Zet first = ComputerKeuze(b, probe);
    if (first.regel != Regel::TerugvalWillekeurig)
        return { first.vakje };
    std::vector<int> cells;
    for (int r = 0; r < 8; ++r) {
        if (!b.isEmpty(r))
            continue;
        test::ScriptedRandom draw{ drawFor(r) };
        const Zet z = ComputerKeuze(b, draw);
        if (z.vakje != r || z.regel != Regel::TerugvalWillekeurig)
            throw std::logic_error("the draw did not take the drawn free cell");
        cells.push_back(r);
    }
    return cells;
}

// A line of play written as in the rule book: "JIJ, PC; JIJ, PC; ...".
QString lineOfPlay(const std::vector<int> &moves, bool playerFirst)
{
    QString s;
    for (std::size_t i = 0; i < moves.size(); ++i) {
        if (i > 0)
            s += ((i % 2 == 1) == playerFirst) ? QStringLiteral(", ") : QStringLiteral("; ");
        s += QString::number(moves[i]);
    }
    return s;
}

struct Tally {
    QStringList playerWins;
    int computerWins = 0;
    int draws = 0;
};

// Plays on from b with the player to move, through every choice of the player and every
// cell the computer's draw can reach.
void playAll(const Board &b, std::vector<int> &moves, bool playerFirst, Tally &tally)
{
    for (int cell = 0; cell < 9; ++cell) {
        if (!b.isEmpty(cell))
            continue;
        Board afterPlayer = b;
        afterPlayer.set(cell, kJij);
        moves.push_back(cell);
        if (const auto end = outcome(afterPlayer)) {
            if (*end == kJij)
                tally.playerWins << lineOfPlay(moves, playerFirst);
            else
                ++tally.draws;
        } else {
            for (int answer : computerAnswers(afterPlayer)) {
                if (!afterPlayer.isEmpty(answer))
                    throw std::logic_error("the computer took a taken cell");
                Board afterComputer = afterPlayer;
                afterComputer.set(answer, kPc);
                moves.push_back(answer);
                if (const auto end = outcome(afterComputer))
                    ++(*end == kPc ? tally.computerWins : tally.draws);
                else
                    playAll(afterComputer, moves, playerFirst, tally);
                moves.pop_back();
            }
        }
        moves.pop_back();
    }
}

QString describe(const std::vector<MeldWinstCheck> &checks)
{
    QStringList parts;
    for (const MeldWinstCheck &c : checks)
        parts << QStringLiteral("%1 %2%3%4")
                     .arg(c.mark == kPc ? QStringLiteral("PC") : QStringLiteral("JIJ"))
                     .arg(c.a)
                     .arg(c.b)
                     .arg(c.c);
    return parts.join(QStringLiteral(", "));
}

} // namespace

class TestVariant7Rules : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void computerChoosesByTheBook_data()
    {
        QTest::addColumn<QString>("board");
        QTest::addColumn<int>("cell");
        QTest::addColumn<Regel>("rule");

        // The first moves of a game.
        QTest::newRow("empty board: centre") << ".../.../..." << 4 << Regel::TerugvalMidden;
        QTest::newRow("corner 0: centre") << "X../.../..." << 4 << Regel::ProbeerVoorkomen;
        QTest::newRow("corner 2: centre") << "..X/.../..." << 4 << Regel::ProbeerVoorkomen;
        QTest::newRow("corner 6: centre") << ".../.../X.." << 4 << Regel::ProbeerVoorkomen;
        QTest::newRow("corner 8: centre") << ".../.../..X" << 4 << Regel::ProbeerVoorkomen;
        QTest::newRow("edge 1: 0") << ".X./.../..." << 0 << Regel::AntwoordRand;
        QTest::newRow("edge 3: 0") << ".../X../..." << 0 << Regel::AntwoordRand;
        QTest::newRow("edge 5: 2") << ".../..X/..." << 2 << Regel::AntwoordRand;
        QTest::newRow("edge 7: 8") << ".../.../.X." << 8 << Regel::AntwoordRand;
        QTest::newRow("centre: 0") << ".../.X./..." << 0 << Regel::AntwoordOpMidden;
        QTest::newRow("PC centre, edge 1: 2") << ".X./.O./..." << 2 << Regel::AntwoordMidden;
        QTest::newRow("PC centre, edge 3: 0") << ".../XO./..." << 0 << Regel::AntwoordMidden;
        QTest::newRow("PC centre, edge 5: 8") << ".../.OX/..." << 8 << Regel::AntwoordMidden;
        QTest::newRow("PC centre, edge 7: 6") << ".../.O./.X." << 6 << Regel::AntwoordMidden;
        QTest::newRow("PC centre, corner 0: 2") << "X../.O./..." << 2 << Regel::ProbeerVoorkomen;
        QTest::newRow("PC centre, corner 2: 0") << "..X/.O./..." << 0 << Regel::ProbeerVoorkomen;
        QTest::newRow("PC centre, corner 6: 8") << ".../.O./X.." << 8 << Regel::ProbeerVoorkomen;
        QTest::newRow("PC centre, corner 8: 6") << ".../.O./..X" << 6 << Regel::ProbeerVoorkomen;

        // Later in the game.
        QTest::newRow("win before block") << "OX./OX./..." << 6 << Regel::ProbeerWinnen;
        QTest::newRow("first winning triple decides") << "OO./OXX/.X." << 6 << Regel::ProbeerWinnen;
        QTest::newRow("first blocking triple decides") << "XX./XOO/..." << 6 << Regel::ProbeerBlokkeren;
        QTest::newRow("win with the ninth mark") << "OXX/XOO/OX." << 8 << Regel::ProbeerWinnen;
        QTest::newRow("block with the ninth mark") << "XOX/XOO/.XO" << 6 << Regel::ProbeerBlokkeren;
        QTest::newRow("block before prevent") << "X../X../.O." << 6 << Regel::ProbeerBlokkeren;
        QTest::newRow("prevent at a row's end") << "OX./.O./..X" << 6 << Regel::ProbeerVoorkomen;
        QTest::newRow("no rule, centre taken: draw") << "XOX/.O./.X." << 3 << Regel::TerugvalWillekeurig;
    }
    void computerChoosesByTheBook()
    {
        QFETCH(QString, board);
        QFETCH(int, cell);
        QFETCH(Regel, rule);
        // Free cells are drawn in turn, so a draw lands on the first free one.
        test::ScriptedRandom random{ drawFor(0), drawFor(1), drawFor(2), drawFor(3),
                                     drawFor(4), drawFor(5), drawFor(6), drawFor(7) };
        const Zet zet = ComputerKeuze(::board(board), random);
        QCOMPARE(zet.vakje, cell);
        QCOMPARE(zet.regel, rule);
        // Only the draw of the fallback may take a value from the program's generator.
        if (rule != Regel::TerugvalWillekeurig)
            QCOMPARE(random.draws, 0);
    }

    void fallbackLeavesComputerMovedFalse()
    {
        test::ScriptedRandom random{ drawFor(3) };
        QVERIFY(!ComputerKeuze(board(".../.../..."), random).doorRegel());
        QVERIFY(!ComputerKeuze(board("XOX/.O./.X."), random).doorRegel());
        QVERIFY(ComputerKeuze(board("X../.../..."), random).doorRegel());
        QVERIFY(ComputerKeuze(board("OX./OX./..."), random).wint());
        QVERIFY(!ComputerKeuze(board("XX./XOO/..."), random).wint());
    }

    void drawRepeatsUntilAFreeCell()
    {
        // Free: 5 and 7. Draws 0 (taken), 4 (taken), then 5.
        test::ScriptedRandom random{ drawFor(0), drawFor(4), drawFor(5), drawFor(7) };
        QCOMPARE(Terugvalzet(board("OXX/XO./O.X"), random), 5);
        QCOMPARE(random.draws, 3);
    }

    void drawNeverYieldsCell8()
    {
        // Free: 7 and 8. The top of the range must still land on 7.
        const Board b = board("XOX/OXO/O..");
        test::ScriptedRandom top{ 0.999999 };
        QCOMPARE(Terugvalzet(b, top), 7);
        test::SeededRandom seeded(7);
        for (int i = 0; i < 2000; ++i)
            QCOMPARE(Terugvalzet(b, seeded), 7);
    }

    void drawWithNoFreeCellBelow8IsRefused()
    {
        // Play never gets here; drawing would never end.
        test::ScriptedRandom random{ 0.5 };
        QVERIFY_THROWS_EXCEPTION(std::logic_error, Terugvalzet(board("XOX/OXO/OX."), random));
    }

    void playerWinsExactlyTheBooksLosingLines()
    {
        Tally tally;
        std::vector<int> moves;
        playAll(Board{}, moves, true, tally);

        QStringList expected{
            "0, 4; 7, 2; 6, 3; 8",
            "0, 4; 8, 2; 6, 3; 7",
            "1, 0; 5, 3; 6, 4; 8, 2; 7",
            "2, 4; 6, 8; 0, 3; 1",
            "2, 4; 7, 0; 8, 5; 6",
            "5, 2; 6, 8; 3, 0; 4",
            "6, 4; 1, 8; 0, 3; 2",
            "6, 4; 2, 8; 0, 3; 1",
            "7, 8; 3, 5; 2, 4; 0, 6; 1",
            "8, 4; 0, 2; 6, 3; 7",
            "8, 4; 1, 6; 2, 0; 5",
        };
        tally.playerWins.sort();
        expected.sort();
        QCOMPARE(tally.playerWins, expected);
        // The book does win and draw elsewhere; a computer that never ended a game would not.
        QVERIFY(tally.computerWins > 0);
        QVERIFY(tally.draws > 0);
    }

    void computerOpeningInTheCentreNeverLoses()
    {
        test::ScriptedRandom random{ 0.0 };
        const Zet opening = ComputerKeuze(Board{}, random);
        Board b;
        b.set(opening.vakje, kPc);
        Tally tally;
        std::vector<int> moves{ opening.vakje };
        playAll(b, moves, false, tally);
        QCOMPARE(tally.playerWins, QStringList{});
        QVERIFY(tally.computerWins > 0);
        QVERIFY(tally.draws > 0);
    }

    void completedLinesInAnnouncedOrder_data()
    {
        QTest::addColumn<QString>("board");
        QTest::addColumn<QString>("checks");
        QTest::newRow("none") << "XOX/XOO/OXX" << "";
        QTest::newRow("ninth mark completes a row") << "OXO/OOX/XXX" << "JIJ 678";
        QTest::newRow("row PC before row JIJ") << "OOO/XXX/..." << "PC 012, JIJ 345";
        QTest::newRow("column JIJ before column PC") << "X.O/X.O/X.O" << "JIJ 036, PC 258";
        QTest::newRow("rows before diagonals") << "..X/.X./XXX" << "JIJ 678, JIJ 642";
        QTest::newRow("columns before diagonals") << "OO./.O./.OO" << "PC 147, PC 840";
        QTest::newRow("two lines through one cell") << "XXX/X../X.." << "JIJ 012, JIJ 036";
    }
    void completedLinesInAnnouncedOrder()
    {
        QFETCH(QString, board);
        QFETCH(QString, checks);
        QCOMPARE(describe(VoltooideLijnen(::board(board))), checks);
    }
};

QTEST_GUILESS_MAIN(TestVariant7Rules)
#include "tst_variant7_rules.moc"
