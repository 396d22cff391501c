// Variant 2 through its controls: the screen at load, the time setting and the move clock
// on virtual time.
#include "platform/Controls.h"
#include "support/TestApp.h"
#include "variant2/MarkCell.h"
#include "variant2/frmOxo2.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

using namespace kruizel;
using namespace kruizel::test;

namespace {

struct Fixture {
    Fixture() : random{ 0.5 }, app(&random), screen(app.screens.fresh<frmOxo2>())
    {
        app.screens.show(screen);
        app.settle();
        opened = app.announcer.take();
    }
    template <class T = QWidget> T *w(const char *name) const { return control<T>(screen, QString::fromLatin1(name)); }
    QString text(const char *name) const { return w<QLabel>(name)->text(); }
    void start() const { click(w("cmdStarten")); }
    QRect twips(const char *name) const { return screen.canvas().designRect(w(name)); }

    ScriptedRandom random;
    TestApp app;
    frmOxo2 &screen;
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
        QCOMPARE(f.app.announcer.take(),
                 QStringList{ "Tijd om. Verloren. Jij 0, computer 1, gelijk 0. Jij begint." });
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
        QCOMPARE(heard[19], QStringLiteral("Tijd om. Verloren. Jij 0, computer 19, gelijk 0. Jij begint."));
        QCOMPARE(heard[20], QStringLiteral("Tijd om. Verloren. Jij 0, computer 20, gelijk 0. "
                                           "Alle spelletjes zijn gespeeld. De computer wint de match, 20 tegen 0. "
                                           "Druk op F10 voor het menu met opnieuw spelen, ander spel of stoppen."));
        f.app.advance(60000);
        QVERIFY(f.app.announcer.take().isEmpty());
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
