// The computer of variant 6 and its board check, on boards written as literals.
// Capitals are closed cells holding a mark, small letters are shown but still open,
// '.' is open and empty, '#' closed and empty.
#include "support/TestServices.h"
#include "variant6/Computer6.h"

#include <QTest>

using namespace kruizel;
using namespace kruizel::Oxo6;
using kruizel::test::ScriptedRandom;

namespace {
QString stap(Stap s)
{
    switch (s) {
    case Stap::Winst: return QStringLiteral("winst");
    case Stap::Blokkade: return QStringLiteral("blokkade");
    case Stap::Hoek: return QStringLiteral("hoek");
    case Stap::Willekeurig: return QStringLiteral("willekeurig");
    }
    return {};
}
} // namespace

class TestVariant6Rules : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void computerStepsPerLevel_data()
    {
        QTest::addColumn<QString>("board");
        QTest::addColumn<int>("niveau");
        QTest::addColumn<QString>("draws"); // the random source's values, the last one repeated
        QTest::addColumn<QString>("move");
        // Winning comes first at every level, even when the player also has two in a line.
        QTest::newRow("win before block, level 1") << "OO./XX./..." << 1 << "0.0" << "winst 3";
        QTest::newRow("win before block, level 3") << "OO./XX./..." << 3 << "0.0" << "winst 3";
        QTest::newRow("two wins: the lower pattern") << "O.O/.O./X.X" << 2 << "0.0" << "winst 2";
        QTest::newRow("target tried last position first") << ".OO/X../X.." << 2 << "0.0" << "winst 1";
        QTest::newRow("an O still open does not count") << "Oo./XX./..." << 2 << "0.0" << "blokkade 6";
        QTest::newRow("a target that shows O but is open is taken") << "OOo/X../X.." << 1 << "0.0" << "winst 3";
        QTest::newRow("level 1 never blocks") << "XX./O../..." << 1 << "0.55" << "willekeurig 6";
        QTest::newRow("level 2 blocks") << "XX./O../..." << 2 << "0.55" << "blokkade 3";
        QTest::newRow("level 3 blocks before the corner") << "XX./O../..." << 3 << "0.0" << "blokkade 3";
        QTest::newRow("level 3: a corner, not the free centre") << "X../.../..." << 3 << "0.0" << "hoek 3";
        QTest::newRow("level 3: the last open corner") << "XOX/.../O.." << 3 << "0.99" << "hoek 9";
        QTest::newRow("level 3: four corners, u 0.5") << ".../.X./..." << 3 << "0.5" << "hoek 7";
        QTest::newRow("level 3: no corner, random") << "XOX/.../OXO" << 3 << "0.35" << "willekeurig 4";
        QTest::newRow("level 2: no corner step") << "X../.../..." << 2 << "0.0" << "willekeurig 2";
        QTest::newRow("random never wraps: r 10 draws again") << "X../.../..." << 1 << "0.95 0.15" << "willekeurig 2";
        QTest::newRow("finished board: nothing open") << "XXX/O#O/###" << 3 << "0.0" << "willekeurig -";
    }
    void computerStepsPerLevel()
    {
        QFETCH(QString, board);
        QFETCH(int, niveau);
        QFETCH(QString, draws);
        QFETCH(QString, move);
        ScriptedRandom random;
        for (const QString &d : draws.split(u' '))
            random.push(d.toDouble());
        const Keuze k = KiesZet(parseBord(board.toStdString()), niveau, random);
        QCOMPARE(stap(k.stap) + u' ' + (k.cel ? QString::number(*k.cel) : QStringLiteral("-")), move);
    }

    void cornerDraws_data()
    {
        QTest::addColumn<QString>("board");
        QTest::addColumn<double>("u");
        QTest::addColumn<int>("corner");
        QTest::newRow("4 open, k 1") << ".../.../..." << 0.0 << 1;
        QTest::newRow("4 open, k 4") << ".../.../..." << 0.75 << 9;
        QTest::newRow("3 7 9 open, k 2") << "X../.../..." << 0.34 << 7;
        QTest::newRow("1 7 9 open, k 3") << "..X/.../..." << 0.67 << 9;
        QTest::newRow("7 9 open, k 1") << "X.O/.../..." << 0.49 << 7;
        QTest::newRow("1 3 open, k 2") << ".../.../X.O" << 0.5 << 3;
        QTest::newRow("only 1, no draw") << "..X/.../O.X" << 0.99 << 1;
    }
    void cornerDraws()
    {
        QFETCH(QString, board);
        QFETCH(double, u);
        QFETCH(int, corner);
        ScriptedRandom random{ u };
        const auto c = KiesHoek(parseBord(board.toStdString()), random);
        QVERIFY(c.has_value());
        QCOMPARE(*c, corner);
    }

    void noCornerOpenFindsNothing()
    {
        ScriptedRandom random{ 0.3 };
        QVERIFY(!KiesHoek(parseBord("X.O/.../O.X"), random).has_value());
        QCOMPARE(random.draws, 0);
    }

    void randomMoveScansForwardFromTheDraw_data()
    {
        QTest::addColumn<QString>("board");
        QTest::addColumn<double>("u");
        QTest::addColumn<int>("cell");
        QTest::newRow("empty board, r 1") << ".../.../..." << 0.0 << 1;
        QTest::newRow("empty board, r 9") << ".../.../..." << 0.85 << 9;
        QTest::newRow("r 4 past closed cells") << "XOX/OXO/..." << 0.35 << 7;
        QTest::newRow("a shown O that is open is open") << "XOX/OXo/X.." << 0.55 << 6;
    }
    void randomMoveScansForwardFromTheDraw()
    {
        QFETCH(QString, board);
        QFETCH(double, u);
        QFETCH(int, cell);
        ScriptedRandom random{ u };
        QCOMPARE(WillekeurigeZet(parseBord(board.toStdString()), random).value_or(0), cell);
    }

    void aRandomSourceThatKeepsMissingFailsInsteadOfHanging()
    {
        // Only cell 1 is open and the source repeats 0.5 (r = 6) for ever.
        ScriptedRandom random{ 0.5 };
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, WillekeurigeZet(parseBord(".XO/XOX/OXO"), random));
        QCOMPARE(random.draws, 1000);
    }

    void fallbackCell_data()
    {
        QTest::addColumn<double>("u");
        QTest::addColumn<int>("cell");
        QTest::newRow("u 0") << 0.0 << 1;
        QTest::newRow("u 0.5") << 0.5 << 5;
        QTest::newRow("u 0.999") << 0.999 << 9;
    }
    void fallbackCell()
    {
        QFETCH(double, u);
        QFETCH(int, cell);
        ScriptedRandom random{ u };
        QCOMPARE(Terugvalzet(random), cell);
    }

    void boardCheck_data()
    {
        QTest::addColumn<QString>("board");
        QTest::addColumn<QString>("result");
        QTest::newRow("game goes on") << "XO./.X./..O" << "geen";
        QTest::newRow("two lines at once: 1-2-3 before 1-5-9") << "XXX/OXO/O.X" << "X Lijn1";
        QTest::newRow("column 2-5-8 before row 4-5-6") << "OX./XXX/OXO" << "X Lijn5";
        QTest::newRow("diagonal 3-5-7 shows Lijn7") << "O.X/OX./X.." << "X Lijn7";
        QTest::newRow("an X line and an O line: the player's") << "OOO/XXX/..." << "X Lijn2";
        QTest::newRow("O on row 7-8-9") << "XX./X../OOO" << "O Lijn3";
        QTest::newRow("ninth mark completing a line is a win") << "XOX/OXO/OXX" << "X Lijn8";
        QTest::newRow("full without a line is a draw") << "XOX/XOO/OXX" << "gelijk";
        QTest::newRow("a shown but open O is no line") << "OOo/XX./..." << "geen";
        QTest::newRow("finished board still shown: same result") << "XXX/O#O/###" << "X Lijn1";
        QTest::newRow("all closed, no line: a draw") << "X#O/###/O#X" << "gelijk";
    }
    void boardCheck()
    {
        QFETCH(QString, board);
        QFETCH(QString, result);
        const Uitslag u = BekijkBord(parseBord(board.toStdString()));
        QString got;
        switch (u.soort) {
        case Uitslag::Soort::Geen: got = QStringLiteral("geen"); break;
        case Uitslag::Soort::Gelijk: got = QStringLiteral("gelijk"); break;
        case Uitslag::Soort::XWint: got = QStringLiteral("X Lijn%1").arg(u.lijn); break;
        case Uitslag::Soort::OWint: got = QStringLiteral("O Lijn%1").arg(u.lijn); break;
        }
        QCOMPARE(got, result);
    }
};

QTEST_APPLESS_MAIN(TestVariant6Rules)
#include "tst_variant6_rules.moc"
