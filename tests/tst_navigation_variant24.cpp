// Variants 2 and 4 among the other screens: opened from every menu, their own menus,
// "Opnieuw spelen" through the loading screen, and "Stoppen".
#include "shell/Shell.h"
#include "support/TestApp.h"
#include "variant1/frmOxo1.h"
#include "variant2/frmOxo2.h"
#include "variant4/frmOxo4.h"
#include "variant7/frmOxo7.h"

#include <QLabel>
#include <QMenu>
#include <QPushButton>

using namespace kruizel;
using namespace kruizel::test;

namespace {
// Triggers a menu item as the player would and hands back the screen that is in front afterwards.
// It returns a value, so QVERIFY, which leaves by a plain return, can't be used here; qFatal ends
// the whole test program instead of failing one row. The screen passed as "from" may be unloaded
// by the call, so callers go on with the returned one.
Screen &openFrom(TestApp &app, Screen &from, const QString &item, ScreenId expected)
{
    QAction *a = app.menuItem(from, item);
    if (!a || !a->isEnabled())
        qFatal("%s is not enabled", qPrintable(item));
    a->trigger();
    app.settle();
    Screen *front = app.front();
    if (!front || front->screenId() != expected)
        qFatal("%s opened the wrong screen", qPrintable(item));
    return *front;
}
} // namespace

