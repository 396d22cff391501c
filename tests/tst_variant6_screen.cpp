// Variant 6 played through its controls on the virtual clock: the chain of timers, the
// sounds, the board check with its double count, and whole computer-against-computer matches.
#include "platform/canvas/Controls.h"
#include "shell/Navigation.h"
#include "shell/Shell.h"
#include "support/ScreenFixture.h"
#include "variant1/frmOxo1.h"
#include "variant6/frmOxo6.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>

#include <functional>
#include <set>

using namespace kruizel;
using namespace kruizel::test;

namespace {

const QString kHarpo = QStringLiteral(".\\Geluid\\harpo.wav");
const QString kFluito = QStringLiteral(".\\Geluid\\fluito.wav");

// The shared screen opened as the menu opens it: the board check first, then the screen shown.
struct Fixture : ScreenFixture<frmOxo6> {
    explicit Fixture(std::initializer_list<double> draws = { 0.0 }) : ScreenFixture(draws, Opened::Loaded)
    {
        open(app);
    }

    using ScreenFixture::open;
    static frmOxo6 &open(TestApp &app)
    {
        nav::openVariant(app.screens, 6, shell::hooks());
        app.settle();
        return app.shared<frmOxo6>();
    }
    ImageControl *cell(int k) const { return w<ImageControl>(QStringLiteral("imgVakje%1").arg(k)); }
    void clickCell(int k) { click(cell(k)); }
    void level(int n) { click(w(QStringLiteral("optNiveau%1").arg(n))); }
    void starten() { start(); }
    // The board as marks: X and O for closed cells, x and o for shown but open ones.
    QString board() const
    {
        QString s;
        const Oxo6::Bord b = screen.bord();
        for (int i = 0; i < 9; ++i) {
            const auto &c = b[static_cast<std::size_t>(i)];
            QChar ch = c.toont == Mark::X ? u'X' : c.toont == Mark::O ? u'O' : (c.open ? u'.' : u'#');
            if (c.open && c.toont != Mark::Empty)
                ch = ch.toLower();
            s += ch;
            if (i == 2 || i == 5)
                s += u'/';
        }
        return s;
    }
    QStringList sounds() const { return app.media.sounds.played; }
    void clearSounds() { app.media.sounds.played.clear(); }

    // The names of the strokes shown over the board.
    QString strokes() const
    {
        QStringList shown;
        for (int k = 1; k <= 8; ++k)
            if (w(QStringLiteral("Lijn%1").arg(k))->isVisibleTo(&screen))
                shown << QStringLiteral("Lijn%1").arg(k);
        return shown.join(u' ');
    }
    bool coverUp() const { return w(QStringLiteral("imgXO1"))->isVisibleTo(&screen); }
    // Lets time pass a frame at a time until done() holds; false after ms without it.
    bool waitFor(const std::function<bool()> &done, std::int64_t ms)
    {
        for (std::int64_t t = 0; t < ms; t += 16) {
            if (done())
                return true;
            app.advance(16);
        }
        return done();
    }
    // One exchange after "Starten", so that the controller has moved and stopped and the
    // child is to move (the random source gives 0.0 for both draws: cells 1 and 2).
    void firstExchange()
    {
        app.advance(16); // the computer's first O, in cell 1
        clickCell(9);
        app.advance(2016 + 16); // the controller's O in cell 2, placed by its cell timer
    }
};

const QString kEindeGewonnen =
    QStringLiteral("Je hebt gewonnen van de computer ! Kies in het menu voor 'Opnieuw spelen' of 'Stoppen'.");
const QString kEindeOnbeslist =
    QStringLiteral("Het spel eindigde onbeslist ! Kies in het menu voor 'Opnieuw spelen' of 'Stoppen'.");

} // namespace

