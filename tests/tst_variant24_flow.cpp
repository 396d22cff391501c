// The game that variants 2 and 4 share, played through the cells of both screens: wins,
// losses, draws, the opening after the player's own last mark, time-up and the match's end.
#include "platform/canvas/Controls.h"
#include "support/ScreenFixture.h"
#include "variant2/GameCoreScreen.h"
#include "variant2/MarkCell.h"
#include "variant2/frmOxo2.h"
#include "variant4/frmOxo4.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace kruizel;
using namespace kruizel::test;

namespace {

// Shared by every test in the file: it opens either screen fresh and fills the random queue before
// any click, so a list of clicks always leads to the same game. The queue runs on across games, so
// what one game uses up decides where the next opening's marks land. Base members need this-> here
// because the base class depends on S.
template <class S> struct Fixture : ScreenFixture<S> {
    Fixture() : ScreenFixture<S>({}, Opened::Fresh)
    {
        // The computer's random move: the first empty cell from the next one on, round the board.
        for (int round = 0; round < kRounds; ++round)
            for (int c = 0; c < 9; ++c)
                this->random.push((c + 0.5) / 9);
    }
    // Cells are numbered 0 to 8 along the rows, so k = 4 is the centre. The spoken sentences count
    // from 1, which makes the same cell "5" there. The template keyword is required, since w is a
    // member of a base that depends on S.
    MarkCell *cell(int k) const { return this->template w<MarkCell>(QStringLiteral("picVakje%1").arg(k)); }
    // Joins the three score labels in the order player, computer, draws, so "0/16/4" reads as no
    // wins, sixteen losses and four draws.
    QString scores() const
    {
        return this->text("lblScore1") + u'/' + this->text("lblScore2") + u'/' + this->text("lblScore3");
    }
    using ScreenFixture<S>::shown;
    // The board as the cells show it.
    QString shown() const
    {
        // Builds the string from what the cells really draw, in the same form as the board's
        // toString(), so games() can hold both against one expected value. An X in the centre and
        // an O in cell 0 give "O../.X./...".
        QString out;
        for (int k = 0; k < 9; ++k) {
            // A slash goes in before cells 3 and 6 only, which splits the nine marks into three
            // rows with none at either end.
            if (k > 0 && k % 3 == 0)
                out += u'/';
            const QSvgRenderer *m = cell(k)->mark();
            // A mark is recognised by pointer: the cell must hold the very renderer the screen
            // hands out for X or O. Any other picture becomes '?', which no expected board
            // contains, so a wrong picture fails the comparison instead of passing as an empty
            // cell.
            out += !m                                       ? u'.'
                   : m == this->screen.markPicture(Mark::X) ? u'X'
                   : m == this->screen.markPicture(Mark::O) ? u'O'
                                                            : u'?';
        }
        return out;
    }

    // More rounds than the longest match draws.
    static constexpr int kRounds = 100;
};

// Runs a test on a fresh screen of variant 2 or 4.
template <class Test> void onScreen(int variant, Test &&test)
{
    // The two fixtures are unrelated types, so the test has to be a generic lambda that is
    // instantiated once for each. Every value other than 2 runs variant 4. The fixture lives only
    // for this call, so nothing carries over from one data row to the next.
    if (variant == 2) {
        Fixture<frmOxo2> f;
        test(f);
    } else {
        Fixture<frmOxo4> f;
        test(f);
    }
}

} // namespace

