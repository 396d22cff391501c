// The computer of variant 6, its board check, and the steps of a match, on boards written as
// literals. Capitals are closed cells holding a mark, small letters are shown but still open,
// '.' is open and empty, '#' closed and empty.
#include "support/Events.h"
#include "support/TestServices.h"
#include "variant6/Computer6.h"
#include "variant6/Spel6.h"

#include <QRegularExpression>
#include <QTest>

using namespace kruizel;
using namespace kruizel::Oxo6;
using kruizel::test::ScriptedRandom;

namespace kruizel::Oxo6 {
// These overloads turn events into the words that the rows below expect, so changing a word here
// changes every row that expects it. They stand in kruizel::Oxo6 and not in the unnamed namespace
// below, because lookup by argument type searches the namespace of the event's type. A mark in a
// cell that is still open becomes small: an O in cell 3 gives "3 o" while open and "3 O" once
// closed.
QString describe(const ToonVakje &v)
{
    const Mark m = v.cel.toont;
    const QChar c = m == Mark::X ? u'X' : m == Mark::O ? u'O' : (v.cel.open ? u'.' : u'#');
    return QStringLiteral("%1 %2").arg(v.vakje).arg(m != Mark::Empty && v.cel.open ? c.toLower() : c);
}
QString describe(const SluitBord &) { return QStringLiteral("close all"); }
// The flag tells whether the emptied cells can be played again; "clear closed" is what the rows
// expect once the match is full.
QString describe(const WisBord &w) { return w.open ? QStringLiteral("clear") : QStringLiteral("clear closed"); }
QString describe(const ToonLijn &l) { return QStringLiteral("Lijn%1").arg(l.lijn); }
QString describe(const Bericht &b) { return QStringLiteral("bericht \"%1\"").arg(QString::fromStdString(b.tekst)); }
QString describe(const Geluid &g)
{
    // An empty path is an event of its own and reads "sound off". Otherwise the folder in front is
    // cut away, so ".\Geluid\harpo.wav" becomes "sound harpo.wav", while a path from elsewhere
    // stays whole and shows up in the comparison.
    const QString pad = QString::fromStdString(g.pad);
    // The game's sounds are all in its Geluid folder: the file names them in a row.
    const QString map = QStringLiteral(".\\Geluid\\");
    return pad.isEmpty()          ? QStringLiteral("sound off")
           : pad.startsWith(map) ? QStringLiteral("sound ") + pad.mid(map.size())
                                  : QStringLiteral("sound ") + pad;
}
QString describe(const ZegZet &z) { return QStringLiteral("hear %1 %2").arg(QChar(z.teken == Mark::X ? u'X' : u'O')).arg(z.vakje); }
QString describe(const ZegKort &z) { return QStringLiteral("say short \"%1\"").arg(QString::fromStdString(z.tekst)); }
QString describe(const ToonDeksel &) { return QStringLiteral("cover"); }
QString describe(const Melding &m)
{
    QString s = QStringLiteral("box \"%1\"").arg(QString::fromStdString(m.tekst));
    // The spoken sentence is added when there is one, so a box without it keeps the short form
    // that most rows with a box expect.
    if (!m.zin.empty())
        s += QStringLiteral(" read with \"%1\"").arg(QString::fromStdString(m.zin));
    return s;
}
} // namespace kruizel::Oxo6

