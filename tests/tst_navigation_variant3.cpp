// Variant 3 among the other screens: the menus that open it, its own menu, restart and "Stoppen".
#include "shell/Shell.h"
#include "support/TestApp.h"
#include "variant1/frmOxo1.h"
#include "variant3/frmOxo3.h"

#include <QLabel>

using namespace kruizel;
using namespace kruizel::test;

namespace {
// The screen id is checked before the static_cast, which would be undefined behaviour on another
// kind of screen. qFatal aborts the whole run, because a helper that returns a reference has
// nothing to hand back on failure.
frmOxo3 &frontVariantThree(TestApp &app)
{
    Screen *front = app.front();
    if (!front || front->screenId() != ScreenId::Oxo3)
        qFatal("variant 3 is not in front");
    return static_cast<frmOxo3 &>(*front);
}

// Opens variant 3 from the started program's variant 1, as the player does.
frmOxo3 &openThreeFromOne(TestApp &app)
{
    app.trigger(app.shared<frmOxo1>(), QStringLiteral("mnuSpel3"));
    return frontVariantThree(app);
}
} // namespace

// Each test starts the program on its own TestApp, so screens, clock and music do not carry over
// between tests. Commands go out by menu item name, and the result is read from the loaded
// screens, the one in front and their controls.
class TestNavigationVariant3 : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void kruizelThreeOpensFromEveryMenuThatListsIt_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<bool>("fromStaysLoaded");
        QTest::newRow("variant 1 hides") << 1 << true;
        QTest::newRow("variant 7 unloads") << 7 << false;
    }
    void kruizelThreeOpensFromEveryMenuThatListsIt()
    {
        QFETCH(int, from);
        QFETCH(bool, fromStaysLoaded);
        TestApp app;
        shell::start(app.screens);
        // The program starts on variant 1, so that row needs no step here; for 7 this triggers
        // "mnuSpel7" to get to the origin first.
        if (from != 1)
            app.trigger(app.shared<frmOxo1>(), QStringLiteral("mnuSpel%1").arg(from));
        Screen *origin = app.front();
        QCOMPARE(origin->screenId(), variantScreenId(from));
        app.trigger(*origin, QStringLiteral("mnuSpel3"));
        frmOxo3 &v3 = frontVariantThree(app);
        QVERIFY(v3.isVisible());
        QVERIFY(v3.findChild<QWidget *>(QStringLiteral("cmdStarten"))->isVisible());
        // Counted by screen id, not through origin: in the variant 7 row the command has unloaded
        // that screen, so the pointer must not be used any more.
        QCOMPARE(app.loadedCount(variantScreenId(from)), fromStaysLoaded ? 1 : 0);
        QCOMPARE(app.loadedCount(ScreenId::Oxo3), 1);
    }

    void menuOfVariantThree()
    {
        TestApp app;
        shell::start(app.screens);
        frmOxo3 &v3 = openThreeFromOne(app);
        QCOMPARE(menuTexts(v3), QStringList({ "Opnieuw spelen", "-", "Ander spel", "-", "Hulp bij het spel", "Muziek aan / uit",
                                      "-", "Stoppen" }));
        // The item of the variant being played is disabled, while the other variants stay open to
        // choose.
        QVERIFY(!app.menuItem(v3, QStringLiteral("mnuSpel3"))->isEnabled());
        QCOMPARE(app.menuItem(v3, QStringLiteral("mnuSpel3"))->text(), QStringLiteral("Kruizel 3 - Gemakkelijk"));
        QVERIFY(app.menuItem(v3, QStringLiteral("mnuSpel1"))->isEnabled());
        QVERIFY(app.menuItem(v3, QStringLiteral("mnuSpel7"))->isEnabled());
    }

    void restartShowsTheLoaderThenAFreshVariantThree()
    {
        TestApp app;
        shell::start(app.screens);
        frmOxo3 &v3 = openThreeFromOne(app);
        click(v3.findChild<QWidget *>(QStringLiteral("cmdStarten")));
        click(v3.findChild<QWidget *>(QStringLiteral("imgVakje0"))); // the computer answers at random
        // 9 cells less the player's mark and the computer's answer leaves 7, whichever cell the
        // random answer takes.
        QCOMPARE(v3.bord().emptyCount(), 7);

        app.trigger(v3, QStringLiteral("mnuOpnieuw"));
        // The restart unloads the screen, so v3 must not be used from here on; the new one is
        // fetched as again.
        QCOMPARE(app.loadedCount(ScreenId::Oxo3), 0);
        Screen *laden = app.front();
        QVERIFY(laden && laden->screenId() == ScreenId::Laden);
        QCOMPARE(laden->textField(QStringLiteral("txtForm")), QStringLiteral("3"));
        // Steps to both sides of the loader's delay: nothing has opened at 999 ms, and the next
        // millisecond, 1000 in all, swaps the loader for the variant.
        app.advance(999);
        QCOMPARE(app.loadedCount(ScreenId::Oxo3), 0);
        app.advance(1);
        QCOMPARE(app.loadedCount(ScreenId::Laden), 0);
        frmOxo3 &again = frontVariantThree(app);
        QCOMPARE(again.bord(), Board());
        QVERIFY(again.findChild<QWidget *>(QStringLiteral("cmdStarten"))->isVisible());
        QVERIFY(again.findChild<QWidget *>(QStringLiteral("imgVeld"))->isVisible());
        for (const char *name : { "lblScore1", "lblScore2", "lblScore3" })
            QCOMPARE(again.findChild<QLabel *>(QString::fromLatin1(name))->text(), QStringLiteral("0"));
        QCOMPARE(again.match().gamesInMatch, 20);
    }

    void kruizelOneShowsTheSharedVariantOneAndUnloadsThisScreen()
    {
        TestApp app;
        shell::start(app.screens);
        auto &v1 = app.shared<frmOxo1>();
        frmOxo3 &v3 = openThreeFromOne(app);
        QVERIFY(!v1.isVisible());
        app.trigger(v3, QStringLiteral("mnuSpel1"));
        QCOMPARE(app.loadedCount(ScreenId::Oxo3), 0);
        // Comparing addresses proves that the same variant 1 came back, not a new one. The
        // reference stays valid because variant 1 was only hidden.
        QCOMPARE(app.front(), &v1);
    }

    void stopTakesVariantOneAndTheMusicAlong()
    {
        TestApp app;
        shell::start(app.screens);
        frmOxo3 &v3 = openThreeFromOne(app);
        FakeMusicPlayer *player = app.media.lastPlayer();
        QCOMPARE(player->playState(), MusicPlayer::kPlaying);
        app.trigger(v3, QStringLiteral("mnuMuziek"));
        QCOMPARE(player->playState(), MusicPlayer::kStopped);
        app.trigger(v3, QStringLiteral("mnuMuziek"));
        QCOMPARE(player->playState(), MusicPlayer::kPlaying);

        app.trigger(v3, QStringLiteral("mnuStoppen"));
        QVERIFY(!app.screens.isSharedLoaded(ScreenId::Oxo1));
        // Asks for the player again, since the one held in player went away with variant 1.
        QCOMPARE(app.media.lastPlayer(), nullptr);
        QCOMPARE(app.loadedCount(ScreenId::Oxo3), 0);
        Screen *einde = app.front();
        QVERIFY(einde && einde->screenId() == ScreenId::Einde);
        // The end screen closes the program on its own timer, so the virtual clock has to run
        // before ended is set.
        app.advance(3500);
        QVERIFY(app.ended);
    }
};

// The .moc include below is needed because the Q_OBJECT class is defined in a .cpp file.
KRUIZEL_TEST_MAIN(TestNavigationVariant3)
#include "tst_navigation_variant3.moc"