class TestVariant24Flow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs this once, before the first test function, so screens created later see Dutch
    // as the default locale whatever the machine is set to.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands)); }

    void games_data()
    {
        // Each row must stream its values in exactly this order and with these types. A string
        // literal is accepted for a QString column.
        QTest::addColumn<int>("variant");
        QTest::addColumn<QList<int>>("clicks");
        QTest::addColumn<int>("waitMs");
        QTest::addColumn<QStringList>("boxes");
        // One entry for each box, taken while it is still open. It differs from the final scores
        // for a draw: the labels still show "0/0/0" under the box and become "0/0/1" only
        // afterwards, while a win or a loss is already counted when its box opens.
        QTest::addColumn<QStringList>("scoresWhileOpen");
        QTest::addColumn<QString>("scores");
        QTest::addColumn<QString>("board");

        // Both variants must play the same clicks to the same result; only the waiting row at the
        // end of the loop differs. Take clicks 4, 8, 2, 6: O answers in 0 and 1 from the queue,
        // then in 5 to block 2-5-8, and X in 6 completes 2-4-6. The block uses no random number,
        // so the next opening takes the third and fourth: X in 2 and O in 3, "..X/O../...".
        for (int v : { 2, 4 }) {
            // Returns a pointer because newRow gives a reference to a row that cannot be copied,
            // and a plain auto return would try to copy it. That is why each call starts with a
            // star.
            const auto row = [v](const char *name) {
                return &QTest::newRow(qPrintable(QStringLiteral("variant %1: %2").arg(v).arg(QLatin1String(name))));
            };
            *row("the computer answers at once") << v << QList<int>{ 4 } << 0 << QStringList() << QStringList()
                                                 << "0/0/0" << "O../.X./...";
            *row("a click on a taken cell does nothing") << v << QList<int>{ 4, 4, 0 } << 0 << QStringList()
                                                         << QStringList() << "0/0/0" << "O../.X./...";
            // The player's own mark ends the game: the next one opens with an X and an O.
            *row("player wins, then the unexpected opening")
                << v << QList<int>{ 4, 8, 2, 6 } << 0 << QStringList{ "Jij wint deze beurt !" }
                << QStringList{ "1/0/0" } << "1/0/0" << "..X/O../...";
            *row("computer wins, the next game starts empty")
                << v << QList<int>{ 1, 3, 8, 5 } << 0 << QStringList{ "De computer wint !" }
                << QStringList{ "0/1/0" } << "0/1/0" << ".../.../...";
            *row("draw on the ninth cell, then the unexpected opening")
                << v << QList<int>{ 4, 2, 3, 7, 8 } << 0 << QStringList{ "Niemand wint !" } << QStringList{ "0/0/0" }
                << "0/0/1" << ".XO/.../...";
            *row("the computer blocks twice, then wins")
                << v << QList<int>{ 0, 4, 3, 7 } << 0 << QStringList{ "De computer wint !" } << QStringList{ "0/1/0" }
                << "0/1/0" << ".../.../...";
            // 6100 ms is just past one limit of six seconds. Exactly one game may be lost in that
            // time: the clock of the game that follows has hardly begun. Variant 4 waits a hundred
            // times six seconds and must show no box at all.
            if (v == 2)
                *row("waiting six seconds loses the game")
                    << v << QList<int>{} << 6100 << QStringList{ "De computer wint !" } << QStringList{ "0/1/0" }
                    << "0/1/0" << ".../.../...";
            else
                *row("waiting never loses the game")
                    << v << QList<int>{} << 600000 << QStringList() << QStringList() << "0/0/0" << ".../.../...";
        }
    }
    void games()
    {
        QFETCH(int, variant);
        QFETCH(QList<int>, clicks);
        QFETCH(int, waitMs);
        QFETCH(QStringList, boxes);
        QFETCH(QStringList, scoresWhileOpen);
        QFETCH(QString, scores);
        QFETCH(QString, board);

        // A failing QCOMPARE returns from the lambda it stands in, not from games(). It still
        // marks the row as failed, and onScreen then destroys the fixture as usual.
        onScreen(variant, [&](auto &f) {
            QStringList seenScores;
            // Runs while a box is open, the only moment at which the score under the box can be
            // told from the score after it. It must be set before start(), so that no box is
            // missed.
            f.app.messages.whileOpen = [&](const ShownBox &box) {
                QCOMPARE(box.title, QStringLiteral("Kruizel"));
                seenScores << f.scores();
            };
            f.start();
            for (int k : clicks)
                click(f.cell(k));
            // Time passes only after all the clicks, so in the rows that wait the limit is counted
            // with the player to move.
            f.app.advance(waitMs);
            // Compares the whole list, so an extra box, a missing one or a different order fails
            // the row.
            QCOMPARE(f.app.messages.texts(), boxes);
            QCOMPARE(seenScores, scoresWhileOpen);
            QCOMPARE(f.scores(), scores);
            // The board in memory is checked here and the drawn cells at the end, both against the
            // same string. A mark that is stored but not drawn, or the reverse, shows up as a
            // difference between the two.
            QCOMPARE(QString::fromStdString(f.screen.bord().toString()), board);
            // Every finished game shows one box in these rows, so the number of boxes is also the
            // number of games played. A draw counts as well.
            QCOMPARE(f.text(QStringLiteral("txtScoreTotaal")), QString::number(boxes.size()));
            // Holds after every row, also when a game has just ended: by then the next one is
            // open, and an unexpected opening places both an X and an O, which leaves X to move
            // again.
            QVERIFY(f.screen.isXAanZet());
            QVERIFY(!f.screen.isSpelGedaan());
            QCOMPARE(f.shown(), board);
        });
    }

    // What a screen reader hears, one sentence an event: "Starten", each click (the child's
    // move and the computer's answer together), each clock tick that ends a game. Variant 2's
    // clock runs while they are spoken: its sentences are as short as they can be, and the
    // last turn, how the game ended and the score are read with the end box, before the next
    // game's clock starts at OK (withBoxes: each box's text, then what is read with it).
    void heard_data()
    {
        // Here the columns hold what is spoken instead of the board. A row lists everything from
        // the opening of the screen on, because heard() takes nothing from the announcer before
        // its final check.
        QTest::addColumn<int>("variant");
        QTest::addColumn<QList<int>>("clicks");
        QTest::addColumn<int>("waitMs");
        QTest::addColumn<QStringList>("sentences");
        QTest::addColumn<QStringList>("withBoxes");

        const auto row2 = [](const char *name) {
            return &QTest::newRow(qPrintable(QStringLiteral("variant 2: %1").arg(QLatin1String(name))));
        };
        // Spoken by variant 2 as the screen opens, before the start button is pressed, so it leads
        // every list of that variant. The lists of variant 4 begin with the start sentence.
        const QString open2 = QStringLiteral(
            "Tegen de tijd. Je speelt met X tegen de computer. Kies de tijd voor elke zet en druk op Starten. "
            "Tijdens het spel zegt de letter T hoeveel tijd je nog hebt, en in de laatste drie seconden tikt de klok.");
        // In the rows below, a last turn that ends a game is absent from the sentences and stands
        // in withBoxes. In the draw row the tally read with the box already says "gelijk 1",
        // although the score label still shows 0 at that moment.
        const QString start2 = QStringLiteral("Start. 6 seconden per zet.");
        *row2("a turn is both moves") << 2 << QList<int>{ 4 } << 0 << QStringList{ open2, start2, "X 5, O 1." }
                                      << QStringList{};
        *row2("a taken cell is told") << 2 << QList<int>{ 4, 0, 4 } << 0
                                      << QStringList{ open2, start2, "X 5, O 1.", "1 is bezet.", "5 is bezet." }
                                      << QStringList{};
        *row2("a win, the score, then the computer's opening")
            << 2 << QList<int>{ 4, 8, 2, 6 } << 0
            << QStringList{ open2, start2, "X 5, O 1.", "X 9, O 2.", "X 3, O 6.", "Nieuw spel. X 3 voor jou, O 4." }
            << QStringList{ "Jij wint deze beurt ! X 7. Gewonnen. Jij 1, computer 0, gelijk 0." };
        *row2("a loss, the score, then the child begins")
            << 2 << QList<int>{ 1, 3, 8, 5 } << 0
            << QStringList{ open2, start2, "X 2, O 1.", "X 4, O 3.", "X 9, O 5.", "Jij begint." }
            << QStringList{ "De computer wint ! X 6, O 7. Verloren. Jij 0, computer 1, gelijk 0." };
        *row2("a draw on the ninth cell")
            << 2 << QList<int>{ 4, 2, 3, 7, 8 } << 0
            << QStringList{ open2, start2, "X 5, O 1.", "X 3, O 7.", "X 4, O 6.", "X 8, O 2.",
                            "Nieuw spel. X 2 voor jou, O 3." }
            << QStringList{ "Niemand wint ! X 9. Gelijk. Jij 0, computer 0, gelijk 1." };
        *row2("the time runs out") << 2 << QList<int>{} << 6100 << QStringList{ open2, start2, "Jij begint." }
                                   << QStringList{ "De computer wint ! Tijd om. Verloren. Jij 0, computer 1, gelijk 0." };
        *row2("the time runs out after a turn")
            << 2 << QList<int>{ 4 } << 6100 << QStringList{ open2, start2, "X 5, O 1.", "Jij begint." }
            << QStringList{ "De computer wint ! Tijd om. Verloren. Jij 0, computer 1, gelijk 0." };

        // Variant 4 reads nothing extra with its boxes, so withBoxes holds just the box text. The
        // last turn, the result, the score and the next opening come together as one sentence in
        // the announcer's list.
        const auto row4 = [](const char *name) {
            return &QTest::newRow(qPrintable(QStringLiteral("variant 4: %1").arg(QLatin1String(name))));
        };
        const QString start4 = QStringLiteral("De match begint. Jij speelt met X.");
        *row4("a turn is both moves") << 4 << QList<int>{ 4 } << 0
                                      << QStringList{ start4, "Jij zet X in vakje 5, de computer O in vakje 1." }
                                      << QStringList{};
        *row4("a taken cell is told") << 4 << QList<int>{ 4, 0, 4 } << 0
                                      << QStringList{ start4, "Jij zet X in vakje 5, de computer O in vakje 1.",
                                                      "Vakje 1 is al bezet.", "Vakje 5 is al bezet." }
                                      << QStringList{};
        *row4("a win, the score, then the computer's opening")
            << 4 << QList<int>{ 4, 8, 2, 6 } << 0
            << QStringList{ start4, "Jij zet X in vakje 5, de computer O in vakje 1.",
                            "Jij zet X in vakje 9, de computer O in vakje 2.",
                            "Jij zet X in vakje 3, de computer O in vakje 6.",
                            "Jij zet X in vakje 7. Je hebt gewonnen. gewonnen 1, verloren 0, gelijk spel 0. "
                            "Nieuw spel. De computer zet voor jou X in vakje 3 en voor zichzelf O in vakje 4." }
            << QStringList{ "Jij wint deze beurt !" };
        *row4("a loss, the score, then the child begins")
            << 4 << QList<int>{ 1, 3, 8, 5 } << 0
            << QStringList{ start4, "Jij zet X in vakje 2, de computer O in vakje 1.",
                            "Jij zet X in vakje 4, de computer O in vakje 3.",
                            "Jij zet X in vakje 9, de computer O in vakje 5.",
                            "Jij zet X in vakje 6, de computer O in vakje 7. Je hebt verloren. "
                            "gewonnen 0, verloren 1, gelijk spel 0. Nieuw spel. Jij begint." }
            << QStringList{ "De computer wint !" };
        *row4("a draw on the ninth cell")
            << 4 << QList<int>{ 4, 2, 3, 7, 8 } << 0
            << QStringList{ start4, "Jij zet X in vakje 5, de computer O in vakje 1.",
                            "Jij zet X in vakje 3, de computer O in vakje 7.",
                            "Jij zet X in vakje 4, de computer O in vakje 6.",
                            "Jij zet X in vakje 8, de computer O in vakje 2.",
                            "Jij zet X in vakje 9. Gelijk spel. gewonnen 0, verloren 0, gelijk spel 1. "
                            "Nieuw spel. De computer zet voor jou X in vakje 2 en voor zichzelf O in vakje 3." }
            << QStringList{ "Niemand wint !" };
        *row4("no clock runs out") << 4 << QList<int>{ 4 } << 600000
                                   << QStringList{ start4, "Jij zet X in vakje 5, de computer O in vakje 1." }
                                   << QStringList{};
    }
    void heard()
    {
        QFETCH(int, variant);
        QFETCH(QList<int>, clicks);
        QFETCH(int, waitMs);
        QFETCH(QStringList, sentences);
        QFETCH(QStringList, withBoxes);

        // Plays a row in the same way as games(), with the same queue of random numbers, so the
        // rows with the same clicks describe the same games in speech.
        onScreen(variant, [&](auto &f) {
            f.start();
            for (int k : clicks)
                click(f.cell(k));
            f.app.advance(waitMs);
            // Checked as one list, so the order counts too, and a sentence that is split in two or
            // spoken twice fails.
            QCOMPARE(f.app.announcer.take(), sentences);
            QStringList read;
            // Joins the box text and its extra speech with a space. Without extra speech the text
            // stands alone, with no trailing space, which is what the rows of variant 4 expect.
            for (const ShownBox &b : f.app.messages.boxes)
                read << (b.spoken.isEmpty() ? b.text : b.text + u' ' + b.spoken);
            QCOMPARE(read, withBoxes);
        });
    }

    // Before "Starten" a cell takes no mark; the child hears what to do first.
    void aCellBeforeStartenSaysWhatComesFirst_data()
    {
        QTest::addColumn<int>("variant");
        QTest::newRow("variant 2") << 2;
        QTest::newRow("variant 4") << 4;
    }
    void aCellBeforeStartenSaysWhatComesFirst()
    {
        QFETCH(int, variant);
        // start() is deliberately absent here: the click has to reach a screen on which no game
        // has begun.
        onScreen(variant, [&](auto &f) {
            f.app.announcer.take(); // variant 2 tells how it is played as it opens
            click(f.cell(4));
            QCOMPARE(f.app.announcer.take(), QStringList{ QStringLiteral("Druk eerst op Starten.") });
            // The refused click must leave the board equal to a new, empty one, so neither the
            // player's X nor an answering O may appear.
            QCOMPARE(f.screen.bord(), Board());
        });
    }

    void lastGameEndsTheMatch_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<bool>("fifty");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("scores");
        // The last sentence heard: on variant 4 the last game's last turn, its end and the match's;
        // variant 2 reads the last game with its box, then the match's end.
        QTest::addColumn<QString>("heardLast");
        // The numbers add up to the length of the match: 16 lost and 4 drawn make 20, and 40 and
        // 10 make 50. The last turn is a loss, so it holds a move by each side.
        const QString after20 = QStringLiteral(
            "Jij zet X in vakje 4, de computer O in vakje 6. Je hebt verloren. gewonnen 0, verloren 16, gelijk spel 4. "
            "Alle spelletjes zijn gespeeld. De computer wint de match, 16 tegen 0. "
            "Druk op F10 voor het menu met opnieuw spelen, ander spel of stoppen.");
        const QString after50 = QStringLiteral(
            "Jij zet X in vakje 4, de computer O in vakje 6. Je hebt verloren. gewonnen 0, verloren 40, gelijk spel 10. "
            "Alle spelletjes zijn gespeeld. De computer wint de match, 40 tegen 0. "
            "Druk op F10 voor het menu met opnieuw spelen, ander spel of stoppen.");
        QTest::newRow("variant 2, 20 games")
            << 2 << false << "imgOxo2" << "0/16/4"
            << "Alle spelletjes zijn gespeeld. De computer wint de match, 16 tegen 0. Druk op F10 voor het menu met "
               "opnieuw spelen, ander spel of stoppen.";
        QTest::newRow("variant 4, 20 games") << 4 << false << "imgOxo" << "0/16/4" << after20;
        QTest::newRow("variant 2, 50 games")
            << 2 << true << "imgOxo2" << "0/40/10"
            << "Alle spelletjes zijn gespeeld. De computer wint de match, 40 tegen 0. Druk op F10 voor het menu met "
               "opnieuw spelen, ander spel of stoppen.";
        QTest::newRow("variant 4, 50 games") << 4 << true << "imgOxo" << "0/40/10" << after50;
    }
    void lastGameEndsTheMatch()
    {
        QFETCH(int, variant);
        QFETCH(bool, fifty);
        QFETCH(QString, picture);
        QFETCH(QString, scores);
        QFETCH(QString, heardLast);
        // The number of games drives the loop, the expected number of boxes and the total on the
        // screen.
        const int games = fifty ? 50 : 20;
        const QString lost = QStringLiteral(
            "Je werd verslagen door de computer ! Kies in het menu voor 'Opnieuw spelen' of 'Stoppen'.");

        onScreen(variant, [&](auto &f) {
            // Starts as false and is set only while the match's own box is open, so the check
            // further down fails both when that box never comes and when the picture appears only
            // after it is closed.
            bool pictureShownWithResult = false;
            f.app.messages.whileOpen = [&](const ShownBox &box) {
                // The boxes of the single games pass through here as well and are ignored. For the
                // last one, three things must hold at once: the picture is visible, the cells have
                // given way to it, and it has really been loaded.
                if (box.text == lost)
                    pictureShownWithResult = f.w(picture)->isVisible() && !f.cell(0)->isVisible()
                                             && !control<ImageControl>(f.screen, picture)->picture().isNull();
            };
            // The length has to be chosen before the start. Without this click the match runs for
            // 20 games.
            if (fifty)
                click(f.w(QStringLiteral("optBeurt50")));
            f.start();
            // The guard ends the loop if a game gets stuck. X can place at most five marks in nine
            // cells, so 50 games need no more than 250 clicks, well below 500.
            f.app.settle(); // the event loop turns between the child's clicks
            // The player always takes the first empty cell.
            for (int guard = 0; guard < 500 && f.app.messages.boxes.size() < std::size_t(games); ++guard) {
                // Read anew for each click, because the computer's answer, or a new game with its
                // opening marks, has changed the board since the last one.
                const Board b = f.screen.bord();
                int k = 0;
                // Has no bound of its own and relies on a free cell. There is one as long as the
                // match runs, since a finished game gives way to a new board within the click that
                // ended it.
                while (!b.isEmpty(k))
                    ++k;
                click(f.cell(k));
            }
            QStringList texts = f.app.messages.texts();
            // One box for each game and one for the match. Both closing boxes must have come
            // during the last click, as nothing is waited for between the loop and this check.
            QCOMPARE(texts.size(), games + 1);
            QCOMPARE(texts.last(), lost);
            QCOMPARE(texts.count(QStringLiteral("De computer wint !")), fifty ? 40 : 16);
            QCOMPARE(texts.count(QStringLiteral("Niemand wint !")), fifty ? 10 : 4);
            QVERIFY(pictureShownWithResult);
            QCOMPARE(f.scores(), scores);
            // take() also empties the announcer, so the later check for silence sees only what is
            // spoken after this point.
            QCOMPARE(f.app.announcer.take().last(), heardLast);
            QCOMPARE(f.text(QStringLiteral("txtScoreTotaal")), QString::number(games));
            // The opposite of games(), where a finished game is followed at once by a new one:
            // after the last game of the match the screen stays in its finished state.
            QVERIFY(f.screen.isSpelGedaan());

            // The board takes no more moves, and no clock runs out on it.
            const Board before = f.screen.bord();
            // Calls the handler directly, because the cells are hidden behind the picture by now.
            // The minute that follows is ten times variant 2's limit, so a clock left running
            // would add a lost game, a box and a sentence, each of which is checked below.
            f.screen.picVakje_Click(8);
            f.app.advance(60000);
            QVERIFY(f.app.announcer.take().isEmpty());
            QCOMPARE(f.screen.bord(), before);
            QCOMPARE(f.app.messages.boxes.size(), std::size_t(games + 1));
            // The picture must still be there after the box has closed and the time has passed,
            // not just while the result was shown.
            QVERIFY(f.w(picture)->isVisible());
        });
    }
};

// The include that follows brings in the code moc generates for this file. It is needed because
// the class with Q_OBJECT is declared in a source file and not in a header.
KRUIZEL_TEST_MAIN(TestVariant24Flow)
#include "tst_variant24_flow.moc"
