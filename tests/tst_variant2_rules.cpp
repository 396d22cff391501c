// The computer of variants 2 and 4 on boards written out, the move clock and the time field,
// and the game's steps: a chosen cell, Starten and a tick of the clock, as the events they make.
#include "support/Events.h"
#include "support/TestServices.h"
#include "variant2/Computer2.h"
#include "variant2/Spel2.h"

#include <QTest>

#include <cmath>

using namespace kruizel;
using namespace kruizel::test;

// Pins down the rules of the timed game without a screen: the computer's search for a cell, the
// move clock's arithmetic, the parsing of the time field, and the steps that change a game. The
// pure functions are compared by value. The steps take a Spel2, a Match and sometimes scripted
// draws, change the first two in place and return a list of events. That list is flattened to one
// line of text, so a row fixes both what happens and in which order. The searches number cells 1
// to 9, while the steps and their events number them 0 to 8.
Q_DECLARE_METATYPE(std::vector<double>)

namespace kruizel::oxo2 {
// These overloads live in kruizel::oxo2 so that argument-dependent lookup can find them for event
// types of that namespace, even from a template in a header included earlier. Time up wraps the
// end of a game, so its text is a prefix followed by that end's own description.
QString describe(const TijdVerstreken &t) { return QStringLiteral("time up: ") + spel::describe(t.einde); }
QString describe(const SpelBegint &) { return QStringLiteral("new game"); }
QString describe(const JijBegint &) { return QStringLiteral("child begins"); }
QString describe(const Bezet &b) { return QStringLiteral("taken %1").arg(b.vakje); }
// One fixed decimal hides the small error a float gathers from adding tenths: a sum slightly off
// 1.9 still reads "clock 1.9". The limit below uses the default format instead, so 6 reads "field
// 6" and not "field 6.0".
QString describe(const ToonTijd &t) { return QStringLiteral("clock %1").arg(static_cast<double>(t.seconden), 0, 'f', 1); }
QString describe(const Tik &) { return QStringLiteral("tick"); }
QString describe(const ToonLimiet &l) { return QStringLiteral("field %1").arg(static_cast<double>(l.limiet)); }
} // namespace kruizel::oxo2

namespace {
// The computer draws among all nine cells: this draw is cell c on any board where c is free.
double drawFor(int c)
{
    // Aims at the middle of the cell's ninth of the range, so rounding cannot tip the draw into a
    // neighbour. Here c counts from 0: cell 4 gives 4.5 / 9 = 0.5, and nine times that, cut to a
    // whole number, is 4 again.
    return (c + 0.5) / 9.0;
}

// A step's events; a mark placed the other way round than the child's X and the computer's O
// says so.
QString events(const std::vector<oxo2::Gebeurtenis> &events)
{
    // Events are described one at a time, because the side that made a mark has to be compared
    // with the mark itself before the text is chosen. An ordinary X by the child or O by the
    // computer gets no suffix.
    QStringList parts;
    for (const oxo2::Gebeurtenis &e : events) {
        // get_if gives null when the event is something other than a mark, so both tests below
        // check the pointer before reading through it.
        const auto *zet = std::get_if<spel::Zet>(&e);
        // The computer places an X when it opens a new game on the child's behalf; the suffix
        // keeps that apart from an X the child clicked.
        if (zet && zet->doorComputer && zet->teken == Mark::X)
            parts << spel::describe(*zet) + QStringLiteral(" for the child");
        else if (zet && !zet->doorComputer && zet->teken == Mark::O)
            parts << spel::describe(*zet) + QStringLiteral(" clicked");
        else
            parts << test::describe(std::vector<oxo2::Gebeurtenis>{ e });
    }
    // Joining an empty list gives an empty string, which is what rows expect for a step that does
    // nothing.
    return parts.join(QStringLiteral(", "));
}

// A game as a row gives it: "playing" (X to move), "O to move", "before Starten", "match over".
oxo2::Spel2 game(const QString &board, const QString &state, bool clock)
{
    // The fields not set here keep the defaults of Spel2; the Starten rows count on a default
    // limit of 6. An unknown state word is not rejected: it gives the same game as "playing", so a
    // typing error in a row goes unnoticed here.
    oxo2::Spel2 s;
    s.bord = Board::parse(board.toStdString());
    s.metKlok = clock;
    s.gestart = state != QStringLiteral("before Starten");
    // A game that has not started and a match that has ended both refuse marks, so spelGedaan is
    // true for both. Only gestart tells them apart, and a click is answered differently: with a
    // sentence before Starten, with nothing after the match.
    s.spelGedaan = state == QStringLiteral("before Starten") || state == QStringLiteral("match over");
    s.xAanZet = state != QStringLiteral("O to move");
    return s;
}

QString score(const Match &m)
{
    // Reads as won, lost, drawn, then games played: a match of 7 won, 3 lost and 2 drawn before
    // its first counted game gives "7-3-2 of 0". The three results need not add up to the games
    // played.
    return QStringLiteral("%1-%2-%3 of %4").arg(m.won).arg(m.lost).arg(m.drawn).arg(m.gamesPlayed);
}
} // namespace