namespace {
QString stap(Stap s)
{
    // The switch has no default, so a compiler that warns about unhandled enumerators can point
    // out a new step. Without a case here such a step gives an empty text, which fails the
    // comparison.
    switch (s) {
    case Stap::Winst: return QStringLiteral("winst");
    case Stap::Blokkade: return QStringLiteral("blokkade");
    case Stap::Hoek: return QStringLiteral("hoek");
    case Stap::Willekeurig: return QStringLiteral("willekeurig");
    }
    return {};
}

// "8-10-_ of 19": won, lost, drawn and played; '_' is a counter that shows nothing.
QString scorebord(const Scorebord &s)
{
    const auto n = [](std::optional<int> v) { return v ? QString::number(*v) : QStringLiteral("_"); };
    // The call with three strings fills %1 to %3 in one pass, and the next one fills the place
    // that is left, %4, with the games played.
    return QStringLiteral("%1-%2-%3 of %4").arg(n(s.gewonnen), n(s.verloren), n(s.gelijk)).arg(s.gespeeld);
}

// Reads back what the overload above writes, so that rows can give a scoreboard as text.
Scorebord scorebord(const QString &text)
{
    // Splitting at dashes and spaces makes "8-10-_ of 19" into 8, 10, _, of and 19. The word "of"
    // is part 3, which is why the games played are taken from part 4. Since the dash separates, a
    // negative number cannot be written.
    const QStringList d = text.split(QRegularExpression(QStringLiteral("[- ]")), Qt::SkipEmptyParts);
    const auto n = [](const QString &v) { return v == u"_" ? std::optional<int>() : std::optional<int>(v.toInt()); };
    return { n(d.at(0)), n(d.at(1)), n(d.at(2)), d.at(4).toInt() };
}

// The same form as a scoreboard, but a module counter is a plain int, so '_' cannot occur here.
QString tellers(const Tellers &t)
{
    return QStringLiteral("%1-%2-%3 of %4").arg(t.TelGewonnen).arg(t.TelVerloren).arg(t.TelGelijk).arg(t.TelGespeeld);
}

Tellers tellers(const QString &text)
{
    const Scorebord s = scorebord(text);
    // Tellers begins with the games played, while the text ends with them: "3-4-5 of 12" becomes {
    // 12, 3, 4, 5 }. The three counters are dereferenced unchecked, so a text for this function
    // must hold numbers and no '_'.
    return { s.gespeeld, *s.gewonnen, *s.verloren, *s.gelijk };
}

// A match in progress against the child: started, its cover lifted, the scoreboard at nought,
// the turn announced as it stands, and no timer running but those the words name. The words:
// the names of running timers, "solo", "cover" (the match's end announced), "idle" (no match
// started on the screen), "unannounced" (no tick copied the turn yet), "stil" (sounds off),
// "niveau=N", "score=W-L-D of N".
Spel6 stand(const QString &board, int beurt, const QString &words)
{
    Spel6 s;
    s.bord = parseBord(board.toStdString());
    s.AanDeBeurt = beurt;
    // The turn counts as announced from the start. A row about the time before that announcement
    // takes it away with "unannounced".
    s.beurtGemeld = beurt;
    s.spelBezig = true;
    s.deksel = false;
    // Both handing-over timers are put out here, so a row that names neither expects their starts
    // among its events. A row that lists them as running expects no start for them.
    s.timer13 = s.timer14 = false;
    for (const QString &w : words.split(u',', Qt::SkipEmptyParts)) {
        // The words are split at commas alone, so the blank after a comma must go before
        // comparing, while the blank inside "score=1-0-0 of 1" survives.
        const QString word = w.trimmed();
        if (word == u"solo")
            s.computerSolo = true;
        else if (word == u"cover")
            s.deksel = true;
        else if (word == u"idle")
            s.spelBezig = false;
        else if (word == u"unannounced")
            s.beurtGemeld.reset();
        else if (word == u"stil")
            s.geluidUit = true;
        else if (word.startsWith(u"niveau="))
            s.niveau = word.mid(7).toInt();
        else if (word.startsWith(u"score="))
            s.score = scorebord(word.mid(6));
        else if (word == u"tmrControle")
            s.controle = true;
        else if (word == u"Timer")
            s.terugval = true;
        else if (word == u"Timer13")
            s.timer13 = true;
        else if (word == u"Timer14")
            s.timer14 = true;
        else if (word.startsWith(u"Timer") && word.mid(5).toInt() >= 10)
            s.wisTimers.at(static_cast<std::size_t>(word.mid(5).toInt() - 10)) = true;
        else if (word.startsWith(u"Timer"))
            s.celTimers.at(static_cast<std::size_t>(word.mid(5).toInt() - 1)) = true;
        else
            qFatal("unknown word %s", qPrintable(word));
    }
    // The order of the branches above matters. "Timer", "Timer13" and "Timer14" are matched whole
    // before the prefix tests; otherwise "Timer13" would land in wisTimers at index 3, and
    // "Timer", with no number, in celTimers at an index below zero. Timer10 sets wisTimers[0] and
    // Timer5 sets celTimers[4]. A misspelt word ends the run, so a row cannot pass with a state it
    // did not ask for.
    return s;
}

// Plays one input of a row: a click, a start or the tick of a timer, each given to the function
// that handles it. No real timer runs; the row decides which one ticks and when. The counters go
// along where the called function takes them.
Gebeurtenissen stap(Spel6 &s, Tellers &tel, const QString &input, Random &random)
{
    // The number behind the last space, 9 for "click 9". Without a space the whole input is read
    // and gives 0, which the other branches do not use.
    const int n = input.mid(input.lastIndexOf(u' ') + 1).toInt();
    if (input == u"Starten")
        return Starten(s, tel, random);
    if (input == u"StartenSolo")
        return StartenSolo(s);
    if (input.startsWith(u"click "))
        return KlikVakje(s, n);
    if (input == u"tmrControle")
        return Controle(s, tel, random);
    if (input == u"Timer")
        return Terugval(s, tel, random);
    if (input == u"Timer13")
        return Timer13(s);
    if (input == u"Timer14")
        return Timer14(s);
    if (input == u"ControleerBord")
        return ControleerBord(s, tel);
    // What is left is a timer with a number, so the names with their own handler must have been
    // tested before this. Timer12 calls Wis with 2, counted from nought, but Timer5 calls CelTimer
    // with 5, the cell's own number.
    const int timer = input.mid(5).toInt();
    if (timer >= 10)
        return Wis(s, timer - 10);
    return CelTimer(s, tel, timer);
}
} // namespace

