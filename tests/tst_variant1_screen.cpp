// Variant 1 played through its controls: games, refused clicks, the colour step, the match.
#include "support/ScreenFixture.h"
#include "variant1/frmOxo1.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

using namespace kruizel;
using namespace kruizel::test;

namespace {

// The shared screen, loaded and hidden, as the game has it at start-up.
struct Fixture : ScreenFixture<frmOxo1> {
    // By default one draw of 0.0 is scripted, which makes the computer's choices predictable. The
    // screen is loaded but not shown, so tests on this fixture ask isVisibleTo rather than
    // isVisible, which is false for the children of a hidden window.
    explicit Fixture(std::initializer_list<double> draws = { 0.0 }) : ScreenFixture(draws, Opened::Loaded) {}

    // The object names count from 0, while the spoken sentences count from 1: Vakje3 is "vakje 4"
    // to the child.
    QLabel *cell(int i) const { return w<QLabel>(QStringLiteral("Vakje%1").arg(i)); }
    void play(int i) const { click(cell(i)); }
    QColor cellColour(int i) const { return cell(i)->palette().color(QPalette::Window); }
    // Moves the slider without giving it the focus, so the change does not count as the child's
    // own and the level is not spoken.
    void setLevel(int level) const { w<QScrollBar>(QStringLiteral("scrNiveau"))->setValue(level); }
    // Gives the lowest line that is shown, 0 to 7, or -1 when there is none.
    int visibleLine() const
    {
        for (int i = 0; i < 8; ++i)
            if (shown(QStringLiteral("LijnGewonnen%1").arg(i)))
                return i;
        return -1;
    }
};

// Clicks the first empty cell until the match result is shown.
void playMatch(TestApp &app, frmOxo1 &screen, int games)
{
    // The match is over when there is one box for each game and one more for the result, 21 for 20
    // games. The limit of nine clicks a game, 180 for 20 games, lets the loop end even if that
    // last box does not come; callers therefore check the number of boxes themselves.
    click(control(screen, QStringLiteral("cmdStarten")));
    int clicks = 0;
    while (app.messages.boxes.size() < static_cast<std::size_t>(games + 1) && clicks < games * 9) {
        // Read again on each pass, because one click can bring the computer's answer as well, or
        // end the game and empty the board.
        const Board b = screen.bord();
        for (int i = 0; i < 9; ++i) {
            if (b.isEmpty(i)) {
                click(control(screen, QStringLiteral("Vakje%1").arg(i)));
                // After the click the copy in b is out of date, so only one cell is clicked on
                // each pass.
                break;
            }
        }
        // Counted even when no empty cell was found, or a full board that stays full would keep
        // the loop going.
        ++clicks;
    }
}

QColor fromCode(std::uint32_t bgrCode)
{
    return bgr(bgrCode);
}

} // namespace