// Qt Test runs a slot once per row of the table its _data partner fills. Values are streamed in
// the order of the addColumn calls, and QFETCH looks a column up by name and type, so renaming or
// retyping a column must be done in both slots.
class TestVariant2Rules : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The two searches are not symmetrical. The winning search returns the cell that completes a
    // line of O and, when there is none, falls back to the blocking cell, so rows with only a
    // threat by X expect the same number twice. The blocking search looks at X alone and gives 0
    // where only O can win.
    void searches_data()
    {
        QTest::addColumn<QString>("board");
        QTest::addColumn<int>("winning");
        QTest::addColumn<int>("blocking");
        // Cells 1..9; 0 is none.
        QTest::newRow("a win beats a block") << "XX./OO./.X." << 6 << 3;
        // O on 1, 3 and 7 can finish at 2, 4 or 5, and the lowest number is expected. X has no
        // mark, so there is nothing to block.
        QTest::newRow("lowest of two wins") << "O.O/.../O.." << 2 << 0;
        QTest::newRow("block when nothing wins") << ".../XX./..O" << 6 << 6;
        QTest::newRow("lowest of two blocks") << "X.X/.../X.O" << 2 << 2;
        QTest::newRow("win on a diagonal") << "O../.O./..." << 9 << 0;
        QTest::newRow("win on the other diagonal") << "..O/.../O.X" << 5 << 0;
        QTest::newRow("block in a column") << ".X./.X./O.." << 8 << 8;
        // The top line has three X but no free cell, so it offers nothing to block; a threat needs
        // two marks and an empty third cell.
        QTest::newRow("a full line is no threat") << "XXX/.O./..." << 0 << 0;
        QTest::newRow("empty board") << ".../.../..." << 0 << 0;
        QTest::newRow("one X threatens nothing") << ".../.X./..." << 0 << 0;
        QTest::newRow("taken third cell") << "XXO/.../..." << 0 << 0;
    }
    void searches()
    {
        QFETCH(QString, board);
        QFETCH(int, winning);
        QFETCH(int, blocking);
        const Board b = Board::parse(board.toStdString());
        QCOMPARE(oxo2::ZoekWinnendVakje(b), winning);
        QCOMPARE(oxo2::ZoekBlokVakje(b), blocking);
    }

    // A win or a block is chosen without touching the random source, hence 0 draws used even
    // though one is scripted. Otherwise a draw d stands for cell floor(9 * d) + 1, and a taken
    // cell costs another draw.
    void computerChoice_data()
    {
        QTest::addColumn<QString>("board");
        QTest::addColumn<std::vector<double>>("draws");
        QTest::addColumn<int>("cell");
        QTest::addColumn<int>("drawsUsed");
        QTest::newRow("win, no draw") << "XX./OO./X.." << std::vector<double>{ 0.5 } << 6 << 0;
        QTest::newRow("block, no draw") << "XX./.O./..." << std::vector<double>{ 0.5 } << 3 << 0;
        QTest::newRow("random: first draw empty") << ".../.X./..." << std::vector<double>{ 0.0 } << 1 << 1;
        // The draws give 0, 1.08 and 2.25 after multiplying by nine, so cells 1, 2 and 3. The
        // first two are taken, and the third draw settles on cell 3.
        QTest::newRow("random: draws again over taken cells")
            << "XO./.../..." << std::vector<double>{ 0.0, 0.12, 0.25 } << 3 << 3;
        QTest::newRow("random: the centre taken, then cell 9")
            << ".../.X./..." << std::vector<double>{ 0.5, 0.95 } << 9 << 2;
        // Nine times the largest double below 1 is still below 9, so the cell is 9 and does not
        // run past the board.
        QTest::newRow("a draw just below 1 stays on cell 9")
            << ".../.X./..." << std::vector<double>{ 0.99999999999999989 } << 9 << 1;
        // No line holds two equal marks with cell 9 free, so this is a random choice too: the
        // draws land on 1, 3 and 9, and the first two are taken.
        QTest::newRow("one empty cell left") << "XOX/XOO/OX." << std::vector<double>{ 0.1, 0.3, 0.9 } << 9 << 3;
    }
    void computerChoice()
    {
        QFETCH(QString, board);
        QFETCH(std::vector<double>, draws);
        QFETCH(int, cell);
        QFETCH(int, drawsUsed);
        ScriptedRandom random;
        for (double d : draws)
            random.push(d);
        QCOMPARE(oxo2::ComputerKeuze(Board::parse(board.toStdString()), random), cell);
        // Checks the count as well as the cell, since a needless draw would shift the meaning of
        // the scripted draws that follow it.
        QCOMPARE(random.draws, drawsUsed);
    }

    // Drawing until a free cell turns up would not end on a full board. The 0 draws show that the
    // board is found full before the random source is asked; the scripted draw stays unused.
    void fullBoardHasNoChoice()
    {
        ScriptedRandom random{ 0.0 };
        QCOMPARE(oxo2::ComputerKeuze(Board::parse("XOX/XOO/OXX"), random), 0);
        QCOMPARE(random.draws, 0);
    }

    void everyEmptyCellIsDrawnEvenly()
    {
        // One X threatens nothing: each of the eight other cells comes up about as often.
        SeededRandom random(7);
        // Ten counters let the cell numbers 1 to 9 serve as indexes directly; index 0 would catch
        // an answer of "no cell".
        std::array<int, 10> seen{};
        const Board b = Board::parse(".../.X./...");
        for (int i = 0; i < 8000; ++i)
            ++seen[static_cast<std::size_t>(oxo2::ComputerKeuze(b, random))];
        QCOMPARE(seen[5], 0);
        // 8000 choices over eight cells give 1000 expected for each. The standard deviation is
        // about 30, so a margin of 150 is some five times that, and the fixed seed makes the
        // counts repeat from run to run.
        for (int c : { 1, 2, 3, 4, 6, 7, 8, 9 })
            QVERIFY2(seen[static_cast<std::size_t>(c)] > 850 && seen[static_cast<std::size_t>(c)] < 1150,
                     qPrintable(QStringLiteral("cell %1: %2").arg(c).arg(seen[static_cast<std::size_t>(c)])));
    }

    void clockTicksToTheLimit_data()
    {
        QTest::addColumn<float>("limit");
        QTest::addColumn<int>("ticks");
        // The clock lands exactly on these limits: reaching the limit is time up.
        QTest::newRow("0.5, reached on the 5th tick") << 0.5f << 5;
        QTest::newRow("2.2, reached on the 22nd tick") << 2.2f << 22;
        QTest::newRow("2") << 2.0f << 20;
        // Tenths added up in a float do not land on every limit. After 25 ticks the sum is still a
        // hair below 2.5, so the 26th tick is the one that ends the time; 3 and 6 also take one
        // tick more. At 10 the error has gone the other way and 100 ticks are enough.
        QTest::newRow("2.5") << 2.5f << 26;
        QTest::newRow("3") << 3.0f << 31;
        QTest::newRow("6") << 6.0f << 61;
        QTest::newRow("10") << 10.0f << 100;
    }
    void clockTicksToTheLimit()
    {
        QFETCH(float, limit);
        QFETCH(int, ticks);
        float t = 0;
        int n = 0;
        // The bound of 1000 lies far above the longest row, 100 ticks, and turns a clock that
        // fails to reach its limit into a failed comparison instead of an endless loop.
        while (!oxo2::TijdOm(t, limit) && n < 1000) {
            t = oxo2::VolgendeTijd(t);
            ++n;
        }
        QCOMPARE(n, ticks);
    }

    // The time left is told, never the clock changed: a soft tick as 3, 2 and 1 second are
    // left (never at a move's start), and whole seconds rounded up while the time runs.
    void lastSecondsAreTicked_data()
    {
        QTest::addColumn<float>("limit");
        QTest::addColumn<QList<int>>("ticks"); // the clock's ticks that sound one
        QTest::newRow("10") << 10.0f << QList<int>{ 70, 80, 90 };
        QTest::newRow("6") << 6.0f << QList<int>{ 30, 40, 50 };
        QTest::newRow("3: none at the start") << 3.0f << QList<int>{ 10, 20 };
        // A limit of 2.5 starts with less than three seconds left, so the first sound comes at 2
        // left, after 0.5 seconds on tick 5, and the second at 1 left, on tick 15.
        QTest::newRow("2.5") << 2.5f << QList<int>{ 5, 15 };
        QTest::newRow("2.2") << 2.2f << QList<int>{ 2, 12 };
        QTest::newRow("2") << 2.0f << QList<int>{ 10 };
        QTest::newRow("0.5: none") << 0.5f << QList<int>{};
    }
    void lastSecondsAreTicked()
    {
        QFETCH(float, limit);
        QFETCH(QList<int>, ticks);
        QList<int> heard;
        float t = 0;
        for (int n = 1; !oxo2::TijdOm(t, limit) && n < 1000; ++n) {
            const float before = t;
            t = oxo2::VolgendeTijd(t);
            // The time before and after the tick are both needed, because a sound belongs to the
            // tick that crosses a whole second left. With a limit of 6, tick 30 must sound
            // although the float sum is then a hair short of 3, so a strict comparison would sound
            // one tick late.
            if (oxo2::TikBij(before, t, limit))
                heard << n;
        }
        QCOMPARE(heard, ticks);
    }

    void secondsLeftAsACountdownSaysThem_data()
    {
        QTest::addColumn<float>("limit");
        QTest::addColumn<int>("ticks"); // of the clock, from the move's start
        QTest::addColumn<int>("seconds");
        QTest::newRow("6, at the start") << 6.0f << 0 << 6;
        QTest::newRow("6, 2.5 gone") << 6.0f << 25 << 4;
        // After 30 ticks the float sum is slightly under 3, so plainly rounding up what is left of
        // 6 would say 4. The rounding must forgive that hair here, yet still say 1 rather than 0
        // after 60 ticks, while the time has not run out.
        QTest::newRow("6, 3 gone") << 6.0f << 30 << 3;
        QTest::newRow("6, 5.1 gone") << 6.0f << 51 << 1;
        QTest::newRow("6, a hair before time-up") << 6.0f << 60 << 1;
        QTest::newRow("6, time up") << 6.0f << 61 << 0;
        QTest::newRow("3, a hair before time-up") << 3.0f << 30 << 1;
        QTest::newRow("10, 0.1 gone") << 10.0f << 1 << 10;
        QTest::newRow("2.5, 0.4 gone") << 2.5f << 4 << 3;
    }
    void secondsLeftAsACountdownSaysThem()
    {
        QFETCH(float, limit);
        QFETCH(int, ticks);
        QFETCH(int, seconds);
        float t = 0;
        for (int n = 0; n < ticks; ++n)
            t = oxo2::VolgendeTijd(t);
        QCOMPARE(oxo2::SecondenOver(t, limit), seconds);
    }

    // The field is read as the longest plain decimal number at its start, after leading blanks;
    // what follows is ignored. Signs, exponents and spelled-out infinity are not part of such a
    // number, and the result must be a finite float above zero, otherwise there is no value.
    void timeField_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<float>("limit");
        QTest::newRow("whole number") << "6" << true << 6.0f;
        QTest::newRow("decimal point") << "2.5" << true << 2.5f;
        QTest::newRow("comma ends the number") << "2,5" << true << 2.0f;
        QTest::newRow("letters after the number") << "7x" << true << 7.0f;
        QTest::newRow("leading blanks") << "   4" << true << 4.0f;
        QTest::newRow("leading point") << ".5" << true << 0.5f;
        QTest::newRow("trailing point") << "5." << true << 5.0f;
        QTest::newRow("second point ends the number") << "1.2.3" << true << 1.2f;
        QTest::newRow("blank inside ends the number") << "1 2" << true << 1.0f;
        QTest::newRow("empty") << "" << false << 0.0f;
        QTest::newRow("letters") << "abc" << false << 0.0f;
        QTest::newRow("zero") << "0" << false << 0.0f;
        QTest::newRow("zero point zero") << "0.0" << false << 0.0f;
        QTest::newRow("lone point") << "." << false << 0.0f;
        QTest::newRow("minus sign") << "-3" << false << 0.0f;
        QTest::newRow("plus sign") << "+3" << false << 0.0f;
        // Positive as written, but it becomes 0 as a float, so the test for zero has to apply to
        // the converted value.
        QTest::newRow("too small for a float") << "0.0000000000000000000000000000000000000000000001" << false << 0.0f;
        // A 1 with forty zeros fits in a double but exceeds the largest float, about 3.4e38, so a
        // check for overflow of the double alone would let infinity through.
        QTest::newRow("too large for a float") << "1" + QString(40, u'0') << false << 0.0f;
        QTest::newRow("too large for a double") << "9" + QString(400, u'9') << false << 0.0f;
        QTest::newRow("ten thousand digits") << QString(10000, u'7') << false << 0.0f;
        QTest::newRow("infinity spelled out") << "inf" << false << 0.0f;
        // Reading stops at the letter, giving 2 and not 2000.
        QTest::newRow("exponent is not read") << "2e3" << true << 2.0f;
        QTest::newRow("large but a float") << "1000000" << true << 1000000.0f;
    }
    void timeField()
    {
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        QFETCH(float, limit);
        const auto got = oxo2::NieuweLimiet(text.toStdString());
        QCOMPARE(got.has_value(), accepted);
        if (accepted)
            QCOMPARE(*got, limit);
    }

    // One click as the step plays it out: the mark, the end it makes and the next game, and
    // after an X the computer's answer. Match before: won 7, lost 3, drawn 2 of the games played.
    void kiesVakje_data()
    {
        QTest::addColumn<QString>("board");
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("clock");
        QTest::addColumn<int>("played");
        QTest::addColumn<int>("cell");
        QTest::addColumn<QList<int>>("computer"); // the free cells the computer draws
        QTest::addColumn<QString>("events");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("score");
        QTest::addColumn<bool>("over"); // no game takes a mark after the step
        QTest::addColumn<bool>("xNext"); // the next click places an X
        QTest::newRow("a move and a random answer")
            << ".../.../..." << "playing" << false << 0 << 4 << QList<int>{ 0 } << "X 4, O 0" << "O../.X./..."
            << "7-3-2 of 0" << false << true;
        // X on 0 and 1 threatens cell 2, so the computer answers there without a draw. Cells count
        // from 0 here: a click on 1 is the second cell of the top row.
        QTest::newRow("the computer blocks a row") << "X../.O./..." << "playing" << false << 0 << 1 << QList<int>{}
                                                   << "X 1, O 2" << "XXO/.O./..." << "7-3-2 of 0" << false << true;
        // X could finish at 2, but O on 3 and 4 completes its row at 5 and that comes first. Games
        // played go from 4 to 5 and lost from 3 to 4. The board is already empty afterwards,
        // because the step also starts the next game.
        QTest::newRow("the computer wins rather than blocks")
            << "XX./OO./..." << "playing" << false << 4 << 8 << QList<int>{}
            << "X 8, O 5, end \"De computer wint !\" lost counter first said with box, counted, new game, child begins"
            << ".../.../..." << "7-4-2 of 5" << false << true;
        QTest::newRow("with the clock, the next game starts it")
            << "XX./OO./..." << "playing" << true << 4 << 8 << QList<int>{}
            << "X 8, O 5, end \"De computer wint !\" lost counter first said with box, counted, new game, "
               "timer tmrMaximumTijd 100 ms, child begins"
            << ".../.../..." << "7-4-2 of 5" << false << true;
        // After a win by the child the computer places the first X as well as its own O, and both
        // come from draws: 4 for the X, then 0 for the O. One X makes no threat, so the O is
        // random too. The child is then to move again.
        QTest::newRow("the child wins: the computer opens the next game for both")
            << "XX./OO./..." << "playing" << false << 3 << 2 << QList<int>{ 4, 0 }
            << "X 2, end \"Jij wint deze beurt !\" won counter first said with box, counted, new game, "
               "X 4 for the child, O 0"
            << "O../.X./..." << "8-3-2 of 4" << false << true;
        QTest::newRow("the ninth mark draws: the computer opens the next game")
            << "XOX/XOO/OX." << "playing" << true << 0 << 8 << QList<int>{ 2, 6 }
            << "X 8, end \"Niemand wint !\" drawn said with box, counted, new game, timer tmrMaximumTijd 100 ms, "
               "X 2 for the child, O 6"
            << "..X/.../O.." << "7-3-3 of 1" << false << true;
        // The 20th game reaches the match's limit, so no new game follows: the final board stays,
        // the clock's timer is stopped and the side to move remains O.
        QTest::newRow("the last game ends the match and its clock")
            << "XX./OO./..." << "playing" << true << 19 << 2 << QList<int>{}
            << "X 2, end \"Jij wint deze beurt !\" won counter first said with box, counted, match 8-3, "
               "stop tmrMaximumTijd"
            << "XXX/OO./..." << "8-3-2 of 20" << true << false;
        QTest::newRow("a taken cell is told") << "X../.../O.." << "playing" << false << 0 << 6 << QList<int>{}
                                              << "taken 6" << "X../.../O.." << "7-3-2 of 0" << false << true;
        QTest::newRow("before Starten: what comes first")
            << ".../.../..." << "before Starten" << true << 0 << 4 << QList<int>{}
            << "say \"Druk eerst op Starten.\"" << ".../.../..." << "7-3-2 of 0" << true << true;
        QTest::newRow("after the match: nothing") << "XXX/OO./..." << "match over" << false << 20 << 8
                                                  << QList<int>{} << "" << "XXX/OO./..." << "7-3-2 of 20" << true << true;
        // With O to move, a click places an O and simply passes the turn to X; the computer
        // answers after an X alone.
        QTest::newRow("an O clicked brings on no answer") << "X../.../..." << "O to move" << false << 0 << 4
                                                          << QList<int>{} << "O 4 clicked" << "X../.O./..."
                                                          << "7-3-2 of 0" << false << true;
        QTest::newRow("an O clicked that wins")
            << "XX./OO./X.." << "O to move" << false << 0 << 5 << QList<int>{}
            << "O 5 clicked, end \"De computer wint !\" lost counter first said with box, counted, new game, "
               "child begins"
            << ".../.../..." << "7-4-2 of 1" << false << true;
    }
    void kiesVakje()
    {
        QFETCH(QString, board);
        QFETCH(QString, state);
        QFETCH(bool, clock);
        QFETCH(int, played);
        QFETCH(int, cell);
        QFETCH(QList<int>, computer);
        QFETCH(QString, events);
        QFETCH(QString, after);
        QFETCH(QString, score);
        QFETCH(bool, over);
        QFETCH(bool, xNext);
        oxo2::Spel2 spel = game(board, state, clock);
        // Any time other than 0 would do: it makes visible whether the step reset the clock.
        spel.tijd = 4.2f;
        // The values are the match's length, the games played, then won, lost and drawn.
        Match match{ 20, played, 7, 3, 2 };
        ScriptedRandom random;
        for (int c : computer)
            random.push(drawFor(c));
        // The fetched variable events hides the helper of the same name, so the leading :: is
        // needed to call the function; the same goes for score below.
        QCOMPARE(::events(oxo2::kiesVakje(spel, match, cell, random)), events);
        QCOMPARE(QString::fromStdString(spel.bord.toString()), after);
        QCOMPARE(::score(match), score);
        QCOMPARE(spel.spelGedaan, over);
        // Equality catches both a scripted draw left over and one too many, so a win or a block
        // must leave the count at 0.
        QCOMPARE(random.draws, int(computer.size()));
        QCOMPARE(spel.xAanZet, xNext);
        // A mark sets the clock back; a refused click leaves it running.
        QCOMPARE(spel.tijd, events.startsWith(u'X') || events.startsWith(u'O') ? 0.0f : 4.2f);
    }

    // The computer's move on its own: on a full board it has nothing to choose, and the side
    // to move stays as it was.
    void computerAanZet_data()
    {
        QTest::addColumn<QString>("board");
        QTest::addColumn<QList<int>>("computer");
        QTest::addColumn<QString>("events");
        QTest::addColumn<bool>("xNext");
        QTest::newRow("O to move: a random O") << "X../.../..." << QList<int>{ 8 } << "O 8" << true;
        QTest::newRow("O to move: a win") << "XX./OO./X.." << QList<int>{}
                                          << "O 5, end \"De computer wint !\" lost counter first said with box, "
                                             "counted, new game, child begins"
                                          << true;
        // No cell can be chosen, so there is no mark, no event and no change of turn: O stays to
        // move, where the other rows end with X.
        QTest::newRow("a full board: nothing") << "XOX/XOO/OXX" << QList<int>{} << "" << false;
    }
    void computerAanZet()
    {
        QFETCH(QString, board);
        QFETCH(QList<int>, computer);
        QFETCH(QString, events);
        QFETCH(bool, xNext);
        oxo2::Spel2 spel = game(board, QStringLiteral("O to move"), false);
        Match match{ 20, 0, 7, 3, 2 };
        ScriptedRandom random;
        for (int c : computer)
            random.push(drawFor(c));
        QCOMPARE(::events(oxo2::computerAanZet(spel, match, random)), events);
        QCOMPARE(spel.xAanZet, xNext);
        QCOMPARE(random.draws, int(computer.size()));
    }

    // Starten begins the first game, told by its own sentence; with the clock, the time field
    // gives every move's limit, or shows the limit that stays when it holds no time.
    void starten_data()
    {
        QTest::addColumn<bool>("clock");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("events");
        QTest::addColumn<float>("limit");
        // Without the clock the field is not read: it holds 2, yet the limit stays at 6.
        QTest::newRow("no clock") << false << "2" << "new game" << 6.0f;
        QTest::newRow("a time") << true << "2.5" << "new game, timer tmrMaximumTijd 100 ms" << 2.5f;
        QTest::newRow("a comma ends the number") << true << "2,5" << "new game, timer tmrMaximumTijd 100 ms" << 2.0f;
        // The extra event writes the kept limit back, so the field shows the time that will really
        // be used. A usable text such as "2,5" is left as typed, although it counts as 2.
        QTest::newRow("no time: the limit stays and shows")
            << true << "abc" << "new game, timer tmrMaximumTijd 100 ms, field 6" << 6.0f;
        QTest::newRow("zero: the limit stays and shows")
            << true << "0" << "new game, timer tmrMaximumTijd 100 ms, field 6" << 6.0f;
    }
    void starten()
    {
        QFETCH(bool, clock);
        QFETCH(QString, field);
        QFETCH(QString, events);
        QFETCH(float, limit);
        // The board starts with two marks left on it, so the empty board checked below proves that
        // Starten clears it.
        oxo2::Spel2 spel = game("XO./.../...", "before Starten", clock);
        Match match{ 50, 0, 0, 0, 0 };
        QCOMPARE(::events(oxo2::starten(spel, match, field.toStdString())), events);
        QCOMPARE(spel.limiet, limit);
        QCOMPARE(QString::fromStdString(spel.bord.toString()), QStringLiteral(".../.../..."));
        QVERIFY(spel.gestart);
        QVERIFY(!spel.spelGedaan);
        // The outer parentheses keep the commas inside the braces from being taken as extra
        // arguments of the macro.
        QCOMPARE(match, (Match{ 50, 0, 0, 0, 0 }));
    }

    // A tick of the clock, after as many ticks of this move: the clock shows the time before
    // the tick; the one that reaches the limit ends the game for the side to move. Match
    // before: won 7, lost 3, drawn 2.
    void tik_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<float>("limit");
        QTest::addColumn<int>("ticks");
        QTest::addColumn<int>("played");
        QTest::addColumn<QString>("events");
        QTest::addColumn<QString>("score");
        QTest::newRow("the first tick shows 0") << "playing" << 6.0f << 0 << 0 << "clock 0.0" << "7-3-2 of 0";
        // After 29 ticks the clock shows 2.9, and this tick brings it to 3 of the 6 seconds. The
        // shown time is the one before the tick, but the sound follows from the time after it.
        QTest::newRow("three seconds left begin with a tick") << "playing" << 6.0f << 29 << 0 << "clock 2.9, tick"
                                                             << "7-3-2 of 0";
        QTest::newRow("the last second begins with a tick") << "playing" << 2.0f << 9 << 0 << "clock 0.9, tick"
                                                           << "7-3-2 of 0";
        // The 20th tick reaches 2.0, so the clock shows both the old time and the limit. The timer
        // stops before the end is told and starts again with the next game, which keeps it from
        // running while the end is announced.
        QTest::newRow("the limit reached: the computer wins on time")
            << "playing" << 2.0f << 19 << 4
            << "clock 1.9, clock 2.0, stop tmrMaximumTijd, time up: end \"De computer wint !\" lost counter first said "
               "with box, counted, new game, timer tmrMaximumTijd 100 ms, child begins"
            << "7-4-2 of 5";
        // The child begins the next game here, unlike after a win by a mark, where the computer
        // opens it for both sides.
        QTest::newRow("O to move when the time runs out: the child wins")
            << "O to move" << 2.0f << 19 << 4
            << "clock 1.9, clock 2.0, stop tmrMaximumTijd, time up: end \"Jij wint deze beurt !\" won counter first "
               "said with box, counted, new game, timer tmrMaximumTijd 100 ms, child begins"
            << "8-3-2 of 5";
        // Here the timer is stopped twice, once for the time running out and once for the end of
        // the match, and it is not started again.
        QTest::newRow("the last game lost on time ends the match")
            << "playing" << 2.0f << 19 << 19
            << "clock 1.9, clock 2.0, stop tmrMaximumTijd, time up: end \"De computer wint !\" lost counter first said "
               "with box, counted, match 7-4, stop tmrMaximumTijd"
            << "7-4-2 of 20";
        QTest::newRow("no game: the clock stands") << "match over" << 2.0f << 0 << 20 << "" << "7-3-2 of 20";
    }
    void tik()
    {
        QFETCH(QString, state);
        QFETCH(float, limit);
        QFETCH(int, ticks);
        QFETCH(int, played);
        QFETCH(QString, events);
        QFETCH(QString, score);
        oxo2::Spel2 spel = game("X../.O./...", state, true);
        spel.limiet = limit;
        // The time is built up tick by tick so that it carries the same float error as a running
        // clock; n times 0.1 could differ by just enough to move the tick that reaches the limit.
        for (int n = 0; n < ticks; ++n)
            spel.tijd = oxo2::VolgendeTijd(spel.tijd);
        Match match{ 20, played, 7, 3, 2 };
        QCOMPARE(::events(oxo2::tik(spel, match)), events);
        QCOMPARE(::score(match), score);
    }
};

// The rules need no application object or event loop, so this main creates none. The moc file is
// included after it because a class with Q_OBJECT is defined in a source file, not in a header.
QTEST_APPLESS_MAIN(TestVariant2Rules)
#include "tst_variant2_rules.moc"
