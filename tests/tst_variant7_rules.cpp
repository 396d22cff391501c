// The rule book of "Onoverwinnelijk", its line checks and the game's steps. In the board
// literals X is the player ("JIJ") and O the computer ("PC").
#include "support/Events.h"
#include "support/TestServices.h"
#include "variant7/Computer7.h"
#include "variant7/Einde7.h"
#include "variant7/Spel7.h"

#include <QTest>

#include <algorithm>
#include <stdexcept>

using namespace kruizel;
using namespace kruizel::oxo7;

// Qt's metatype system must know these enums before addColumn and QFETCH can carry them in test
// data. The macro has to stand at global scope, so the names are written out in full.
Q_DECLARE_METATYPE(kruizel::oxo7::Regel)
Q_DECLARE_METATYPE(kruizel::oxo7::TipKleur)

namespace kruizel::oxo7 {
// These overloads sit in the namespace of the event types, where argument-dependent lookup can
// find them. The expected event strings in the tables below repeat their wording exactly, so a
// changed word here breaks the rows that quote it.
QString describe(const Genoteerd &n) { return QStringLiteral("#%1 at %2").arg(n.nummer).arg(n.vakje); }
QString describe(const Melding &m) { return QStringLiteral("box \"%1\"").arg(QString::fromStdString(m.tekst)); }
QString describe(const LeegBord &) { return QStringLiteral("board cleared"); }
QString describe(const WisTip &) { return QStringLiteral("tip cleared"); }
QString describe(const ToonTip &t) { return QStringLiteral("tip \"%1\"").arg(QString::fromStdString(t.tekst)); }
QString describe(const ZegTip &t) { return QStringLiteral("say tip \"%1\"").arg(QString::fromStdString(t.tekst)); }
QString describe(const KleurTip &k)
{
    // Achtergrond leaves the switch and reaches the last return, as would any value without a
    // case. There is no default label, so a compiler can warn when a colour is added to the enum
    // and not named here.
    switch (k.kleur) {
    case TipKleur::Donkerrood:
        return QStringLiteral("tip dark red");
    case TipKleur::Rood:
        return QStringLiteral("tip red");
    case TipKleur::Blauw:
        return QStringLiteral("tip blue");
    case TipKleur::Achtergrond:
        break;
    }
    return QStringLiteral("tip hidden");
}
QString describe(const ToonKlok &k)
{
    // Only Klok::Beurt reads as "game"; any other value is printed as "total".
    const QString clock = k.klok == Klok::Beurt ? QStringLiteral("game") : QStringLiteral("total");
    return QStringLiteral("%1 clock %2").arg(clock).arg(k.seconden);
}
QString describe(const Gestart &g) { return g.tips ? QStringLiteral("started with tips") : QStringLiteral("started"); }
QString describe(const TipsAangevinkt &) { return QStringLiteral("tips ticked"); }
QString describe(const NieuweMatch &) { return QStringLiteral("new match"); }
} // namespace kruizel::oxo7

