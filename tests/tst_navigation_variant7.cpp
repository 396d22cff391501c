// Variant 7 among the other screens: its menu, the way there and back to variant 1, and "Stoppen".
#include "shell/Shell.h"
#include "support/TestApp.h"
#include "variant1/frmOxo1.h"
#include "variant7/frmOxo7.h"

#include <QLabel>
#include <QMenu>
#include <QPushButton>

using namespace kruizel;
using namespace kruizel::test;

namespace {
// Counts hidden screens too, as it walks all loaded ones; each comparison adds 0 or 1.
int count(const TestApp &app, ScreenId id)
{
    int n = 0;
    for (Screen *s : app.screens.loaded())
        n += s->screenId() == id;
    return n;
}

// The screen must have a QLabel of this name, since the result of findChild is used directly.
QString label(Screen &s, const char *name)
{
    return s.findChild<QLabel *>(QString::fromLatin1(name))->text();
}

void clickNamed(Screen &s, const QString &name)
{
    click(s.findChild<QWidget *>(name));
}

// Opens variant 7 from the started program's variant 1, as the player does.
frmOxo7 &openSevenFromOne(TestApp &app)
{
    app.trigger(app.shared<frmOxo1>(), QStringLiteral("mnuSpel7"));
    Screen *front = app.front();
    if (!front || front->screenId() != ScreenId::Oxo7)
        qFatal("variant 7 is not in front");
    return static_cast<frmOxo7 &>(*front);
}
} // namespace

