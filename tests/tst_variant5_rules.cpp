// Variant 5's board check, computer and steps, over boards written as literals (X the player).
#include "support/Events.h"
#include "variant5/Regels5.h"
#include "variant5/Spel5.h"

#include <QTest>

#include <optional>
#include <vector>

using namespace kruizel;

// Lets QTest carry the lines column of controleer_data through a QVariant. The macro has to stand
// outside any namespace and ahead of that use.
Q_DECLARE_METATYPE(std::vector<int>)

namespace kruizel::oxo5 {
// The number is the line's index from 0: the rows are 0 to 2, the columns 3 to 5, the diagonal
// 1-5-9 is 6 and 3-5-7 is 7.
QString describe(const ToonLijn &l) { return QStringLiteral("line %1").arg(l.lijn); }
QString describe(const SpelGedaan &g)
{
    // Whatever is neither won nor lost reads as drawn, so a new kind of ending would show up here
    // as a draw.
    return g.einde == spel::Einde::Gewonnen   ? QStringLiteral("closes won")
           : g.einde == spel::Einde::Verloren ? QStringLiteral("closes lost")
                                              : QStringLiteral("closes drawn");
}
// From here on the parameters have no name because the type alone decides the text. The expected
// strings prove that such an event came and in which place, not what it carried.
QString describe(const ToonWedstrijd &) { return QStringLiteral("match shown"); }
QString describe(const ToonStand &) { return QStringLiteral("counters"); }
QString describe(const NieuwBord &) { return QStringLiteral("new board"); }
QString describe(const ZegVorigSpel &) { return QStringLiteral("say last game"); }
QString describe(const BeginWedstrijd &) { return QStringLiteral("match begins"); }
QString describe(const NieuwSpel &) { return QStringLiteral("next screen"); }
QString describe(const ToonEindstand &) { return QStringLiteral("treasure"); }
QString describe(const VerbergBoekhouding &) { return QStringLiteral("bookkeeping hidden"); }
} // namespace kruizel::oxo5

namespace {
// A game screen as a row names it.
oxo5::Spel5 scherm(const QString &board, const QString &how)
{
    oxo5::Spel5 spel;
    spel.bord = Board::parse(board.toStdString());
    // "playing" and "before Starten" give the same screen; kiesVakje tells them apart through the
    // bookkeeping. An unknown word also falls through to a screen in play, so a misspelt row would
    // not be noticed here.
    spel.bordKlaar = how != u"match over";
    spel.afgelopen = how == u"game over";
    return spel;
}

// The bookkeeping as "won-lost-drawn of played".
QString stand(const Match &m)
{
    // The text puts the score first and the games played last, whereas Match lists the size, the
    // games played, won, lost and drawn: Match{ 20, 3, 7, 3, 2 } reads "7-3-2 of 3".
    return QStringLiteral("%1-%2-%3 of %4").arg(m.won).arg(m.lost).arg(m.drawn).arg(m.gamesPlayed);
}
} // namespace