// Qt Test runs each private slot as a test and calls it once per row of the slot with the same
// name plus "_data". Every test builds its own TestApp, so no screen, clock or player carries over
// to the next row.
class TestNavigationVariant24 : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A variant 2 game left playing behind another screen (a loading screen's tick may leave it
    // shown there): once "Stoppen" brings the end screen, its clock no longer runs out into a
    // box over the goodbye.
    void aClockLeftBehindRunsOutIntoNoBoxOnTheEndScreen()
    {
        TestApp app;
        shell::start(app.screens);
        Screen &v2 = openFrom(app, app.shared<frmOxo1>(), QStringLiteral("mnuSpel2"), ScreenId::Oxo2);
        click(control<QPushButton>(v2, QStringLiteral("cmdStarten")));
        app.advance(5000); // a second before its 6 seconds run out
        QVERIFY(app.messages.boxes.empty());
        // Variant 7 is put up directly instead of through variant 2's menu, because choosing from
        // the menu would unload variant 2 and its clock with it.
        Screen &v7 = app.screens.fresh(ScreenId::Oxo7);
        app.screens.show(v7);
        app.settle();
        QVERIFY(v2.isVisible());
        app.trigger(v7, QStringLiteral("mnuStoppen"));
        QCOMPARE(app.front()->screenId(), ScreenId::Einde);
        // 5000 + 3000 ms is past the 6 seconds of the clock but still short of the 3500 ms after
        // which the end screen ends the program, so a box would have had time to appear.
        app.advance(3000);
        QVERIFY(!app.ended);
        QCOMPARE(app.messages.boxes.size(), std::size_t(0));
        app.advance(500);
        QVERIFY(app.ended);
    }

    void openFromEveryMenuThatListsThem_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("to");
        QTest::newRow("1 to 2") << 1 << "mnuSpel2" << 2;
        QTest::newRow("1 to 4") << 1 << "mnuSpel4" << 4;
        QTest::newRow("7 to 2") << 7 << "mnuSpel2" << 2;
        QTest::newRow("7 to 4") << 7 << "mnuSpel4" << 4;
        // Variant 2's menu has its own name for the entry that opens variant 4, so this row can't
        // use "mnuSpel4".
        QTest::newRow("2 to 4") << 2 << "mnuSpel14" << 4;
        QTest::newRow("4 to 2") << 4 << "mnuSpel2" << 2;
    }
    void openFromEveryMenuThatListsThem()
    {
        QFETCH(int, from);
        QFETCH(QString, item);
        QFETCH(int, to);
        TestApp app;
        shell::start(app.screens);
        Screen *start = &app.shared<frmOxo1>();
        // Variants other than 1 are first opened from variant 1's menu, so a row such as "7 to 2"
        // makes two moves: 1 to 7, then 7 to 2.
        if (from != 1)
            start = &openFrom(app, *start, QStringLiteral("mnuSpel%1").arg(from), variantScreenId(from));
        Screen &opened = openFrom(app, *start, item, variantScreenId(to));
        QVERIFY(opened.isVisible());
        // Every other screen than the shared variant 1 is gone; variant 1 is only hidden.
        QCOMPARE(app.loadedCount(variantScreenId(to)), 1);
        // Starting from variant 1 is left out here: its shared screen stays loaded, which the next
        // check covers.
        if (from != 1)
            QCOMPARE(app.loadedCount(variantScreenId(from)), 0);
        QCOMPARE(app.loadedCount(ScreenId::Oxo1), 1);
        // A variant's entry for itself is disabled.
        QVERIFY(!app.menuItem(opened, to == 2 ? QStringLiteral("mnuSpel2") : QStringLiteral("mnuSpel4"))->isEnabled());
        QCOMPARE(app.menuItem(opened, QStringLiteral("mnuHelp"))->text(), QStringLiteral("Hulp bij het spel"));
    }

    void fourIsNamedFourteenOnTwo()
    {
        TestApp app;
        shell::start(app.screens);
        Screen &v2 = openFrom(app, app.shared<frmOxo1>(), QStringLiteral("mnuSpel2"), ScreenId::Oxo2);
        QCOMPARE(app.menuItem(v2, QStringLiteral("mnuSpel14"))->text(), QStringLiteral("Kruizel 4 - Blits flitsend"));
        QCOMPARE(app.menuItem(v2, QStringLiteral("mnuSpel4")), nullptr);
    }

    void restartGoesThroughTheLoader_data()
    {
        QTest::addColumn<int>("variant");
        QTest::newRow("2") << 2;
        QTest::newRow("4") << 4;
    }
    void restartGoesThroughTheLoader()
    {
        QFETCH(int, variant);
        TestApp app;
        shell::start(app.screens);
        // The id is taken before the restart, since the screen behind v is unloaded by it and must
        // not be touched afterwards.
        const ScreenId id = variantScreenId(variant);
        Screen &v = openFrom(app, app.shared<frmOxo1>(), QStringLiteral("mnuSpel%1").arg(variant), id);
        app.trigger(v, QStringLiteral("mnuOpnieuw"));
        QCOMPARE(app.loadedCount(id), 0);
        QCOMPARE(app.loadedCount(ScreenId::Laden), 1);
        app.advance(1000);
        QCOMPARE(app.loadedCount(ScreenId::Laden), 0);
        // One screen, not two as after restarting variant 1, where a hidden shared screen is
        // loaded beside the fresh one.
        QCOMPARE(app.loadedCount(id), 1);
        Screen *again = app.front();
        QVERIFY(again && again->screenId() == id);
        QVERIFY(again->findChild<QWidget *>(QStringLiteral("cmdStarten"))->isVisible());
        QCOMPARE(again->findChild<QLabel *>(QStringLiteral("lblScore1"))->text(), QStringLiteral("0"));
    }

    // Qt Test finds rows by slot name, so sharing the rows for 2 and 4 needs this forwarding slot.
    void stopTakesVariantOneAndTheMusicAlong_data() { restartGoesThroughTheLoader_data(); }
    void stopTakesVariantOneAndTheMusicAlong()
    {
        QFETCH(int, variant);
        TestApp app;
        shell::start(app.screens);
        Screen &v = openFrom(app, app.shared<frmOxo1>(), QStringLiteral("mnuSpel%1").arg(variant),
                             variantScreenId(variant));
        app.trigger(v, QStringLiteral("mnuStoppen"));
        QVERIFY(!app.screens.isSharedLoaded(ScreenId::Oxo1));
        // The player belongs to the shared variant 1, so unloading that screen takes the music
        // away at once, before the end screen's 3500 ms are over.
        QCOMPARE(app.media.lastPlayer(), nullptr);
        QCOMPARE(app.loadedCount(variantScreenId(variant)), 0);
        app.advance(3500);
        QVERIFY(app.ended);
    }
};

KRUIZEL_TEST_MAIN(TestNavigationVariant24)
#include "tst_navigation_variant24.moc"
