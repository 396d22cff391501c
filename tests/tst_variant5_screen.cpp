// Variant 5 played through the keyboard and the real registry: one game on each screen, the match
// on the bookkeeping screen, its end, and the menu commands that reset or keep the match.
#include "platform/canvas/Controls.h"
#include "platform/canvas/Surface.h"
#include "support/ScreenFixture.h"
#include "support/TestApp.h"
#include "variant1/frmOxo1.h"
#include "variant5/frmOxo5.h"
#include "variant5/frmOxo5Score.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

using namespace kruizel;
using namespace kruizel::test;

namespace {

const QString kJijWint = QStringLiteral("Jij wint deze beurt !");
const QString kComputerWint = QStringLiteral("De computer wint !");
const QString kGelijk = QStringLiteral("Gelijk spel ! Niemand wint !");
const QString kMatchGewonnen =
    QStringLiteral("Je hebt gewonnen van de computer ! Kies in het menu voor 'Opnieuw spelen' of 'Stoppen'.");
const QString kMatchVerloren =
    QStringLiteral("Je werd verslagen door de computer ! Kies in het menu voor 'Opnieuw spelen' of 'Stoppen'.");
const QString kMatchOnbeslist =
    QStringLiteral("Het spel eindigde onbeslist ! Kies in het menu voor 'Opnieuw spelen' of 'Stoppen'.");

// One finger's tap in the middle of a control. Qt takes two taps on one spot in quick
// succession for a double tap: the rows of a table tap different cells one after another.
void tap(QWidget *target)
{
    static QPointingDevice *finger = QTest::createTouchDevice();
    const QPoint middle = target->rect().center();
    QTest::touchEvent(target, finger).press(0, middle, target);
    QTest::touchEvent(target, finger).release(0, middle, target);
}

// Games the computer answers the same way every time (its moves follow from the board alone).
// Win: X1 O5, X9 O3, X7 O8 (it blocks the row), X4 takes column 1-4-7.
const QList<int> kWin{ 1, 9, 7, 4 };
// Loss: X1 O5, X2 O3, X4: the computer blocks column 1-4-7 at 7 and so completes 3-5-7.
const QList<int> kLoss{ 1, 2, 4 };
// Draw: X5 O1, X9 O3, X2 O8, X7 O4, X6 fills the board.
const QList<int> kDraw{ 5, 9, 2, 7, 6 };

// Each game has a screen of its own: the controls are read on the game screen that stands now
// (the fixture's first screen closes with the first game).
struct Fixture : ScreenFixture<frmOxo5> {
    // Opens variant 5 as the menu does: a fresh game screen, shown.
    Fixture() : ScreenFixture({ 0.0 }, Opened::Fresh) {}

    // Every loaded game screen; the game keeps at most one.
    std::vector<frmOxo5 *> gameScreens() const
    {
        std::vector<frmOxo5 *> out;
        for (Screen *s : app.screens.loaded())
            if (s->screenId() == ScreenId::Oxo5)
                out.push_back(static_cast<frmOxo5 *>(s));
        return out;
    }
    frmOxo5 &game() const
    {
        const auto all = gameScreens();
        if (all.size() != 1)
            qFatal("expected one game screen, found %d", int(all.size()));
        return *all.front();
    }
    frmOxo5Score &score() { return app.shared<frmOxo5Score>(); }
    bool scoreLoaded() const { return app.screens.isSharedLoaded(ScreenId::Oxo5Score); }

    template <class T = QWidget> T *w(const QString &name) const { return control<T>(game(), name); }
    bool shown(const QString &name) const { return w(name)->isVisibleTo(&game()); }
    QString label(const QString &name) const { return w<QLabel>(name)->text(); }
    QStringList scoreboard() const
    {
        return { label(QStringLiteral("lblScore1")), label(QStringLiteral("lblScore2")),
                 label(QStringLiteral("lblScore3")) };
    }
    // The bookkeeping screen's match: games played, games in match, won, lost, drawn.
    QStringList bookkeeping()
    {
        frmOxo5Score &s = score();
        return { s.txtScoreTotaal->text(), s.txtAantalBeurten->text(), s.lblScore1->text(), s.lblScore2->text(),
                 s.lblScore3->text() };
    }

    void start(bool fifty = false)
    {
        if (fifty)
            click(w(QStringLiteral("optBeurt50")));
        click(w(QStringLiteral("cmdStarten")));
        app.settle();
    }

    // A key sent to the control that has the keyboard on the game screen.
    void press(int key, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        frmOxo5 &g = game();
        QWidget *target = g.focusWidget() ? g.focusWidget() : &g;
        QTest::keyClick(target, static_cast<Qt::Key>(key), mods);
    }
    void digit(int n) { press(Qt::Key_0 + n); }
    // Plays one game with the top-row digits; its last key ends it.
    void play(const QList<int> &keys)
    {
        for (int k : keys)
            digit(k);
        app.settle();
    }
    // Whole games, each followed by the pause in which the next screen opens.
    void playGames(const QList<QList<int>> &games)
    {
        for (const QList<int> &keys : games) {
            play(keys);
            app.advance(1000);
        }
    }
};

} // namespace