// The steps change the screen and bookkeeping they are given and return the effects as events. The
// tests compare those events as one text, so order counts as well as content, and then look at the
// state left behind.
class TestVariant5Rules : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void controleer_data()
    {
        // Boards are written row by row with a slash between the rows and a dot for an empty cell.
        // The winner is the sum of the finished line, with X as 1 and O as -1, so 3 is the player,
        // -3 the computer and 0 nobody.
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
        // The board is full here too, yet draw is false: a draw needs a full board and no finished
        // line.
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
        // The third row, X.O, gives 0 although it holds two marks, so 0 does not mean empty. A 2
        // or -2 does mean a pair with its third cell free, because three marks add up to 1, -1, 3
        // or -3.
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
        // No line adds up to 2 or -2 on this board, so the fixed order decides: 5, 1, 3 and 7 are
        // taken and 9 is the first one free.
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
        // The move is optional, so it has to be present before it is dereferenced below. It is an
        // index from 0, and the + 1 turns it into the key number of the row.
        QVERIFY(move.has_value());
        QCOMPARE(*move + 1, cell);
    }

    void fullBoardHasNoMove()
    {
        // The same full board without a line that counts as a draw in controleer_data; here the
        // result is empty instead of some cell number.
        QVERIFY(!oxo5::BeurtComputer(Board::parse("XOX/XOO/OXX")).has_value());
    }

    // One digit or tap, as the step plays it out: the child's X, the check, then the computer's
    // O and its check. The match stood at 7 won, 3 lost, 2 drawn of 3 games.
    void kiesVakje_data()
    {
        // The cell column holds key numbers from 1, but the X and O events hold indexes from 0:
        // key 5 gives "X 4". The spoken messages use the key number again.
        QTest::addColumn<QString>("board");
        QTest::addColumn<QString>("how"); // playing, before Starten, game over, match over
        QTest::addColumn<int>("cell");    // 1..9 as the keys number them
        QTest::addColumn<QString>("events");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("match");
        QTest::addColumn<bool>("goesOn");

        QTest::newRow("a move and the answer in the centre's stead")
            << ".../.../..." << "playing" << 5 << "X 4, O 0" << "O../.X./..." << "7-3-2 of 3" << true;
        QTest::newRow("the child's pair first in line order: blocked, the computer's own win missed")
            << "X../OO./X.." << "playing" << 2 << "X 1, O 2" << "XXO/OO./X.." << "7-3-2 of 3" << true;
        QTest::newRow("the computer's own pair first: it wins")
            << "OO./X../X.." << "playing" << 5 << "X 4, O 2, line 0, end \"De computer wint !\" lost with ! unsaid, "
                                                  "closes lost, counted, timer Timer1 1000 ms"
            << "OOO/XX./X.." << "7-4-2 of 4" << false;
        // No O follows the X: a move that ends the game gets no answer. Won and played both rise
        // by one, from 7 to 8 and from 3 to 4.
        QTest::newRow("the child completes a column")
            << "X.O/.O./XOX" << "playing" << 4 << "X 3, line 3, end \"Jij wint deze beurt !\" won with ! unsaid, "
                                                  "closes won, counted, timer Timer1 1000 ms"
            << "X.O/XO./XOX" << "8-3-2 of 4" << false;
        QTest::newRow("the computer blocks a column and completes a diagonal")
            << "XXO/.O./..." << "playing" << 4 << "X 3, O 6, line 7, end \"De computer wint !\" lost with ! unsaid, "
                                                  "closes lost, counted, timer Timer1 1000 ms"
            << "XXO/XO./O.." << "7-4-2 of 4" << false;
        // Two line events but a single count: won goes from 7 to 8, not to 9.
        QTest::newRow("one mark completes two lines: both strokes, one win")
            << "XX./OXO/XOO" << "playing" << 3 << "X 2, line 0, line 7, end \"Jij wint deze beurt !\" won with ! "
                                                  "unsaid, closes won, counted, timer Timer1 1000 ms"
            << "XXX/OXO/XOO" << "8-3-2 of 4" << false;
        QTest::newRow("the ninth mark draws")
            << "OXO/OX./XOX" << "playing" << 6 << "X 5, end \"Gelijk spel ! Niemand wint !\" drawn with ! unsaid, "
                                                  "closes drawn, counted, timer Timer1 1000 ms"
            << "OXO/OXX/XOX" << "7-3-3 of 4" << false;
        QTest::newRow("a line with the ninth mark is a win, not a draw")
            << "XOX/OXO/OX." << "playing" << 9 << "X 8, line 6, end \"Jij wint deze beurt !\" won with ! unsaid, "
                                                  "closes won, counted, timer Timer1 1000 ms"
            << "XOX/OXO/OXX" << "8-3-2 of 4" << false;
        // A refused move costs no turn: the board and the score stay as they were, and the child
        // is still to move.
        QTest::newRow("the computer's cell: told, and the computer does not move")
            << "X../.O./..." << "playing" << 5 << "say \"Vakje 5 is al bezet.\"" << "X../.O./..." << "7-3-2 of 3"
            << true;
        QTest::newRow("the child's own cell") << "X../.O./..." << "playing" << 1 << "say \"Vakje 1 is al bezet.\""
                                              << "X../.O./..." << "7-3-2 of 3" << true;
        // Keys outside 1 to 9 are dropped without any event, so unlike a taken cell they are not
        // answered with a message.
        QTest::newRow("0 plays nothing") << ".../.../..." << "playing" << 0 << "" << ".../.../..." << "7-3-2 of 3"
                                         << true;
        QTest::newRow("10 plays nothing") << ".../.../..." << "playing" << 10 << "" << ".../.../..." << "7-3-2 of 3"
                                          << true;
        // Cell 1 is taken, yet nothing is said, so a match not under way outweighs the message
        // about a taken cell. The last column is still true, as the screen itself takes moves and
        // it is the bookkeeping that holds them back.
        QTest::newRow("before Starten nothing, not even a taken cell")
            << "X../.../..." << "before Starten" << 1 << "" << "X../.../..." << "7-3-2 of 3" << true;
        QTest::newRow("the game has ended: nothing, not even a taken cell")
            << "XXX/OO./..." << "game over" << 1 << "" << "XXX/OO./..." << "7-3-2 of 3" << false;
        QTest::newRow("the match's end stands on the screen: no board")
            << ".../.../..." << "match over" << 5 << "" << ".../.../..." << "7-3-2 of 3" << false;
    }
    void kiesVakje()
    {
        QFETCH(QString, board);
        QFETCH(QString, how);
        QFETCH(int, cell);
        QFETCH(QString, events);
        QFETCH(QString, after);
        QFETCH(QString, match);
        QFETCH(bool, goesOn);
        oxo5::Spel5 spel = scherm(board, how);
        // The flag says whether a match is under way. The 7, 3 and 2 need not add up to the 3
        // games played; distinct starting values make it clear which counter a row has raised.
        oxo5::Boekhouding boekhouding{ how != u"before Starten", Match{ 20, 3, 7, 3, 2 } };
        // The step itself runs inside this comparison, so it has to come before the checks below,
        // which read the board, score and turn it left.
        QCOMPARE(test::describe(oxo5::kiesVakje(spel, boekhouding, cell)), events);
        QCOMPARE(QString::fromStdString(spel.bord.toString()), after);
        QCOMPARE(stand(boekhouding.match), match);
        QCOMPARE(spel.neemtZetten(), goesOn);
        // Whatever happened, the child is to move next on a board that goes on.
        if (goesOn)
            QCOMPARE(spel.beurt, 0);
    }

    // The computer moves on its own turn only, and only on a board that takes a move.
    void computersTurn_data()
    {
        QTest::addColumn<QString>("board");
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("beurt");
        QTest::addColumn<QString>("events");
        QTest::newRow("its turn") << "X../.../..." << "playing" << 1 << "O 4";
        QTest::newRow("its turn, completing its own line")
            << "OO./XX./X.." << "playing" << 1
            << "O 2, line 0, end \"De computer wint !\" lost with ! unsaid, closes lost, counted, timer Timer1 1000 ms";
        QTest::newRow("the child's turn") << "X../.../..." << "playing" << 0 << "";
        // With no cell left the turn yields nothing at all, not even the end of a drawn game. In
        // kiesVakje_data the draw is announced by the step that sets the ninth mark.
        QTest::newRow("a full board") << "XOX/XOO/OXX" << "playing" << 1 << "";
        QTest::newRow("the game has ended") << "XXX/OO./..." << "game over" << 1 << "";
    }
    void computersTurn()
    {
        QFETCH(QString, board);
        QFETCH(QString, how);
        QFETCH(int, beurt);
        QFETCH(QString, events);
        oxo5::Spel5 spel = scherm(board, how);
        // scherm() leaves the turn at its default, so the row's value is set afterwards: 1 is the
        // computer and 0 the child.
        spel.beurt = beurt;
        oxo5::Boekhouding boekhouding{ true, Match{ 20, 3, 7, 3, 2 } };
        QCOMPARE(test::describe(oxo5::beurtComputer(spel, boekhouding)), events);
    }

    // A game screen loaded: what it shows of the match the bookkeeping holds, and whether a
    // board is set up on it.
    void laden_data()
    {
        QTest::addColumn<bool>("bezig");
        QTest::addColumn<int>("played");
        QTest::addColumn<int>("games");
        QTest::addColumn<QString>("events");
        QTest::addColumn<bool>("board");
        QTest::newRow("before Starten: the settings and a silent board")
            << false << 0 << 20 << "new board" << true;
        QTest::newRow("a match under way")
            << true << 3 << 20
            << "match shown, counters, new board, say last game, say \"Een nieuw spel. Jij begint.\"" << true;
        // With all games played, no new board is set up; a 1 ms tmrEinde is asked for in its
        // place.
        QTest::newRow("the last game of twenty has been played")
            << true << 20 << 20 << "match shown, counters, say last game, timer tmrEinde 1 ms" << false;
        // The end depends on the size stored in the match, not on a fixed 20: 20 of 50 goes on,
        // and 50 of 50 stops.
        QTest::newRow("twenty played of fifty: the match goes on")
            << true << 20 << 50
            << "match shown, counters, new board, say last game, say \"Een nieuw spel. Jij begint.\"" << true;
        QTest::newRow("the last game of fifty has been played")
            << true << 50 << 50 << "match shown, counters, say last game, timer tmrEinde 1 ms" << false;
    }
    void laden()
    {
        QFETCH(bool, bezig);
        QFETCH(int, played);
        QFETCH(int, games);
        QFETCH(QString, events);
        QFETCH(bool, board);
        oxo5::Spel5 spel;
        // The bookkeeping is const here: loading a screen reads the match but does not change it.
        const oxo5::Boekhouding boekhouding{ bezig, Match{ games, played, 1, 1, 1 } };
        QCOMPARE(test::describe(oxo5::laden(spel, boekhouding)), events);
        QCOMPARE(spel.neemtZetten(), board);
        // The board is empty in every row, also when the match is over, so an empty board alone
        // does not tell whether moves are taken. neemtZetten() does.
        QCOMPARE(QString::fromStdString(spel.bord.toString()), QStringLiteral(".../.../..."));
    }

    // "Starten" makes the bookkeeping hold a match of the size chosen on the screen.
    void starten()
    {
        oxo5::Spel5 spel;
        // The size is chosen on the screen and ends up as the first number of the Match compared
        // below, with all counts at 0.
        spel.aantalBeurten = 50;
        oxo5::Boekhouding boekhouding;
        QCOMPARE(test::describe(oxo5::starten(spel, boekhouding)),
                 QStringLiteral("bookkeeping hidden, match begins, match shown, say \"De match begint. Jij speelt "
                                "met X en begint. Kies een vakje met de cijfertoetsen 1 tot 9, bovenaan op je "
                                "toetsenbord.\""));
        // Compares the whole bookkeeping, so the flag for a match under way must be set along with
        // the new counts.
        QCOMPARE(boekhouding, (oxo5::Boekhouding{ true, Match{ 50, 0, 0, 0, 0 } }));
    }

    // The match's end as the last screen tells it: won against lost, drawn games aside.
    void eindeWedstrijd_data()
    {
        QTest::addColumn<int>("won");
        QTest::addColumn<int>("lost");
        QTest::addColumn<QString>("events");
        // One game of the twenty was drawn here and five in the next row. The event text gives won
        // and lost and leaves the drawn games out.
        QTest::newRow("won more") << 10 << 9
                                  << "stop tmrEinde, match 10-9, treasure, counters, bookkeeping hidden, stop Timer1";
        QTest::newRow("lost more") << 4 << 11
                                   << "stop tmrEinde, match 4-11, treasure, counters, bookkeeping hidden, stop Timer1";
    }
    void eindeWedstrijd()
    {
        QFETCH(int, won);
        QFETCH(int, lost);
        QFETCH(QString, events);
        // The drawn games are worked out from the other two so that every row describes a complete
        // match: 20 - 4 - 11 = 5.
        const oxo5::Boekhouding boekhouding{ true, Match{ 20, 20, won, lost, 20 - won - lost } };
        QCOMPARE(test::describe(oxo5::eindeWedstrijd(boekhouding)), events);
    }
};

// Runs without an application object, which works because the steps merely describe timers as
// events and start none. As in the other test, the moc output has to follow the class.
QTEST_APPLESS_MAIN(TestVariant5Rules)
#include "tst_variant5_rules.moc"
