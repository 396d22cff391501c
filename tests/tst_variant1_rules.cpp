// A game of "Kleurenwissel" step by step: Starten, a chosen cell, the computer's answer, the
// end of a game and of the match, as the events the screen shows.
#include "support/Events.h"
#include "support/TestServices.h"
#include "variant1/Spel1.h"

#include <QTest>

using namespace kruizel;

namespace kruizel::oxo1 {
// These words are what the expected event strings in the tables are made of, in the order the
// events come, so changing one here means changing it in each row that uses it.
QString describe(const Piep &) { return QStringLiteral("beep"); }
QString describe(const Flikker &) { return QStringLiteral("flicker"); }
QString describe(const ToonLijn &l) { return QStringLiteral("line %1").arg(l.lijn); }
QString describe(const NieuweBeurt &) { return QStringLiteral("new game"); }
QString describe(const VolgendeBeurt &) { return QStringLiteral("colours on"); }
} // namespace kruizel::oxo1

namespace {
// Rows run from top to bottom with a slash between them and a dot for an empty cell. Cells count
// from 0 at the top left, so "O../X../..." has O in 0 and X in 3.
Board board(const QString &literal)
{
    return Board::parse(literal.toStdString());
}

// Comparing text lets a failed QCOMPARE print both positions.
QString boardText(const Board &b)
{
    return QString::fromStdString(b.toString());
}

// The match as "X counter-O counter-drawn of played".
QString score(const Match &m)
{
    // The member won counts X's wins and lost counts O's, whichever mark the child has, so for a
    // child with O the two read the other way round.
    return QStringLiteral("%1-%2-%3 of %4").arg(m.won).arg(m.lost).arg(m.drawn).arg(m.gamesPlayed);
}
} // namespace