namespace {

// These texts are the hints that rows give as already on screen. The expected event strings spell
// the same texts out again, so both places must change together.
const QString kMidden = QStringLiteral("Gebruik het middelste vakje !");
const QString kHoek = QStringLiteral("Gebruik een vakje op een hoek !");
// Same words as kEersteTip but without its newline, so the two do not compare equal as text.
const QString kDreiging = QStringLiteral("Verhinder dat de computer wint !");
// The hint box as the screen opens.
const QString kEersteTip = QStringLiteral("Verhinder dat de computer wint !\n");

Board board(const QString &literal)
{
    // Cells count from 0 to 8, row by row from the top left: in "OX./OX./..." the O marks are
    // cells 0 and 3, and the slashes hold no cell.
    return Board::parse(literal.toStdString());
}

// The value of u that makes the fallback draw cell r.
double drawFor(int r)
{
    // Aims at the middle of the r-th eighth of the range, away from its borders where rounding
    // could tip the result over. For r = 3 this gives 0.4375, which times 8 is 3.5 and truncates
    // to 3.
    return (r + 0.5) / 8.0;
}

// How a finished game ended: the mark of the completed line, or Empty for a draw.
std::optional<Mark> outcome(const Board &b)
{
    // Lines are looked for before the full board is, so a ninth mark that completes a line counts
    // as a win and not as a draw.
    const auto lines = VoltooideLijnen(b);
    if (!lines.empty()) {
        // In play one mark never completes two lines: the book blocks a shared cell.
        if (lines.size() != 1)
            throw std::logic_error("a move completed two lines: " + b.toString());
        return lines.front().mark;
    }
    if (b.isFull())
        return Mark::Empty;
    // No value means that the game goes on, which differs from Mark::Empty, a finished game
    // without a winner.
    return std::nullopt;
}

// Every cell the computer can answer with: one, or each free cell the draw can reach.
std::vector<int> computerAnswers(const Board &b)
{
    // Holds one draw for each of the cells 0 to 7, so a fallback that skips taken cells still
    // meets a free one whichever of them it is.
    test::ScriptedRandom probe{ drawFor(0), drawFor(1), drawFor(2), drawFor(3),
                                drawFor(4), drawFor(5), drawFor(6), drawFor(7) };
    const Zet first = ComputerKeuze(b, probe);
    // Any other rule depends on the board alone, so its cell is the single answer. The test of the
    // book checks that those rules take no draw.
    if (first.regel != Regel::TerugvalWillekeurig)
        return { first.vakje };
    std::vector<int> cells;
    // Stops at 7 because the draw cannot reach cell 8, even when that cell is free. Going on to 8
    // would add an answer that play cannot produce.
    for (int r = 0; r < 8; ++r) {
        if (!b.isEmpty(r))
            continue;
        // A fresh source with a single value: the cell is free, so the first draw must take it.
        // The check below throws if another cell or another rule comes out, which would make the
        // list of answers incomplete.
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
        // The comma stands between the player's move and the computer's reply, the semicolon
        // between rounds. With the player first, 0, 4, 7, 2 becomes "0, 4; 7, 2"; with the
        // computer first, 4, 0, 2 becomes "4; 0, 2", so the opening stands alone.
        if (i > 0)
            s += ((i % 2 == 1) == playerFirst) ? QStringLiteral(", ") : QStringLiteral("; ");
        s += QString::number(moves[i]);
    }
    return s;
}

// Wins of the player keep their whole line of play, because they are compared with the book's
// list. The other two results are only counted, once per line of play and not once per final
// position.
struct Tally {
    QStringList playerWins;
    int computerWins = 0;
    int draws = 0;
};

// Plays on from b with the player to move, through every choice of the player and every
// cell the computer's draw can reach.
void playAll(const Board &b, std::vector<int> &moves, bool playerFirst, Tally &tally)
{
    // Goes depth first through the game. Each level of recursion adds two marks, so it ends after
    // nine marks at the latest.
    for (int cell = 0; cell < 9; ++cell) {
        if (!b.isEmpty(cell))
            continue;
        // The boards are copies, so each choice starts from the same position without undoing
        // marks. Only moves and tally are shared between the branches.
        Board afterPlayer = b;
        afterPlayer.set(cell, kJij);
        // Each push is matched by a pop once its branch is done, so moves holds exactly the path
        // to the current position when a line is written down.
        moves.push_back(cell);
        // The end must be tested before the computer answers: after a winning or ninth mark there
        // may be no cell left to ask for, and the game is over anyway.
        if (const auto end = outcome(afterPlayer)) {
            if (*end == kJij)
                tally.playerWins << lineOfPlay(moves, playerFirst);
            else
                ++tally.draws;
        } else {
            for (int answer : computerAnswers(afterPlayer)) {
                // Setting a taken cell would overwrite a mark and quietly spoil the counts, so the
                // search stops here instead.
                if (!afterPlayer.isEmpty(answer))
                    throw std::logic_error("the computer took a taken cell");
                Board afterComputer = afterPlayer;
                afterComputer.set(answer, kPc);
                moves.push_back(answer);
                // The conditional yields one of the two counters itself, and the increment applies
                // to that one. The computer's mark can complete only its own line, so an end that
                // is not kPc is a draw.
                if (const auto end = outcome(afterComputer))
                    ++(*end == kPc ? tally.computerWins : tally.draws);
                else
                    playAll(afterComputer, moves, playerFirst, tally);
                // The recursion has already removed its own moves, so this takes off the
                // computer's answer and nothing else.
                moves.pop_back();
            }
        }
        moves.pop_back();
    }
}

// A game under way: every mark on the board was placed in this game, the hint box shows
// shownTip, and with tips the hints are on and seen.
Spel7 underWay(const QString &literal, bool computerMoved, bool tips, const QString &shownTip)
{
    Spel7 s;
    s.bord = board(literal);
    // The next mark's number follows from this: "X../.O./..." has seven empty cells, so two marks
    // are placed and the child's next one is reported as #3.
    s.marksPlaced = 9 - s.bord.emptyCount();
    s.computerMoved = computerMoved;
    s.tipsAan = tips;
    s.tipsZichtbaar = tips;
    // What the box already shows decides which tip events appear: a hint that equals this text
    // produces no new event.
    s.tipTekst = shownTip.toStdString();
    // The blinking counts as running, so the test can see whether a step stops it.
    s.knippert = true;
    return s;
}

// The match as the scoreboard reads it: "won-lost-drawn of played/games".
QString score(const Match &m)
{
    // The last number is gamesInMatch, which drops to 0 when the result is shown after the match:
    // "7-3-2 of 20/0".
    return QStringLiteral("%1-%2-%3 of %4/%5")
        .arg(m.won)
        .arg(m.lost)
        .arg(m.drawn)
        .arg(m.gamesPlayed)
        .arg(m.gamesInMatch);
}

// The move record written as a board: "1.4/.2./.3.", a dot where no move is.
QString record(const Spel7 &s)
{
    QString r;
    // The slash goes before cells 3 and 6, which gives the same layout as the board literals.
    for (std::size_t i = 0; i < s.zetten.size(); ++i) {
        if (i > 0 && i % 3 == 0)
            r += u'/';
        // A zero stands for a cell without a move; other values are move numbers. The moves 0, 4,
        // 7, 2 in that order give "1.4/.2./.3.".
        r += s.zetten[i] == 0 ? QStringLiteral(".") : QString::number(s.zetten[i]);
    }
    return r;
}

// Prints the cells in the order in which the check holds them, without sorting, so a diagonal held
// as 6, 4, 2 reads "642". The tests can therefore see the direction of a line as well as its place
// in the list.
QString describe(const std::vector<MeldWinstCheck> &checks)
{
    QStringList parts;
    for (const MeldWinstCheck &c : checks)
        parts << QStringLiteral("%1 %2%3%4")
                     .arg(c.mark == kPc ? QStringLiteral("PC") : QStringLiteral("JIJ"))
                     .arg(c.a)
                     .arg(c.b)
                     .arg(c.c);
    // Without completed lines the result is an empty string, as the row "none" expects.
    return parts.join(QStringLiteral(", "));
}

} // namespace