// Qt Test runs each private slot as a test and pairs it with the slot of the same name plus _data,
// once for each row. Renaming one of a pair without the other leaves the test without its rows.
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
        // Cell 2 shows an O but is open, so 1-2-3 has one closed O and no win at 3. The X's in 4
        // and 5 are closed, which leaves 6 to block.
        QTest::newRow("an O still open does not count") << "Oo./XX./..." << 2 << "0.0" << "blokkade 6";
        // The same board top with the small o in the target cell: cells 1 and 2 are closed, and 3
        // may still be taken because being open decides, not the mark shown.
        QTest::newRow("a target that shows O but is open is taken") << "OOo/X../X.." << 1 << "0.0" << "winst 3";
        // The random rows agree with r = floor(10u) + 1: for u 0.55 that is 5 + 1 = 6, and cell 6
        // is open.
        QTest::newRow("level 1 never blocks") << "XX./O../..." << 1 << "0.55" << "willekeurig 6";
        QTest::newRow("level 2 blocks") << "XX./O../..." << 2 << "0.55" << "blokkade 3";
        QTest::newRow("level 3 blocks before the corner") << "XX./O../..." << 3 << "0.0" << "blokkade 3";
        QTest::newRow("level 3: a corner, not the free centre") << "X../.../..." << 3 << "0.0" << "hoek 3";
        QTest::newRow("level 3: the last open corner") << "XOX/.../O.." << 3 << "0.99" << "hoek 9";
        // Open corners are numbered in the order 1, 3, 7, 9, and the draw picks one: floor(0.5 *
        // 4) + 1 = 3, the third, which is cell 7.
        QTest::newRow("level 3: four corners, u 0.5") << ".../.X./..." << 3 << "0.5" << "hoek 7";
        QTest::newRow("level 3: no corner, random") << "XOX/.../OXO" << 3 << "0.35" << "willekeurig 4";
        QTest::newRow("level 2: no corner step") << "X../.../..." << 2 << "0.0" << "willekeurig 2";
        // u 0.95 gives r 10, which is beyond the board. The second value, 0.15, gives r 2, and
        // cell 2 is open.
        QTest::newRow("random never wraps: r 10 draws again") << "X../.../..." << 1 << "0.95 0.15" << "willekeurig 2";
        // Cell 5 lies between two O's but is closed and empty, so it is no winning target. With no
        // open cell the last step is still reported, but without a cell.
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
        // Step and cell are compared as one text, so a right cell found by the wrong step fails
        // too. A missing cell is written as '-'.
        QCOMPARE(stap(k.stap) + u' ' + (k.cel ? QString::number(*k.cel) : QStringLiteral("-")), move);
    }

    // The k-th open corner is taken, with k = floor(u * open) + 1. With 3, 7 and 9 open, u 0.34
    // gives floor(1.02) + 1 = 2, so cell 7. The values lie close to the borders between two
    // corners, where a changed rounding shows.
    void cornerDraws_data()
    {
        QTest::addColumn<QString>("board");
        QTest::addColumn<double>("u");
        QTest::addColumn<int>("corner");
        // Type matters in these columns: u is a double, so nought is written as 0.0 to match the
        // column.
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
        // The draw count matters as well as the result: a value used up here would shift the
        // values that later steps receive.
        QCOMPARE(random.draws, 0);
    }

    void randomMoveScansForwardFromTheDraw_data()
    {
        QTest::addColumn<QString>("board");
        QTest::addColumn<double>("u");
        QTest::addColumn<int>("cell");
        QTest::newRow("empty board, r 1") << ".../.../..." << 0.0 << 1;
        QTest::newRow("empty board, r 9") << ".../.../..." << 0.85 << 9;
        // u 0.35 gives r 4. Cells 4, 5 and 6 are closed, so the scan goes on to 7, the first open
        // one.
        QTest::newRow("r 4 past closed cells") << "XOX/OXO/..." << 0.35 << 7;
        QTest::newRow("a shown O that is open is open") << "XOX/OXo/X.." << 0.55 << 6;
    }
    void randomMoveScansForwardFromTheDraw()
    {
        QFETCH(QString, board);
        QFETCH(double, u);
        QFETCH(int, cell);
        ScriptedRandom random{ u };
        // A missing cell becomes 0, which is no cell number, so it fails as an ordinary comparison
        // instead of reading an empty optional.
        QCOMPARE(WillekeurigeZet(parseBord(board.toStdString()), random).value_or(0), cell);
    }

    void aRandomSourceThatKeepsMissingFailsInsteadOfHanging()
    {
        // Only cell 1 is open and the source repeats 0.5 (r = 6) for ever.
        ScriptedRandom random{ 0.5 };
        // From r 6 the scan covers cells 6 to 9, all closed, and does not come round to cell 1.
        // Each draw therefore misses, and the exception is expected after 1000 of them.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, WillekeurigeZet(parseBord(".XO/XOX/OXO"), random));
        QCOMPARE(random.draws, 1000);
    }

    // The fallback draws straight from nine cells, in line with floor(9u) + 1: u 0.5 gives 4 + 1 =
    // 5, where the random move would start at 6. It receives no board, so it cannot know whether
    // the cell is taken.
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
        // O's line has the lower number, 1 against 2, and still X is reported: the player's lines
        // go before the computer's, and the numbers decide within one player's lines.
        QTest::newRow("an X line and an O line: the player's") << "OOO/XXX/..." << "X Lijn2";
        QTest::newRow("O on row 7-8-9") << "XX./X../OOO" << "O Lijn3";
        QTest::newRow("ninth mark completing a line is a win") << "XOX/OXO/OXX" << "X Lijn8";
        QTest::newRow("full without a line is a draw") << "XOX/XOO/OXX" << "gelijk";
        // The third O is shown but its cell is open, so neither a line nor a full board is found
        // and the game goes on.
        QTest::newRow("a shown but open O is no line") << "OOo/XX./..." << "geen";
        QTest::newRow("finished board still shown: same result") << "XXX/O#O/###" << "X Lijn1";
        // Three of the rows of cells hold no line and five cells are empty, yet this is a draw: it
        // depends on no cell being open, not on nine marks.
        QTest::newRow("all closed, no line: a draw") << "X#O/###/O#X" << "gelijk";
    }
    void boardCheck()
    {
        QFETCH(QString, board);
        QFETCH(QString, result);
        const Uitslag u = BekijkBord(parseBord(board.toStdString()));
        // Stays empty if the result is of a kind the switch does not name, and then matches no
        // row.
        QString got;
        switch (u.soort) {
        case Uitslag::Soort::Geen: got = QStringLiteral("geen"); break;
        case Uitslag::Soort::Gelijk: got = QStringLiteral("gelijk"); break;
        case Uitslag::Soort::XWint: got = QStringLiteral("X Lijn%1").arg(u.lijn); break;
        case Uitslag::Soort::OWint: got = QStringLiteral("O Lijn%1").arg(u.lijn); break;
        }
        QCOMPARE(got, result);
    }
    // A match step by step: the state as the words set it, then each input with its events,
    // the timers' starts and stops included ("timer T n ms" only where T did not run yet).
    void steps_data()
    {
        QTest::addColumn<QString>("board");
        QTest::addColumn<int>("beurt");
        QTest::addColumn<QString>("words");
        QTest::addColumn<QString>("draws"); // the random source's values, the last one repeated
        QTest::addColumn<QString>("inputs"); // separated by " ; "
        QTest::addColumn<QStringList>("events"); // one entry for each input
        QTest::addColumn<QString>("score");      // the scoreboard afterwards

        // Begins with a blank because it is stuck directly behind the first sentence of each box
        // at the match's end.
        const QString kies = QStringLiteral(" Kies in het menu voor 'Opnieuw spelen' of 'Stoppen'.");
        // The click itself places nothing. It starts the cell's timer, and the mark follows at
        // that timer's tick, as the next row shows.
        QTest::newRow("the child's click starts its cell timer")
            << ".../O../..." << 1 << "" << "" << "click 5" << QStringList{ "timer Timer5 1 ms" } << "0-0-0 of 0";
        QTest::newRow("the child's mark lands: the computer's turn, and the whistle")
            << "O../.../..." << 1 << "Timer5" << "" << "Timer5"
            << QStringList{ "sound harpo.wav, 5 X, hear X 5, bericht \"beurt aan de computer !\", sound fluito.wav, "
                            "timer Timer13 1000 ms, timer Timer14 1 ms, stop Timer5" }
            << "0-0-0 of 0";
        QTest::newRow("a second click while the mark is on its way: the fallback, and the child waits")
            << "O../.../..." << 1 << "Timer5" << "" << "click 9"
            << QStringList{ "timer Timer 5000 ms, say \"Wacht even, de computer is aan de beurt.\"" } << "0-0-0 of 0";
        QTest::newRow("the same cell again while its mark is on its way: nothing")
            << "O../.../..." << 1 << "Timer5" << "" << "click 5" << QStringList{ "" } << "0-0-0 of 0";
        QTest::newRow("a click in the computer's turn places nothing")
            << "O../.X./..." << 2 << "tmrControle" << "" << "click 9"
            << QStringList{ "timer Timer 5000 ms, say \"Wacht even, de computer is aan de beurt.\"" } << "0-0-0 of 0";
        QTest::newRow("playing itself, a click in X's turn places nothing")
            << "O../.../..." << 1 << "solo, tmrControle" << "" << "click 5" << QStringList{ "" } << "0-0-0 of 0";
        QTest::newRow("playing itself, a click in O's turn starts the fallback unsaid")
            << "O../.X./..." << 2 << "solo, tmrControle" << "" << "click 5" << QStringList{ "timer Timer 5000 ms" }
            << "0-0-0 of 0";
        // Timer14 comes first and starts the controller. Timer13 then reports just its own stop,
        // because a start is told only for a timer that was not running.
        QTest::newRow("the handing-over ticks start the controller in the computer's turn")
            << ".../.X./..." << 2 << "Timer13, Timer14" << "" << "Timer14 ; Timer13"
            << QStringList{ "stop Timer14, timer tmrControle 2000 ms", "stop Timer13" } << "0-0-0 of 0";
        // Although it is the computer's turn, no stop is expected either, so Timer13 keeps running
        // and can try again at its next tick.
        QTest::newRow("a turn no tick has announced yet starts nothing at the one-second tick")
            << ".../.X./..." << 2 << "unannounced, Timer13" << "" << "Timer13" << QStringList{ "" } << "0-0-0 of 0";
        QTest::newRow("the child's turn: the ticks and the controller wait")
            << "O../.../..." << 1 << "Timer13, Timer14, tmrControle" << "" << "Timer14 ; Timer13 ; tmrControle"
            << QStringList{ "", "", "" } << "0-0-0 of 0";
        // The controller writes the O while the cell is open, hence "3 o", and stops itself and
        // the fallback. Timer3 then closes the cell, "3 O", and hands the turn over.
        QTest::newRow("Normaal blocks: the O shown at once, still open, placed at the next tick")
            << "XX./O../..." << 2 << "niveau=2, tmrControle, Timer" << "0.0" << "tmrControle ; Timer3"
            << QStringList{ "3 o, timer Timer3 1 ms, stop tmrControle, stop Timer",
                            "sound harpo.wav, 3 O, hear O 3, bericht \"jouw beurt !\", sound fluito.wav, "
                            "timer Timer13 1000 ms, timer Timer14 1 ms, stop Timer3" }
            << "0-0-0 of 0";
        // Compare the row above, where an O in cell 3 starts no controller. Here tmrControle is
        // started between the message and the whistle.
        QTest::newRow("the computer's O in cell 4 keeps the controller running")
            << ".../.../..." << 2 << "Timer4" << "" << "Timer4"
            << QStringList{ "sound harpo.wav, 4 O, hear O 4, bericht \"jouw beurt !\", timer tmrControle 2000 ms, "
                            "sound fluito.wav, timer Timer13 1000 ms, timer Timer14 1 ms, stop Timer4" }
            << "0-0-0 of 0";
        // Starten chooses the cell but leaves the sentence about the match for Timer4, so that it
        // is heard together with the mark. Timer13 and Timer14 are listed as running, so their
        // starts do not appear.
        QTest::newRow("Starten: a random first cell, the start told with its mark")
            << ".../.../..." << 0 << "idle, cover, Timer13, Timer14" << "0.35" << "Starten ; Timer4"
            << QStringList{ "timer tmrControle 2000 ms, timer Timer4 1 ms",
                            "sound harpo.wav, 4 O, say \"De match begint. Jij speelt met X. De computer begint.\", "
                            "hear O 4, bericht \"jouw beurt !\", sound fluito.wav, stop Timer4" }
            << "0-0-0 of 0";
        QTest::newRow("Starten of the computer against itself: no mark before the controller's tick")
            << ".../.../..." << 0 << "idle, cover, Timer13, Timer14" << "" << "StartenSolo"
            << QStringList{ "timer tmrControle 2000 ms, say \"Computer tegen computer.\"" } << "0-0-0 of 0";
        // The controller stops at its own tick and is started again when the mark lands, here in
        // cell 1. That is how the match goes on without a click.
        QTest::newRow("playing itself: a short sentence a mark, the controller after every move")
            << ".../.../..." << 2 << "solo, tmrControle, Timer13, Timer14" << "0.0" << "tmrControle ; Timer1"
            << QStringList{ "timer Timer1 1 ms, stop tmrControle",
                            "sound harpo.wav, 1 O, say short \"O 1.\", bericht \"jouw beurt !\", "
                            "timer tmrControle 2000 ms, sound fluito.wav, stop Timer1" }
            << "0-0-0 of 0";
        // A corner is closed at once, "1 O", unlike the small o of a block. The cell timer still
        // runs and writes the mark again, which is why the sound and the whistle come twice but
        // "hear O 1" once.
        QTest::newRow("a level-3 corner lands at once and is not heard again at its cell timer")
            << ".../.X./..." << 2 << "niveau=3, tmrControle, Timer13, Timer14" << "0.0" << "tmrControle ; Timer1"
            << QStringList{ "1 O, hear O 1, timer Timer1 1 ms, sound fluito.wav, stop tmrControle",
                            "sound harpo.wav, 1 O, bericht \"jouw beurt !\", sound fluito.wav, stop Timer1" }
            << "0-0-0 of 0";
        // The corner at 1 closes the last open cell, so the controller's tick finds the draw and
        // counts it. Timer1 then writes the same O, and the board check runs on the full board
        // once more. Timer12 already runs by then, so its start is missing from the second entry.
        QTest::newRow("a level-3 corner that fills the board: the draw counted twice")
            << ".OX/XXO/OXO" << 2 << "niveau=3, tmrControle, Timer13, Timer14" << "0.0" << "tmrControle ; Timer1"
            << QStringList{ "1 O, hear O 1, timer Timer1 1 ms, counted, bericht \"Gelijk spel ! Niemand wint !\", "
                            "timer Timer12 2000 ms, end \"\" drawn, close all, stop tmrControle",
                            "sound harpo.wav, 1 O, bericht \"jouw beurt !\", counted, "
                            "bericht \"Gelijk spel ! Niemand wint !\", end \"\" drawn, close all, stop Timer1" }
            << "0-0-2 of 2";
        // No cell is open for the computer, so the tick goes on to the board check, which finds
        // the X line again: 1 won becomes 2, and 1 played becomes 2. Timer10 was running, so no
        // start is told.
        QTest::newRow("the child's win still shown at the controller's tick: counted again")
            << "XXX/O##/###" << 2 << "tmrControle, Timer10, Timer13, Timer14, score=1-0-0 of 1" << "0.0"
            << "tmrControle"
            << QStringList{ "counted, Lijn1, bericht \"Jij wint deze beurt !\", end \"\" won, close all, stop tmrControle" }
            << "2-0-0 of 2";
        // u 0.5 gives cell 5, which holds the child's X. The expected events write an O there,
        // because the fallback draws without looking at the board.
        QTest::newRow("the fallback puts its O over the child's X")
            << "OO./.X./..X" << 2 << "Timer" << "0.5" << "Timer"
            << QStringList{ "sound harpo.wav, 5 O, hear O 5, bericht \"jouw beurt !\", sound fluito.wav, "
                            "timer Timer13 1000 ms, timer Timer14 1 ms" }
            << "0-0-0 of 0";
        QTest::newRow("the fallback waits through the child's turn")
            << "O../.../..." << 1 << "Timer" << "0.5" << "Timer" << QStringList{ "" } << "0-0-0 of 0";
        // The turn left over from the finished game decides who opens. With 2 the controller is
        // started; with 1, as in the next row, the child is told to begin and no timer starts.
        QTest::newRow("cleared after the child's win: the computer opens")
            << "XXX/O##/###" << 2 << "Timer10, score=1-0-0 of 1" << "" << "Timer10"
            << QStringList{ "clear, stop Timer10, bericht \"beurt aan de computer !\", "
                            "say \"Een nieuw spel. De computer begint.\", timer tmrControle 2000 ms" }
            << "1-0-0 of 1";
        QTest::newRow("cleared after a draw the computer ended: the child opens")
            << "XOX/OOX/XXO" << 1 << "Timer12, score=0-0-1 of 1" << "" << "Timer12"
            << QStringList{ "clear, stop Timer12, bericht \"jouw beurt !\", say \"Een nieuw spel. Jij begint.\"" }
            << "0-0-1 of 1";
        // 9 won and 11 lost make 20 played, the match length in these rows. The cells stay closed
        // so that no click can start another game, and the controller is started even though the
        // turn is the child's.
        QTest::newRow("the match full: cleared but closed, the controller comes for the end")
            << "OOO/X#X/###" << 1 << "Timer11, score=9-11-0 of 20" << "" << "Timer11"
            << QStringList{ "clear closed, stop Timer11, timer tmrControle 2000 ms" } << "9-11-0 of 20";
        // The turn is 1, in which the controller otherwise waits. With 20 games played and the
        // board empty, it announces the end all the same.
        QTest::newRow("the match's end: its word, the cover, the box, the sentence")
            << "###/###/###" << 1 << "tmrControle, Timer, score=9-11-0 of 20" << "" << "tmrControle"
            << QStringList{ "stop Timer, stop tmrControle, bericht \"Alle beurten zijn gespeeld !\", cover, "
                            "box \"Je werd verslagen door de computer !" + kies + "\", match 9-11" }
            << "9-11-0 of 20";
        // Two separate conditions hold here. 3 won against 1 lost gives the first box, and 20
        // drawn, equal to the match length, gives the second. The counters add up to 24 for 20
        // games played.
        QTest::newRow("drawn games alone at the match length after double counts: two boxes")
            << "###/###/###" << 2 << "tmrControle, score=3-1-20 of 20" << "" << "tmrControle"
            << QStringList{ "stop tmrControle, bericht \"Alle beurten zijn gespeeld !\", cover, "
                            "box \"Je hebt gewonnen van de computer !" + kies + "\", "
                            "box \"Het spel eindigde onbeslist !" + kies + "\", match 3-1" }
            << "3-1-20 of 20";
        // The cover marks the end as announced, so a later tick must not bring the box a second
        // time.
        QTest::newRow("the end announced already: the controller only stops")
            << "###/###/###" << 1 << "cover, tmrControle, score=9-11-0 of 20" << "" << "tmrControle"
            << QStringList{ "stop tmrControle" } << "9-11-0 of 20";
        QTest::newRow("a mark on its way when the end was announced never lands")
            << "###/###/###" << 1 << "cover, Timer5, score=9-11-0 of 20" << "" << "Timer5"
            << QStringList{ "stop Timer5" } << "9-11-0 of 20";
        QTest::newRow("playing itself, the match's end in its own words")
            << "###/###/###" << 2 << "solo, tmrControle, score=10-5-5 of 20" << "" << "tmrControle"
            << QStringList{ "stop tmrControle, bericht \"Alle beurten zijn gespeeld !\", cover, "
                            "box \"Alle beurten werden gespeeld !" + kies
                                   + "\" read with \"X wint de match, 10 tegen 5, en 5 keer gelijk spel.\", "
                            "say \"Alle spelletjes zijn gespeeld. X wint de match, 10 tegen 5, en 5 keer gelijk spel. "
                            "Druk op F10 voor het menu met opnieuw spelen, ander spel of stoppen.\"" }
            << "10-5-5 of 20";
        // The clearing says nothing about the new game here. The announcement is kept and joined
        // to the first mark, "Nieuw spel. O 1.", two inputs later.
        QTest::newRow("playing itself, a new game is told with its first mark")
            << "XXX/O##/###" << 2 << "solo, Timer10, Timer13, Timer14, score=1-0-0 of 1" << "0.0"
            << "Timer10 ; tmrControle ; Timer1"
            << QStringList{ "clear, stop Timer10, bericht \"beurt aan de computer !\", timer tmrControle 2000 ms",
                            "timer Timer1 1 ms, stop tmrControle",
                            "sound harpo.wav, 1 O, say short \"Nieuw spel. O 1.\", bericht \"jouw beurt !\", "
                            "timer tmrControle 2000 ms, sound fluito.wav, stop Timer1" }
            << "1-0-0 of 1";
        // Sounds that are off still give an event for each place where one would play, with an
        // empty path, so "sound off" is expected twice.
        QTest::newRow("sounds off: the empty path for the mark and for the whistle")
            << "O../.../..." << 1 << "stil, Timer5, Timer13, Timer14" << "" << "Timer5"
            << QStringList{ "sound off, 5 X, hear X 5, bericht \"beurt aan de computer !\", sound off, stop Timer5" }
            << "0-0-0 of 0";
    }
    void steps()
    {
        QFETCH(QString, board);
        QFETCH(int, beurt);
        QFETCH(QString, words);
        QFETCH(QString, draws);
        QFETCH(QString, inputs);
        QFETCH(QStringList, events);
        QFETCH(QString, score);
        ScriptedRandom random;
        // Empty parts are skipped because an empty draws column would otherwise push one value,
        // read as 0.0.
        for (const QString &d : draws.split(u' ', Qt::SkipEmptyParts))
            random.push(d.toDouble());
        Spel6 s = stand(board, beurt, words);
        // The module's counters start equal to the scoreboard, with 0 for one that shows nothing.
        // Rows where the two differ belong to boardCheckCounts.
        Tellers tel{ s.score.gespeeld, s.score.gewonnen.value_or(0), s.score.verloren.value_or(0),
                     s.score.gelijk.value_or(0) };
        QStringList got;
        // State, counters and random source carry over from one input to the next, so each input
        // meets what the one before it left behind. One text is added for each input, and a
        // missing entry in a row fails as well.
        for (const QString &input : inputs.split(QStringLiteral(" ; ")))
            got << test::describe(stap(s, tel, input, random));
        QCOMPARE(got, events);
        QCOMPARE(scorebord(s.score), score);
    }

    // The board check reads the scoreboard back before it counts: a counter that shows a number
    // is the authority, one that shows nothing keeps the module's count. The games played are
    // the module's own, from nought again on a screen where no match was started.
    void boardCheckCounts_data()
    {
        QTest::addColumn<QString>("board");
        QTest::addColumn<QString>("words");
        QTest::addColumn<QString>("before"); // the module's counters
        QTest::addColumn<QString>("events");
        QTest::addColumn<QString>("score");
        QTest::addColumn<QString>("after");
        QTest::newRow("a fresh screen opened: the count starts afresh, one whistle")
            << ".../.../..." << "idle, cover" << "3-4-5 of 12" << "sound fluito.wav" << "0-0-0 of 0" << "0-0-0 of 0";
        // With nothing to read, the module's 3 won become 4 and its 6 played become 7. A win
        // writes the won and lost counters, so the drawn one still shows '_' while the module
        // keeps its 5.
        QTest::newRow("counters that show nothing keep the module's counts")
            << "XXX/OO./..." << "score=_-_-_ of 0" << "3-4-5 of 6"
            << "counted, Lijn1, bericht \"Jij wint deze beurt !\", timer Timer10 2000 ms, end \"\" won, close all"
            << "4-4-_ of 7" << "4-4-5 of 7";
        // The module's 1-1-1 is replaced by the 8-10-0 that is shown before the loss is added: 10
        // + 1 = 11. The games played come from the module, 19 + 1 = 20.
        QTest::newRow("the scoreboard is the authority")
            << "OOO/XX./X.." << "score=8-10-0 of 19" << "1-1-1 of 19"
            << "counted, Lijn1, bericht \"De computer wint deze beurt !\", timer Timer11 2000 ms, end \"\" lost, close all"
            << "8-11-0 of 20" << "8-11-0 of 20";
        // Won and lost are read from the scoreboard, 2 and 3. Drawn shows nothing, so the module's
        // 4 goes on to 5 and then appears.
        QTest::newRow("a draw shows all three, one that showed nothing counted on")
            << "XOX/XOO/OXX" << "score=2-3-_ of 5" << "0-0-4 of 5"
            << "counted, bericht \"Gelijk spel ! Niemand wint !\", timer Timer12 2000 ms, end \"\" drawn, close all"
            << "2-3-5 of 6" << "2-3-5 of 6";
        QTest::newRow("a finished board still shown counts again")
            << "XXX/O##/###" << "Timer10, score=1-0-0 of 1" << "1-0-0 of 1"
            << "counted, Lijn1, bericht \"Jij wint deze beurt !\", end \"\" won, close all" << "2-0-0 of 2"
            << "2-0-0 of 2";
        // "idle" drops the module's 9 games played, so this one counts as 0 + 1. Its 5 lost give
        // way to the 0 on the scoreboard and become 1.
        QTest::newRow("counted before any match on the screen: the first game played")
            << "OOO/X#X/###" << "idle, score=0-0-0 of 0" << "0-5-0 of 9"
            << "counted, Lijn1, bericht \"De computer wint deze beurt !\", timer Timer11 2000 ms, end \"\" lost, close all"
            << "0-1-0 of 1" << "0-1-0 of 1";
        // The winner's count is said first: O goes from 3 to 4 against X's 2. The end event is
        // marked unsaid because this short sentence takes its place.
        QTest::newRow("playing itself, the result said short")
            << ".X./OOO/X.X" << "solo, score=2-3-1 of 6" << "2-3-1 of 6"
            << "counted, Lijn2, bericht \"De computer wint deze beurt !\", timer Timer11 2000 ms, end \"\" lost unsaid, "
               "close all, say \"O wint, 4 tegen 2.\""
            << "2-4-1 of 7" << "2-4-1 of 7";
        QTest::newRow("the game goes on with sounds off: the empty path")
            << "X../.../..." << "stil" << "0-0-0 of 0" << "sound off" << "0-0-0 of 0" << "0-0-0 of 0";
    }
    void boardCheckCounts()
    {
        QFETCH(QString, board);
        QFETCH(QString, words);
        QFETCH(QString, before);
        QFETCH(QString, events);
        QFETCH(QString, score);
        QFETCH(QString, after);
        // The turn is fixed at 1, since these rows test the counting. Unlike in steps(), the
        // counters come from a column of their own, so they can disagree with the scoreboard.
        Spel6 s = stand(board, 1, words);
        Tellers tel = tellers(before);
        QCOMPARE(test::describe(ControleerBord(s, tel)), events);
        QCOMPARE(scorebord(s.score), score);
        // Both sides are checked after the call, as the scoreboard may show '_' where the module
        // holds a number.
        QCOMPARE(tellers(tel), after);
    }
};

// This main creates no application object. The tests can do without one because they call the
// rules directly and timers are just flags in the state. The class is declared in this source
// file, so the generated moc code has to be included after it.
QTEST_APPLESS_MAIN(TestVariant6Rules)
#include "tst_variant6_rules.moc"