// The rules are called directly, with no screen. Qt Test runs a slot once for each row of the
// _data slot of the same name, and each run builds its own game, match and random source, so rows
// do not affect each other.
class TestVariant1Rules : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Starten makes the first game ready twice over (the start action and the next game), the
    // colours move on once, and the computer opens when so chosen.
    void starten_data()
    {
        QTest::addColumn<QString>("player");
        QTest::addColumn<bool>("computerBegins");
        QTest::addColumn<int>("level");
        QTest::addColumn<QList<double>>("draws");
        QTest::addColumn<QString>("events");
        QTest::addColumn<QString>("after");
        QTest::newRow("the child begins") << "X" << false << 3 << QList<double>{}
                                          << "new game, colours on, new game, say \"De match begint. Jij speelt met X.\""
                                          << ".../.../...";
        // The same draw of 0.0 opens in cell 4 at level 3 and, in the next row, in cell 0 at level
        // 1.
        QTest::newRow("the computer opens in the centre")
            << "X" << true << 3 << QList<double>{ 0.0 }
            << "new game, colours on, new game, say \"De match begint. Jij speelt met X.\", O 4" << ".../.O./...";
        QTest::newRow("the child plays O, the computer opens with X")
            << "O" << true << 1 << QList<double>{ 0.0 }
            << "new game, colours on, new game, say \"De match begint. Jij speelt met O.\", X 0" << "X../.../...";
    }
    void starten()
    {
        QFETCH(QString, player);
        QFETCH(bool, computerBegins);
        QFETCH(int, level);
        QFETCH(QList<double>, draws);
        QFETCH(QString, events);
        QFETCH(QString, after);
        oxo1::Spel1 spel;
        spel.niveau = level;
        Match match;
        test::ScriptedRandom random;
        // The draws must be queued before the call that uses them.
        for (double d : draws)
            random.push(d);
        const oxo1::Keuze keuze{ player == QStringLiteral("X"), computerBegins };
        QCOMPARE(test::describe(oxo1::starten(spel, match, keuze, random)), events);
        QCOMPARE(spel.spelerIsX, keuze.spelerIsX);
        QCOMPARE(boardText(spel.bord), after);
        QVERIFY(spel.gestart);
        // Even when the computer opens, its move is already on the board here, so the child may
        // click.
        QVERIFY(!spel.wachten);
        QCOMPARE(score(match), QStringLiteral("0-0-0 of 0"));
        // Checks that no draw was left over or added; a row with an empty list thus proves that
        // the computer made no choice.
        QCOMPARE(random.draws, draws.size());
        // One reseed for each "new game" among the events.
        QCOMPARE(random.randomizeCount, 2);
    }

    // One click, as the step plays it out. The match before it: X counter 7, O counter 3, drawn 2,
    // `played` of 20 games played.
    void kiesVakje_data()
    {
        QTest::addColumn<QString>("board");
        // "X", "O", or "O, txtSpeler 1": O toggled by a screen reader, never clicked.
        QTest::addColumn<QString>("player");
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("state"); // "", "waiting" or "before Starten"
        // The game that ends is added to this, so 19 makes it the twentieth and last.
        QTest::addColumn<int>("played");
        QTest::addColumn<int>("cell");
        QTest::addColumn<QList<double>>("draws");
        QTest::addColumn<QString>("events");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("score");
        // Equals the number of "new game" events in the row: two when another game follows, one
        // when the match ends, none while a game goes on.
        QTest::addColumn<int>("reseeds");

        QTest::newRow("before Starten: nothing")
            << ".../.../..." << "X" << 3 << "before Starten" << 0 << 4 << QList<double>{} << "" << ".../.../..."
            << "7-3-2 of 0" << 0;
        QTest::newRow("a move and the answer in the first corner")
            << ".../.../..." << "X" << 1 << "" << 5 << 3 << QList<double>{ 0.0 } << "X 3, O 0" << "O../X../..."
            << "7-3-2 of 5" << 0;
        // Speech counts cells from 1, so cell 3 is called "Vakje 4".
        QTest::newRow("a taken cell is refused and named")
            << "O../X../..." << "X" << 1 << "" << 5 << 3 << QList<double>{} << "beep, flicker, say \"Vakje 4 is al bezet.\""
            << "O../X../..." << "7-3-2 of 5" << 0;
        // Cell 4 is empty, so only the waiting state can refuse this click, and no sentence names
        // a cell.
        QTest::newRow("a click while the computer is to answer is refused")
            << "O../X../..." << "X" << 1 << "waiting" << 5 << 4 << QList<double>{} << "beep, flicker" << "O../X../..."
            << "7-3-2 of 5" << 0;
        // X completes 3-4-5: X's counter goes from 7 to 8 and the games from 5 to 6. The single
        // draw is for the computer's opening move on the emptied board.
        QTest::newRow("the child's row: counted before the box, the computer opens the next")
            << "O.O/XX./..." << "X" << 1 << "" << 5 << 5 << QList<double>{ 0.0 }
            << "X 5, beep, line 1, counted, end \"X wint !\" won, new game, colours on, new game, O 0" << "O../.../..."
            << "8-3-2 of 6" << 2;
        QTest::newRow("the child plays O: O's win raises the second counter")
            << "X.X/OO./..." << "O" << 1 << "" << 5 << 5 << QList<double>{ 0.0 }
            << "O 5, beep, line 1, counted, end \"O wint !\" lost heard won, new game, colours on, new game, X 0"
            << "X../.../..." << "7-4-2 of 6" << 2;
        // The computer completes 0-1-2 and uses the draw for that move. As it made the last move,
        // the child begins the next game and no second draw is taken.
        QTest::newRow("the computer's X wins against the child's O; the child begins the next")
            << "X.X/.O./O.." << "O" << 3 << "" << 5 << 7 << QList<double>{ 0.0 }
            << "O 7, X 1, beep, line 0, counted, end \"X wint !\" won heard lost, new game, colours on, new game"
            << ".../.../..." << "8-3-2 of 6" << 2;
        QTest::newRow("the child's ninth mark draws; the computer opens the next")
            << "XXO/OOX/X.O" << "X" << 3 << "" << 5 << 7 << QList<double>{ 0.0 }
            << "X 7, beep, counted, end \"Een gelijk spel !\" drawn, new game, colours on, new game, O 4"
            << ".../.O./..." << "7-3-3 of 6" << 2;
        // Cell 7 is the only one left for the computer, yet choosing it still takes a draw.
        QTest::newRow("the computer's ninth mark draws; the child begins the next")
            << "OXO/OXX/..O" << "X" << 3 << "" << 5 << 6 << QList<double>{ 0.0 }
            << "X 6, O 7, beep, counted, end \"Een gelijk spel !\" drawn, new game, colours on, new game"
            << ".../.../..." << "7-3-3 of 6" << 2;
        // Cell 4 completes both the middle row and the middle column and fills the board. The win
        // goes before the draw, so only X's counter rises and drawn stays at 2.
        QTest::newRow("two lines and a full board at once: one win, the first line")
            << "OXO/X.X/OXO" << "X" << 3 << "" << 5 << 4 << QList<double>{ 0.0 }
            << "X 4, beep, line 1, counted, end \"X wint !\" won, new game, colours on, new game, O 4"
            << ".../.O./..." << "8-3-2 of 6" << 2;
        QTest::newRow("the last game ends the match without a next move")
            << "O.O/XX./..." << "X" << 1 << "" << 19 << 5 << QList<double>{}
            << "X 5, beep, line 1, counted, end \"X wint !\" won, new game, colours on, match 8-3" << ".../.../..."
            << "8-3-2 of 20" << 1;
        // O's win makes the counters 7 and 4; with spelerCode 2 the match event puts the child's
        // games first, hence 4-7.
        QTest::newRow("the last game, the child playing O: the match from the child's side")
            << "X.X/OO./..." << "O" << 1 << "" << 19 << 5 << QList<double>{}
            << "O 5, beep, line 1, counted, end \"O wint !\" lost heard won, new game, colours on, match 4-7"
            << ".../.../..." << "7-4-2 of 20" << 1;
        QTest::newRow("the last game, O toggled without a click on it: the result from X's side")
            << "X.X/OO./..." << "O, txtSpeler 1" << 1 << "" << 19 << 5 << QList<double>{}
            << "O 5, beep, line 1, counted, end \"O wint !\" lost heard won, new game, colours on, match 7-4"
            << ".../.../..." << "7-4-2 of 20" << 1;
        QTest::newRow("the computer's last win ends the match")
            << "X.X/.O./O.." << "O" << 3 << "" << 19 << 7 << QList<double>{ 0.0 }
            << "O 7, X 1, beep, line 0, counted, end \"X wint !\" won heard lost, new game, colours on, match 3-8"
            << ".../.../..." << "8-3-2 of 20" << 1;
        // With 20 of 20 games played the child's mark is still placed, but no draw is taken and no
        // answer follows.
        QTest::newRow("after the match the computer answers nothing")
            << ".../.../..." << "X" << 3 << "" << 20 << 4 << QList<double>{} << "X 4" << ".../.X./..." << "7-3-2 of 20"
            << 0;
    }
    void kiesVakje()
    {
        QFETCH(QString, board);
        QFETCH(QString, player);
        QFETCH(int, level);
        QFETCH(QString, state);
        QFETCH(int, played);
        QFETCH(int, cell);
        QFETCH(QList<double>, draws);
        QFETCH(QString, events);
        QFETCH(QString, after);
        QFETCH(QString, score);
        QFETCH(int, reseeds);
        oxo1::Spel1 spel;
        // The local variable made by QFETCH hides the function of the same name, so the global
        // qualifier is needed, as it is for score below.
        spel.bord = ::board(board);
        spel.spelerIsX = player.startsWith(u'X');
        // Only the exact text "O" gives 2. "O, txtSpeler 1" leaves the code at 1 while spelerIsX
        // is false, the mismatch that its row is about.
        spel.spelerCode = player == QStringLiteral("O") ? 2 : 1;
        spel.niveau = level;
        spel.gestart = state != QStringLiteral("before Starten");
        spel.wachten = state == QStringLiteral("waiting");
        // The order is games in the match, games played, X's wins, O's wins, draws.
        Match match{ 20, played, 7, 3, 2 };
        test::ScriptedRandom random;
        for (double d : draws)
            random.push(d);
        QCOMPARE(test::describe(oxo1::kiesVakje(spel, match, cell, random)), events);
        QCOMPARE(boardText(spel.bord), after);
        QCOMPARE(::score(match), score);
        QCOMPARE(random.draws, draws.size());
        QCOMPARE(random.randomizeCount, reseeds);
    }

    // The child's move waits for the answer; the answer, or the next game, lets the child play again.
    void waitingLastsUntilTheAnswer()
    {
        test::ScriptedRandom random{ 0.0 };
        oxo1::Spel1 spel;
        spel.gestart = true;
        Match match;
        oxo1::kiesVakje(spel, match, 4, random);
        QVERIFY(!spel.wachten);
        QCOMPARE(boardText(spel.bord), QStringLiteral("O../.X./..."));

        // After the last game no answer comes: the board stays closed to the child.
        spel = oxo1::Spel1{};
        // The fresh Spel1 has not been started, and without this the click would do nothing at
        // all.
        spel.gestart = true;
        match = Match{ 20, 20, 10, 8, 2 };
        oxo1::kiesVakje(spel, match, 4, random);
        QVERIFY(spel.wachten);
        // Cell 0 is still empty, so the refusal comes from wachten and not from a taken cell.
        QCOMPARE(test::describe(oxo1::kiesVakje(spel, match, 0, random)), QStringLiteral("beep, flicker"));
    }

    // The winning line stays known after the board is emptied; a draw leaves it as it was.
    void theWinningLineIsKept()
    {
        test::ScriptedRandom random{ 0.0 };
        oxo1::Spel1 spel;
        spel.bord = board("XO./XO./...");
        spel.gestart = true;
        spel.niveau = 1;
        Match match;
        oxo1::kiesVakje(spel, match, 6, random);
        QCOMPARE(spel.winnendeLijn, 3);
        // By now the next game has begun and both flags are down again, though the line is still
        // stored. The line alone therefore does not tell that the current game is won.
        QVERIFY(!spel.spelGedaan);
        QVERIFY(!spel.gelijkSpel);

        // Overwrites the new game, the computer's opening mark included, with a position where
        // cell 7 fills the board without making a line.
        spel.bord = board("XXO/OOX/X.O");
        oxo1::kiesVakje(spel, match, 7, random);
        QCOMPARE(spel.winnendeLijn, 3);
        QCOMPARE(score(match), QStringLiteral("1-0-1 of 2"));
    }
};

// No application object is created, so tests added here must do without widgets.
QTEST_APPLESS_MAIN(TestVariant1Rules)
#include "tst_variant1_rules.moc"
