// Variant 2 through its controls: the screen at load, the time setting and the move clock
// on virtual time.
#include "platform/canvas/Controls.h"
#include "support/KeyboardTools.h"
#include "support/ScreenFixture.h"
#include "variant2/MarkCell.h"
#include "variant2/frmOxo2.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

using namespace kruizel;
using namespace kruizel::test;

namespace {

struct Fixture : ScreenFixture<frmOxo2> {
    Fixture() : ScreenFixture({ 0.5 }, Opened::Fresh) { opened = app.announcer.take(); }
    QRect twips(const QString &name) const { return screen.canvas().designRect(w(name)); }

    QStringList opened; // what the screen said as it opened
};

} // namespace

class TestVariant2Screen : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The clock reads Dutch even where the desktop's language writes a decimal point.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void loadsWithItsTimeSetting()
    {
        Fixture f;
        QCOMPARE(f.screen.windowTitle(), QStringLiteral("VLINKE TAZEN - KRUIZEL 2 - TEGEN DE TIJD"));
        QCOMPARE(f.text("lblNiveau2"), QStringLiteral("De tijd om te spelen"));
        auto *scr = f.w<QScrollBar>("scrNiveau");
        QCOMPARE(scr->minimum(), 2);
        QCOMPARE(scr->maximum(), 10);
        QCOMPARE(scr->value(), 6);
        QCOMPARE(f.w<QLineEdit>("txtTijd")->text(), QStringLiteral("6"));
        QVERIFY(!f.w("lblTijd")->isVisibleTo(&f.screen));
        QVERIFY(f.w("lblInstellen")->isVisibleTo(&f.screen));
        QVERIFY(!f.w("imgOxo2")->isVisibleTo(&f.screen));
        f.app.pictures.finishReads(); // read on a thread of its own
        QVERIFY(!f.w<ImageControl>("imgXO")->picture().isNull());
        QCOMPARE(f.twips("picVakje0"), QRect(600, 600, 1575, 1575));
        QCOMPARE(f.twips("picVakje8"), QRect(4200, 4200, 1575, 1575));
        QCOMPARE(f.twips("imgXO"), QRect(6240, 480, 5295, 5415));
        QCOMPARE(f.twips("imgOxo2"), QRect(240, 120, 5895, 6135));
        QCOMPARE(f.twips("cmdStarten").topLeft(), QPoint(8400, 6960));
        QCOMPARE(f.w<MarkCell>("picVakje4")->background(), bgr(0x00C0E0FF));
        QCOMPARE(f.w<LineControl>("Line1")->from(), QPointF(2280, 480));
        QCOMPARE(f.w<LineControl>("Line4")->to(), QPointF(5880, 4080));
        QCOMPARE(f.w<ShapeControl>("Shape1")->rect(), QRectF(480, 480, 5415, 5415));
        // Before "Starten" no clock runs and no cell takes a mark.
        f.app.advance(60000);
        click(f.w("picVakje4"));
        QCOMPARE(f.text("lblTijd"), QStringLiteral("0"));
        QCOMPARE(f.screen.bord(), Board());
        QVERIFY(f.app.messages.boxes.empty());
    }

    // The slider writes the time field, and a screen reader reads it as that time.
    void sliderWritesTheTimeField()
    {
        Fixture f;
        auto *scr = f.w<QScrollBar>("scrNiveau");
        QCOMPARE(scr->accessibleDescription(), QStringLiteral("6 seconden"));
        scr->setValue(2);
        QCOMPARE(f.w<QLineEdit>("txtTijd")->text(), QStringLiteral("2"));
        QCOMPARE(scr->accessibleDescription(), QStringLiteral("2 seconden"));
        scr->setValue(10);
        QCOMPARE(f.w<QLineEdit>("txtTijd")->text(), QStringLiteral("10"));
        QCOMPARE(scr->accessibleDescription(), QStringLiteral("10 seconden"));
    }

    void helpBox()
    {
        Fixture f;
        f.app.trigger(f.screen, QStringLiteral("mnuHelp"));
        QCOMPARE(f.app.messages.boxes.size(), std::size_t(1));
        QCOMPARE(f.app.messages.boxes[0].title, QStringLiteral("Hulp bij dit spel."));
        QCOMPARE(f.app.messages.boxes[0].text,
                 QStringLiteral("1. De bedoeling van het spel is als eerste 3 dezelfde tekens (X of O) op een rij te hebben.\r\n"
                                "     -> dit mag zowel verticaal, horizontaal als diagonaal\r\n"
                                "     -> je begint met het spel in te stellen :\r\n"
                                "     -> met de schuifbalk kies je de speelduur per beurt (1 = 10 seconden)\r\n"
                                "     -> kies het aantal spelbeurten ( 20 of 50) dat je wil spelen vooraleer het spel beslist is !\r\n"
                                "     -> indien de tijd verstreken is, is de beurt voorbij en heeft er iemand ( ? ) gewonnen !\r\n"
                                "     -> soms begint de computer onverwacht zelf !\r\n\r\n"
                                "2. Met 'Opnieuw spelen' begin je dit spel helemaal opnieuw.\r\n\r\n"
                                "3. Met 'Ander spel' kun je een andere versie van 'Kruizel' spelen.\r\n\r\n"
                                "4. Je kan de achtergrondmuziek in- en uitschakelen.\r\n\r\n"
                                "5. Met 'Stoppen' beëindig je het spel."));
    }

    void clockRunsOutOnItsTick_data()
    {
        QTest::addColumn<int>("slider");  // 0: leave the slider
        QTest::addColumn<QString>("typed"); // empty: type nothing
        QTest::addColumn<int>("tick");
        QTest::addColumn<QString>("tickBefore");
        QTest::addColumn<QString>("timeUp");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("heardLimit"); // the time "Starten" tells the child
        QTest::newRow("slider 2") << 2 << "" << 20 << "Tijd : 1,8" << "Tijd : 2,0" << "2" << "2 seconden";
        QTest::newRow("typed 3") << 0 << "3" << 31 << "Tijd : 2,9" << "Tijd : 3,0" << "3" << "3 seconden";
        QTest::newRow("as loaded, 6") << 0 << "" << 61 << "Tijd : 5,9" << "Tijd : 6,0" << "6" << "6 seconden";
        QTest::newRow("slider 10") << 10 << "" << 100 << "Tijd : 9,8" << "Tijd : 10,0" << "10" << "10 seconden";
        QTest::newRow("typed 2.5") << 0 << "2.5" << 26 << "Tijd : 2,4" << "Tijd : 2,5" << "2.5" << "2,5 seconden";
        QTest::newRow("typed 2,5 reads 2") << 0 << "2,5" << 20 << "Tijd : 1,8" << "Tijd : 2,0" << "2,5"
                                            << "2 seconden";
        QTest::newRow("letters keep 6") << 0 << "abc" << 61 << "Tijd : 5,9" << "Tijd : 6,0" << "6" << "6 seconden";
        QTest::newRow("zero keeps 6, not the slider's 4") << 4 << "0" << 61 << "Tijd : 5,9" << "Tijd : 6,0" << "6"
                                                          << "6 seconden";
        QTest::newRow("a number too large keeps 6") << 0 << QString(400, u'9') << 61 << "Tijd : 5,9" << "Tijd : 6,0"
                                                    << "6" << "6 seconden";
    }
    void clockRunsOutOnItsTick()
    {
        QFETCH(int, slider);
        QFETCH(QString, typed);
        QFETCH(int, tick);
        QFETCH(QString, tickBefore);
        QFETCH(QString, timeUp);
        QFETCH(QString, field);
        QFETCH(QString, heardLimit);
        Fixture f;
        if (slider)
            f.w<QScrollBar>("scrNiveau")->setValue(slider);
        if (!typed.isEmpty())
            f.w<QLineEdit>("txtTijd")->setText(typed);
        QString shownWhileOpen;
        f.app.messages.whileOpen = [&](const ShownBox &) { shownWhileOpen = f.text("lblTijd"); };
        f.start();
        QCOMPARE(f.app.announcer.take(), QStringList{ "Start. " + heardLimit + " per zet." });
        QCOMPARE(f.w<QLineEdit>("txtTijd")->text(), field);
        QVERIFY(f.w("lblTijd")->isVisibleTo(&f.screen));
        QVERIFY(!f.w("txtTijd")->isVisibleTo(&f.screen));
        QVERIFY(!f.w("scrNiveau")->isVisibleTo(&f.screen));
        QVERIFY(f.w("lblNiveau2")->isVisibleTo(&f.screen));

        f.app.advance(100);
        QCOMPARE(f.text("lblTijd"), QStringLiteral("Tijd : 0,0"));
        f.app.advance(100 * (tick - 2));
        QCOMPARE(f.text("lblTijd"), tickBefore);
        QVERIFY(f.app.messages.boxes.empty());
        f.app.advance(100);
        QCOMPARE(f.app.messages.texts(), QStringList{ QStringLiteral("De computer wint !") });
        // The clock's own ticks say nothing; the one that runs out tells the loss and the score.
        // The loss is read with its box, before the next clock starts; after it, who begins.
        QCOMPARE(f.app.messages.boxes.front().spoken, QStringLiteral("Tijd om. Verloren. Jij 0, computer 1, gelijk 0."));
        QCOMPARE(f.app.announcer.take(), QStringList{ "Jij begint." });
        QCOMPARE(shownWhileOpen, timeUp);
        QCOMPARE(f.text("lblTijd"), timeUp);
        QCOMPARE(f.text("lblScore2"), QStringLiteral("1"));
        QCOMPARE(f.w<QLineEdit>("txtScoreTotaal")->text(), QStringLiteral("1"));

        // The next game has the same time, counted from the time-up.
        f.app.advance(100 * (tick - 1));
        QCOMPARE(f.app.messages.boxes.size(), std::size_t(1));
        f.app.advance(100);
        QCOMPARE(f.app.messages.boxes.size(), std::size_t(2));
        QCOMPARE(f.text("lblScore2"), QStringLiteral("2"));
    }

    // A child who never moves loses every game on time; the last one ends the match in words.
    void aMatchLostOnTimeIsHeardToItsEnd()
    {
        Fixture f;
        f.start();
        f.app.advance(20 * 6100);
        QVERIFY(f.screen.match().isOver());
        const QStringList heard = f.app.announcer.take();
        QCOMPARE(heard.size(), 21);
        QCOMPARE(heard[19], QStringLiteral("Jij begint."));
        QCOMPARE(heard[20], QStringLiteral("Alle spelletjes zijn gespeeld. De computer wint de match, 20 tegen 0. "
                                           "Druk op F10 voor het menu met opnieuw spelen, ander spel of stoppen."));
        QCOMPARE(f.app.messages.boxes[19].spoken, QStringLiteral("Tijd om. Verloren. Jij 0, computer 20, gelijk 0."));
        f.app.advance(60000);
        QVERIFY(f.app.announcer.take().isEmpty());
    }

    // Each of a move's last three seconds begins with a soft tick, heard by every child: at 3,
    // 2 and 1 second left, never at the move's start, again from the start after a mark.
    void theLastThreeSecondsTick_data()
    {
        QTest::addColumn<int>("slider");    // 0: leave the slider
        QTest::addColumn<QString>("typed"); // empty: type nothing
        QTest::addColumn<int>("clickAtMs"); // a move at this time after "Starten"; 0: none
        QTest::addColumn<int>("untilMs");   // how long the test listens
        QTest::addColumn<QList<int>>("ticks"); // ms after "Starten"
        QTest::newRow("10 seconds") << 10 << "" << 0 << 9990 << QList<int>{ 7000, 8000, 9000 };
        QTest::newRow("6 seconds, as loaded") << 0 << "" << 0 << 5990 << QList<int>{ 3000, 4000, 5000 };
        QTest::newRow("3 seconds: no tick at the start") << 0 << "3" << 0 << 2990 << QList<int>{ 1000, 2000 };
        QTest::newRow("2.5 seconds") << 0 << "2.5" << 0 << 2490 << QList<int>{ 500, 1500 };
        QTest::newRow("2 seconds: the last second only") << 2 << "" << 0 << 1990 << QList<int>{ 1000 };
        QTest::newRow("a move starts the count again")
            << 0 << "" << 3500 << 9490 << QList<int>{ 3000, 6500, 7500, 8500 };
    }
    void theLastThreeSecondsTick()
    {
        QFETCH(int, slider);
        QFETCH(QString, typed);
        QFETCH(int, clickAtMs);
        QFETCH(int, untilMs);
        QFETCH(QList<int>, ticks);
        Fixture f;
        if (slider)
            f.w<QScrollBar>("scrNiveau")->setValue(slider);
        if (!typed.isEmpty())
            f.w<QLineEdit>("txtTijd")->setText(typed);
        f.app.advance(5000); // nothing ticks before "Starten"
        QVERIFY(f.app.beeper.tickedAt.empty());
        const std::int64_t start = f.app.scheduler.now();
        f.start();
        if (clickAtMs) {
            f.app.advance(clickAtMs);
            click(f.w("picVakje0"));
        }
        f.app.advance(untilMs - clickAtMs);
        QVERIFY(f.app.messages.boxes.empty());
        QList<int> heard;
        for (std::int64_t t : f.app.beeper.tickedAt)
            heard << int(t - start);
        QCOMPARE(heard, ticks);
        // A tick is no beep.
        QCOMPARE(f.app.beeper.count, 0);
    }

    // No tick while a game's end box is open, nor after the match.
    void noTickBetweenGamesOrAfterTheMatch()
    {
        Fixture f;
        f.w<QScrollBar>("scrNiveau")->setValue(2);
        f.app.messages.readingMs = 4000;
        f.start();
        f.app.advance(20 * (2000 + 4000));
        QVERIFY(f.screen.match().isOver());
        // One tick a game, a second before its time-up, however long the box was read.
        QCOMPARE(f.app.beeper.tickedAt.size(), std::size_t(20));
        for (std::size_t g = 1; g < 20; ++g)
            QCOMPARE(f.app.beeper.tickedAt[g] - f.app.beeper.tickedAt[g - 1], std::int64_t(2000 + 4000));
        f.app.advance(60000);
        QCOMPARE(f.app.beeper.tickedAt.size(), std::size_t(20));
    }

    // T tells how much time is left, in whole seconds rounded up as a countdown says them;
    // before "Starten", that the clock does not run yet and the time each move will get.
    void timeLeftOnT_data()
    {
        QTest::addColumn<int>("slider"); // 0: leave the slider
        QTest::addColumn<int>("waitMs"); // after "Starten"; -1: before it
        QTest::addColumn<QString>("heard");
        QTest::newRow("before Starten") << 0 << -1 << "De klok loopt nog niet. Je krijgt 6 seconden voor elke zet.";
        QTest::newRow("before Starten, the slider at 10")
            << 10 << -1 << "De klok loopt nog niet. Je krijgt 10 seconden voor elke zet.";
        QTest::newRow("at the start") << 0 << 0 << "nog 6 seconden";
        QTest::newRow("after 2.5 seconds") << 0 << 2500 << "nog 4 seconden";
        QTest::newRow("after 3 seconds") << 0 << 3000 << "nog 3 seconden";
        QTest::newRow("after 5.1 seconds") << 0 << 5100 << "nog 1 seconde";
        QTest::newRow("10 seconds, 9.9 gone") << 10 << 9900 << "nog 1 seconde";
    }
    void timeLeftOnT()
    {
        QFETCH(int, slider);
        QFETCH(int, waitMs);
        QFETCH(QString, heard);
        Fixture f;
        QVERIFY(showInFront(f.app, f.screen));
        if (slider)
            f.w<QScrollBar>("scrNiveau")->setValue(slider);
        if (waitMs >= 0) {
            QVERIFY(tabTo(QStringLiteral("cmdStarten")));
            press(Qt::Key_Space);
            f.app.advance(waitMs);
        }
        f.app.announcer.take();
        press(Qt::Key_T);
        f.app.settle();
        QCOMPARE(f.app.announcer.take(), QStringList{ heard });
        // Asking takes no time off the clock.
        QVERIFY(f.app.messages.boxes.empty());
    }

    // In the time field T is a letter like any other; after the match the key says so.
    void tInTheFieldAndAfterTheMatch()
    {
        Fixture f;
        QVERIFY(showInFront(f.app, f.screen));
        QVERIFY(tabTo(QStringLiteral("txtTijd")));
        press(Qt::Key_End);
        press(Qt::Key_T);
        f.app.settle();
        QCOMPARE(f.w<QLineEdit>("txtTijd")->text(), QStringLiteral("6t"));
        QCOMPARE(f.app.announcer.take(), QStringList{});
        f.w<QScrollBar>("scrNiveau")->setValue(2);
        QVERIFY(tabTo(QStringLiteral("cmdStarten")));
        press(Qt::Key_Space);
        f.app.advance(20 * 2000);
        QVERIFY(f.screen.match().isOver());
        f.app.announcer.take();
        press(Qt::Key_T);
        f.app.settle();
        QCOMPARE(f.app.announcer.take(), QStringList{ "De match is voorbij." });
    }

    // What the screen says as it opens: how it is played by ear, with the key that tells the time.
    void opensWithHowItIsPlayedByEar()
    {
        Fixture f;
        QCOMPARE(f.opened, QStringList{ "Tegen de tijd. Je speelt met X tegen de computer. Kies de tijd voor elke zet en "
                                        "druk op Starten. Tijdens het spel zegt de letter T hoeveel tijd je nog hebt, en "
                                        "in de laatste drie seconden tikt de klok." });
    }

    void everyMarkSetsTheClockBack()
    {
        Fixture f; // the computer's random draws land on cell 5 and after
        f.start();
        f.app.advance(5000);
        click(f.w("picVakje0"));
        QCOMPARE(f.screen.bord().emptyCount(), 7);
        QVERIFY(f.app.messages.boxes.empty());
        // The clock starts again from 0 on the first tick after the answer.
        f.app.advance(6000);
        QVERIFY(f.app.messages.boxes.empty());
        f.app.advance(100);
        QCOMPARE(f.app.messages.texts(), QStringList{ QStringLiteral("De computer wint !") });
    }
};

KRUIZEL_TEST_MAIN(TestVariant2Screen)
#include "tst_variant2_screen.moc"