// The tests work the controls as a child would and read the outcome from the labels and from the
// recorded boxes, beeps and sentences. Each one sets up its own application and screen, so the
// order of the tests does not matter.
class TestVariant1Screen : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void loadsWithItsSettingsPanel()
    {
        Fixture f;
        QCOMPARE(f.screen.windowTitle(), QStringLiteral("VLINKE TAZEN - KRUIZEL 1 - MET KLEURENWISSEL"));
        // Here 1 stands for X and 2 for O, as the test that chooses O shows.
        QCOMPARE(f.w<QLineEdit>(QStringLiteral("txtSpeler"))->text(), QStringLiteral("1"));
        QVERIFY(f.w<QRadioButton>(QStringLiteral("optX"))->isChecked());
        QVERIFY(f.w<QRadioButton>(QStringLiteral("optBeurt20"))->isChecked());
        // Tests that do not call setLevel therefore play at level 3.
        QCOMPARE(f.w<QScrollBar>(QStringLiteral("scrNiveau"))->value(), 3);
        QVERIFY(f.w(QStringLiteral("lblInstellen"))->isVisibleTo(&f.screen));
        QVERIFY(!f.w(QStringLiteral("lblScore1"))->isVisibleTo(&f.screen));
        // The picture is small while the settings are on the screen; after Starten its design
        // height is 7155.
        QCOMPARE(f.app.screens.shared(ScreenId::Oxo1).canvas().designRect(f.w(QStringLiteral("imgOxo"))).height(), 4275);
        // Start-up leaves the music playing: StartMuziek, then the switch twice.
        QVERIFY(f.app.media.lastPlayer());
        QCOMPARE(f.app.media.lastPlayer()->playState(), MusicPlayer::kPlaying);
        QVERIFY(f.app.media.lastPlayer()->fileName().endsWith(QStringLiteral("/Geluid/daysof49.mid")));
    }

    void clickBeforeStartDoesNothing()
    {
        Fixture f;
        f.play(4);
        QCOMPARE(f.cell(4)->text(), QString());
        // Before Starten a click is ignored in silence, unlike a refused click during a game,
        // which beeps.
        QCOMPARE(f.app.beeper.count, 0);
    }

    void playerWinsARowAndTheComputerBeginsTheNext()
    {
        // Level 1 with every draw 0: the computer takes the first free corner or centre.
        Fixture f;
        f.setLevel(1);
        f.start();
        const QColor afterStart0 = f.cellColour(0);
        QCOMPARE(afterStart0, fromCode(0x0080FF80)); // the colours moved on once at "Starten"
        // X goes in 3 and the computer takes the first corner, 0. After X in 4 it takes corner 2,
        // which leaves cell 5 free to complete the middle row.
        f.play(3);
        QCOMPARE(f.cell(0)->text(), QStringLiteral("O"));
        f.play(4);
        QCOMPARE(f.cell(2)->text(), QStringLiteral("O"));

        // A QCOMPARE that fails inside the lambda returns only from the lambda. The flag is set as
        // its last step, so it stays false both when a comparison fails and when no box opens, and
        // the QVERIFY after the click then fails the test.
        bool checked = false;
        // Must be set before the winning click, because the box opens and closes within that
        // click.
        f.app.messages.whileOpen = [&](const ShownBox &box) {
            QCOMPARE(box.text, QStringLiteral("X wint !"));
            QCOMPARE(box.title, QStringLiteral("Kruizel"));
            QCOMPARE(f.visibleLine(), 1); // the middle row, red, while the box is open
            QCOMPARE(f.text(QStringLiteral("lblScore1")), QStringLiteral("0")); // raised after OK
            checked = true;
        };
        // Taken just before the last move, so that the difference counts only the beep for the end
        // of the game.
        const int beeps = f.app.beeper.count;
        f.play(5);
        QVERIFY(checked);
        QCOMPARE(f.app.beeper.count, beeps + 1);
        QCOMPARE(f.text(QStringLiteral("lblScore1")), QStringLiteral("1"));
        QCOMPARE(f.w<QLineEdit>(QStringLiteral("txtScoreTotaal"))->text(), QStringLiteral("1"));
        QCOMPARE(f.visibleLine(), -1);
        // The board is cleared, the colours moved on once more, and the computer began.
        QCOMPARE(f.screen.bord(), Board::parse("O../.../..."));
        // The colours pass from cell to cell: the one that cell 0 had after Starten is now in cell
        // 8, and cell 0 has a new one.
        QCOMPARE(f.cellColour(0), fromCode(0x00FFFF80));
        QCOMPARE(f.cellColour(8), fromCode(0x0080FF80));
    }

    void computerWinsAndThePlayerBeginsTheNext()
    {
        Fixture f;
        f.start(); // level 3
        f.play(1);
        QCOMPARE(f.cell(4)->text(), QStringLiteral("O")); // the centre first
        f.play(3);
        QCOMPARE(f.cell(0)->text(), QStringLiteral("O"));
        f.play(2); // the computer completes 0-4-8
        // Comparing the whole list also proves that no second box came.
        QCOMPARE(f.app.messages.texts(), QStringList{ QStringLiteral("O wint !") });
        QCOMPARE(f.text(QStringLiteral("lblScore2")), QStringLiteral("1"));
        // The computer made the last move, so the child begins and the new board is still empty.
        QCOMPARE(f.screen.bord(), Board());
    }

    // While a game's box is open the board still shows how the game ended, with its line; the
    // game is counted already, its counter is raised only after OK.
    void theEndedGameShowsWhileItsBoxIsOpen_data()
    {
        QTest::addColumn<int>("level");
        // Only the child's clicks are listed; the board column also holds the computer's answers
        // to them.
        QTest::addColumn<QList<int>>("cells");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("board");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("after");
        // The answers to 3 and 4 are 0 and 2, and the click on 5 ends the game before a third
        // answer.
        QTest::newRow("the child's row") << 1 << QList<int>{ 3, 4, 5 } << "X wint !" << "O.O/XXX/..." << 1
                                         << "1-0-0 of 1";
        QTest::newRow("the computer's diagonal") << 3 << QList<int>{ 1, 3, 2 } << "O wint !" << "OXX/XO./..O" << 6
                                                 << "0-1-0 of 1";
        // The answers are 4, 2, 3 and 8, so the fifth click, on 7, puts down the ninth mark. No
        // line is made, hence -1.
        QTest::newRow("a full board") << 3 << QList<int>{ 0, 1, 6, 5, 7 } << "Een gelijk spel !" << "XXO/OOX/XXO" << -1
                                      << "0-0-1 of 1";
    }
    void theEndedGameShowsWhileItsBoxIsOpen()
    {
        QFETCH(int, level);
        QFETCH(QList<int>, cells);
        QFETCH(QString, box);
        QFETCH(QString, board);
        QFETCH(int, line);
        QFETCH(QString, after);
        Fixture f;
        f.setLevel(level);
        f.start();
        QStringList seen;
        // The lambda only collects and the comparison is made outside it, where a failure ends the
        // test. A second box would make the list too long and so be noticed too.
        f.app.messages.whileOpen = [&](const ShownBox &shown) {
            seen << shown.text << QString::fromStdString(f.screen.bord().toString())
                 << QString::number(f.visibleLine()) << f.score();
            for (int i = 0; i < 9; ++i)
                seen << f.cell(i)->text();
        };
        for (int cell : cells)
            f.play(cell);
        // This is the score while the box is open: the game is in the number played, but no
        // counter has been raised.
        QStringList expected{ box, board, QString::number(line), QStringLiteral("0-0-0 of 1") };
        // Removing the slashes changes the fetched string itself, so expected has to take the
        // board text first. What is left is nine characters, one for each cell label, with a dot
        // standing for an empty label.
        for (QChar c : board.remove(u'/'))
            expected << (c == u'.' ? QString() : QString(c));
        QCOMPARE(seen, expected);
        QCOMPARE(f.score(), after);
    }

    void fullBoardIsADrawAndTheComputerBeginsTheNext()
    {
        Fixture f;
        f.start();
        // A value that visibleLine cannot give, so that "no box opened" is not mistaken for -1,
        // "no line shown".
        int lineShown = -2;
        f.app.messages.whileOpen = [&](const ShownBox &) { lineShown = f.visibleLine(); };
        for (int cell : { 0, 1, 6, 5, 7 })
            f.play(cell);
        QCOMPARE(f.app.messages.texts(), QStringList{ QStringLiteral("Een gelijk spel !") });
        QCOMPARE(lineShown, -1);
        QCOMPARE(f.text(QStringLiteral("lblScore3")), QStringLiteral("1"));
        QCOMPARE(f.text(QStringLiteral("lblScore1")), QStringLiteral("0"));
        // Eight empty cells mean exactly one mark on the new board. The child made the ninth mark
        // of the drawn game, so the computer opens.
        QCOMPARE(f.screen.bord().emptyCount(), 8); // the computer's opening move
    }

    void refusedClickBeepsAndFlickersButChangesNothing()
    {
        Fixture f({ 0.0, 0.5, 0.25 });
        f.start();
        f.play(4);
        // The board and both counts are taken after the first move and its answer, so what is
        // compared below comes from the refused click alone.
        const Board before = f.screen.bord();
        const int beeps = f.app.beeper.count;
        const int draws = f.random.draws;
        f.play(4);
        QCOMPARE(f.app.beeper.count, beeps + 1);
        QCOMPARE(f.random.draws, draws + 300); // red, green and blue, a hundred times
        QVERIFY(f.screen.isFlickering());
        QVERIFY(f.screen.canvas().background() != bgr(kleur::Lichtgeel));
        // The flicker ends by the clock of the test application, so the time has to be moved on
        // before the background can be expected back.
        f.app.advance(200);
        QVERIFY(!f.screen.isFlickering());
        QCOMPARE(f.screen.canvas().background(), bgr(kleur::Lichtgeel));
        QCOMPARE(f.screen.bord(), before);
        QVERIFY(f.app.messages.boxes.empty());
    }

    void choosingOSwapsTheCaptions()
    {
        Fixture f;
        click(f.w(QStringLiteral("optO")));
        QCOMPARE(f.w<QLineEdit>(QStringLiteral("txtSpeler"))->text(), QStringLiteral("2"));
        // lblScore1 keeps counting X's wins and lblScore2 O's. For a child with O the first is a
        // count of lost games, so the captions change and the counters stay where they are.
        QCOMPARE(f.text(QStringLiteral("lblGewonnen")), QStringLiteral("verloren :"));
        QCOMPARE(f.text(QStringLiteral("lblVerloren")), QStringLiteral("gewonnen :"));
        f.setLevel(1);
        f.start();
        f.play(3);
        // The marks follow the choice too: the child's click puts O and the computer answers with
        // X in the first free corner.
        QCOMPARE(f.cell(3)->text(), QStringLiteral("O"));
        QCOMPARE(f.cell(0)->text(), QStringLiteral("X"));
    }

    // What a screen reader says after each click: the child's move and the computer's answer
    // in one sentence, the end of a game in the child's words with the score, a taken cell.
    void spokenTurns_data()
    {
        QTest::addColumn<QString>("mark");
        QTest::addColumn<bool>("computerBegins");
        QTest::addColumn<int>("level");
        QTest::addColumn<QList<int>>("cells");
        // One string for Starten and one for each click, whatever happens in that click.
        QTest::addColumn<QStringList>("said");
        // The child ended the game, so the computer opens the next one, and that move is spoken at
        // the end of the same sentence as the result.
        QTest::newRow("won") << "X" << false << 1 << QList<int>{ 3, 4, 5 }
                             << QStringList{ "De match begint. Jij speelt met X.",
                                             "Jij zet X in vakje 4, de computer O in vakje 1.",
                                             "Jij zet X in vakje 5, de computer O in vakje 3.",
                                             "Jij zet X in vakje 6. Je hebt gewonnen. gewonnen 1, verloren 0, gelijk spel 0. "
                                             "De computer zet O in vakje 1." };
        // The computer ended this game, so its winning move comes before the result and no opening
        // move follows it.
        QTest::newRow("lost") << "X" << false << 3 << QList<int>{ 1, 3, 2 }
                              << QStringList{ "De match begint. Jij speelt met X.",
                                              "Jij zet X in vakje 2, de computer O in vakje 5.",
                                              "Jij zet X in vakje 4, de computer O in vakje 1.",
                                              "Jij zet X in vakje 3, de computer O in vakje 9. Je hebt verloren. "
                                              "gewonnen 0, verloren 1, gelijk spel 0." };
        // The last "vakje 5" is the opening move of the next game, on the board that has just been
        // emptied.
        QTest::newRow("drawn") << "X" << false << 3 << QList<int>{ 0, 1, 6, 5, 7 }
                               << QStringList{ "De match begint. Jij speelt met X.",
                                               "Jij zet X in vakje 1, de computer O in vakje 5.",
                                               "Jij zet X in vakje 2, de computer O in vakje 3.",
                                               "Jij zet X in vakje 7, de computer O in vakje 4.",
                                               "Jij zet X in vakje 6, de computer O in vakje 9.",
                                               "Jij zet X in vakje 8. Gelijk spel. gewonnen 0, verloren 0, gelijk spel 1. "
                                               "De computer zet O in vakje 5." };
        // The second click on cell 4 gives only the refusal; no move is spoken, since none is
        // made.
        QTest::newRow("taken cell") << "X" << false << 3 << QList<int>{ 4, 4 }
                                    << QStringList{ "De match begint. Jij speelt met X.",
                                                    "Jij zet X in vakje 5, de computer O in vakje 1.",
                                                    "Vakje 5 is al bezet." };
        // The opening move is joined to the sentence of Starten, so the list holds two strings and
        // not three.
        QTest::newRow("computer opens") << "X" << true << 3 << QList<int>{ 0 }
                                        << QStringList{ "De match begint. Jij speelt met X. De computer zet O in vakje 5.",
                                                        "Jij zet X in vakje 1, de computer O in vakje 3." };
        // Playing O, the captions change places; the score is still read as the child's.
        QTest::newRow("O won") << "O" << false << 1 << QList<int>{ 3, 4, 5 }
                               << QStringList{ "De match begint. Jij speelt met O.",
                                               "Jij zet O in vakje 4, de computer X in vakje 1.",
                                               "Jij zet O in vakje 5, de computer X in vakje 3.",
                                               "Jij zet O in vakje 6. Je hebt gewonnen. gewonnen 1, verloren 0, gelijk spel 0. "
                                               "De computer zet X in vakje 1." };
    }

    void spokenTurns()
    {
        QFETCH(QString, mark);
        QFETCH(bool, computerBegins);
        QFETCH(int, level);
        QFETCH(QList<int>, cells);
        QFETCH(QStringList, said);
        Fixture f;
        // X is the choice at start-up, so only O needs a click.
        if (mark == QStringLiteral("O"))
            click(f.w(QStringLiteral("optO")));
        if (computerBegins)
            click(f.w(QStringLiteral("optComputerBegint")));
        f.setLevel(level);
        // Empties the announcer, so that nothing said while the options were set gets into the
        // list compared below.
        f.app.announcer.take();
        f.start();
        for (int cell : cells)
            f.play(cell);
        QCOMPARE(f.app.announcer.take(), said);
    }

    // The last game's sentence ends with the match: its result and the way on.
    void spokenMatchEnd()
    {
        Fixture f;
        f.setLevel(1);
        playMatch(f.app, f.screen, 20);
        // Twenty results of games and one of the match; this shows that playMatch did not stop at
        // its limit of clicks.
        QCOMPARE(f.app.messages.boxes.size(), std::size_t{ 21 });
        const QString last = f.app.announcer.sentences.last();
        // Only the end is compared, because the sentence begins with the last move and the result
        // of the last game. The winner's number comes first, so 20 to 0 is the computer's score.
        QVERIFY2(last.endsWith(QStringLiteral(
                     "Alle spelletjes zijn gespeeld. De computer wint de match, 20 tegen 0. "
                     "Druk op F10 voor het menu met opnieuw spelen, ander spel of stoppen.")),
                 qPrintable(last));
    }

    // A screen reader may toggle an option, which is no click: Starten plays the options as they
    // stand, while txtSpeler and the captions follow clicks only.
    void optionsToggledWithoutAClickArePlayed()
    {
        Fixture f;
        for (const char *name : { "optO", "optComputerBegint" }) {
            QAccessibleInterface *option = QAccessible::queryAccessibleInterface(f.w(QString::fromLatin1(name)));
            QVERIFY(option && option->actionInterface());
            // The toggle action changes the checked state without sending the clicked signal, and
            // that signal is what separates this test from one that uses click.
            option->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        }
        QVERIFY(f.w<QRadioButton>(QStringLiteral("optO"))->isChecked());
        f.app.announcer.take();
        f.start();
        // X in the centre shows that both toggled options were used: the computer began, and the
        // child has O.
        QCOMPARE(f.screen.bord(), Board::parse(".../.X./..."));
        QCOMPARE(f.app.announcer.take(),
                 QStringList{ QStringLiteral("De match begint. Jij speelt met O. De computer zet X in vakje 5.") });
        // Neither the code nor the caption changed, although the game is played with the child as
        // O.
        QCOMPARE(f.text(QStringLiteral("txtSpeler")), QStringLiteral("1"));
        QCOMPARE(f.text(QStringLiteral("lblGewonnen")), QStringLiteral("gewonnen :"));
        f.play(0);
        QCOMPARE(f.cell(0)->text(), QStringLiteral("O"));
    }

    void levelCaptionFollowsTheSlider()
    {
        Fixture f;
        QCOMPARE(f.text(QStringLiteral("lblNiveau1")), QStringLiteral("Gemiddeld - je maakt een redelijke kans !"));
        QCOMPARE(f.w(QStringLiteral("lblNiveau1"))->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        f.setLevel(2);
        // The text is compared to the last character, the space at its end included.
        QCOMPARE(f.text(QStringLiteral("lblNiveau1")), QStringLiteral("Slap - tamelijk gemakkelijk, niet ? "));
        QCOMPARE(f.w(QStringLiteral("lblNiveau1"))->palette().color(QPalette::WindowText), QColor(102, 0, 128));
    }

    // A screen reader says a slider's number; the child with the keys on it hears the level.
    void levelIsSpokenWhenTheChildMovesTheSlider()
    {
        Fixture f;
        auto *slider = f.w<QScrollBar>(QStringLiteral("scrNiveau"));
        f.app.announcer.take();
        f.setLevel(4); // not from the child: the keys are elsewhere
        // Lets queued events run first, so that a sentence spoken with a delay would also be
        // caught.
        QCoreApplication::processEvents();
        QVERIFY(f.app.announcer.take().isEmpty());
        // Keyboard focus needs an active window, so this test shows the screen, unlike the others
        // on this fixture.
        f.app.screens.show(f.screen);
        QVERIFY(QTest::qWaitForWindowActive(&f.screen));
        slider->setFocus();
        // One step to the left takes the slider from 4 to 3.
        QTest::keyClick(slider, Qt::Key_Left);
        QCOMPARE(slider->value(), 3);
        // The spoken text has a comma where the label has a dash, so the two are not the same
        // string.
        QCOMPARE(f.app.announcer.take(), QStringList{ QStringLiteral("Gemiddeld, je maakt een redelijke kans !") });
    }

    void matchEndsAfterExactlyTwentyGamesWithOneResult_data()
    {
        QTest::addColumn<bool>("playerIsO");
        QTest::addColumn<bool>("fifty");
        QTest::newRow("X, 20 games") << false << false;
        QTest::newRow("O, 20 games") << true << false;
        QTest::newRow("X, 50 games") << false << true;
    }
    void matchEndsAfterExactlyTwentyGamesWithOneResult()
    {
        QFETCH(bool, playerIsO);
        QFETCH(bool, fifty);
        // A fixed seed gives the same games on each run. The source is declared before the
        // application, which holds a pointer to it, and so is destroyed after it.
        SeededRandom seeded(7);
        TestApp app(&seeded);
        auto &screen = app.shared<frmOxo1>();
        app.screens.show(screen); // shown, so that a click finds what lies on top
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        if (playerIsO)
            click(screen.findChild<QWidget *>(QStringLiteral("optO")));
        if (fifty)
            click(screen.findChild<QWidget *>(QStringLiteral("optBeurt50")));
        const int games = fifty ? 50 : 20;
        playMatch(app, screen, games);
        const QStringList texts = app.messages.texts();
        // Neither a missing result nor a second one gets past this count.
        QCOMPARE(texts.size(), games + 1);
        // Covers all boxes but the last, which holds the result of the match.
        for (int i = 0; i < games; ++i)
            QVERIFY(QStringList({ "X wint !", "O wint !", "Een gelijk spel !" }).contains(texts[i]));
        const auto n = [&](const char *name) {
            return screen.findChild<QLabel *>(QString::fromLatin1(name))->text().toInt();
        };
        // Each game raises exactly one of the three counters.
        QCOMPARE(n("lblScore1") + n("lblScore2") + n("lblScore3"), games);
        // lblScore1 counts X's wins, so for a child with O the two labels change roles.
        const int won = playerIsO ? n("lblScore2") : n("lblScore1");
        const int lost = playerIsO ? n("lblScore1") : n("lblScore2");
        // The result is worked out from the labels rather than fixed, so the test holds whichever
        // side wins with this seed.
        const QString expected = won > lost
            ? QStringLiteral("Je hebt gewonnen van de computer ! Kies in het menu voor 'Opnieuw spelen' of 'Stoppen'.")
            : won < lost
            ? QStringLiteral("Je werd verslagen door de computer ! Kies in het menu voor 'Opnieuw spelen' of 'Stoppen'.")
            : QStringLiteral("Het spel eindigde onbeslist ! Kies in het menu voor 'Opnieuw spelen' of 'Stoppen'.");
        QCOMPARE(texts.last(), expected);
        QWidget *ghost = screen.findChild<QWidget *>(QStringLiteral("imgOxo2"));
        QVERIFY(ghost->isVisibleTo(&screen));

        // Covered by the ghost, the board takes no more moves: a click where each cell lies
        // lands on the picture and changes nothing.
        const Board board = screen.bord();
        // Taken after the match, so that a box or beep caused by the clicks below would show as a
        // difference.
        const std::size_t boxes = app.messages.boxes.size();
        const int beeps = app.beeper.count;
        QWidget &canvas = screen.canvas();
        for (int i = 0; i < 9; ++i) {
            QWidget *cell = control(screen, QStringLiteral("Vakje%1").arg(i));
            // The cell's centre is turned into canvas coordinates, because childAt looks for a
            // widget at a point of the canvas.
            const QPoint where = cell->mapTo(&canvas, cell->rect().center());
            QWidget *hit = canvas.childAt(where);
            // On failure the message names the widget that was found instead.
            QVERIFY2(hit == ghost, qPrintable(hit ? hit->objectName() : QStringLiteral("nothing")));
            // The click goes to the widget on top, at the same point in its own coordinates, as a
            // click with a real mouse would. Sending it to the cell itself would pass the ghost by
            // and prove nothing.
            QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(&canvas, where));
        }
        // Gives a flicker or a late move time to show itself before the state is compared.
        app.advance(500);
        QCOMPARE(screen.bord(), board);
        QCOMPARE(app.messages.boxes.size(), boxes);
        QCOMPARE(app.beeper.count, beeps);
    }

    // At the end of the match the ghost covers the board, never the score beside it.
    void scoreReadableBesideTheGhost_data()
    {
        QTest::addColumn<QSize>("window");
        // A small window and a large one, since the labels and the pictures must keep apart at
        // both sizes.
        QTest::newRow("800 x 600") << QSize(800, 600);
        QTest::newRow("1920 x 1080") << QSize(1920, 1080);
    }
    void scoreReadableBesideTheGhost()
    {
        QFETCH(QSize, window);
        SeededRandom seeded(3);
        TestApp app(&seeded);
        auto &screen = app.shared<frmOxo1>();
        screen.setGeometry(QRect(QPoint(0, 0), window));
        screen.show();
        // Positions and isVisible count only once the window is really on the screen, so the test
        // waits for it before it plays and measures.
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        playMatch(app, screen, 20);
        QCOMPARE(app.messages.boxes.size(), std::size_t(21));

        QWidget &canvas = screen.canvas();
        // Puts each widget's rectangle in canvas coordinates, so that rectangles can be compared
        // even if the widgets have different parents.
        const auto rectOf = [&](const QString &name) {
            QWidget *w = control(screen, name);
            return QRect(w->mapTo(&canvas, QPoint(0, 0)), w->size());
        };
        QWidget *ghost = control(screen, QStringLiteral("imgOxo2"));
        QVERIFY(ghost->isVisible());
        const QRect ghostRect = rectOf(QStringLiteral("imgOxo2"));
        const QRect pictureRect = rectOf(QStringLiteral("imgOxo"));
        // A ghost that is shown but tiny would clear the labels by itself and make the checks
        // below worthless.
        QVERIFY(ghostRect.height() > canvas.height() / 2);
        for (const char *name : { "lblGewonnen", "lblScore1", "lblVerloren", "lblScore2", "lblGelijkspel", "lblScore3" }) {
            auto *label = control<QLabel>(screen, QString::fromLatin1(name));
            QVERIFY2(label->isVisible(), name);
            const QRect r = rectOf(QString::fromLatin1(name));
            QVERIFY2(!r.intersects(ghostRect), qPrintable(QStringLiteral("%1 under the ghost").arg(QString::fromLatin1(name))));
            QVERIFY2(!r.intersects(pictureRect), qPrintable(QStringLiteral("%1 under the picture").arg(QString::fromLatin1(name))));
            // Being clear of both pictures is not enough: a label pushed over the edge of the
            // canvas would pass those checks too.
            QVERIFY2(canvas.rect().contains(r), qPrintable(QStringLiteral("%1 off the screen").arg(QString::fromLatin1(name))));
            // The text fits its label on one line.
            QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= r.width(), name);
            QVERIFY2(label->fontMetrics().height() <= r.height(), name);
        }
        // The rows stand one under the other, each caption beside its counter.
        QCOMPARE(rectOf(QStringLiteral("lblGewonnen")).top(), rectOf(QStringLiteral("lblScore1")).top());
        // The bottom of one row lies above the top of the next, so the captions do not overlap.
        QVERIFY(rectOf(QStringLiteral("lblGewonnen")).bottom() < rectOf(QStringLiteral("lblVerloren")).top());
        QVERIFY(rectOf(QStringLiteral("lblVerloren")).bottom() < rectOf(QStringLiteral("lblGelijkspel")).top());
    }

    void startenHidesTheSettingsAndShowsTheScore()
    {
        Fixture f;
        f.start();
        // Each control of the settings panel is checked by name, so a control added to the panel
        // has to be added here as well.
        for (const char *name : { "lblInstellen", "lblKeuze", "fraXO", "optX", "optO", "lblBegint", "fraBegin",
                                  "optSpelerBegint", "optComputerBegint", "scrNiveau", "lblNiveau1", "lblNiveau2",
                                  "lblBeurt", "fraBeurt", "optBeurt20", "optBeurt50", "cmdStarten" })
            QVERIFY2(!f.w(QString::fromLatin1(name))->isVisibleTo(&f.screen), name);
        // Captions and counters take turns in the order of the names below. The child has X here,
        // so "gewonnen" stands first.
        const QStringList shown{ "gewonnen :", "0", "verloren :", "0", "gelijk spel :", "0" };
        QStringList seen;
        for (const char *name : { "lblGewonnen", "lblScore1", "lblVerloren", "lblScore2", "lblGelijkspel", "lblScore3" }) {
            QVERIFY2(f.w(QString::fromLatin1(name))->isVisibleTo(&f.screen), name);
            seen << f.text(QString::fromLatin1(name));
        }
        QCOMPARE(seen, shown);
        // With the settings gone the picture grows from 4275 to 7155 design units.
        QCOMPARE(f.screen.canvas().designRect(f.w(QStringLiteral("imgOxo"))).height(), 7155);
    }

    void helpBoxOfVariantOne()
    {
        Fixture f;
        f.app.trigger(f.screen, QStringLiteral("mnuHelp"));
        QCOMPARE(f.app.messages.boxes.size(), std::size_t(1));
        const ShownBox &box = f.app.messages.boxes.front();
        QCOMPARE(box.title, QStringLiteral("Hulp bij dit spel."));
        // The whole text is compared, with its spaces and its line ends of carriage return and
        // line feed, so any edit of the help text has to be made here too.
        QCOMPARE(box.text,
                 QStringLiteral("1. De bedoeling van het spel is als eerste 3 dezelfde tekens (X of O) op een rij te hebben.\r\n"
                                "     -> dit mag zowel verticaal, horizontaal als diagonaal\r\n"
                                "     -> je begint met het spel in te stellen :\r\n"
                                "     -> kies je voor X of voor O ? Soms begint de computer onverwacht zelf !\r\n"
                                "     -> wil jij beginnen (een voordeel !) of begint de computer ?\r\n"
                                "     -> je kunt de moeilijkheidsgraad kiezen (hoe hoger, hoe slimmer de computer !\r\n"
                                "     -> kies het aantal spelbeurten ( 20 of 50) dat je wil spelen vooraleer het spel beslist is !\r\n"
                                "\r\n"
                                "2. Met 'Opnieuw spelen' begin je dit spel helemaal opnieuw.\r\n"
                                "\r\n"
                                "3. Met 'Ander spel' kun je een andere versie van 'Kruizel' spelen.\r\n"
                                "\r\n"
                                "4. Je kan de achtergrondmuziek in- en uitschakelen.\r\n"
                                "\r\n"
                                "5. Met 'Stoppen' beëindig je het spel."));
        QCOMPARE(f.app.menuItem(f.screen, QStringLiteral("mnuHelp"))->text(), QStringLiteral("Uitleg bij het spel"));
    }
};

// These tests build widgets, which need a QApplication, so the main without an application object
// that the rules tests use would not do here.
KRUIZEL_TEST_MAIN(TestVariant1Screen)
#include "tst_variant1_screen.moc"
