// Screens as objects: start-up, the menu, the loading, intro, info and end screens.
#include "platform/canvas/Controls.h"
#include "shell/Shell.h"
#include "shell/SmallScreens.h"
#include "support/KeyboardTools.h"
#include "support/TestApp.h"
#include "variant1/frmOxo1.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QWindow>
#include <QScrollBar>

using namespace kruizel;
using namespace kruizel::test;

Q_DECLARE_METATYPE(kruizel::ScreenId)

namespace {
QStringList menuLayout(Screen &s)
{
    QStringList out;
    QMenu *menu = s.menuBar()->findChild<QMenu *>(QStringLiteral("mnuMenu"));
    for (QAction *a : menu->actions())
        out << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return out;
}

int count(const TestApp &app, ScreenId id)
{
    int n = 0;
    for (Screen *s : app.screens.loaded())
        n += s->screenId() == id;
    return n;
}
// Starts the game and goes to a fresh variant 1 the way the player does: "Opnieuw spelen".
Screen *freshVariantOne(TestApp &app)
{
    shell::start(app.screens);
    app.trigger(app.shared<frmOxo1>(), QStringLiteral("mnuOpnieuw"));
    app.advance(1000);
    return app.front();
}
} // namespace

class TestNavigation : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void startShowsVariantOneWithMusicAndNothingElse()
    {
        TestApp app;
        shell::start(app.screens);
        app.settle();
        QCOMPARE(app.screens.loaded().size(), std::size_t(1));
        Screen &v1 = app.screens.shared(ScreenId::Oxo1);
        QVERIFY(v1.isVisible());
        QCOMPARE(app.media.lastPlayer()->playState(), MusicPlayer::kPlaying);
    }

    void menuOfVariantOne()
    {
        TestApp app;
        auto &v1 = app.shared<frmOxo1>();
        QCOMPARE(menuLayout(v1), QStringList({ "Opnieuw spelen", "-", "Ander spel", "-", "Uitleg bij het spel",
                                               "Muziek aan / uit", "-", "Intro", "Info Torvel", "-", "Stoppen" }));
        QCOMPARE(v1.menuBar()->actions().first()->text(), QStringLiteral("Menu : dit spel gebruiken"));
        QMenu *ander = v1.menuBar()->findChild<QMenu *>(QStringLiteral("mnuAnderMenu"));
        QStringList games;
        for (QAction *a : ander->actions())
            games << a->objectName() + u'=' + a->text();
        QCOMPARE(games, QStringList({ "mnuSpel1=Kruizel 1 - Kleurenwissel", "mnuSpel2=Kruizel 2 - Tegen de tijd",
                                      "mnuSpel3=Kruizel 3 - Gemakkelijk", "mnuSpel4=Kruizel 4 - Blits flitsend",
                                      "mnuSpel5=Kruizel 5 - De zeerovers", "mnuSpel6=Kruizel 6 - Met geluiden",
                                      "mnuSpel7=Kruizel 7 - Onoverwinnelijk" }));
        QVERIFY(!app.menuItem(v1, QStringLiteral("mnuSpel1"))->isEnabled());
    }

    void musicSwitchAlternates()
    {
        TestApp app;
        auto &v1 = app.shared<frmOxo1>();
        FakeMusicPlayer *player = app.media.lastPlayer();
        app.trigger(v1, QStringLiteral("mnuMuziek"));
        QCOMPARE(player->playState(), MusicPlayer::kStopped);
        app.trigger(v1, QStringLiteral("mnuMuziek"));
        QCOMPARE(player->playState(), MusicPlayer::kPlaying);
        // While the player is busy opening its file, the switch leaves it alone.
        player->state = 1;
        app.trigger(v1, QStringLiteral("mnuMuziek"));
        QCOMPARE(player->playState(), 1);
        QCOMPARE(player->stops, 2); // one at start-up, one from the menu
    }

    // The switch shows nothing, so a screen reader is told what the music does now; the same
    // from every variant's menu.
    void musicSwitchSaysWhatItDid_data()
    {
        QTest::addColumn<int>("before"); // the player's state
        QTest::addColumn<QStringList>("heard");
        QTest::addColumn<int>("after");
        QTest::newRow("playing") << MusicPlayer::kPlaying << QStringList{ "Muziek uit" } << MusicPlayer::kStopped;
        QTest::newRow("stopped") << MusicPlayer::kStopped << QStringList{ "Muziek aan" } << MusicPlayer::kPlaying;
        QTest::newRow("waiting to play") << MusicPlayer::kWaiting << QStringList{ "Muziek uit" } << MusicPlayer::kStopped;
        QTest::newRow("neither: nothing changes, nothing said") << 1 << QStringList{} << 1;
    }
    void musicSwitchSaysWhatItDid()
    {
        QFETCH(int, before);
        QFETCH(QStringList, heard);
        QFETCH(int, after);
        for (ScreenId id : { ScreenId::Oxo1, ScreenId::Oxo4 }) {
            TestApp app;
            app.shared<frmOxo1>(); // the home of the music player
            Screen &screen = app.screens.shared(id);
            FakeMusicPlayer *player = app.media.lastPlayer();
            QVERIFY(player);
            player->state = before;
            app.settle();
            app.announcer.take();
            app.trigger(screen, QStringLiteral("mnuMuziek"));
            app.settle();
            QCOMPARE(player->playState(), after);
            QCOMPARE(app.announcer.take(), heard);
        }
    }

    void restartOnSharedVariantOneGoesThroughTheLoader()
    {
        TestApp app;
        shell::start(app.screens);
        auto &shared1 = app.shared<frmOxo1>();
        click(shared1.findChild<QWidget *>(QStringLiteral("cmdStarten")));
        app.trigger(shared1, QStringLiteral("mnuOpnieuw"));

        // The loader shows, the shared variant 1 is gone and with it the music.
        QVERIFY(!app.screens.isSharedLoaded(ScreenId::Oxo1));
        QCOMPARE(app.media.lastPlayer(), nullptr);
        Screen *laden = app.front();
        QVERIFY(laden && laden->screenId() == ScreenId::Laden);
        QCOMPARE(laden->findChild<QLabel *>(QStringLiteral("lblLaden"))->text(), QStringLiteral("bezig met laden ...."));
        // A screen reader names the pause by what it shows; its title stays the game's.
        QCOMPARE(QAccessible::queryAccessibleInterface(laden)->text(QAccessible::Name),
                 QStringLiteral("bezig met laden"));
        QCOMPARE(laden->windowTitle(), QStringLiteral("VLINKE TAZEN - KRUIZEL"));
        QCOMPARE(laden->textField(QStringLiteral("txtForm")), QStringLiteral("1"));

        app.advance(999);
        QCOMPARE(count(app, ScreenId::Laden), 1);
        app.advance(1);
        QCOMPARE(count(app, ScreenId::Laden), 0);
        // A fresh variant 1 is shown; the shared one is loaded again, hidden, playing.
        QCOMPARE(count(app, ScreenId::Oxo1), 2);
        Screen *fresh = app.front();
        QVERIFY(fresh && fresh->screenId() == ScreenId::Oxo1);
        QVERIFY(app.screens.isSharedLoaded(ScreenId::Oxo1));
        Screen &again = app.screens.shared(ScreenId::Oxo1);
        QVERIFY(&again != fresh);
        QVERIFY(!again.isVisible());
        QCOMPARE(app.media.lastPlayer()->playState(), MusicPlayer::kPlaying);
        QVERIFY(fresh->findChild<QWidget *>(QStringLiteral("cmdStarten"))->isVisibleTo(fresh));

        // "Info Torvel" on the fresh screen leads back to the shared one.
        app.trigger(*fresh, QStringLiteral("mnuInfo"));
        Screen *info = app.front();
        QVERIFY(info && info->screenId() == ScreenId::Gebruik);
        QVERIFY(!fresh->isVisible());
        click(info->findChild<QPushButton *>(QStringLiteral("cmdSluit")));
        app.settle();
        QCOMPARE(count(app, ScreenId::Gebruik), 0);
        QVERIFY(again.isVisible());
        QCOMPARE(count(app, ScreenId::Oxo1), 2); // the fresh one stays loaded, hidden
    }

    void introShowsForThreeSecondsOverVariantOne()
    {
        TestApp app;
        shell::start(app.screens);
        auto &v1 = app.shared<frmOxo1>();
        app.trigger(v1, QStringLiteral("mnuIntro"));
        Screen *intro = app.front();
        QVERIFY(intro && intro->screenId() == ScreenId::Intro);
        QVERIFY(intro->windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(v1.isVisible());
        // Tied to the screen it stands over, so that no window system lets it fall behind.
        QVERIFY(intro->windowHandle() && v1.windowHandle());
        QCOMPARE(intro->windowHandle()->transientParent(), v1.windowHandle());
        app.advance(2999);
        QCOMPARE(count(app, ScreenId::Intro), 1);
        app.advance(1);
        QCOMPARE(count(app, ScreenId::Intro), 0);
        QVERIFY(v1.isVisible());
    }

    // From a fresh variant 1 the shared one is hidden: only the intro's tick brings it back.
    void introLeadsToTheSharedVariantOne()
    {
        TestApp app;
        Screen *fresh = freshVariantOne(app);
        QVERIFY(fresh && fresh->screenId() == ScreenId::Oxo1);
        Screen &shared1 = app.screens.shared(ScreenId::Oxo1);
        QVERIFY(&shared1 != fresh);
        app.trigger(*fresh, QStringLiteral("mnuIntro"));
        QCOMPARE(app.front()->screenId(), ScreenId::Intro);
        QCOMPARE(app.front()->windowHandle()->transientParent(), fresh->windowHandle());
        QVERIFY(fresh->isVisible());
        app.advance(2999);
        QVERIFY(!shared1.isVisible());
        app.advance(1);
        QCOMPARE(count(app, ScreenId::Intro), 0);
        QVERIFY(shared1.isVisible());
        QCOMPARE(app.front(), &shared1);
        QVERIFY(fresh->isVisible()); // behind it, as it was
    }

    // The intro and the loading screen each show a screen by themselves on their tick, in front
    // of whatever is shown then. "Opnieuw spelen" just before the intro's tick leaves the loading
    // screen counting behind the shared variant 1 the intro brings back; the child who goes on
    // from there to variant 6 gets the loading screen's fresh variant 1 in front of it.
    void theLoadingScreenOpensItsVariantInFrontOfWhatCameMeanwhile()
    {
        TestApp app;
        shell::start(app.screens);
        app.trigger(app.shared<frmOxo1>(), QStringLiteral("mnuIntro"));
        app.advance(2800);
        app.trigger(app.shared<frmOxo1>(), QStringLiteral("mnuOpnieuw"));
        QCOMPARE(app.front()->screenId(), ScreenId::Laden);
        app.advance(200); // the intro's tick: the shared variant 1, loaded afresh
        Screen &shared1 = app.screens.shared(ScreenId::Oxo1);
        QCOMPARE(app.front(), &shared1);
        QCOMPARE(count(app, ScreenId::Laden), 1);
        app.trigger(shared1, QStringLiteral("mnuSpel6"));
        Screen &v6 = app.screens.shared(ScreenId::Oxo6);
        QCOMPARE(app.front(), &v6);
        QVERIFY(!shared1.isVisible());
        app.advance(799);
        QCOMPARE(app.front(), &v6);
        app.advance(1); // a second after "Opnieuw spelen"
        QCOMPARE(count(app, ScreenId::Laden), 0);
        Screen *fresh = app.front();
        QVERIFY(fresh && fresh->screenId() == ScreenId::Oxo1 && fresh != &shared1);
        QVERIFY(v6.isVisible()); // behind it, as the menu left it
    }

    // Variant 5's bookkeeping screen opens the next game screen a second after a game, in front
    // of whatever is shown then: the intro's variant 1 came in front of it meanwhile, and the
    // child went on from there to variant 4.
    void theNextPirateGameOpensInFrontOfWhatCameMeanwhile()
    {
        TestApp app;
        shell::start(app.screens);
        app.trigger(app.shared<frmOxo1>(), QStringLiteral("mnuIntro"));
        app.trigger(app.shared<frmOxo1>(), QStringLiteral("mnuSpel5"));
        Screen *game = app.front();
        QVERIFY(game && game->screenId() == ScreenId::Oxo5);
        // The next game's screen may come where this one stood in memory: it is known gone by this.
        const QPointer<Screen> firstGame(game);
        click(control(*game, QStringLiteral("cmdStarten")));
        app.settle();
        // The child's X in 1, 9, 7 and 4 wins (the computer answers 5, 3 and 8); the box is read
        // for two and a half seconds.
        app.messages.readingMs = 2500;
        for (const Qt::Key k : { Qt::Key_1, Qt::Key_9, Qt::Key_7, Qt::Key_4 })
            QTest::keyClick(game->focusWidget() ? game->focusWidget() : game, k);
        app.settle();
        app.messages.readingMs = 0;
        QCOMPARE(app.messages.texts(), QStringList{ QStringLiteral("Jij wint deze beurt !") });
        Screen &bookkeeping = app.screens.shared(ScreenId::Oxo5Score);
        QCOMPARE(app.front(), &bookkeeping);
        Screen &shared1 = app.screens.shared(ScreenId::Oxo1);
        QVERIFY(!shared1.isVisible());
        app.advance(500); // the intro's tick, three seconds after it opened
        QCOMPARE(count(app, ScreenId::Intro), 0);
        QVERIFY(shared1.isVisible());
        app.trigger(shared1, QStringLiteral("mnuSpel4"));
        Screen *v4 = app.front();
        QVERIFY(v4 && v4->screenId() == ScreenId::Oxo4);
        QVERIFY(!shared1.isVisible());
        QVERIFY(bookkeeping.isVisible());
        app.advance(499);
        QCOMPARE(app.front(), v4);
        app.advance(1); // a second after the box was closed
        Screen *next = app.front();
        QVERIFY(next && next->screenId() == ScreenId::Oxo5);
        QVERIFY(firstGame.isNull());
        QVERIFY(!bookkeeping.isVisible());
        QVERIFY(v4->isVisible()); // behind it, as the menu left it
    }

    // "Stoppen" on a fresh variant 1 unloads that screen only: the shared one keeps playing
    // until the end screen ends the program.
    void stopOnAFreshVariantOneKeepsTheMusic()
    {
        TestApp app;
        Screen *fresh = freshVariantOne(app);
        QVERIFY(fresh && fresh->screenId() == ScreenId::Oxo1);
        FakeMusicPlayer *music = app.media.lastPlayer();
        QVERIFY(music);
        QCOMPARE(music->playState(), MusicPlayer::kPlaying);
        const int stops = music->stops;
        app.trigger(*fresh, QStringLiteral("mnuStoppen"));
        app.settle();
        QCOMPARE(app.front()->screenId(), ScreenId::Einde);
        QCOMPARE(count(app, ScreenId::Oxo1), 1);
        QVERIFY(app.screens.isSharedLoaded(ScreenId::Oxo1));
        QCOMPARE(app.media.lastPlayer(), music);
        QCOMPARE(music->playState(), MusicPlayer::kPlaying);
        QCOMPARE(music->stops, stops);
        app.advance(3500);
        QVERIFY(app.ended);
    }

    void stopEndsTheProgramAfterThreeAndAHalfSeconds()
    {
        TestApp app;
        shell::start(app.screens);
        auto &v1 = app.shared<frmOxo1>();
        app.trigger(v1, QStringLiteral("mnuStoppen"));
        QVERIFY(!app.screens.isSharedLoaded(ScreenId::Oxo1));
        Screen *einde = app.front();
        QVERIFY(einde && einde->screenId() == ScreenId::Einde);
        QVERIFY(!dynamic_cast<ImageControl *>(einde->findChild<QWidget *>(QStringLiteral("imgKind")))->picture().isNull());
        app.advance(3499);
        QVERIFY(!app.ended);
        app.advance(1);
        QVERIFY(app.ended);
        QVERIFY(app.screens.loaded().empty());
    }

    void closeRequestActsAsStop()
    {
        TestApp app;
        shell::start(app.screens);
        auto &v1 = app.shared<frmOxo1>();
        v1.close();
        app.settle();
        QCOMPARE(count(app, ScreenId::Einde), 1);
        QVERIFY(!app.screens.isSharedLoaded(ScreenId::Oxo1));
        app.advance(3500);
        QVERIFY(app.ended);
    }

    // The info screen closes as its button does; the loading and intro screens go their
    // own way whatever the window system asks.
    void closeRequestOfTheSmallScreens_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<ScreenId>("id");
        QTest::addColumn<int>("closesByItselfAfter"); // ms; 0: the request closes it
        QTest::newRow("info screen, as cmdSluit") << "mnuInfo" << ScreenId::Gebruik << 0;
        QTest::newRow("intro, ignored") << "mnuIntro" << ScreenId::Intro << 3000;
        QTest::newRow("loading screen, ignored") << "mnuOpnieuw" << ScreenId::Laden << 1000;
    }
    void closeRequestOfTheSmallScreens()
    {
        QFETCH(QString, item);
        QFETCH(ScreenId, id);
        QFETCH(int, closesByItselfAfter);
        TestApp app;
        shell::start(app.screens);
        auto &v1 = app.shared<frmOxo1>();
        app.trigger(v1, item);
        Screen *small = app.front();
        QVERIFY(small && small->screenId() == id);
        small->close();
        app.settle();
        QCOMPARE(count(app, ScreenId::Einde), 0);
        if (closesByItselfAfter == 0) {
            QCOMPARE(count(app, id), 0);
            QVERIFY(v1.isVisible());
            QCOMPARE(app.front(), static_cast<Screen *>(&v1));
            return;
        }
        QCOMPARE(count(app, id), 1);
        QVERIFY(small->isVisible());
        app.advance(closesByItselfAfter);
        QCOMPARE(count(app, id), 0);
        QCOMPARE(app.front()->screenId(), ScreenId::Oxo1);
        QVERIFY(!app.ended);
    }

    void windowButtonsOfEachScreen_data()
    {
        QTest::addColumn<ScreenId>("id");
        QTest::addColumn<bool>("titleBar");
        QTest::addColumn<bool>("minimise");
        QTest::newRow("variant 1") << ScreenId::Oxo1 << true << true;
        QTest::newRow("variant 2") << ScreenId::Oxo2 << true << true;
        QTest::newRow("variant 3") << ScreenId::Oxo3 << true << true;
        QTest::newRow("variant 4") << ScreenId::Oxo4 << true << true;
        QTest::newRow("variant 5") << ScreenId::Oxo5 << true << true;
        QTest::newRow("bookkeeping screen of variant 5") << ScreenId::Oxo5Score << true << true;
        QTest::newRow("variant 6: no control box") << ScreenId::Oxo6 << true << false;
        QTest::newRow("variant 7: no minimise button, no control box") << ScreenId::Oxo7 << true << false;
        QTest::newRow("loading screen") << ScreenId::Laden << true << true;
        QTest::newRow("info screen") << ScreenId::Gebruik << true << true;
        QTest::newRow("end screen") << ScreenId::Einde << true << true;
        QTest::newRow("intro: no title bar") << ScreenId::Intro << false << false;
    }
    void windowButtonsOfEachScreen()
    {
        QFETCH(ScreenId, id);
        QFETCH(bool, titleBar);
        QFETCH(bool, minimise);
        TestApp app;
        Screen &s = app.screens.fresh(id);
        const Qt::WindowFlags f = s.windowFlags();
        QCOMPARE(!(f & Qt::FramelessWindowHint) && bool(f & Qt::WindowTitleHint), titleBar);
        QCOMPARE(bool(f & Qt::WindowMinimizeButtonHint), minimise);
        QVERIFY(!(f & Qt::WindowCloseButtonHint));
        QVERIFY(!(f & Qt::WindowMaximizeButtonHint));
        if (titleBar) {
            QVERIFY(f & Qt::CustomizeWindowHint); // only the buttons asked for
            QVERIFY(!(f & Qt::WindowSystemMenuHint) || minimise);
        }
    }

    // F11 hides the desktop's panels, for a whiteboard: the choice holds for every screen that
    // opens after it, until F11 again.
    void f11SwitchesFullScreenForTheScreensThatFollow()
    {
        TestApp app;
        shell::start(app.screens);
        app.settle();
        Screen &v1 = app.screens.shared(ScreenId::Oxo1);
        QVERIFY(showInFront(app, v1));
        const auto state = [](const Screen *s) {
            return s->windowState() & (Qt::WindowFullScreen | Qt::WindowMaximized);
        };
        QCOMPARE(state(&v1), Qt::WindowMaximized);
        press(Qt::Key_F11);
        QCOMPARE(state(&v1), Qt::WindowFullScreen);
        app.trigger(v1, QStringLiteral("mnuSpel3"));
        app.settle();
        Screen *v3 = app.front();
        QVERIFY(v3 && v3->screenId() == ScreenId::Oxo3);
        QCOMPARE(state(v3), Qt::WindowFullScreen);
        // "Opnieuw spelen": the loading screen and the fresh variant both.
        app.trigger(*v3, QStringLiteral("mnuOpnieuw"));
        Screen *loader = app.front();
        QVERIFY(loader && loader->screenId() == ScreenId::Laden);
        QCOMPARE(state(loader), Qt::WindowFullScreen);
        app.advance(1000);
        Screen *again = app.front();
        QVERIFY(again && again->screenId() == ScreenId::Oxo3);
        QCOMPARE(state(again), Qt::WindowFullScreen);
        QVERIFY(showInFront(app, *again));
        press(Qt::Key_F11);
        QCOMPARE(state(again), Qt::WindowMaximized);
        app.trigger(*again, QStringLiteral("mnuSpel1"));
        app.settle();
        QCOMPARE(app.front(), &v1);
        QCOMPARE(state(&v1), Qt::WindowMaximized);
    }

    void loaderOpensOnlyOneToSix_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<bool>("opensVariantOne");
        QTest::newRow("1") << "1" << true;
        QTest::newRow("0") << "0" << false;
        QTest::newRow("7") << "7" << false;
        QTest::newRow("two characters") << "11" << false;
        QTest::newRow("letter") << "a" << false;
        QTest::newRow("empty") << "" << false;
    }
    void loaderOpensOnlyOneToSix()
    {
        QFETCH(QString, form);
        QFETCH(bool, opensVariantOne);
        TestApp app;
        Screen &laden = app.screens.fresh(ScreenId::Laden);
        laden.setTextField(QStringLiteral("txtForm"), form);
        app.screens.show(laden);
        app.advance(1000);
        QCOMPARE(count(app, ScreenId::Laden), 0);
        QCOMPARE(count(app, ScreenId::Oxo1), opensVariantOne ? 2 : 0);
    }

    // A finger swipes the agreement along, as on a tablet: the text scrolls and nothing in it
    // is selected.
    void theAgreementScrollsUnderAFinger()
    {
        TestApp app;
        Screen &info = app.screens.fresh(ScreenId::Gebruik);
        app.screens.show(info);
        info.resize(1280, 800);
        QVERIFY(QTest::qWaitForWindowExposed(&info));
        auto *text = control<QPlainTextEdit>(info, QStringLiteral("Text2"));
        QWidget *area = text->viewport();
        QCOMPARE(text->verticalScrollBar()->value(), 0);
        static QPointingDevice *finger = QTest::createTouchDevice();
        QPoint at(area->width() / 2, area->height() * 3 / 4);
        QTest::touchEvent(area, finger).press(0, at, area);
        for (int step = 0; step < 12; ++step) {
            QTest::qWait(15);
            at.ry() -= area->height() / 24;
            QTest::touchEvent(area, finger).move(0, at, area);
        }
        const int followed = text->verticalScrollBar()->value();
        QVERIFY2(followed >= 4, qPrintable(QString::number(followed)));
        QTest::touchEvent(area, finger).release(0, at, area);
        // A quick swipe glides on after the finger has gone.
        QTRY_VERIFY(text->verticalScrollBar()->value() > followed);
        QVERIFY(!text->textCursor().hasSelection());
        // A tap stops the glide and plays nothing.
        QTest::touchEvent(area, finger).press(0, at, area);
        QTest::touchEvent(area, finger).release(0, at, area);
        const int stopped = text->verticalScrollBar()->value();
        QTest::qWait(100);
        QCOMPARE(text->verticalScrollBar()->value(), stopped);
    }

    void infoScreenHoldsTheAgreement()
    {
        TestApp app;
        Screen &info = app.screens.fresh(ScreenId::Gebruik);
        QCOMPARE(info.windowTitle(), QStringLiteral("TORVEL - Uw partner in educatieve software"));
        const auto *text = info.findChild<QPlainTextEdit *>(QStringLiteral("Text2"));
        QVERIFY(text->isReadOnly());
        QVERIFY(text->toPlainText().size() > 4500);
        QVERIFY(text->toPlainText().contains(QStringLiteral("FreeWare")));
        QCOMPARE(info.findChild<QPushButton *>(QStringLiteral("cmdSluit"))->text(),
                 QStringLiteral("Ik heb de overeenkomst gelezen en ga &akkoord"));
        QVERIFY(info.findChild<QLabel *>(QStringLiteral("lblEmailAdres"))->text().endsWith(QStringLiteral(".example")));
    }
};

KRUIZEL_TEST_MAIN(TestNavigation)
#include "tst_navigation.moc"