class TestNavigationVariant7 : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void menuOfVariantSeven()
    {
        TestApp app;
        shell::start(app.screens);
        frmOxo7 &v7 = openSevenFromOne(app);
        // Reads only the top level of the menu, so "Ander spel" appears as one entry; the items
        // for the single variants are looked up by name further down.
        QMenu *menu = v7.menuBar()->findChild<QMenu *>(QStringLiteral("mnuMenu"));
        QStringList items;
        for (QAction *a : menu->actions())
            items << (a->isSeparator() ? QStringLiteral("-") : a->text());
        QCOMPARE(items, QStringList({ "Opnieuw spelen", "-", "Ander spel", "-", "Hulp bij dit spel", "Muziek aan / uit",
                                      "-", "Stoppen" }));
        QVERIFY(app.menuItem(v7, QStringLiteral("tussenlijn2")));
        QCOMPARE(app.menuItem(v7, QStringLiteral("mnuSpel5"))->text(), QStringLiteral("Kruizel 5 - Zeerovers"));
        QVERIFY(!app.menuItem(v7, QStringLiteral("mnuSpel7"))->isEnabled());
        QVERIFY(app.menuItem(v7, QStringLiteral("mnuSpel1"))->isEnabled());
    }

    void variantOneComesBackAsItWasAndVariantSevenStartsAfresh()
    {
        TestApp app;
        shell::start(app.screens);
        auto &v1 = app.shared<frmOxo1>();
        clickNamed(v1, QStringLiteral("cmdStarten"));
        clickNamed(v1, QStringLiteral("Vakje4"));
        // A copy, not a reference, so that the later comparison is with the board as it was before
        // variant 1 was left.
        const Board board1 = v1.bord();
        QCOMPARE(board1.emptyCount(), 7);

        frmOxo7 &v7 = openSevenFromOne(app);
        QVERIFY(!v1.isVisible());
        QVERIFY(app.screens.isSharedLoaded(ScreenId::Oxo1));
        clickNamed(v7, QStringLiteral("cmdStarten"));
        // Cells 4, 2 and 8 form no line for the player, so a game that ends on these three clicks
        // is ended by the computer's third mark.
        for (int cell : { 4, 2, 8 }) // a game the computer wins
            clickNamed(v7, QStringLiteral("cmdVakje%1").arg(cell));
        QCOMPARE(label(v7, "lblScore2"), QStringLiteral("1"));

        app.trigger(v7, QStringLiteral("mnuSpel1"));
        QCOMPARE(count(app, ScreenId::Oxo7), 0);
        QCOMPARE(app.front(), &v1);
        // Variant 1 resumes in the middle of its game: same marks, start button still hidden. Its
        // own lost counter stays 0, because the loss was counted on variant 7's scoreboard.
        QCOMPARE(v1.bord(), board1);
        QVERIFY(!v1.findChild<QWidget *>(QStringLiteral("cmdStarten"))->isVisible());
        QCOMPARE(label(v1, "lblScore2"), QStringLiteral("0"));

        // The earlier variant 7 was unloaded, so v7 is no longer valid. Zero counters and an empty
        // board show that the lost game did not carry over to the new screen.
        frmOxo7 &again = openSevenFromOne(app);
        QCOMPARE(count(app, ScreenId::Oxo7), 1);
        for (const char *name : { "lblScore1", "lblScore2", "lblScore3" })
            QCOMPARE(label(again, name), QStringLiteral("0"));
        QCOMPARE(again.bord(), Board());
        QVERIFY(again.findChild<QWidget *>(QStringLiteral("cmdStarten"))->isVisible());
    }

    void musicSwitchOnVariantSevenReachesTheHiddenVariantOne()
    {
        TestApp app;
        shell::start(app.screens);
        frmOxo7 &v7 = openSevenFromOne(app);
        // The same player is watched through both switches, so the command has to stop and resume
        // the music that was already playing, not start another player.
        FakeMusicPlayer *player = app.media.lastPlayer();
        QCOMPARE(player->playState(), MusicPlayer::kPlaying);
        app.trigger(v7, QStringLiteral("mnuMuziek"));
        QCOMPARE(player->playState(), MusicPlayer::kStopped);
        app.trigger(v7, QStringLiteral("mnuMuziek"));
        QCOMPARE(player->playState(), MusicPlayer::kPlaying);
    }

    void stopOnVariantSevenTakesVariantOneAndTheMusicAlong()
    {
        TestApp app;
        shell::start(app.screens);
        frmOxo7 &v7 = openSevenFromOne(app);
        // Makes sure there is a player before stopping, otherwise the nullptr check below would
        // prove nothing.
        QVERIFY(app.media.lastPlayer());
        app.trigger(v7, QStringLiteral("mnuStoppen"));
        QVERIFY(!app.screens.isSharedLoaded(ScreenId::Oxo1));
        QCOMPARE(app.media.lastPlayer(), nullptr);
        QCOMPARE(count(app, ScreenId::Oxo7), 0);
        Screen *einde = app.front();
        QVERIFY(einde && einde->screenId() == ScreenId::Einde);
        // Brackets the end screen's delay: still running at 3499 ms, ended at 3500 ms.
        app.advance(3499);
        QVERIFY(!app.ended);
        app.advance(1);
        QVERIFY(app.ended);
        // The end screen is unloaded as well, so einde must not be used after the clock has run
        // out.
        QVERIFY(app.screens.loaded().empty());
    }

    // Unlike variant 3, which goes through the loading screen and comes back as a new screen,
    // variant 7 restarts in place, so v7 stays valid throughout.
    void restartOnVariantSevenStaysOnTheSameScreen()
    {
        TestApp app;
        shell::start(app.screens);
        frmOxo7 &v7 = openSevenFromOne(app);
        clickNamed(v7, QStringLiteral("cmdStarten"));
        app.trigger(v7, QStringLiteral("mnuOpnieuw"));
        QCOMPARE(count(app, ScreenId::Laden), 0);
        QCOMPARE(app.front(), &v7);
        QVERIFY(v7.findChild<QWidget *>(QStringLiteral("cmdStarten"))->isVisible());
        // Runs well past the 1000 ms that the loading screen takes for variant 3, so a screen
        // swapped in late would be noticed.
        app.advance(2000);
        QCOMPARE(count(app, ScreenId::Oxo7), 1);
        QCOMPARE(app.front(), &v7);
    }
};

KRUIZEL_TEST_MAIN(TestNavigationVariant7)
#include "tst_navigation_variant7.moc"