class TestVariant5Screen : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void opensWithItsSettingsPanelAndDigitCells()
    {
        Fixture f;
        frmOxo5 &g = f.game();
        QCOMPARE(g.windowTitle(), QStringLiteral("VLINKE TAZEN - KRUIZEL 5 - DE ZEEROVERS"));
        for (const char *name : { "lblInstellen", "lblBeurt", "fraBeurt", "cmdStarten", "img01" })
            QVERIFY2(f.shown(QString::fromLatin1(name)), name);
        for (const char *name : { "lblGewonnen", "lblScore1", "img02", "imgXO", "imgX", "imgO" })
            QVERIFY2(!f.shown(QString::fromLatin1(name)), name);
        QVERIFY(!f.w<ImageControl>(QStringLiteral("img01"))->picture().isNull());
        QVERIFY(!f.w<ImageControl>(QStringLiteral("imgX"))->picture().isNull());
        QVERIFY(!f.w<ImageControl>(QStringLiteral("imgO"))->picture().isNull());
        for (int i = 1; i <= 9; ++i) {
            auto *cell = f.w<ImageControl>(QStringLiteral("imgVakje%1").arg(i));
            QVERIFY(!cell->picture().isNull());
            QCOMPARE(g.canvas().designRect(cell).size(), QSize(1695, 1695));
        }
        QCOMPARE(g.canvas().designRect(f.w(QStringLiteral("imgVakje1"))).topLeft(), QPoint(120, 120));
        QCOMPARE(g.canvas().designRect(f.w(QStringLiteral("imgVakje6"))).topLeft(), QPoint(3960, 2040));
        QCOMPARE(g.canvas().designRect(f.w(QStringLiteral("imgVakje7"))).topLeft(), QPoint(120, 3960));
        // Opening reads the match, so the hidden bookkeeping screen is loaded, with no match.
        QVERIFY(f.scoreLoaded());
        QVERIFY(!f.score().isVisible());
        QCOMPARE(f.score().txtSpelBezig->text(), QStringLiteral("0"));
        QCOMPARE(f.bookkeeping(), (QStringList{ "0", "20", "0", "0", "0" }));
        QVERIFY(g.neemtZetten());
    }

    void drawsTheGridAndTheDigitsOnItsSurface()
    {
        Fixture f;
        const Surface &s = f.game().canvas().surface();
        const auto &items = s.items();
        QCOMPARE(items.size(), std::size_t(8 + 9 * 2));
        const QList<QPair<QPointF, QPointF>> grid{
            { { 0, 1 }, { 300, 1 } },   { { 0, 102 }, { 300, 102 } }, { { 0, 204 }, { 300, 204 } },
            { { 0, 306 }, { 300, 306 } }, { { 0, 1 }, { 0, 306 } },     { { 100, 1 }, { 100, 306 } },
            { { 200, 1 }, { 200, 306 } }, { { 300, 1 }, { 300, 306 } },
        };
        for (int i = 0; i < 8; ++i) {
            const auto &item = items[static_cast<std::size_t>(i)];
            QCOMPARE(item.kind, Surface::Item::Kind::Line);
            QCOMPARE(item.from, grid[i].first);
            QCOMPARE(item.to, grid[i].second);
            QCOMPARE(item.colour, QColor(0, 0, 255));
            QCOMPARE(item.width, 5.0);
        }
        // Each digit written at its cell's centre, under the cell's picture.
        const QList<QPointF> centres{ { 50, 50 },  { 150, 50 },  { 250, 50 },  { 50, 150 }, { 150, 150 },
                                      { 250, 150 }, { 50, 250 }, { 150, 250 }, { 250, 250 } };
        for (int n = 0; n < 9; ++n) {
            const auto &text = items[static_cast<std::size_t>(8 + 2 * n + 1)];
            QCOMPARE(text.kind, Surface::Item::Kind::Text);
            QCOMPARE(text.text, QString::number(n + 1));
            QCOMPARE(text.from, centres[n]);
        }
        // One unit is 19 twips across and 18.5 down: the grid holds one cell in each square.
        QCOMPARE(s.toTwips({ 100, 102 }), QPointF(1900, 1887));
        QCOMPARE(s.toTwips({ 300, 306 }), QPointF(5700, 5661));
    }

    void keys_data()
    {
        QTest::addColumn<bool>("started");
        QTest::addColumn<QList<int>>("before"); // top-row digits pressed first
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("keypad");
        QTest::addColumn<QString>("board");
        QTest::addColumn<QString>("menu"); // the screen's menu open: as a popup, or the bar in keyboard mode

        QTest::newRow("top-row 5: the skull, and the computer answers in corner 1")
            << true << QList<int>{} << int(Qt::Key_5) << false << "O../.X./..." << "";
        QTest::newRow("top-row 1: the computer takes the centre")
            << true << QList<int>{} << int(Qt::Key_1) << false << "X../.O./..." << "";
        QTest::newRow("keypad 5") << true << QList<int>{} << int(Qt::Key_5) << true << ".../.../..." << "";
        QTest::newRow("function key F5") << true << QList<int>{} << int(Qt::Key_F5) << false << ".../.../..." << "";
        QTest::newRow("0") << true << QList<int>{} << int(Qt::Key_0) << false << ".../.../..." << "";
        QTest::newRow("letter e") << true << QList<int>{} << int(Qt::Key_E) << false << ".../.../..." << "";
        QTest::newRow("space") << true << QList<int>{} << int(Qt::Key_Space) << false << ".../.../..." << "";
        QTest::newRow("own taken cell: the computer does not move")
            << true << QList<int>{ 5 } << int(Qt::Key_5) << false << "O../.X./..." << "";
        QTest::newRow("the computer's cell") << true << QList<int>{ 5 } << int(Qt::Key_1) << false << "O../.X./..." << "";
        QTest::newRow("a menu is open: the key is the menu's")
            << true << QList<int>{} << int(Qt::Key_5) << false << ".../.../..." << "popup";
        QTest::newRow("the menu bar has the keyboard (Alt, F10)")
            << true << QList<int>{} << int(Qt::Key_5) << false << ".../.../..." << "bar";
        QTest::newRow("before Starten") << false << QList<int>{} << int(Qt::Key_5) << false << ".../.../..." << "";
    }
    void keys()
    {
        QFETCH(bool, started);
        QFETCH(QList<int>, before);
        QFETCH(int, key);
        QFETCH(bool, keypad);
        QFETCH(QString, board);
        QFETCH(QString, menu);
        Fixture f;
        if (started)
            f.start();
        for (int k : before)
            f.digit(k);
        QMenuBar *bar = f.game().menuBar();
        auto *popup = bar->findChild<QMenu *>(QStringLiteral("mnuMenu"));
        if (menu == u"popup") {
            popup->popup(bar->mapToGlobal(QPoint(0, bar->height())));
            QVERIFY(QApplication::activePopupWidget() == popup);
            QTest::keyClick(popup, static_cast<Qt::Key>(key));
            // Whatever control the key reaches, none plays while a menu is open.
            f.press(key);
            popup->close();
        } else if (menu == u"bar") {
            bar->setFocus(Qt::MenuBarFocusReason); // as Alt or F10 hands it the keyboard
            f.press(key);
        } else {
            f.press(key, keypad ? Qt::KeypadModifier : Qt::NoModifier);
        }
        QCOMPARE(QString::fromStdString(f.game().bord().toString()), board);
        QVERIFY(f.app.messages.boxes.empty());
        // The cells show a skull for each mark and keep their digit picture otherwise.
        const QImage skullX = f.w<ImageControl>(QStringLiteral("imgX"))->picture().toImage();
        for (int i = 0; i < 9; ++i) {
            const QImage shown = f.w<ImageControl>(QStringLiteral("imgVakje%1").arg(i + 1))->picture().toImage();
            QCOMPARE(shown == skullX, board[i + i / 3] == QLatin1Char('X'));
        }
    }

    // What a screen reader hears, key by key: each key is one sentence, the child's skull and
    // the computer's answer together. A game's last turn, its end and the score of the
    // bookkeeping screen are said by the next game screen once it stands in front: the screen
    // that closes, and the pause after it, would cut them off.
    void spokenTurns_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QStringList>("heard"); // one sentence a key, nothing for a key that plays nothing
        QTest::addColumn<int>("keysOn");        // the cell (1..9) the board's keys stand on after the last key
        QTest::addColumn<QString>("heardNext"); // what the next game screen says first; empty: the game goes on

        QTest::newRow("a move and the answer")
            << QList<int>{ 5 } << QStringList{ "Jij zet X in vakje 5, de computer O in vakje 1." } << 5 << "";
        QTest::newRow("own taken cell")
            << QList<int>{ 5, 5 }
            << QStringList{ "Jij zet X in vakje 5, de computer O in vakje 1.", "Vakje 5 is al bezet." } << 5 << "";
        QTest::newRow("the computer's cell")
            << QList<int>{ 3, 5 }
            << QStringList{ "Jij zet X in vakje 3, de computer O in vakje 5.", "Vakje 5 is al bezet." } << 3 << "";
        QTest::newRow("won, with the score")
            << kWin
            << QStringList{ "Jij zet X in vakje 1, de computer O in vakje 5.",
                            "Jij zet X in vakje 9, de computer O in vakje 3.",
                            "Jij zet X in vakje 7, de computer O in vakje 8." }
            << 4
            << "Jij zet X in vakje 4. Je hebt gewonnen. gewonnen 1, verloren 0, gelijk spel 0. Een nieuw spel. Jij begint.";
        QTest::newRow("lost, with the score")
            << kLoss
            << QStringList{ "Jij zet X in vakje 1, de computer O in vakje 5.",
                            "Jij zet X in vakje 2, de computer O in vakje 3." }
            << 4
            << "Jij zet X in vakje 4, de computer O in vakje 7. Je hebt verloren. gewonnen 0, verloren 1, gelijk spel 0. "
               "Een nieuw spel. Jij begint.";
        QTest::newRow("drawn, with the score")
            << kDraw
            << QStringList{ "Jij zet X in vakje 5, de computer O in vakje 1.",
                            "Jij zet X in vakje 9, de computer O in vakje 3.",
                            "Jij zet X in vakje 2, de computer O in vakje 8.",
                            "Jij zet X in vakje 7, de computer O in vakje 4." }
            << 6
            << "Jij zet X in vakje 6. Gelijk spel. gewonnen 0, verloren 0, gelijk spel 1. Een nieuw spel. Jij begint.";
    }
    void spokenTurns()
    {
        QFETCH(QList<int>, keys);
        QFETCH(QStringList, heard);
        QFETCH(int, keysOn);
        QFETCH(QString, heardNext);
        Fixture f;
        // Before "Starten" a digit says nothing; "Starten" tells which keys play.
        f.digit(5);
        f.app.settle();
        QCOMPARE(f.app.announcer.take(), QStringList{});
        f.start();
        QCOMPARE(f.app.announcer.take(),
                 QStringList{ "De match begint. Jij speelt met X en begint. Kies een vakje met de cijfertoetsen 1 "
                              "tot 9, bovenaan op je toetsenbord." });
        QStringList said;
        for (int k : keys) {
            f.digit(k);
            f.app.settle();
            said << f.app.announcer.take();
        }
        QCOMPARE(said, heard);
        if (heardNext.isEmpty()) {
            QCOMPARE(f.game().bordToetsen()->current(), keysOn - 1);
            // A key that plays nothing says nothing.
            f.press(Qt::Key_0);
            f.app.settle();
            QCOMPARE(f.app.announcer.take(), QStringList{});
            return;
        }
        // Nothing while the bookkeeping screen stands; the next game screen says it all.
        QVERIFY(f.gameScreens().empty());
        f.app.advance(999);
        QCOMPARE(f.app.announcer.take(), QStringList{});
        f.app.advance(1);
        QCOMPARE(f.app.announcer.take(), QStringList{ heardNext });
        // The first digit on the new screen plays at once.
        f.digit(5);
        f.app.settle();
        QCOMPARE(QString::fromStdString(f.game().bord().toString()), QStringLiteral("O../.X./..."));
        QCOMPARE(f.app.announcer.take(), QStringList{ "Jij zet X in vakje 5, de computer O in vakje 1." });
    }

    // A digit that reaches the bookkeeping screen once the next game screen is up (the window
    // system hands that screen the keys a moment later) plays on the new board; during the
    // pause itself there is no board, and a digit plays nothing.
    void aDigitOnThePauseScreenPlaysOnceTheNextGameIsUp()
    {
        Fixture f;
        f.start();
        f.play(kWin);
        frmOxo5Score &pause = f.score();
        QVERIFY(pause.isVisible());
        QTest::keyClick(&pause, Qt::Key_7);
        f.app.advance(1000);
        QCOMPARE(QString::fromStdString(f.game().bord().toString()), QStringLiteral(".../.../..."));
        f.app.announcer.take();
        QTest::keyClick(&pause, Qt::Key_7);
        f.app.settle();
        QCOMPARE(QString::fromStdString(f.game().bord().toString()), QStringLiteral(".../.O./X.."));
        QCOMPARE(f.app.announcer.take(), QStringList{ "Jij zet X in vakje 7, de computer O in vakje 5." });
    }

    // Between two game screens of the same title the pause is named by what it shows.
    void theBookkeepingScreenIsHeardAsThePause()
    {
        Fixture f;
        f.start();
        f.play(kWin);
        QAccessibleInterface *pause = QAccessible::queryAccessibleInterface(&f.score());
        QVERIFY(pause);
        QCOMPARE(pause->text(QAccessible::Name), QStringLiteral("bezig met berekenen"));
        QCOMPARE(f.score().windowTitle(), QStringLiteral("VLINKE TAZEN - KRUIZEL 5 - DE ZEEROVERS"));
    }

    void theBookkeepingScreenStandsOneSecondHoweverLongTheBoxWasRead_data()
    {
        QTest::addColumn<int>("readingMs");
        QTest::newRow("closed at once") << 0;
        QTest::newRow("read for 0.35 s") << 350;
        QTest::newRow("read for 3 s") << 3000;
    }
    void theBookkeepingScreenStandsOneSecondHoweverLongTheBoxWasRead()
    {
        QFETCH(int, readingMs);
        Fixture f;
        f.start();
        f.app.messages.readingMs = readingMs;
        // Real key presses, stamped as the game stamps them; the last one ends the game.
        f.play(kWin);
        QCOMPARE(f.app.messages.texts(), QStringList{ kJijWint });
        QVERIFY(f.score().isVisible());
        QCOMPARE(f.score().findChild<QLabel *>(QStringLiteral("Label2"))->text(),
                 QStringLiteral("bezig met berekenen ...."));
        f.app.advance(999);
        QVERIFY(f.score().isVisible());
        QVERIFY(f.gameScreens().empty());
        f.app.advance(1);
        QCOMPARE(f.gameScreens().size(), std::size_t(1));
        QVERIFY(f.game().isVisible());
        QVERIFY(!f.score().isVisible());
    }

    void keysReachTheScreenWhicheverControlHasThem()
    {
        Fixture f;
        f.start();
        // Sent to a control on the screen, a label here: the screen sees the key first.
        QTest::keyClick(f.w(QStringLiteral("lblScore3")), Qt::Key_5);
        QCOMPARE(QString::fromStdString(f.game().bord().toString()), QStringLiteral("O../.X./..."));
    }

    // A tablet has no digit keys: a tap or a click on a cell plays it as its digit does, with
    // the same check, the computer's answer and the same sentence.
    void cellsAnswerATapOrAClick_data()
    {
        QTest::addColumn<bool>("started");
        QTest::addColumn<QList<int>>("before"); // top-row digits pressed first
        QTest::addColumn<int>("cell");
        QTest::addColumn<QString>("board");
        QTest::addColumn<QStringList>("heard");
        for (const char *how : { "tap", "click" }) {
            QTest::addRow("%s on 5", how) << true << QList<int>{} << 5 << "O../.X./..."
                                          << QStringList{ "Jij zet X in vakje 5, de computer O in vakje 1." };
            QTest::addRow("%s on 1", how) << true << QList<int>{} << 1 << "X../.O./..."
                                          << QStringList{ "Jij zet X in vakje 1, de computer O in vakje 5." };
            QTest::addRow("%s on the computer's cell", how)
                << true << QList<int>{ 1 } << 5 << "X../.O./..." << QStringList{ "Vakje 5 is al bezet." };
            QTest::addRow("%s before Starten", how) << false << QList<int>{} << 9 << ".../.../..." << QStringList{};
        }
    }
    void cellsAnswerATapOrAClick()
    {
        QFETCH(bool, started);
        QFETCH(QList<int>, before);
        QFETCH(int, cell);
        QFETCH(QString, board);
        QFETCH(QStringList, heard);
        const bool byTap = QByteArray(QTest::currentDataTag()).startsWith("tap");
        Fixture f;
        if (started)
            f.start();
        for (int k : before)
            f.digit(k);
        f.app.settle();
        f.app.announcer.take();
        QWidget *target = f.w(QStringLiteral("imgVakje%1").arg(cell));
        if (byTap)
            tap(target);
        else
            QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
        f.app.settle();
        QCOMPARE(QString::fromStdString(f.game().bord().toString()), board);
        QCOMPARE(f.app.announcer.take(), heard);
        QVERIFY(f.app.messages.boxes.empty());
    }

    // A whole game won by taps alone ends as the same game played by keys.
    void aGameWonByTaps()
    {
        Fixture f;
        f.start();
        for (int k : kWin) {
            tap(f.w(QStringLiteral("imgVakje%1").arg(k)));
            f.app.settle();
        }
        QCOMPARE(f.app.messages.texts(), QStringList{ kJijWint });
    }

    void startingWritesTheMatchToTheBookkeepingScreen()
    {
        Fixture f;
        f.start(true);
        QCOMPARE(f.score().txtSpelBezig->text(), QStringLiteral("1"));
        QCOMPARE(f.bookkeeping(), (QStringList{ "0", "50", "0", "0", "0" }));
        QVERIFY(!f.score().isVisible());
        for (const char *name : { "lblGewonnen", "lblVerloren", "lblGelijkspel", "lblScore1", "lblScore2",
                                  "lblScore3", "img02" })
            QVERIFY2(f.shown(QString::fromLatin1(name)), name);
        for (const char *name : { "lblInstellen", "lblBeurt", "fraBeurt", "cmdStarten", "img01" })
            QVERIFY2(!f.shown(QString::fromLatin1(name)), name);
        QVERIFY(!f.w<ImageControl>(QStringLiteral("img02"))->picture().isNull());
    }

    void aCompletedLineGetsItsMagentaStrokeBeforeTheMessage()
    {
        Fixture f;
        f.start();
        std::vector<Surface::Item> drawn;
        bool screenShown = false;
        f.app.messages.whileOpen = [&](const ShownBox &) {
            drawn = f.game().canvas().surface().items();
            screenShown = f.game().isVisible();
        };
        f.play(kWin);
        QCOMPARE(f.app.messages.texts(), QStringList{ kJijWint });
        QCOMPARE(f.app.messages.boxes.front().icon, MessageBoxes::Icon::Exclamation);
        QCOMPARE(f.app.messages.boxes.front().title, QStringLiteral("Kruizel"));
        QVERIFY(screenShown);
        QVERIFY(!drawn.empty());
        const Surface::Item &stroke = drawn.back();
        QCOMPARE(stroke.kind, Surface::Item::Kind::Line);
        QCOMPARE(stroke.colour, QColor(255, 0, 255));
        QCOMPARE(stroke.width, 15.0);
        // Column 1-4-7.
        QCOMPARE(stroke.from, QPointF(50, 0));
        QCOMPARE(stroke.to, QPointF(50, 300));
    }

    // The box opens over the game as it ended, the computer's last skull included; the
    // bookkeeping counts the game once the box has closed.
    void theBoxOpensOverTheLastMoveBeforeTheGameIsCounted_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("board");           // as the cells show it while the box is open
        QTest::addColumn<QStringList>("whileOpen");   // the bookkeeping, as bookkeeping() gives it
        QTest::addColumn<QStringList>("afterwards");
        QTest::newRow("won") << kWin << "X.O/XO./XOX" << QStringList{ "0", "20", "0", "0", "0" }
                             << QStringList{ "1", "20", "1", "0", "0" };
        QTest::newRow("lost") << kLoss << "XXO/XO./O.." << QStringList{ "0", "20", "0", "0", "0" }
                              << QStringList{ "1", "20", "0", "1", "0" };
        QTest::newRow("drawn") << kDraw << "OXO/OXX/XOX" << QStringList{ "0", "20", "0", "0", "0" }
                               << QStringList{ "1", "20", "0", "0", "1" };
    }
    void theBoxOpensOverTheLastMoveBeforeTheGameIsCounted()
    {
        QFETCH(QList<int>, keys);
        QFETCH(QString, board);
        QFETCH(QStringList, whileOpen);
        QFETCH(QStringList, afterwards);
        Fixture f;
        f.start();
        QString shownBoard;
        QStringList shownBookkeeping;
        f.app.messages.whileOpen = [&](const ShownBox &) {
            shownBoard = QString::fromStdString(f.game().bord().toString());
            shownBookkeeping = f.bookkeeping();
        };
        f.play(keys);
        QCOMPARE(f.app.messages.boxes.size(), std::size_t(1));
        QCOMPARE(shownBoard, board);
        QCOMPARE(shownBookkeeping, whileOpen);
        QCOMPARE(f.bookkeeping(), afterwards);
    }

    void aFullBoardIsADraw()
    {
        Fixture f;
        f.start();
        f.play(kDraw);
        QCOMPARE(f.app.messages.texts(), QStringList{ kGelijk });
        QCOMPARE(f.app.messages.boxes.front().icon, MessageBoxes::Icon::Exclamation);
        QCOMPARE(f.bookkeeping(), (QStringList{ "1", "20", "0", "0", "1" }));
    }

    void aWholeMatchOfTwentyGames()
    {
        Fixture f;
        f.start();
        // 8 won, 7 lost, 5 drawn: won more than lost.
        QList<QList<int>> games;
        for (int i = 0; i < 5; ++i)
            games << kWin << kLoss << kDraw;
        games << kWin << kLoss << kWin << kLoss << kWin;
        QCOMPARE(games.size(), 20);

        int won = 0, lost = 0, drawn = 0;
        for (int n = 1; n <= 20; ++n) {
            const QList<int> &keys = games[n - 1];
            QCOMPARE(f.gameScreens().size(), std::size_t(1));
            QCOMPARE(f.scoreboard(), (QStringList{ QString::number(won), QString::number(lost),
                                                   QString::number(drawn) }));
            QVERIFY(f.game().neemtZetten());
            const qsizetype boxesBefore = f.app.messages.boxes.size();
            f.play(keys);
            const QString expected = keys == kWin ? kJijWint : keys == kLoss ? kComputerWint : kGelijk;
            (keys == kWin ? won : keys == kLoss ? lost : drawn) += 1;
            QCOMPARE(qsizetype(f.app.messages.boxes.size()), boxesBefore + 1);
            QCOMPARE(f.app.messages.boxes.back().text, expected);

            // Between games: no game screen, the bookkeeping screen for one second.
            QVERIFY2(f.gameScreens().empty(), qPrintable(QStringLiteral("game %1").arg(n)));
            QVERIFY(f.score().isVisible());
            QCOMPARE(f.bookkeeping(), (QStringList{ QString::number(n), "20", QString::number(won),
                                                    QString::number(lost), QString::number(drawn) }));
            f.app.advance(999);
            QVERIFY(f.gameScreens().empty());
            f.app.advance(1);
            QCOMPARE(f.gameScreens().size(), std::size_t(1));
            QVERIFY(f.game().isVisible());
            QVERIFY(!f.score().isVisible());
            QCOMPARE(f.w<QLineEdit>(QStringLiteral("txtScoreTotaal"))->text(), QString::number(n));
        }
        QCOMPARE(won, 8);
        QCOMPARE(lost, 7);
        QCOMPARE(drawn, 5);

        // The last screen opened: the match is announced once it is in front.
        QCOMPARE(f.app.messages.boxes.size(), std::size_t(20));
        bool inFront = false;
        f.app.messages.whileOpen = [&](const ShownBox &) {
            inFront = f.game().isVisible() && !f.score().isVisible();
        };
        f.app.advance(20);
        QCOMPARE(f.app.messages.boxes.size(), std::size_t(21));
        QCOMPARE(f.app.messages.boxes.back().text, kMatchGewonnen);
        QCOMPARE(f.app.messages.boxes.back().icon, MessageBoxes::Icon::None);
        QVERIFY(inFront);
        QVERIFY(f.shown(QStringLiteral("imgXO")));
        QVERIFY(!f.w<ImageControl>(QStringLiteral("imgXO"))->picture().isNull());
        QCOMPARE(f.scoreboard(), (QStringList{ "8", "7", "5" }));
        QVERIFY(!f.score().isVisible());
        QVERIFY(!f.score().Timer1->isEnabled());

        // The match is over: keys do nothing, and nothing more happens.
        QVERIFY(!f.game().neemtZetten());
        f.digit(5);
        f.app.advance(5000);
        QCOMPARE(f.app.messages.boxes.size(), std::size_t(21));
        QCOMPARE(f.gameScreens().size(), std::size_t(1));
        QCOMPARE(f.bookkeeping(), (QStringList{ "20", "20", "8", "7", "5" }));
    }

    void endOfTheMatch_data()
    {
        QTest::addColumn<int>("won");
        QTest::addColumn<int>("lost");
        QTest::addColumn<int>("drawn");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("heard"); // the match's end as a screen reader says it

        QTest::newRow("10 won, 9 lost: compared as numbers") << 10 << 9 << 1 << kMatchGewonnen
            << QStringLiteral("Alle spelletjes zijn gespeeld. " "Jij wint de match, 10 tegen 9."
                              " Druk op F10 voor het menu met opnieuw spelen, ander spel of stoppen.");
        QTest::newRow("9 won, 10 lost") << 9 << 10 << 1 << kMatchVerloren
            << QStringLiteral("Alle spelletjes zijn gespeeld. " "De computer wint de match, 10 tegen 9."
                              " Druk op F10 voor het menu met opnieuw spelen, ander spel of stoppen.");
        QTest::newRow("7 won, 7 lost, 6 drawn") << 7 << 7 << 6 << kMatchOnbeslist
            << QStringLiteral("Alle spelletjes zijn gespeeld. " "De match is onbeslist, 7 tegen 7."
                              " Druk op F10 voor het menu met opnieuw spelen, ander spel of stoppen.");
        QTest::newRow("all drawn") << 0 << 0 << 20 << kMatchOnbeslist
            << QStringLiteral("Alle spelletjes zijn gespeeld. " "De match is onbeslist, 0 tegen 0."
                              " Druk op F10 voor het menu met opnieuw spelen, ander spel of stoppen.");
        // Once only the win, though more than half were drawn.
        QTest::newRow("5 won, 4 lost, 11 drawn") << 5 << 4 << 11 << kMatchGewonnen
            << QStringLiteral("Alle spelletjes zijn gespeeld. " "Jij wint de match, 5 tegen 4."
                              " Druk op F10 voor het menu met opnieuw spelen, ander spel of stoppen.");
        // Level with at most half drawn: still a result.
        QTest::newRow("5 won, 5 lost, 10 drawn") << 5 << 5 << 10 << kMatchOnbeslist
            << QStringLiteral("Alle spelletjes zijn gespeeld. " "De match is onbeslist, 5 tegen 5."
                              " Druk op F10 voor het menu met opnieuw spelen, ander spel of stoppen.");
    }
    void endOfTheMatch()
    {
        QFETCH(int, won);
        QFETCH(int, lost);
        QFETCH(int, drawn);
        QFETCH(QString, message);
        QFETCH(QString, heard);
        Fixture f;
        f.start();
        // The bookkeeping as the last game leaves it, then the screen that it opens next.
        f.play(kWin);
        frmOxo5Score &s = f.score();
        s.stand().match = Match{ 20, 20, won, lost, drawn };
        for (const auto veld : { frmOxo5Score::Veld::ScoreTotaal, frmOxo5Score::Veld::Gewonnen,
                                 frmOxo5Score::Veld::Verloren, frmOxo5Score::Veld::Gelijk })
            s.toonVeld(veld);
        f.app.messages.boxes.clear();
        f.app.announcer.take();
        f.app.advance(1000);
        // Not yet: the box waits until the screen stands in front. The last game is told there,
        // as the bookkeeping screen counted it.
        QVERIFY(f.app.messages.boxes.empty());
        QCOMPARE(f.app.announcer.take(),
                 QStringList{ "Jij zet X in vakje 4. Je hebt gewonnen. gewonnen 1, verloren 0, gelijk spel 0." });
        f.app.advance(20);
        QCOMPARE(f.app.messages.texts(), QStringList{ message });
        // The last screen says no new game begins: the match's end and the way on.
        QCOMPARE(f.app.announcer.take(), QStringList{ heard });
        QVERIFY(f.shown(QStringLiteral("imgXO")));
        QCOMPARE(f.scoreboard(),
                 (QStringList{ QString::number(won), QString::number(lost), QString::number(drawn) }));
    }

    void opnieuwSpelenStartsAFreshMatch()
    {
        Fixture f;
        f.start();
        f.playGames({ kWin, kLoss });
        QCOMPARE(f.bookkeeping(), (QStringList{ "2", "20", "1", "1", "0" }));
        f.app.trigger(f.game(), QStringLiteral("mnuOpnieuw"));
        QVERIFY(!f.scoreLoaded());
        QVERIFY(f.gameScreens().empty());
        QCOMPARE(f.app.front()->screenId(), ScreenId::Laden);
        f.app.advance(1000);
        QCOMPARE(f.gameScreens().size(), std::size_t(1));
        QVERIFY(f.shown(QStringLiteral("cmdStarten")));
        QVERIFY(!f.shown(QStringLiteral("lblScore1")));
        QCOMPARE(f.score().txtSpelBezig->text(), QStringLiteral("0"));
        QCOMPARE(f.bookkeeping(), (QStringList{ "0", "20", "0", "0", "0" }));
        // Before "Starten" the keys do nothing.
        f.digit(5);
        QCOMPARE(QString::fromStdString(f.game().bord().toString()), QStringLiteral(".../.../..."));
    }

    void anderSpelKeepsTheMatch()
    {
        Fixture f;
        f.start();
        f.playGames({ kWin, kDraw });
        f.app.trigger(f.game(), QStringLiteral("mnuSpel1"));
        QVERIFY(f.gameScreens().empty());
        QVERIFY(f.scoreLoaded());
        QVERIFY(!f.score().isVisible());
        QCOMPARE(f.app.front(), &f.app.shared<frmOxo1>());

        f.app.trigger(f.app.shared<frmOxo1>(), QStringLiteral("mnuSpel5"));
        QCOMPARE(f.gameScreens().size(), std::size_t(1));
        // The match layout with a fresh board, and the counters at once.
        QVERIFY(!f.shown(QStringLiteral("cmdStarten")));
        QVERIFY(f.shown(QStringLiteral("lblScore1")));
        QCOMPARE(f.scoreboard(), (QStringList{ "1", "0", "1" }));
        f.play(kLoss);
        QCOMPARE(f.bookkeeping(), (QStringList{ "3", "20", "1", "1", "1" }));
        f.app.advance(1000);
        QCOMPARE(f.scoreboard(), (QStringList{ "1", "1", "1" }));
    }

    void stoppenUnloadsTheBookkeepingScreen()
    {
        Fixture f;
        f.start();
        f.app.trigger(f.game(), QStringLiteral("mnuStoppen"));
        QVERIFY(!f.scoreLoaded());
        QVERIFY(!f.app.screens.isSharedLoaded(ScreenId::Oxo1));
        QVERIFY(f.gameScreens().empty());
        QCOMPARE(f.app.front()->screenId(), ScreenId::Einde);
    }

    void helpBox()
    {
        Fixture f;
        f.app.trigger(f.game(), QStringLiteral("mnuHelp"));
        QCOMPARE(f.app.messages.boxes.size(), std::size_t(1));
        QCOMPARE(f.app.messages.boxes.front().title, QStringLiteral("Hulp bij dit spel."));
        QCOMPARE(f.app.messages.boxes.front().text,
                 QStringLiteral(
                     "1. De bedoeling van het spel is als eerste 3 dezelfde schedels op een rij te hebben.\r\n"
                     "     -> dit mag zowel verticaal, horizontaal als diagonaal\r\n"
                     "     -> Jij speelt met BLAUW. Je gebruikt het toetsenbord om te spelen.\r\n"
                     "     -> Gebruik de nummers 1 tot 9 (deze van bovenaan - niet die van rechts op je "
                     "toetsenbord).\r\n"
                     "     -> Je begint met het spel in te stellen :\r\n"
                     "     -> kies het aantal spelbeurten ( 20 of 50) dat je wil spelen vooraleer het spel beslist "
                     "is !\r\n\r\n"
                     "2. Met 'Opnieuw spelen' begin je dit spel helemaal opnieuw.\r\n\r\n"
                     "3. Met 'Ander spel' kun je een andere versie van 'Kruizel' spelen.\r\n\r\n"
                     "4. Je kan de achtergrondmuziek in- en uitschakelen.\r\n\r\n"
                     "5. Met 'Stoppen' beëindig je het spel."));
        QCOMPARE(f.app.menuItem(f.game(), QStringLiteral("mnuHelp"))->text(), QStringLiteral("Hulp bij het spel"));
        QVERIFY(!f.app.menuItem(f.game(), QStringLiteral("mnuSpel5"))->isEnabled());
    }
};

KRUIZEL_TEST_MAIN(TestVariant5Screen)
#include "tst_variant5_screen.moc"