class TestVariant6Screen : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void opensThroughItsBoardCheckWithOneWhistle()
    {
        Fixture f;
        QVERIFY(f.screen.isVisible());
        QCOMPARE(f.screen.windowTitle(), QStringLiteral("VLINKE TAZEN - KRUIZEL 6 - MET GELUIDEN"));
        QCOMPARE(f.sounds(), QStringList{ kFluito });
        QCOMPARE(f.board(), QStringLiteral(".../.../..."));
        QCOMPARE(f.text(QStringLiteral("txtSpelBezig")), QStringLiteral("0"));
        QCOMPARE(f.text(QStringLiteral("lblNiveau")), QStringLiteral("1"));
        QCOMPARE(f.w<QLabel>(QStringLiteral("lblBeurten"))->text(), QStringLiteral("Hoeveel beurten ?"));
        QVERIFY(f.w(QStringLiteral("imgXO1"))->isVisible());
        QVERIFY(!f.w(QStringLiteral("cmdStarten2"))->isVisible());
        QVERIFY(!f.app.menuItem(f.screen, QStringLiteral("mnuSpel6"))->isEnabled());
        QVERIFY(!f.app.menuItem(f.screen, QStringLiteral("mnuGeluid1"))->isEnabled());
        QVERIFY(f.app.menuItem(f.screen, QStringLiteral("mnuGeluid2"))->isEnabled());
    }

    void opensFromVariant1AndFromTheLoadingScreenAfresh()
    {
        TestApp app;
        Screen &v1 = app.screens.shared(ScreenId::Oxo1);
        app.screens.show(v1);
        app.trigger(v1, QStringLiteral("mnuSpel6"));
        auto &v6 = app.shared<frmOxo6>();
        QCOMPARE(app.front(), &v6);
        QCOMPARE(app.media.sounds.played, QStringList{ kFluito });
        click(control(v6, QStringLiteral("cmdStarten")));
        app.trigger(v6, QStringLiteral("mnuOpnieuw"));
        app.advance(1000);
        auto &again = app.shared<frmOxo6>();
        QCOMPARE(app.front(), &again);
        QCOMPARE(control<QLineEdit>(again, QStringLiteral("txtSpelBezig"))->text(), QStringLiteral("0"));
        QVERIFY(control(again, QStringLiteral("cmdStarten"))->isVisible());
    }

    void theCoverTakesTheBoardsClicksUntilStartenEvenWithoutItsPicture()
    {
        TestApp app;
        app.pictures = Pictures(QStringLiteral("/nergens"));
        frmOxo6 &screen = Fixture::open(app);
        auto *cover = control<ImageControl>(screen, QStringLiteral("imgXO1"));
        QVERIFY(cover->picture().isNull());
        QWidget *cell5 = control(screen, QStringLiteral("imgVakje5"));
        const QPoint middle = cell5->geometry().center();
        QCOMPARE(screen.canvas().childAt(middle), cover);
        click(control(screen, QStringLiteral("cmdStarten")));
        QCOMPARE(screen.canvas().childAt(middle), cell5);
    }

    void sounds_data()
    {
        QTest::addColumn<QString>("event");
        QTest::addColumn<QStringList>("sounds");
        QTest::newRow("the computer's first move") << "first" << QStringList{ kHarpo, kFluito };
        QTest::newRow("a move that does not end the game") << "move" << QStringList{ kHarpo, kFluito };
        QTest::newRow("a move that ends the game") << "win" << QStringList{ kHarpo };
        QTest::newRow("the level-3 corner: check at once, then the cell timer")
            << "corner" << QStringList{ kFluito, kHarpo, kFluito };
        QTest::newRow("the fallback move") << "fallback" << QStringList{ kHarpo, kFluito };
        QTest::newRow("sound off: the empty path, the music untouched")
            << "off" << QStringList{ QString(), QString() };
    }
    void sounds()
    {
        QFETCH(QString, event);
        QFETCH(QStringList, sounds);
        Fixture f({ 0.0 }); // the random move takes the first open cell
        if (event == u"corner")
            f.level(3);
        if (event == u"off")
            f.app.trigger(f.screen, QStringLiteral("mnuGeluid2"));
        f.starten();
        if (event == u"fallback") {
            f.clearSounds();
            f.screen.Timer_Timer(); // five seconds into the computer's turn
            QCOMPARE(f.sounds(), sounds);
            return;
        }
        if (event == u"first" || event == u"off") {
            f.clearSounds();
            f.app.advance(16);
            QCOMPARE(f.board(), QStringLiteral("O../.../..."));
            QCOMPARE(f.sounds(), sounds);
            QVERIFY(f.app.media.lastPlayer() == nullptr || f.app.media.lastPlayer()->stops == 0);
            return;
        }
        f.app.advance(16);
        if (event == u"win")
            f.screen.zetBord(Oxo6::parseBord("XX./OO./O.."));
        f.clearSounds();
        f.clickCell(event == u"win" ? 3 : 5);
        f.app.advance(16);
        if (event == u"corner") {
            f.clearSounds();
            f.app.advance(2100);
            QCOMPARE(f.board(), QStringLiteral("O.O/.X./..."));
        }
        QCOMPARE(f.sounds(), sounds);
    }

    void helpBoxPromisesTheDoublePoints()
    {
        Fixture f;
        f.app.trigger(f.screen, QStringLiteral("mnuHelp"));
        QCOMPARE(f.app.messages.boxes.size(), std::size_t(1));
        QCOMPARE(f.app.messages.boxes[0].title, QStringLiteral("Hulp bij dit spel."));
        QCOMPARE(f.app.messages.boxes[0].text,
                 QStringLiteral(
                     "1. De bedoeling van het spel is als eerste 3 dezelfde schedels op een rij te hebben.\r\n"
                     "     -> dit mag zowel verticaal, horizontaal als diagonaal\r\n"
                     "     -> De computer begint. Jij speelt met X. Je gebruikt de muis.\r\n"
                     "     -> Je volgt de 'Mededelingen' op (wacht op geluid en tekst !) vooraleer ergens te klikken !\r\n"
                     "     ->   (de computer heeft soms enige tijd nodig om te berekenen (of een trucje te gebruiken !))\r\n"
                     "\r\n"
                     "     -> Je begint met het spel in te stellen :\r\n"
                     "     -> kies het aantal spelbeurten ( 20 of 50) dat je wil spelen vooraleer het spel beslist is !\r\n"
                     "     -> kies een moeilijkheidsgraad ( bij 'Gemakkelijk' krijg je soms dubbele punten)\r\n"
                     "     -> je kan de computer ook tegen zichzelf laten spelen (kun je afkijken wat goede zetten zijn !)\r\n"
                     "\r\n"
                     "2. Met 'Opnieuw spelen' begin je dit spel helemaal opnieuw.\r\n"
                     "\r\n"
                     "3. Met 'Ander spel' kun je een andere versie van 'Kruizel' spelen.\r\n"
                     "\r\n"
                     "4. Je kan de zowel geluiden van dit spel als de achtergrondmuziek in- en uitschakelen.\r\n"
                     "\r\n"
                     "5. Met 'Stoppen' beëindig je het spel."));
    }

    void fiftyGamesAndTheLevelsAreKeptInTheHiddenFields()
    {
        Fixture f;
        click(f.w(QStringLiteral("optBeurt50")));
        QCOMPARE(f.text(QStringLiteral("txtAantalBeurten")), QStringLiteral("50"));
        f.level(3);
        QCOMPARE(f.text(QStringLiteral("lblNiveau")), QStringLiteral("3"));
        f.level(2);
        QCOMPARE(f.text(QStringLiteral("lblNiveau")), QStringLiteral("2"));
        click(f.w(QStringLiteral("optComputerSolo")));
        QVERIFY(f.w(QStringLiteral("cmdStarten2"))->isVisible());
        QVERIFY(f.w(QStringLiteral("cmdStarten2"))->isEnabled());
        // "Starten" against the computer lets go of the solo choice.
        f.starten();
        QVERIFY(!f.screen.computerSolo());
        QVERIFY(!f.w(QStringLiteral("cmdStarten2"))->isVisible());
        QVERIFY(!f.w(QStringLiteral("imgXO1"))->isVisible());
        QVERIFY(f.w(QStringLiteral("lblBericht"))->isVisible());
    }

    void soundSwitchesBackOn()
    {
        Fixture f;
        f.app.trigger(f.screen, QStringLiteral("mnuGeluid2"));
        QCOMPARE(f.text(QStringLiteral("txtGeluid")), QStringLiteral("1"));
        f.app.trigger(f.screen, QStringLiteral("mnuGeluid1"));
        QCOMPARE(f.text(QStringLiteral("txtGeluid")), QStringLiteral("0"));
        QVERIFY(!f.app.menuItem(f.screen, QStringLiteral("mnuGeluid1"))->isEnabled());
    }

    void aGameAgainstTheComputer()
    {
        // u 0.0: every random move takes the first open cell.
        Fixture f({ 0.0 });
        f.level(2);
        f.starten();
        QCOMPARE(f.text(QStringLiteral("lblBericht")), QStringLiteral("Veel speelplezier !"));
        f.app.advance(16);
        QCOMPARE(f.board(), QStringLiteral("O../.../..."));
        QCOMPARE(f.text(QStringLiteral("lblBericht")), QStringLiteral("jouw beurt !"));
        // The controller started at "Starten" runs on: it answers at its own beat.
        f.clickCell(5);
        f.app.advance(16);
        QCOMPARE(f.text(QStringLiteral("lblBericht")), QStringLiteral("beurt aan de computer !"));
        f.app.advance(2000 - 32);
        QCOMPARE(f.board(), QStringLiteral("O../.X./..."));
        f.app.advance(32); // the controller's random move at 2000, its cell timer at 2016
        QCOMPARE(f.board(), QStringLiteral("OO./.X./..."));
        // Now the player's move is answered 2 s after the handing-over tick, winning before
        // blocking.
        f.clickCell(8);
        f.app.advance(16);
        QCOMPARE(f.board(), QStringLiteral("OO./.X./.X."));
        f.app.advance(2016);
        QCOMPARE(f.board(), QStringLiteral("OOo/.X./.X."));
        f.app.advance(16);
        QCOMPARE(f.board(), QStringLiteral("OOO/#X#/#X#")); // every cell closed until cleared
        QCOMPARE(f.text(QStringLiteral("lblBericht")), QStringLiteral("De computer wint deze beurt !"));
        QVERIFY(f.w(QStringLiteral("Lijn1"))->isVisible());
        QCOMPARE(f.score(), QStringLiteral("0-1-0 of 1"));
        f.app.advance(2000);
        QCOMPARE(f.board(), QStringLiteral(".../.../..."));
        QCOMPARE(f.text(QStringLiteral("lblBericht")), QStringLiteral("jouw beurt !"));
        QVERIFY(!f.w(QStringLiteral("Lijn1"))->isVisible());
    }

    // What a screen reader hears on the virtual clock: one sentence as each mark lands (the
    // child's X at its cell timer, the computer's O when its cell closes), none for the ticks
    // between, and a game's end with the score.
    void heardAsTheMarksLand_data()
    {
        QTest::addColumn<int>("niveau");
        QTest::addColumn<double>("random");   // every draw of the computer
        // "starten", "solo", "click K", "wait MS", or "board B" to set the cells without a move
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("heard"); // for each step, its sentences joined by " | "

        // Level 1, draws 0.0: every random move takes the first open cell.
        QTest::newRow("lost, then won, against the computer")
            << 1 << 0.0
            << QStringList{ "starten",    "wait 16",   "click 5",   "wait 16",   "wait 1968", "wait 32",
                            "click 8",    "wait 16",   "wait 2016", "wait 16",   "wait 2000", "click 1",
                            "wait 16",    "click 7",   "wait 2032", "click 5",   "wait 16",   "wait 2032",
                            "click 9",    "wait 16",   "wait 2000" }
            // The computer's first O lands at the next tick: the start is told with it, as a
            // second sentence so soon would cut the first one short.
            << QStringList{ "",
                            "De match begint. Jij speelt met X. De computer begint. De computer zet O in vakje 1.",
                            "",
                            "Jij zet X in vakje 5.",
                            "",
                            "De computer zet O in vakje 2.",
                            "",
                            "Jij zet X in vakje 8.",
                            "", // the winning O is shown, the cell still open
                            "De computer zet O in vakje 3. Je hebt verloren. gewonnen 0, verloren 1, gelijk spel 0.",
                            "Een nieuw spel. Jij begint.",
                            "",
                            "Jij zet X in vakje 1.",
                            "Wacht even, de computer is aan de beurt.",
                            "De computer zet O in vakje 2.",
                            "",
                            "Jij zet X in vakje 5.",
                            "De computer zet O in vakje 3.",
                            "",
                            "Jij zet X in vakje 9. Je hebt gewonnen. gewonnen 1, verloren 1, gelijk spel 0.",
                            "Een nieuw spel. De computer begint." };
        // The computer's first O in cell 4 keeps its controller running: the child's win is
        // counted again at its next tick, and heard again with the score it then has.
        QTest::newRow("a win counted twice is heard twice")
            << 1 << 0.35
            << QStringList{ "starten", "wait 16", "board XX./O../...", "wait 84", "click 3", "wait 16", "wait 1900",
                            "wait 300" }
            << QStringList{ "",
                            "De match begint. Jij speelt met X. De computer begint. De computer zet O in vakje 4.",
                            "",
                            "",
                            "",
                            "Jij zet X in vakje 3. Je hebt gewonnen. gewonnen 1, verloren 0, gelijk spel 0.",
                            "Je hebt gewonnen. gewonnen 2, verloren 0, gelijk spel 0.",
                            "Een nieuw spel. De computer begint." };
        // The level-3 corner closes at once and is placed again at its cell timer: one mark.
        QTest::newRow("a corner is heard once")
            << 3 << 0.0 << QStringList{ "starten", "wait 16", "click 5", "wait 16", "wait 2100" }
            << QStringList{ "", "De match begint. Jij speelt met X. De computer begint. De computer zet O in vakje 1.", "",
                            "Jij zet X in vakje 5.", "De computer zet O in vakje 3." };
        // Playing itself, the computer's marks come one sentence each, two seconds apart; the
        // first waits until the start has been heard.
        QTest::newRow("computer against computer")
            << 1 << 0.0
            << QStringList{ "solo", "wait 2000", "wait 16", "wait 2000", "wait 16", "click 5", "wait 2000",
                            "wait 16" }
            << QStringList{ "Computer tegen computer.",
                            "",
                            "",
                            "O 1.",
                            "X 2.",
                            "",
                            "",
                            "O 3." };
    }
    void heardAsTheMarksLand()
    {
        QFETCH(int, niveau);
        QFETCH(double, random);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, heard);
        Fixture f({ random });
        f.level(niveau);
        f.app.announcer.take();
        QStringList got;
        for (const QString &step : steps) {
            const QString what = step.section(u' ', 0, 0);
            const int n = step.section(u' ', 1, 1).toInt();
            if (what == u"starten") {
                f.starten();
            } else if (what == u"solo") {
                click(f.w(QStringLiteral("optComputerSolo")));
                click(f.w(QStringLiteral("cmdStarten2")));
            } else if (what == u"click") {
                f.clickCell(n);
            } else if (what == u"board") {
                f.screen.zetBord(Oxo6::parseBord(step.section(u' ', 1, 1).toStdString()));
            } else {
                f.app.advance(n);
            }
            f.app.settle();
            got << f.app.announcer.take().join(QStringLiteral(" | "));
        }
        QCOMPARE(got, heard);
    }

    // The two "Starten" buttons look the same; a screen reader tells them apart.
    void theSecondStartenSaysWhatItStarts()
    {
        Fixture f;
        click(f.w(QStringLiteral("optComputerSolo")));
        QAccessibleInterface *solo = QAccessible::queryAccessibleInterface(f.w(QStringLiteral("cmdStarten2")));
        QAccessibleInterface *gewoon = QAccessible::queryAccessibleInterface(f.w(QStringLiteral("cmdStarten")));
        QVERIFY(solo && gewoon);
        QCOMPARE(f.w<QPushButton>(QStringLiteral("cmdStarten2"))->text(), QStringLiteral("Starten"));
        QCOMPARE(solo->text(QAccessible::Name), QStringLiteral("Starten, computer tegen computer"));
        QCOMPARE(solo->text(QAccessible::Description),
                 QStringLiteral("Start een match waarin de computer tegen zichzelf speelt. Jij kijkt en luistert. "
                                "Elke zet hoor je als het teken en het vakje, zoals X 5."));
        QCOMPARE(gewoon->text(QAccessible::Name), QStringLiteral("Starten"));
    }

    void clickDuringTheComputersTurnStartsTheFallback()
    {
        Fixture f({ 0.0, 0.0, 0.5 });
        f.starten();
        f.app.advance(16);
        f.clickCell(5);
        f.app.advance(16); // X in 5, the computer's turn; the controller moves at 2000
        f.screen.zetBord(Oxo6::parseBord("O../.X./..."));
        f.clickCell(9); // places nothing, starts the fallback
        f.app.advance(16);
        QCOMPARE(f.board(), QStringLiteral("O../.X./..."));
        QCOMPARE(f.screen.aanDeBeurt(), 2);
    }

    // Clicks quicker than a frame: the child's mark is on its way until its cell timer ticks.
    // A second click comes, in the game's order, once that mark has landed: in the computer's
    // turn (the fallback starts, the child hears to wait) or on the cell just closed. It never
    // places a mark of its own, the computer's O included, nor counts a won game again.
    void clicksQuickerThanAFramePlaceOneMark_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QList<int>>("clicks");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("score");
        QTest::addColumn<bool>("toldToWait");
        QTest::newRow("two cells") << "O../.../..." << QList<int>{ 5, 9 } << "O../.X./..." << "0-0-0 of 0" << true;
        QTest::newRow("one cell twice") << "O../.../..." << QList<int>{ 5, 5 } << "O../.X./..." << "0-0-0 of 0"
                                        << false;
        QTest::newRow("three cells, the first one wins")
            << "XX./O../O.." << QList<int>{ 3, 6, 9 } << "XXX/O##/O##" << "1-0-0 of 1" << true;
    }
    void clicksQuickerThanAFramePlaceOneMark()
    {
        QFETCH(QString, before);
        QFETCH(QList<int>, clicks);
        QFETCH(QString, after);
        QFETCH(QString, score);
        QFETCH(bool, toldToWait);
        Fixture f({ 0.0 });
        f.starten();
        f.app.advance(16); // the computer's first O, in cell 1: the child's turn
        f.screen.zetBord(Oxo6::parseBord(before.toStdString()));
        f.app.announcer.take();
        for (int k : clicks)
            f.clickCell(k);
        f.app.advance(16);
        QCOMPARE(f.board(), after);
        QCOMPARE(f.score(), score);
        QCOMPARE(f.app.announcer.take().contains(QStringLiteral("Wacht even, de computer is aan de beurt.")), toldToWait);
    }

    void playersGameEndingWhileTheControllerRunsCountsTwiceThenTheComputerOpens()
    {
        // The first move goes into cell 4, so the controller runs on through the player's turn.
        Fixture f({ 0.35 });
        f.starten();
        f.app.advance(16);
        QCOMPARE(f.board(), QStringLiteral(".../O../..."));
        QVERIFY(f.screen.controleLoopt());
        f.screen.zetBord(Oxo6::parseBord("XX./O../O.."));
        f.app.advance(84);
        f.clickCell(3); // at 100: X completes 1-2-3
        f.app.advance(16);
        QCOMPARE(f.score(), QStringLiteral("1-0-0 of 1"));
        QCOMPARE(f.text(QStringLiteral("lblBericht")), QStringLiteral("Jij wint deze beurt !"));
        f.app.advance(2000 - 116);
        // The controller's tick finds the finished board still shown: the dubbele punten.
        QCOMPARE(f.score(), QStringLiteral("2-0-0 of 2"));
        QVERIFY(!f.screen.controleLoopt());
        f.app.advance(116);
        QCOMPARE(f.board(), QStringLiteral(".../.../..."));
        QCOMPARE(f.text(QStringLiteral("lblBericht")), QStringLiteral("beurt aan de computer !"));
        // No click: the computer opens the next game two seconds after the board was cleared.
        f.app.advance(2016);
        QCOMPARE(f.board(), QStringLiteral(".../O../..."));
        QCOMPARE(f.text(QStringLiteral("lblBericht")), QStringLiteral("jouw beurt !"));
        QCOMPARE(f.score(), QStringLiteral("2-0-0 of 2"));
    }

    void aTwentyGameMatchEndsWithItsBoxAndNoTickBehindIt()
    {
        // Nine won, ten lost: the player is beaten.
        Fixture f;
        f.starten();
        f.app.advance(16);
        f.screen.zetBord(Oxo6::parseBord("XXX/O#O/###"));
        f.screen.zetScorebord({ 8, 10, 0, 0 });
        // The shown win is the twentieth game: the scoreboard is read back and counted on.
        Oxo6::ControleerBord(f.app.screens);
        QCOMPARE(f.text(QStringLiteral("lblScore1")), QStringLiteral("9"));
        Oxo6::Scorebord twintig = f.screen.scorebord();
        twintig.gespeeld = 20;
        f.screen.zetScorebord(twintig);
        QString boardBehindTheBox;
        f.app.messages.whileOpen = [&](const ShownBox &) {
            f.app.advance(10000);
            boardBehindTheBox = f.board();
        };
        f.app.advance(2000 - 16); // the controller started at "Starten" ticks
        QVERIFY(f.app.messages.texts().size() == 1);
        QCOMPARE(f.app.messages.texts(),
                 QStringList{ QStringLiteral(
                     "Je werd verslagen door de computer ! Kies in het menu voor 'Opnieuw spelen' of 'Stoppen'.") });
        QCOMPARE(f.text(QStringLiteral("lblBericht")), QStringLiteral("Alle beurten zijn gespeeld !"));
        QVERIFY(f.w(QStringLiteral("imgXO1"))->isVisible());
        QCOMPARE(boardBehindTheBox, QStringLiteral("XXX/O#O/###"));
        QVERIFY(!f.screen.controleLoopt());
        // The end stops the clearing: the last board stays under the cover, and so does the
        // last word.
        f.app.advance(5000);
        QCOMPARE(f.board(), QStringLiteral("XXX/O#O/###"));
        QCOMPARE(f.text(QStringLiteral("lblBericht")), QStringLiteral("Alle beurten zijn gespeeld !"));
        QVERIFY(f.coverUp());
        QCOMPARE(f.app.messages.texts().size(), 1);
    }

    void howAGameEnds_data()
    {
        QTest::addColumn<int>("niveau");
        QTest::addColumn<double>("random");  // every draw of the computer
        QTest::addColumn<bool>("exchange");  // one exchange first, so that the controller rests
        QTest::addColumn<QString>("board");  // set when the child is to move
        QTest::addColumn<int>("cell");       // the child's click
        QTest::addColumn<int>("games");      // the same game, this many times
        QTest::addColumn<QString>("result"); // the message while the finished board stands
        QTest::addColumn<QString>("stroke");
        QTest::addColumn<QString>("score");  // after the last game: won-lost-drawn of counted
        QTest::addColumn<QString>("cleared"); // the message once the board is cleared
        QTest::addColumn<QString>("next");   // who opens the next game, or the end box

        QTest::newRow("the child wins") << 1 << 0.0 << true << "XX./.../O.O" << 3 << 1
            << "Jij wint deze beurt !" << "Lijn1" << "1-0-0 of 1" << "beurt aan de computer !" << "computer";
        QTest::newRow("the computer wins") << 1 << 0.0 << true << "OXX/O../..." << 5 << 1
            << "De computer wint deze beurt !" << "Lijn4" << "0-1-0 of 1" << "jouw beurt !" << "child";
        QTest::newRow("a draw ended by the child") << 1 << 0.0 << true << "XOX/XOO/OX." << 9 << 1
            << "Gelijk spel ! Niemand wint !" << "" << "0-0-1 of 1" << "beurt aan de computer !" << "computer";
        QTest::newRow("a draw ended by the computer") << 1 << 0.0 << true << "XOX/XO./OX." << 9 << 1
            << "Gelijk spel ! Niemand wint !" << "" << "0-0-1 of 1" << "jouw beurt !" << "child";
        // The computer opens in cell 4, so its controller runs on and counts the win again.
        QTest::newRow("the computer's O in cell 4, then the child wins: counted twice")
            << 1 << 0.35 << false << "XX./O../..." << 3 << 1
            << "Jij wint deze beurt !" << "Lijn1" << "2-0-0 of 2" << "beurt aan de computer !" << "computer";
        // The corner is shown, closed and checked at once, then placed and checked again.
        QTest::newRow("a level-3 corner that fills the board: a draw counted twice")
            << 3 << 0.0 << false << ".OX/XXO/O.O" << 8 << 1
            << "Gelijk spel ! Niemand wint !" << "" << "0-0-2 of 2" << "jouw beurt !" << "child";
        QTest::newRow("double counts reach the match length: the end comes by itself")
            << 1 << 0.35 << false << "XX./O../..." << 3 << 10
            << "Jij wint deze beurt !" << "Lijn1" << "20-0-0 of 20" << "beurt aan de computer !" << kEindeGewonnen;
        QTest::newRow("double draws reach it on the child's turn: the end comes by itself")
            << 3 << 0.0 << false << ".OX/XXO/O.O" << 8 << 10
            << "Gelijk spel ! Niemand wint !" << "" << "0-0-20 of 20" << "jouw beurt !" << kEindeOnbeslist;
    }
    void howAGameEnds()
    {
        QFETCH(int, niveau);
        QFETCH(double, random);
        QFETCH(bool, exchange);
        QFETCH(QString, board);
        QFETCH(int, cell);
        QFETCH(int, games);
        QFETCH(QString, result);
        QFETCH(QString, stroke);
        QFETCH(QString, score);
        QFETCH(QString, cleared);
        QFETCH(QString, next);
        Fixture f({ random });
        f.level(niveau);
        f.starten();
        if (exchange)
            f.firstExchange();
        const QString empty = QStringLiteral(".../.../...");
        for (int game = 1; game <= games; ++game) {
            // The child's turn, the board as the row sets it.
            const auto childToMove = [&] {
                return f.screen.aanDeBeurt() == 1 && f.text(QStringLiteral("lblBericht")) == u"jouw beurt !";
            };
            QVERIFY2(f.waitFor(childToMove, 3000),
                     qPrintable(QStringLiteral("game %1: %2").arg(game).arg(f.board())));
            f.screen.zetBord(Oxo6::parseBord(board.toStdString()));
            const QString before = f.score();
            f.clickCell(cell);
            QVERIFY(f.waitFor([&] { return f.score() != before; }, 2500));
            QCOMPARE(f.text(QStringLiteral("lblBericht")), result);
            QCOMPARE(f.strokes(), stroke);
            // The last game of a match opens no board and invites no move: its result stays
            // the word until the end comes.
            const bool last = game == games && next != u"computer" && next != u"child";
            QVERIFY(f.waitFor([&] { return f.board() == (last ? QStringLiteral("###/###/###") : empty); }, 2500));
            QCOMPARE(f.text(QStringLiteral("lblBericht")), last ? result : cleared);
            QCOMPARE(f.strokes(), QString());
            QVERIFY(f.app.messages.boxes.empty());
        }
        QCOMPARE(f.score(), score);
        // No click from here on: the next game opens, or the match ends, by itself.
        f.app.advance(2100);
        if (next == u"computer") {
            QCOMPARE(f.board().count(u'O'), 1);
            QCOMPARE(f.text(QStringLiteral("lblBericht")), QStringLiteral("jouw beurt !"));
        } else if (next == u"child") {
            QCOMPARE(f.board(), empty);
            QCOMPARE(f.text(QStringLiteral("lblBericht")), QStringLiteral("jouw beurt !"));
        } else {
            QCOMPARE(f.app.messages.texts(), QStringList{ next });
            QCOMPARE(f.text(QStringLiteral("lblBericht")), QStringLiteral("Alle beurten zijn gespeeld !"));
            QVERIFY(f.coverUp());
            // After the box a screen reader hears the match's end and the way on.
            QCOMPARE(f.app.announcer.sentences.last(),
                     next == kEindeGewonnen
                         ? QStringLiteral("Alle spelletjes zijn gespeeld. Jij wint de match, 20 tegen 0. Druk op F10 "
                                          "voor het menu met opnieuw spelen, ander spel of stoppen.")
                         : QStringLiteral("Alle spelletjes zijn gespeeld. De match is onbeslist, 0 tegen 0. Druk op "
                                          "F10 voor het menu met opnieuw spelen, ander spel of stoppen."));
            const auto heardSoFar = f.app.announcer.sentences.size();
            f.app.advance(20000);
            QCOMPARE(f.app.announcer.sentences.size(), heardSoFar);
            QCOMPARE(f.app.messages.texts(), QStringList{ next });
            QCOMPARE(f.text(QStringLiteral("lblBericht")), QStringLiteral("Alle beurten zijn gespeeld !"));
            QCOMPARE(f.score(), score);
        }
    }

    // Once the last game of the match is counted, nothing the child does counts any more:
    // a click at every frame until well after the end places no mark, plays no sound and
    // changes no word.
    void theLastGameInvitesNoMove_data()
    {
        QTest::addColumn<double>("random");  // every draw of the computer
        QTest::addColumn<int>("before");     // games counted before the last one
        QTest::addColumn<QString>("board");  // set on the child's turn, one game from the end
        QTest::addColumn<int>("cell");       // the child's last move
        QTest::addColumn<QString>("result"); // the last game's word
        QTest::addColumn<QString>("finished"); // the board while the result stands
        // The computer's first O goes to cell 1 (draw 0.0); it wins with its O in cell 7.
        QTest::newRow("the computer's move ends the last game")
            << 0.0 << 19 << "OXX/O../..." << 5 << "De computer wint deze beurt !" << "OXX/OX#/O##";
        // The computer's O in cell 4 (draw 0.35) keeps the controller running: the child's win
        // is counted at once and again at its tick, the second count reaching the total.
        QTest::newRow("a double count reaches the total")
            << 0.35 << 18 << "XX./O../..." << 3 << "Jij wint deze beurt !" << "XXX/O##/###";
    }
    void theLastGameInvitesNoMove()
    {
        QFETCH(double, random);
        QFETCH(int, before);
        QFETCH(QString, board);
        QFETCH(int, cell);
        QFETCH(QString, result);
        QFETCH(QString, finished);
        Fixture f({ random });
        f.starten();
        const auto childToMove = [&] {
            return f.screen.aanDeBeurt() == 1 && f.text(QStringLiteral("lblBericht")) == u"jouw beurt !";
        };
        QVERIFY(f.waitFor(childToMove, 3000));
        // The games before: a computer's win shown and counted again and again, as a double
        // count does.
        f.screen.zetBord(Oxo6::parseBord("OOO/X#X/###"));
        for (int i = 0; i < before; ++i)
            Oxo6::ControleerBord(f.app.screens);
        QVERIFY(f.waitFor(childToMove, 3000));
        f.screen.zetBord(Oxo6::parseBord(board.toStdString()));
        f.clickCell(cell);
        QVERIFY(f.waitFor([&] { return f.text(QStringLiteral("txtScoreTotaal")) == u"20"; }, 5000));
        QCOMPARE(f.board(), finished);
        QCOMPARE(f.text(QStringLiteral("lblBericht")), result);
        f.clearSounds();

        QStringList words{ f.text(QStringLiteral("lblBericht")) };
        QStringList boards{ f.board() };
        for (int frame = 0; frame < 600; ++frame) {
            f.clickCell(frame % 9 + 1);
            f.app.advance(16);
            if (words.last() != f.text(QStringLiteral("lblBericht")))
                words << f.text(QStringLiteral("lblBericht"));
            if (boards.last() != f.board())
                boards << f.board();
        }
        QCOMPARE(words, (QStringList{ result, QStringLiteral("Alle beurten zijn gespeeld !") }));
        QCOMPARE(boards, (QStringList{ finished, QStringLiteral("###/###/###") }));
        QCOMPARE(f.sounds(), QStringList());
        QCOMPARE(f.app.messages.texts(),
                 QStringList{ QStringLiteral(
                     "Je werd verslagen door de computer ! Kies in het menu voor 'Opnieuw spelen' of 'Stoppen'.") });
        QVERIFY(f.coverUp());
        QVERIFY(!f.screen.controleLoopt());
    }

    void theFallbackMove_data()
    {
        QTest::addColumn<double>("draw"); // the fallback's draw: cell = whole part of 9u, plus 1
        QTest::addColumn<QString>("board");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("score");
        QTest::newRow("an open cell") << 0.4 << "OO./OX./..X" << "jouw beurt !" << "0-0-0 of 0";
        QTest::newRow("over the child's own X") << 0.5 << "OO./.O./..X" << "jouw beurt !" << "0-0-0 of 0";
        QTest::newRow("the third O of a line: the computer wins")
            << 0.25 << "OOO/#X#/##X" << "De computer wint deze beurt !" << "0-1-0 of 1";
    }
    void theFallbackMove()
    {
        QFETCH(double, draw);
        QFETCH(QString, board);
        QFETCH(QString, message);
        QFETCH(QString, score);
        Fixture f({ 0.0, 0.0, draw });
        f.starten();
        f.firstExchange();
        QCOMPARE(f.board(), QStringLiteral("OO./.../..X"));
        f.clickCell(5);
        f.app.advance(16); // the X in 5: the computer's turn
        f.clearSounds();
        f.screen.Timer_Timer(); // five seconds into the computer's turn, had it not moved
        QCOMPARE(f.board(), board);
        QCOMPARE(f.screen.aanDeBeurt(), 1);
        QCOMPARE(f.text(QStringLiteral("lblBericht")), message);
        QCOMPARE(f.score(), score);
        QCOMPARE(f.sounds().value(0), kHarpo);
    }

    void eachLineHasItsOwnStroke_data()
    {
        QTest::addColumn<QString>("board");
        QTest::addColumn<QString>("stroke");
        QTest::addColumn<QRect>("place"); // twips
        QTest::addColumn<QString>("shape"); // where the picture holds ink: - | \ /
        const QRect diagonal(360, 360, 5445, 5445);
        QTest::newRow("row 1-2-3") << "XXX/.../..." << "Lijn1" << QRect(360, 1080, 5415, 405) << "-";
        QTest::newRow("row 4-5-6") << ".../XXX/..." << "Lijn2" << QRect(360, 2880, 5415, 405) << "-";
        QTest::newRow("row 7-8-9") << ".../.../XXX" << "Lijn3" << QRect(360, 4680, 5415, 405) << "-";
        QTest::newRow("column 1-4-7") << "X../X../X.." << "Lijn4" << QRect(1080, 360, 405, 5415) << "|";
        QTest::newRow("column 2-5-8") << ".X./.X./.X." << "Lijn5" << QRect(2880, 360, 405, 5415) << "|";
        QTest::newRow("column 3-6-9") << "..X/..X/..X" << "Lijn6" << QRect(4680, 360, 405, 5415) << "|";
        QTest::newRow("diagonal 3-5-7") << "..X/.X./X.." << "Lijn7" << diagonal << "/";
        QTest::newRow("diagonal 1-5-9") << "X../.X./..X" << "Lijn8" << diagonal << "\\";
    }
    void eachLineHasItsOwnStroke()
    {
        QFETCH(QString, board);
        QFETCH(QString, stroke);
        QFETCH(QRect, place);
        QFETCH(QString, shape);
        Fixture f;
        f.starten();
        f.screen.zetBord(Oxo6::parseBord(board.toStdString()));
        Oxo6::ControleerBord(f.app.screens);
        QCOMPARE(f.strokes(), stroke);
        auto *l = f.w<ImageControl>(stroke);
        QCOMPARE(f.screen.canvas().designRect(l), place);
        const QImage img = l->picture().toImage();
        const auto ink = [&img](double x, double y) {
            return qAlpha(img.pixel(int(x * (img.width() - 1)), int(y * (img.height() - 1)))) > 128;
        };
        const QString seen = ink(0.5, 0.5) && ink(0.1, 0.5) && ink(0.9, 0.5) && !ink(0.5, 0.02) ? QStringLiteral("-")
            : ink(0.5, 0.5) && ink(0.5, 0.1) && ink(0.5, 0.9) && !ink(0.02, 0.5)                ? QStringLiteral("|")
            : ink(0.1, 0.1) && ink(0.9, 0.9) && !ink(0.9, 0.1)                                   ? QStringLiteral("\\")
            : ink(0.9, 0.1) && ink(0.1, 0.9) && !ink(0.1, 0.1)                                   ? QStringLiteral("/")
                                                                                                 : QStringLiteral("?");
        QCOMPARE(seen, shape);
    }

    void computerAgainstComputerMatch_data()
    {
        QTest::addColumn<int>("niveau");
        QTest::addColumn<QString>("moves");     // per game, '|' between games
        QTest::addColumn<QString>("intervals"); // every distinct time between two moves, ms
        QTest::addColumn<QString>("results");   // every count: X, O or = (a double count twice)
        QTest::addColumn<QString>("score");
        QTest::addColumn<QString>("heardEnd"); // the match's end as a screen reader says it
        // A seeded generator; every mark as it appears. Moves come 2016 ms apart: the cell
        // timer restarts the controller, which moves 2 s later, its cell timer one frame after.
        // At "Moeilijk" a corner chosen for X shows O first ("O7 X7", one frame apart), and a
        // corner for O is placed at the controller's tick itself.
        QTest::newRow("Gemakkelijk") << 1
            << QStringLiteral("O4 X7 O5 X6 O8 X2 O3 X9 O1 | X5 O4 X3 O6 X1 O7 X8 O9 X2 | O7 X6 O9 X8 O1 X4 O5 | "
                   "X4 O7 X1 O5 X3 O9 X8 O6 X2 | O3 X1 O4 X2 O5 X6 O7 | X7 O8 X5 O6 X2 O9 X3 | "
                   "O5 X9 O2 X8 O6 X4 O3 X1 O7 | X3 O4 X9 O8 X1 O2 X5 | O6 X8 O9 X3 O5 X4 O1 | "
                   "X8 O5 X4 O7 X3 O9 X1 O6 X2 | O4 X5 O8 X6 O7 X9 O1 | X5 O2 X4 O9 X7 O6 X3 | "
                   "O5 X9 O8 X2 O3 X7 O6 X4 O1 | X2 O1 X9 O3 X4 O6 X5 O7 X8 | O6 X9 O1 X7 O5 X4 O8 X2 O3 | "
                   "X6 O8 X3 O4 X1 O9 X7 O2 X5 | O2 X5 O7 X6 O8 X9 O3 X1 | O1 X2 O9 X5 O3 X6 O4 X7 O8 | "
                   "X1 O7 X9 O5 X3 O4 X6 | O3 X4 O5 X7 O8 X2 O1 X9 O6")
            << QStringLiteral("2016") << QStringLiteral("= X O X O X O X O X O X = X = X X = X =") << QStringLiteral("10-5-5 of 20")
            << QStringLiteral("Alle spelletjes zijn gespeeld. X wint de match, 10 tegen 5, en 5 keer gelijk spel. Druk op "
                              "F10 voor het menu met opnieuw spelen, ander spel of stoppen.");
        QTest::newRow("Normaal") << 2
            << QStringLiteral("O4 X7 O5 X6 O8 X2 O3 X9 O1 | X5 O4 X3 O7 X1 O2 X9 | O4 X1 O7 X8 O9 X5 O2 X6 O3 | "
                   "X4 O6 X2 O7 X8 O5 X3 O1 X9 | O9 X1 O4 X7 O2 X5 O3 X6 O8 | X1 O3 X2 O4 X5 O8 X9 | "
                   "O2 X7 O8 X5 O3 X1 O4 X9 | O5 X6 O2 X8 O9 X1 O7 X3 O4 | X6 O2 X3 O9 X4 O5 X8 O1 | "
                   "X9 O8 X1 O5 X2 O3 X7 O4 X6 | O2 X6 O8 X5 O4 X9 O3 X1 | O9 X5 O8 X7 O3 X6 O4 X2 O1 | "
                   "X2 O1 X9 O3 X4 O6 X5 O8 X7 | O2 X6 O9 X1 O7 X8 O5 X3 O4 | X6 O8 X3 O9 X7 O5 X2 O1 | "
                   "X3 O1 X8 O2 X4 O5 X9 O7 X6 | O7 X5 O6 X3 O1 X4 O2 X9 O8 | X9 O2 X4 O1 X3 O6 X7 O8 X5 | "
                   "O9 X5 O3 X6 O4 X7 O8 X1 O2 | X4 O5 X8 O9 X1 O7 X3 O2 X6")
            << QStringLiteral("2016") << QStringLiteral("= X = = = X X = O = X = = = O X = X = =") << QStringLiteral("6-2-12 of 20")
            << QStringLiteral("Alle spelletjes zijn gespeeld. X wint de match, 6 tegen 2, en 12 keer gelijk spel. Druk op "
                              "F10 voor het menu met opnieuw spelen, ander spel of stoppen.");
        QTest::newRow("Moeilijk") << 3
            << QStringLiteral("O3 O7 X7 O1 X2 O9 X6 O5 | O9 X9 O1 O7 X7 O8 O3 X3 O6 X5 | O3 O9 X9 O7 X5 O1 X2 O4 | "
                   "O1 X1 O7 O3 X3 O2 O9 X9 O6 X5 | O3 O1 X1 O7 X5 O9 X8 O6 | O7 X7 O3 O9 X9 O8 O1 X1 O4 X5 | "
                   "O3 O7 X7 O9 X6 O1 X2 O5 | O1 X1 O7 O9 X9 O5 X3 O2 X8 O6 X4 | O1 O7 X7 O9 X5 O3 X2 O6 | "
                   "O9 X9 O7 O3 X3 O6 O1 X1 O2 X5 | O1 O7 X7 O9 X5 O3 X2 O6 | "
                   "O1 X1 O7 O9 X9 O5 X3 O2 X8 O6 X4 | O3 O1 X1 O7 X5 O9 X8 O6 | "
                   "O1 X1 O3 O7 X7 O4 O9 X9 O8 X5 | O1 O7 X7 O9 X5 O3 X2 O6 | O3 X3 O7 O1 X1 O2 O9 X9 O6 X5 | "
                   "O9 O3 X3 O7 X8 O1 X4 O5 | O9 X9 O1 O7 X7 O8 O3 X3 O6 X5 | O9 O1 X1 O3 X6 O7 X8 O5 | "
                   "O3 X3 O9 O7 X7 O5 X1 O2 X8 O4 X6")
            << QStringLiteral("16 2000 2016 2032") << QStringLiteral("O X O X O X O = O X O = O X O X O X O =")
            << QStringLiteral("7-10-3 of 20")
            << QStringLiteral("Alle spelletjes zijn gespeeld. O wint de match, 10 tegen 7, en 3 keer gelijk spel. Druk op "
                              "F10 voor het menu met opnieuw spelen, ander spel of stoppen.");
    }
    void computerAgainstComputerMatch()
    {
        QFETCH(int, niveau);
        QFETCH(QString, moves);
        QFETCH(QString, intervals);
        QFETCH(QString, results);
        QFETCH(QString, score);
        QFETCH(QString, heardEnd);
        // The seeded generator's draws, handed in ahead: more than a whole match takes.
        Fixture f({});
        SeededRandom seeded(2026);
        for (int i = 0; i < 20000; ++i)
            f.random.push(seeded.next());
        f.level(niveau);
        click(f.w(QStringLiteral("optComputerSolo")));
        click(f.w(QStringLiteral("cmdStarten2")));
        QVERIFY(!f.w(QStringLiteral("lblBericht"))->isVisible());

        QStringList games{ QString() };
        std::vector<std::pair<std::int64_t, QString>> landed; // every mark, when it landed
        QStringList gotResults;
        std::set<std::int64_t> gaps;
        std::int64_t lastMove = -1;
        QString before = f.board();
        QString total = f.text(QStringLiteral("txtScoreTotaal"));
        QString scores = f.score();
        // Clicks on the board place nothing in this mode.
        f.clickCell(5);
        for (std::int64_t t = 0; t < 600000 && f.app.messages.boxes.empty(); t += 16) {
            f.app.advance(16);
            const QString now = f.board();
            const auto marks = [](const QString &b) { return b.count(u'X') + b.count(u'O'); };
            if (marks(now) < marks(before)) { // cleared, perhaps with the next game's first mark
                games << QString();
                before = QStringLiteral(".../.../...");
            }
            for (int i = 0; i < now.size(); ++i) {
                const QChar c = now[i];
                if ((c == u'X' || c == u'O') && c != before[i]) {
                    const int cell = i - i / 4 + 1;
                    games.last() += (games.last().isEmpty() ? QString() : QStringLiteral(" ")) + c + QString::number(cell);
                    // An O shown on a corner that X then takes is no mark of its own.
                    if (!landed.empty() && landed.back().first == f.app.scheduler.now() - 16
                        && landed.back().second.mid(1) == QString::number(cell))
                        landed.pop_back();
                    landed.emplace_back(f.app.scheduler.now(), c + QString::number(cell));
                    if (lastMove >= 0)
                        gaps.insert(f.app.scheduler.now() - lastMove);
                    lastMove = f.app.scheduler.now();
                }
            }
            before = now;
            if (f.score() != scores) {
                const QString s1 = f.text(QStringLiteral("lblScore1"));
                gotResults << (s1 != scores.section(u'-', 0, 0) ? QStringLiteral("X")
                               : f.text(QStringLiteral("lblScore2")) != scores.section(u'-', 1, 1).section(u' ', 0, 0)
                                   ? QStringLiteral("O")
                                   : QStringLiteral("="));
                scores = f.score();
            }
        }
        QVERIFY(f.random.draws < 20000); // the seeded draws lasted the whole match
        if (games.last().isEmpty())
            games.removeLast();
        QStringList gapText;
        for (std::int64_t g : gaps)
            gapText << QString::number(g);
        QCOMPARE(f.app.messages.texts(),
                 QStringList{ QStringLiteral(
                     "Alle beurten werden gespeeld ! Kies in het menu voor 'Opnieuw spelen' of 'Stoppen'.") });
        QCOMPARE(games.join(QStringLiteral(" | ")), moves);
        QCOMPARE(gapText.join(u' '), intervals);
        QCOMPARE(gotResults.join(u' '), results);
        QCOMPARE(f.score(), score);
        QCOMPARE(f.text(QStringLiteral("lblBericht")), QStringLiteral("Alle beurten zijn gespeeld !"));
        QVERIFY(!f.screen.controleLoopt());
        QCOMPARE(f.app.announcer.sentences.last(), heardEnd);
        // Who won is read with the box too, for a child who leaves it open.
        const QString withBox = f.app.messages.boxes.back().spoken;
        QVERIFY(withBox.contains(QStringLiteral(" de match, ")) || withBox.startsWith(QStringLiteral("De match is")));
        QVERIFY2(heardEnd.contains(u' ' + withBox + u' '), qPrintable(withBox));

        // The speech keeps up with the game: the marks are told in the order they land, each
        // less than two and a half seconds after it landed, to the match's last.
        std::vector<std::pair<std::int64_t, QString>> told;
        static const QRegularExpression mark(QStringLiteral("\\b([XO]) (\\d)\\."));
        for (const QString &line : f.app.announcer.timeline) {
            const std::int64_t at = line.section(u' ', 0, 0).toLongLong();
            for (const QRegularExpressionMatch &m : mark.globalMatch(line))
                told.emplace_back(at, m.captured(1) + m.captured(2));
        }
        std::int64_t latest = 0;
        std::size_t next = 0;
        int untold = 0, untoldInARow = 0;
        for (const auto &[at, what] : told) {
            int skipped = 0;
            while (next < landed.size() && landed[next].second != what)
                ++next, ++skipped;
            QVERIFY2(next < landed.size(), qPrintable(what));
            untold += skipped;
            untoldInARow = std::max(untoldInARow, skipped);
            latest = std::max(latest, at - landed[next].first);
            ++next;
        }
        // A move is left untold only when the next one overtook it before it could be spoken,
        // never two in a row, and the match's last mark is told.
        QVERIFY2(untoldInARow <= 1, qPrintable(QString::number(untoldInARow)));
        QVERIFY2(untold * 10 < int(landed.size()), qPrintable(QString::number(untold)));
        QCOMPARE(next, landed.size());
        QVERIFY2(latest < 2500, qPrintable(QString::number(latest)));
    }
};

KRUIZEL_TEST_MAIN(TestVariant6Screen)
#include "tst_variant6_screen.moc"