// Qt Test runs the private slots as tests. A slot with a partner ending in _data runs once per row
// of that partner, and QFETCH finds its value by column name, so a column and its variable must
// keep the same name and type.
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
        // A lone mark in any corner is answered in the centre, and by ProbeerVoorkomen: the answer
        // rules named in the next rows play no part.
        QTest::newRow("corner 0: centre") << "X../.../..." << 4 << Regel::ProbeerVoorkomen;
        QTest::newRow("corner 2: centre") << "..X/.../..." << 4 << Regel::ProbeerVoorkomen;
        QTest::newRow("corner 6: centre") << ".../.../X.." << 4 << Regel::ProbeerVoorkomen;
        QTest::newRow("corner 8: centre") << ".../.../..X" << 4 << Regel::ProbeerVoorkomen;
        // On an edge the answer is a corner next to the mark. Edges 1 and 3 share corner 0, so the
        // four rows are not simply rotations of one another.
        QTest::newRow("edge 1: 0") << ".X./.../..." << 0 << Regel::AntwoordRand;
        QTest::newRow("edge 3: 0") << ".../X../..." << 0 << Regel::AntwoordRand;
        QTest::newRow("edge 5: 2") << ".../..X/..." << 2 << Regel::AntwoordRand;
        QTest::newRow("edge 7: 8") << ".../.../.X." << 8 << Regel::AntwoordRand;
        QTest::newRow("centre: 0") << ".../.X./..." << 0 << Regel::AntwoordOpMidden;
        // With the computer already in the centre the corner differs from the rows above for three
        // edges: edge 1 now gives 2 instead of 0, edge 5 gives 8 instead of 2, and edge 7 gives 6
        // instead of 8.
        QTest::newRow("PC centre, edge 1: 2") << ".X./.O./..." << 2 << Regel::AntwoordMidden;
        QTest::newRow("PC centre, edge 3: 0") << ".../XO./..." << 0 << Regel::AntwoordMidden;
        QTest::newRow("PC centre, edge 5: 8") << ".../.OX/..." << 8 << Regel::AntwoordMidden;
        QTest::newRow("PC centre, edge 7: 6") << ".../.O./.X." << 6 << Regel::AntwoordMidden;
        // Here the answer is the other corner of the same row: 0 and 2 answer each other, and so
        // do 6 and 8.
        QTest::newRow("PC centre, corner 0: 2") << "X../.O./..." << 2 << Regel::ProbeerVoorkomen;
        QTest::newRow("PC centre, corner 2: 0") << "..X/.O./..." << 0 << Regel::ProbeerVoorkomen;
        QTest::newRow("PC centre, corner 6: 8") << ".../.O./X.." << 8 << Regel::ProbeerVoorkomen;
        QTest::newRow("PC centre, corner 8: 6") << ".../.O./..X" << 6 << Regel::ProbeerVoorkomen;

        // Later in the game.
        QTest::newRow("win before block") << "OX./OX./..." << 6 << Regel::ProbeerWinnen;
        // O can win at 2 through 0-1-2 and at 6 through 0-3-6. The expected 6 fixes the order in
        // which the triples are tried, not merely that a win is found.
        QTest::newRow("first winning triple decides") << "OO./OXX/.X." << 6 << Regel::ProbeerWinnen;
        // X threatens both 2 and 6, and only one can be blocked. The row fixes that 6 is taken, so
        // reordering the triples would change the game's play.
        QTest::newRow("first blocking triple decides") << "XX./XOO/..." << 6 << Regel::ProbeerBlokkeren;
        QTest::newRow("win with the ninth mark") << "OXX/XOO/OX." << 8 << Regel::ProbeerWinnen;
        QTest::newRow("block with the ninth mark") << "XOX/XOO/.XO" << 6 << Regel::ProbeerBlokkeren;
        QTest::newRow("block before prevent") << "X../X../.O." << 6 << Regel::ProbeerBlokkeren;
        // Nothing can be won or blocked yet: X on 8 closes the diagonal from 0. An O on 6 then
        // threatens both 3 (0-3-6) and 2 (2-4-6).
        QTest::newRow("prevent at a row's end") << "OX./.O./..X" << 6 << Regel::ProbeerVoorkomen;
        // Cells 0, 1 and 2 are taken, so the scripted draws are passed over until the fourth one
        // lands on 3.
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
        // The fetched variable hides the helper of the same name, so the global qualifier is
        // needed to reach the function.
        const Zet zet = ComputerKeuze(::board(board), random);
        QCOMPARE(zet.vakje, cell);
        QCOMPARE(zet.regel, rule);
        // Only the draw of the fallback may take a value from the program's generator.
        if (rule != Regel::TerugvalWillekeurig)
            QCOMPARE(random.draws, 0);
    }

    void fallbackLeavesComputerMovedFalse()
    {
        // One value is enough for all the calls: the empty board takes the centre without drawing,
        // and the second board uses the draw for its free cell 3.
        test::ScriptedRandom random{ drawFor(3) };
        QVERIFY(!ComputerKeuze(board(".../.../..."), random).doorRegel());
        QVERIFY(!ComputerKeuze(board("XOX/.O./.X."), random).doorRegel());
        QVERIFY(ComputerKeuze(board("X../.../..."), random).doorRegel());
        QVERIFY(ComputerKeuze(board("OX./OX./..."), random).wint());
        // A block follows a rule but does not win, so the two questions on a Zet must stay
        // separate.
        QVERIFY(!ComputerKeuze(board("XX./XOO/..."), random).wint());
    }

    void drawRepeatsUntilAFreeCell()
    {
        // Free: 5 and 7. Draws 0 (taken), 4 (taken), then 5.
        test::ScriptedRandom random{ drawFor(0), drawFor(4), drawFor(5), drawFor(7) };
        // The fourth scripted value stays unused: the drawing stops at the first free cell,
        // although 7 is free too.
        QCOMPARE(Terugvalzet(board("OXX/XO./O.X"), random), 5);
        QCOMPARE(random.draws, 3);
    }

    void drawNeverYieldsCell8()
    {
        // Free: 7 and 8. The top of the range must still land on 7.
        const Board b = board("XOX/OXO/O..");
        // 0.999999 times 8 is just below 8 and truncates to 7. Both the extreme value and a long
        // run of seeded draws must leave cell 8 alone.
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
        // X holds 0 and 4, so by the rules 8 would be a block. Calling Terugvalzet directly passes
        // those rules by and leaves the draw with no cell it can reach.
        QVERIFY_THROWS_EXCEPTION(std::logic_error, Terugvalzet(board("XOX/OXO/OX."), random));
    }

    void playerWinsExactlyTheBooksLosingLines()
    {
        Tally tally;
        std::vector<int> moves;
        playAll(Board{}, moves, true, tally);

        // In the first line, X on 0, 7 and 6 threatens both 3 (0-3-6) and 8 (6-7-8). O can take
        // only 3, and X completes 6-7-8. A change in the rules or in their order can add or remove
        // such lines.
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
        // Both lists are sorted because the order of the search does not matter, while a missing,
        // extra or repeated line still fails the comparison.
        tally.playerWins.sort();
        expected.sort();
        QCOMPARE(tally.playerWins, expected);
        // The book does win and draw elsewhere; a computer that never ended a game would not.
        QVERIFY(tally.computerWins > 0);
        QVERIFY(tally.draws > 0);
    }

    void computerOpeningInTheCentreNeverLoses()
    {
        // ScriptedRandom is needed only to make the call: the opening comes from the centre
        // fallback, which takes no draw.
        test::ScriptedRandom random{ 0.0 };
        const Zet opening = ComputerKeuze(Board{}, random);
        Board b;
        b.set(opening.vakje, kPc);
        Tally tally;
        // The opening belongs to the moves too, so a losing line would be reported from its first
        // mark, with playerFirst false to place the separators.
        std::vector<int> moves{ opening.vakje };
        playAll(b, moves, false, tally);
        QCOMPARE(tally.playerWins, QStringList{});
        QVERIFY(tally.computerWins > 0);
        QVERIFY(tally.draws > 0);
    }

    // Several of these boards cannot arise in play, such as two complete rows of different marks.
    // They serve to pin down the order of the results, which decides the order of the
    // announcements.
    void completedLinesInAnnouncedOrder_data()
    {
        QTest::addColumn<QString>("board");
        QTest::addColumn<QString>("checks");
        QTest::newRow("none") << "XOX/XOO/OXX" << "";
        QTest::newRow("ninth mark completes a row") << "OXO/OOX/XXX" << "JIJ 678";
        QTest::newRow("row PC before row JIJ") << "OOO/XXX/..." << "PC 012, JIJ 345";
        // With the row above this shows that place decides and not the mark: there PC comes first,
        // here JIJ does.
        QTest::newRow("column JIJ before column PC") << "X.O/X.O/X.O" << "JIJ 036, PC 258";
        QTest::newRow("rows before diagonals") << "..X/.X./XXX" << "JIJ 678, JIJ 642";
        QTest::newRow("columns before diagonals") << "OO./.O./.OO" << "PC 147, PC 840";
        // Both lines through cell 0 are reported; finding the row does not end the search.
        QTest::newRow("two lines through one cell") << "XXX/X../X.." << "JIJ 012, JIJ 036";
    }
    void completedLinesInAnnouncedOrder()
    {
        QFETCH(QString, board);
        QFETCH(QString, checks);
        QCOMPARE(describe(VoltooideLijnen(::board(board))), checks);
    }

    // One chosen cell as the step plays it out: JIJ, the end check, the computer's PC (also on
    // the next game's board), the end check, and what the child hears next. Each row starts
    // from 7 won, 3 lost, 2 drawn of a match of 20.
    void kiesVakje_data()
    {
        QTest::addColumn<QString>("board");
        QTest::addColumn<bool>("computerMoved");
        QTest::addColumn<bool>("tips");
        QTest::addColumn<QString>("shownTip");
        QTest::addColumn<int>("played");
        QTest::addColumn<int>("cell");
        QTest::addColumn<int>("draw"); // the free cell the computer's last resort draws; -1: none
        QTest::addColumn<QString>("events");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("score");
        QTest::addColumn<int>("marks");

        // Events count cells from 0 while the spoken text counts from 1, so cell 4 is "vakje 5".
        // The hint text is replaced even with hints off, but then it is not said.
        QTest::newRow("the child's mark and the book's answer")
            << ".../.../..." << false << false << kMidden << 0 << 4 << -1
            << "X 4, #1 at 4, say \"JIJ in vakje 5.\", tip \"\", O 0, #2 at 0, say \"PC in vakje 1.\""
            << "O../.X./..." << "7-3-2 of 0/20" << 2;
        QTest::newRow("a taken cell: a box and nothing more")
            << "O../.X./..." << true << true << "" << 0 << 0 << -1 << "box \"Dit vakje werd reeds gebruikt !\""
            << "O../.X./..." << "7-3-2 of 0/20" << 2;
        // After O on 2 the computer holds 2 and 4 and threatens 6. The box was already empty, so
        // no event empties it after the child's mark, unlike in the first row.
        QTest::newRow("with hints a new threat is shown and said")
            << "X../.O./..." << true << true << "" << 0 << 8 << -1
            << "X 8, #3 at 8, say \"JIJ in vakje 9.\", O 2, #4 at 2, say \"PC in vakje 3.\", "
               "tip \"Verhinder dat de computer wint !\", say tip \"Verhinder dat de computer wint !\""
            << "X.O/.O./..X" << "7-3-2 of 0/20" << 4;
        QTest::newRow("no rule holds: the computer draws a free cell")
            << "XOX/.O./..." << true << false << kDreiging << 0 << 7 << 6
            << "X 7, #5 at 7, say \"JIJ in vakje 8.\", tip \"\", O 6, #6 at 6, say \"PC in vakje 7.\""
            << "XOX/.O./OX." << "7-3-2 of 0/20" << 6;
        // The count of marks starts again with the new game, so the computer's opening is #1 and
        // one mark stands on the board. The game is counted before that opening is placed.
        QTest::newRow("the child wins: the computer opens the next game")
            << "X.O/OO./XX." << true << false << kDreiging << 3 << 8 << -1
            << "X 8, #7 at 8, say \"JIJ in vakje 9.\", end \"Jij bent de winnaar !\" won, board cleared, "
               "tip cleared, game clock 0, counted, O 4, #1 at 4, say \"Een nieuw spel.\", say \"PC in vakje 5.\", "
               "tip \"Gebruik een vakje op een hoek !\""
            << ".../.O./..." << "8-3-2 of 4/20" << 1;
        QTest::newRow("with hints the next game's hint is said")
            << "X.O/OO./XX." << true << true << kDreiging << 3 << 8 << -1
            << "X 8, #7 at 8, say \"JIJ in vakje 9.\", end \"Jij bent de winnaar !\" won, board cleared, "
               "tip cleared, game clock 0, counted, O 4, #1 at 4, say \"Een nieuw spel.\", say \"PC in vakje 5.\", "
               "tip \"Gebruik een vakje op een hoek !\", say tip \"Gebruik een vakje op een hoek !\""
            << ".../.O./..." << "8-3-2 of 4/20" << 1;
        // Who placed the last mark does not open the next game: here the computer completed 0-3-6,
        // so the board stays empty for the child. The threat on 3 remains after X on 8, and the
        // hint is not replaced in between.
        QTest::newRow("the computer wins: the child opens the next game")
            << "O.X/.X./O.." << true << false << kDreiging << 3 << 8 << -1
            << "X 8, #5 at 8, say \"JIJ in vakje 9.\", O 3, #6 at 3, say \"PC in vakje 4.\", "
               "end \"De computer heeft gewonnen !\" lost, board cleared, tip cleared, game clock 0, counted, "
               "say \"Een nieuw spel. Jij begint.\""
            << ".../.../..." << "7-4-2 of 4/20" << 0;
        // Together with the next row this shows that draws follow the same turn order: the child's
        // ninth mark lets the computer open, the computer's ninth mark leaves the opening to the
        // child.
        QTest::newRow("the child's ninth mark draws")
            << "X.O/OOX/XOX" << true << false << kDreiging << 3 << 1 << -1
            << "X 1, #9 at 1, say \"JIJ in vakje 2.\", end \"Gelijk spel ! Niemand wint !\" drawn, board cleared, "
               "tip cleared, game clock 0, counted, O 4, #1 at 4, say \"Een nieuw spel.\", say \"PC in vakje 5.\", "
               "tip \"Gebruik een vakje op een hoek !\""
            << ".../.O./..." << "7-3-3 of 4/20" << 1;
        QTest::newRow("the computer's ninth mark draws")
            << "OXO/OOX/..X" << true << false << kDreiging << 3 << 6 << -1
            << "X 6, #8 at 6, say \"JIJ in vakje 7.\", tip \"\", O 7, #9 at 7, say \"PC in vakje 8.\", "
               "end \"Gelijk spel ! Niemand wint !\" drawn, board cleared, tip cleared, game clock 0, counted, "
               "say \"Een nieuw spel. Jij begint.\""
            << ".../.../..." << "7-3-3 of 4/20" << 0;
        // Each line is a result: two boxes and two counts, one game played.
        QTest::newRow("one mark completes two lines")
            << ".XX/XO./XOO" << false << false << kDreiging << 3 << 0 << -1
            << "X 0, #8 at 0, say \"JIJ in vakje 1.\", end \"Jij bent de winnaar !\" won, "
               "end \"Jij bent de winnaar !\" won, board cleared, tip cleared, game clock 0, "
               "tip \"Gebruik het middelste vakje !\", counted, O 4, #1 at 4, say \"Een nieuw spel.\", "
               "say \"PC in vakje 5.\", tip \"Gebruik een vakje op een hoek !\""
            << ".../.O./..." << "9-3-2 of 4/20" << 1;
        // Counting the game brings the match to 20 of 20, so the closing sentence replaces "Een
        // nieuw spel.". The match length is still 20 here; it becomes 0 only on the next click.
        QTest::newRow("the last game won: the computer still opens a board")
            << "X.O/OO./XX." << true << false << kDreiging << 19 << 8 << -1
            << "X 8, #7 at 8, say \"JIJ in vakje 9.\", end \"Jij bent de winnaar !\" won, board cleared, "
               "tip cleared, game clock 0, counted, O 4, #1 at 4, say \"PC in vakje 5.\", "
               "tip \"Gebruik een vakje op een hoek !\", "
               "say \"Dat was het laatste spel. Kies nog een vakje voor de uitslag van de match.\""
            << ".../.O./..." << "8-3-2 of 20/20" << 1;
        QTest::newRow("the last game lost")
            << "O.X/.X./O.." << true << false << kDreiging << 19 << 8 << -1
            << "X 8, #5 at 8, say \"JIJ in vakje 9.\", O 3, #6 at 3, say \"PC in vakje 4.\", "
               "end \"De computer heeft gewonnen !\" lost, board cleared, tip cleared, game clock 0, counted, "
               "say \"Dat was het laatste spel. Kies nog een vakje voor de uitslag van de match.\""
            << ".../.../..." << "7-4-2 of 20/20" << 0;
        QTest::newRow("after the match: its result, and the blinking stops")
            << ".../.O./..." << false << true << kHoek << 20 << 0 << -1 << "match 7-3, stop Timer2" << ".../.O./..."
            << "7-3-2 of 20/0" << 1;
        // Cell 4 is taken, yet no box about it appears: the end of the match is tested before the
        // cell is.
        QTest::newRow("after the match also on a taken cell")
            << ".../.O./..." << false << true << kHoek << 20 << 4 << -1 << "match 7-3, stop Timer2" << ".../.O./..."
            << "7-3-2 of 20/0" << 1;
    }
    void kiesVakje()
    {
        QFETCH(QString, board);
        QFETCH(bool, computerMoved);
        QFETCH(bool, tips);
        QFETCH(QString, shownTip);
        QFETCH(int, played);
        QFETCH(int, cell);
        QFETCH(int, draw);
        QFETCH(QString, events);
        QFETCH(QString, after);
        QFETCH(QString, score);
        QFETCH(int, marks);
        Spel7 spel = underWay(board, computerMoved, tips, shownTip);
        // The order is games in the match, games played, won, lost, drawn. Only the played count
        // varies per row, and 19 makes the coming game the last one.
        Match match{ 20, played, 7, 3, 2 };
        // Stays empty unless the row names a draw, and the count of draws below confirms that the
        // step took exactly what the row allows.
        test::ScriptedRandom random;
        if (draw >= 0)
            random.push(drawFor(draw));
        // The test slot has the same name as the step, so the namespace must be written out to
        // call the game's function.
        QCOMPARE(test::describe(oxo7::kiesVakje(spel, match, cell, random)), events);
        QCOMPARE(QString::fromStdString(spel.bord.toString()), after);
        QCOMPARE(::score(match), score);
        QCOMPARE(spel.marksPlaced, marks);
        QCOMPARE(random.draws, draw >= 0 ? 1 : 0);
        // Only the match's end stops the blinking; no game's end does.
        QCOMPARE(spel.knippert, played < 20);
    }

    // The match is over once the last game is counted; its result then comes on every click.
    void everyClickAfterTheMatchShowsItsResult()
    {
        Spel7 spel = underWay(".../.O./...", false, false, kHoek);
        Match match{ 20, 20, 0, 19, 1 };
        test::ScriptedRandom random;
        // Free and taken cells are mixed. The first click already sets the match length to 0, so
        // the later ones show that the result still appears with 20 games played against a length
        // of 0.
        for (int cell : { 0, 4, 8 })
            QCOMPARE(test::describe(oxo7::kiesVakje(spel, match, cell, random)),
                     QStringLiteral("match 0-19, stop Timer2"));
        QCOMPARE(match, (Match{ 0, 20, 0, 19, 1 }));
        QCOMPARE(QString::fromStdString(spel.bord.toString()), QStringLiteral(".../.O./..."));
    }

    // A won game as the heard test plays it: the record numbers this game's moves, and the next
    // game's record begins with the computer's opening.
    void theMoveRecordNumbersThisGamesMoves()
    {
        Spel7 spel;
        Match match;
        test::ScriptedRandom random;
        QStringList records;
        // These clicks play the book's losing line "0, 4; 7, 2; 6, 3; 8". The last one wins, so
        // the record is emptied and then holds only the computer's opening in the centre as move
        // 1.
        for (int cell : { 0, 7, 6, 8 }) {
            oxo7::kiesVakje(spel, match, cell, random);
            records << record(spel);
        }
        QCOMPARE(records, QStringList({ "1../.2./...", "1.4/.2./.3.", "1.4/62./53.", ".../.1./..." }));
        QCOMPARE(random.draws, 0);
    }

    void starten_data()
    {
        QTest::addColumn<bool>("tips");
        QTest::addColumn<QString>("shownTip");
        QTest::addColumn<bool>("computerMoved");
        QTest::addColumn<QString>("events");
        QTest::newRow("without hints")
            << false << kEersteTip << false
            << "say \"De match begint. Jij speelt met JIJ, de computer met PC. Jij begint.\", started, "
               "timer Timer2 500 ms";
        // The new text goes into the box before the start makes it visible, and it is said only
        // afterwards. With hints off, in the row above, the box keeps its first text.
        QTest::newRow("hints on a fresh screen")
            << true << kEersteTip << false
            << "say \"De match begint. Jij speelt met JIJ, de computer met PC. Jij begint.\", "
               "tip \"Gebruik het middelste vakje !\", started with tips, say tip \"Gebruik het middelste vakje !\", "
               "timer Timer2 500 ms";
        // After a restart the box still holds the hint it had: it is said as it comes in sight.
        QTest::newRow("hints again after a restart")
            << true << kMidden << false
            << "say \"De match begint. Jij speelt met JIJ, de computer met PC. Jij begint.\", started with tips, "
               "say tip \"Gebruik het middelste vakje !\", timer Timer2 500 ms";
        // The hint depends on computerMoved: when it is true the empty text stays as it is, and an
        // empty hint is not said.
        QTest::newRow("hints after a match the book ended: no advice")
            << true << "" << true
            << "say \"De match begint. Jij speelt met JIJ, de computer met PC. Jij begint.\", started with tips, "
               "timer Timer2 500 ms";
    }
    void starten()
    {
        QFETCH(bool, tips);
        QFETCH(QString, shownTip);
        QFETCH(bool, computerMoved);
        QFETCH(QString, events);
        Spel7 spel;
        spel.tipsAan = tips;
        spel.tipTekst = shownTip.toStdString();
        spel.computerMoved = computerMoved;
        QCOMPARE(test::describe(oxo7::starten(spel)), events);
        // Starting copies the switch to the visibility, so hints show from here on only if they
        // were ticked before.
        QCOMPARE(spel.tipsZichtbaar, tips);
        QVERIFY(spel.knippert);
    }

    // Every second both clocks count on; the hint's letters turn red with hints and take the
    // box's background without.
    void timer1_data()
    {
        QTest::addColumn<bool>("tips");
        QTest::addColumn<TipKleur>("colour");
        QTest::addColumn<QString>("shownTip");
        QTest::addColumn<QString>("events");
        QTest::newRow("without hints the letters go") << false << TipKleur::Donkerrood << kEersteTip
                                                     << "game clock 5, total clock 96, tip hidden";
        // A colour event is sent only when the colour changes; the clocks are reported on each
        // tick.
        QTest::newRow("without hints, already gone") << false << TipKleur::Achtergrond << kEersteTip
                                                    << "game clock 5, total clock 96";
        // Before "Starten" the box is out of sight: refreshed, not said.
        QTest::newRow("with hints red, and the hint refreshed")
            << true << TipKleur::Blauw << kEersteTip
            << "game clock 5, total clock 96, tip red, tip \"Gebruik het middelste vakje !\"";
        QTest::newRow("with hints, red and unchanged") << true << TipKleur::Rood << kMidden
                                                      << "game clock 5, total clock 96";
    }
    void timer1()
    {
        QFETCH(bool, tips);
        QFETCH(TipKleur, colour);
        QFETCH(QString, shownTip);
        QFETCH(QString, events);
        Spel7 spel;
        spel.tipsAan = tips;
        spel.tipKleur = colour;
        spel.tipTekst = shownTip.toStdString();
        // The clocks start from different values, so swapping them or resetting one would show in
        // the result.
        spel.tijdBeurt = 4;
        spel.tijdTotaal = 95;
        QCOMPARE(test::describe(oxo7::tikTimer1(spel)), events);
        QCOMPARE(spel.tijdBeurt, 5);
        QCOMPARE(spel.tijdTotaal, 96);
    }

    void timer2_data()
    {
        QTest::addColumn<TipKleur>("colour");
        QTest::addColumn<QString>("events");
        QTest::newRow("red turns blue") << TipKleur::Rood << "tip blue";
        QTest::newRow("blue turns red") << TipKleur::Blauw << "tip red";
        QTest::newRow("dark red turns red") << TipKleur::Donkerrood << "tip red";
        // Only red leads to blue. Any other colour leads to red, so the blinking finds its rhythm
        // from whatever colour it starts with.
        QTest::newRow("hidden letters turn red") << TipKleur::Achtergrond << "tip red";
    }
    void timer2()
    {
        QFETCH(TipKleur, colour);
        QFETCH(QString, events);
        Spel7 spel;
        spel.tipKleur = colour;
        QCOMPARE(test::describe(oxo7::tikTimer2(spel)), events);
    }

    // "Opnieuw spelen" halfway a match of 50: a new match of 20 and both clocks from nothing;
    // the hints keep their switch, their text and their colour.
    void opnieuwStartsANewMatchInPlace()
    {
        Spel7 spel = underWay("X.O/.O./..X", true, true, kDreiging);
        spel.tipKleur = TipKleur::Blauw;
        spel.tijdBeurt = 7;
        spel.tijdTotaal = 95;
        Match match{ 50, 12, 3, 8, 1 };
        QCOMPARE(test::describe(oxo7::opnieuw(spel, match)),
                 QStringLiteral("new match, game clock 0, total clock 0, stop Timer1, timer Timer1 1000 ms, "
                                "stop Timer2"));
        QCOMPARE(match, (Match{ 20, 0, 0, 0, 0 }));
        // Starts from a default game and sets just what must survive. A field added to Spel7 is
        // expected at its default after a restart unless it is set here too.
        Spel7 expected;
        // computerMoved also survives, and it decides whether the next start gives a hint, as the
        // last row of starten_data shows.
        expected.computerMoved = true;
        expected.tipsAan = true;
        expected.tipTekst = "Verhinder dat de computer wint !";
        expected.tipKleur = TipKleur::Blauw;
        QVERIFY(spel == expected);
    }

    void theTipsSwitchStaysOn()
    {
        Spel7 spel;
        // The second click finds the switch already on and must leave it on: this is a setter, not
        // a toggle.
        for (int click = 0; click < 2; ++click) {
            QCOMPARE(test::describe(oxo7::vinkTipsAan(spel)), QStringLiteral("tips ticked"));
            QVERIFY(spel.tipsAan);
        }
    }
};

// Runs the tests with a core application and without a GUI. The moc file is included below because
// the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestVariant7Rules)
#include "tst_variant7_rules.moc"
