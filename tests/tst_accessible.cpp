// What a screen reader reads on the variant screens, through Qt's accessibility layer: Dutch
// names and contents of the cells, counters, sliders and pictures, and the news it is told
// when a mark is placed, a counter goes up or a message changes.
#include "support/KeyboardTools.h"
#include "support/TestApp.h"

#include "frame/VariantScreen.h"
#include "platform/keys/Accessible.h"
#include "platform/keys/BoardKeys.h"
#include "shell/AppScreens.h"
#include "shell/SmallScreens.h"
#include "variant1/frmOxo1.h"
#include "variant2/frmOxo2.h"
#include "variant3/frmOxo3.h"
#include "variant4/frmOxo4.h"
#include "variant5/frmOxo5.h"
#include "variant5/frmOxo5Score.h"
#include "variant6/frmOxo6.h"
#include "variant7/frmOxo7.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

using namespace kruizel;
using namespace kruizel::test;

namespace {

struct Told {
    QObject *object;
    QAccessible::Event type;
    int child;
};
std::vector<Told> told;

void record(QAccessibleEvent *e)
{
    told.push_back({ e->object(), e->type(), e->child() });
}

bool wasTold(const QObject *o, QAccessible::Event type, int child = -1)
{
    return std::any_of(told.begin(), told.end(),
                       [&](const Told &t) { return t.object == o && t.type == type && t.child == child; });
}

QAccessibleInterface *iface(QObject *o)
{
    return QAccessible::queryAccessibleInterface(o);
}

QString name(QObject *o)
{
    return iface(o)->text(QAccessible::Name);
}

QString description(QObject *o)
{
    return iface(o)->text(QAccessible::Description);
}

// Shown, in front, with the keys on "Starten" pressed.
bool openAndStart(TestApp &app, VariantScreen &screen)
{
    if (!showInFront(app, screen) || !tabTo(QStringLiteral("cmdStarten")))
        return false;
    press(Qt::Key_Space);
    return true;
}

} // namespace

class TestAccessible : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        QAccessible::installUpdateHandler(record);
        // Switched on as a screen reader switches it on: the offscreen platform has no bus.
        QPlatformIntegration *platform = QGuiApplicationPrivate::platformIntegration();
        QVERIFY(platform && platform->accessibility());
        platform->accessibility()->setActive(true);
        QVERIFY(QAccessible::isActive());
    }

    void init() { told.clear(); }

    void cellsAreNamedInReadingOrder_data()
    {
        addVariantRows();
    }

    void cellsAreNamedInReadingOrder()
    {
        QFETCH(int, variant);
        TestApp app;
        VariantScreen &screen = openVariant(app, variant);
        BoardKeys *b = screen.bordToetsen();
        QCOMPARE(name(b), QStringLiteral("Speelbord"));
        // The screen hands its controls over in reading order, each cell once.
        QAccessibleInterface *canvas = iface(&screen.canvas());
        int before = -1;
        for (int k = 0; k < 9; ++k) {
            QAccessibleInterface *cell = iface(b->cell(k));
            const int at = canvas->indexOfChild(cell);
            QVERIFY(at > before);
            QCOMPARE(canvas->child(at), cell);
            before = at;
            QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("Vakje %1").arg(k + 1));
            QCOMPARE(cell->text(QAccessible::Description), QStringLiteral("leeg"));
            QCOMPARE(cell->role(), QAccessible::Button);
        }
    }

    // The player's mark and the computer's answer are told as they land, while the keys stay
    // on the board.
    void placedMarksAreTold_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<QString>("player");
        QTest::addColumn<QString>("computer");
        QTest::newRow("variant 1") << 1 << "X" << "O";
        QTest::newRow("variant 2") << 2 << "X" << "O";
        QTest::newRow("variant 3") << 3 << "X" << "O";
        QTest::newRow("variant 4") << 4 << "X" << "O";
        QTest::newRow("variant 5") << 5 << "X" << "O";
        QTest::newRow("variant 7") << 7 << "JIJ" << "PC";
    }

    void placedMarksAreTold()
    {
        QFETCH(int, variant);
        QFETCH(QString, player);
        QFETCH(QString, computer);
        TestApp app;
        VariantScreen &screen = openVariant(app, variant);
        QVERIFY(openAndStart(app, screen));
        BoardKeys *b = screen.bordToetsen();
        QCOMPARE(focusName(), QStringLiteral("Bord"));
        told.clear();
        press(Qt::Key_Down);
        press(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("Bord"));
        QCOMPARE(description(b->cell(3)), player);
        QVERIFY(wasTold(b->cell(3), QAccessible::DescriptionChanged));
        int answers = 0;
        for (int k = 0; k < 9; ++k) {
            if (description(b->cell(k)) != computer)
                continue;
            ++answers;
            QVERIFY(wasTold(b->cell(k), QAccessible::DescriptionChanged));
        }
        QCOMPARE(answers, 1);
        // Nothing is told of a cell that stayed as it was.
        for (int k = 0; k < 9; ++k)
            if (description(b->cell(k)) == QStringLiteral("leeg"))
                QVERIFY(!wasTold(b->cell(k), QAccessible::DescriptionChanged));
    }

    // Variant 6: the computer begins on its own; its mark and the message "jouw beurt !" are
    // told without the keys moving.
    void variant6TellsMoveAndMessage()
    {
        TestApp app;
        auto &screen = app.shared<frmOxo6>();
        QVERIFY(openAndStart(app, screen));
        auto *bericht = control<QLabel>(screen, QStringLiteral("lblBericht"));
        told.clear();
        for (int i = 0; i < 100 && bericht->text() != QStringLiteral("jouw beurt !"); ++i)
            app.advance(100);
        QCOMPARE(name(bericht), QStringLiteral("jouw beurt !"));
        QVERIFY(wasTold(bericht, QAccessible::NameChanged));
        BoardKeys *b = screen.bordToetsen();
        int o = -1;
        for (int k = 0; k < 9; ++k)
            if (description(b->cell(k)) == QStringLiteral("O"))
                o = k;
        QVERIFY(o >= 0);
        QVERIFY(wasTold(b->cell(o), QAccessible::DescriptionChanged));
        QCOMPARE(focusName(), QStringLiteral("Bord"));
    }

    // A counter is read with its caption, and told when it goes up.
    void countersAreReadWithTheirCaption()
    {
        TestApp app;
        auto &screen = app.shared<frmOxo1>();
        QVERIFY(openAndStart(app, screen));
        QLabel *counters[] = { control<QLabel>(screen, QStringLiteral("lblScore1")),
                               control<QLabel>(screen, QStringLiteral("lblScore2")),
                               control<QLabel>(screen, QStringLiteral("lblScore3")) };
        QCOMPARE(name(counters[0]), QStringLiteral("gewonnen 0"));
        QCOMPARE(name(counters[1]), QStringLiteral("verloren 0"));
        QCOMPARE(name(counters[2]), QStringLiteral("gelijk spel 0"));
        told.clear();
        BoardKeys *b = screen.bordToetsen();
        for (int i = 0; i < 9 && app.messages.boxes.empty(); ++i) {
            int k = 0;
            while (k < 8 && description(b->cell(k)) != QStringLiteral("leeg"))
                ++k;
            arrowTo(*b, k);
            press(Qt::Key_Space);
        }
        QCOMPARE(app.messages.boxes.size(), std::size_t(1));
        // In words: "gewonnen 1", never the caption's colon.
        const QStringList captions{ QStringLiteral("gewonnen "), QStringLiteral("verloren "),
                                    QStringLiteral("gelijk spel ") };
        int raised = 0;
        for (int row = 0; row < 3; ++row) {
            const bool up = counters[row]->text() == QStringLiteral("1");
            QCOMPARE(name(counters[row]), captions[row] + (up ? u'1' : u'0'));
            QCOMPARE(wasTold(counters[row], QAccessible::NameChanged), up);
            raised += up;
        }
        QCOMPARE(raised, 1);
    }

    // Playing O, the top counter counts the computer's X: it reads as lost.
    void counterFollowsItsSwappedCaption()
    {
        TestApp app;
        auto &screen = app.shared<frmOxo1>();
        QVERIFY(showInFront(app, screen));
        QCOMPARE(focusName(), QStringLiteral("optX"));
        press(Qt::Key_Right);
        QCOMPARE(name(control(screen, QStringLiteral("lblScore1"))), QStringLiteral("verloren 0"));
        QCOMPARE(name(control(screen, QStringLiteral("lblScore2"))), QStringLiteral("gewonnen 0"));
    }

    // Each score is one control, read with its caption; the grid and the winning lines are
    // drawing, not controls.
    void eachScoreReadOnceAndNoDrawing()
    {
        TestApp app;
        auto &screen = app.shared<frmOxo1>();
        QVERIFY(openAndStart(app, screen));
        QAccessibleInterface *canvas = iface(&screen.canvas());
        QStringList names;
        for (int i = 0; i < canvas->childCount(); ++i) {
            QAccessibleInterface *c = canvas->child(i);
            QVERIFY(!c->object()->objectName().startsWith(QStringLiteral("Line")));
            QVERIFY(!c->object()->objectName().startsWith(QStringLiteral("LijnGewonnen")));
            QVERIFY(c->object()->objectName() != QStringLiteral("Shape1"));
            if (c->object()->isWidgetType() && static_cast<QWidget *>(c->object())->isVisible())
                names << c->text(QAccessible::Name);
        }
        QCOMPARE(names.filter(QStringLiteral("gewonnen")), QStringList{ QStringLiteral("gewonnen 0") });
        QCOMPARE(names.filter(QStringLiteral("verloren")), QStringList{ QStringLiteral("verloren 0") });
        QCOMPARE(names.filter(QStringLiteral("gelijk spel")), QStringList{ QStringLiteral("gelijk spel 0") });
    }

    void strengthSliderIsReadByCaptionAndLevel()
    {
        TestApp app;
        auto &screen = app.shared<frmOxo1>();
        QVERIFY(showInFront(app, screen));
        QWidget *slider = control(screen, QStringLiteral("scrNiveau"));
        QCOMPARE(name(slider), QStringLiteral("Moeilijkheidsgraad, hoe slim is de computer ?"));
        QCOMPARE(description(slider), QStringLiteral("Gemiddeld, je maakt een redelijke kans !"));
        QCOMPARE(iface(slider)->valueInterface()->currentValue().toInt(), 3);
        QVERIFY(tabTo(QStringLiteral("scrNiveau")));
        told.clear();
        press(Qt::Key_Left);
        QCOMPARE(description(slider), QStringLiteral("Slap, tamelijk gemakkelijk, niet ?"));
        QVERIFY(wasTold(slider, QAccessible::DescriptionChanged));
        QVERIFY(wasTold(slider, QAccessible::ValueChanged));
    }

    void settingsAreReadWithTheirHeading()
    {
        TestApp app;
        auto &screen1 = app.shared<frmOxo1>();
        QCOMPARE(description(control(screen1, QStringLiteral("optBeurt50"))), QStringLiteral("Hoeveel beurten ?"));
        QCOMPARE(description(control(screen1, QStringLiteral("optO"))), QStringLiteral("Jij speelt met"));
        QCOMPARE(description(control(screen1, QStringLiteral("optComputerBegint"))), QStringLiteral("Wie begint ?"));
        auto &screen2 = app.shared<frmOxo2>();
        QCOMPARE(name(control(screen2, QStringLiteral("scrNiveau"))), QStringLiteral("De tijd om te spelen"));
        QCOMPARE(name(control(screen2, QStringLiteral("txtTijd"))), QStringLiteral("De tijd om te spelen"));
        auto &screen6 = app.shared<frmOxo6>();
        QCOMPARE(description(control(screen6, QStringLiteral("optNiveau3"))),
                 QStringLiteral("Moeilijkheidsgraad, hoe slim is de computer ?"));
    }

    void picturesAreReadByWhatTheyShow_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("shows");
        QTest::newRow("variant 1") << 1 << "imgOxo" << "Kruizel, een bord met gekleurde vakjes";
        QTest::newRow("variant 1 end") << 1 << "imgOxo2" << "Een vriendelijk spookje roept Boe!";
        QTest::newRow("variant 2") << 2 << "imgXO" << "Een rinkelende wekker";
        QTest::newRow("variant 3 end") << 3 << "imgProf" << "Een professor aan het schoolbord";
        QTest::newRow("variant 4 end") << 4 << "imgOxo" << "Een zonnebloem";
        QTest::newRow("variant 5") << 5 << "img01" << "Een piratenkapitein";
        QTest::newRow("variant 6") << 6 << "imgXO2" << "Een podium met de harp en het fluitje";
        QTest::newRow("variant 7") << 7 << "imgXO" << "De computer als superheld";
    }

    void picturesAreReadByWhatTheyShow()
    {
        QFETCH(int, variant);
        QFETCH(QString, picture);
        QFETCH(QString, shows);
        TestApp app;
        QWidget *w = control(openVariant(app, variant), picture);
        QCOMPARE(name(w), shows);
        QCOMPARE(iface(w)->role(), QAccessible::Graphic);
    }

    // The board stands for the cell the keys are on: that cell is the focused one, and a
    // screen reader is told when the keys move on.
    void boardTellsWhereTheKeysAre()
    {
        TestApp app;
        auto &screen = app.shared<frmOxo1>();
        QVERIFY(showInFront(app, screen));
        BoardKeys *b = screen.bordToetsen();
        QVERIFY(!iface(b->cell(0))->state().focused);
        told.clear();
        QVERIFY(tabTo(QStringLiteral("Bord")));
        QCoreApplication::processEvents();
        QVERIFY(wasTold(b->cell(0), QAccessible::Focus));
        QCOMPARE(iface(b)->focusChild()->object(), b->cell(0));
        QVERIFY(iface(b->cell(0))->state().focused);
        press(Qt::Key_Right);
        press(Qt::Key_Down);
        QVERIFY(wasTold(b->cell(1), QAccessible::Focus));
        QVERIFY(wasTold(b->cell(4), QAccessible::Focus));
        QVERIFY(iface(b->cell(4))->state().focused);
        QVERIFY(!iface(b->cell(0))->state().focused);
    }

    // All that one event tells is one sentence, spoken when the event ends: a screen reader
    // would speak only the last of two sent together. A box inside the event splits nothing.
    void oneSentenceAnEvent()
    {
        VirtualScheduler scheduler;
        RecordingAnnouncer announcer(scheduler);
        {
            Scheduler::Event click(scheduler);
            announcer.announce(QStringLiteral("Jij zet X in vakje 5."));
            {
                Scheduler::ModalHold box(scheduler);
                announcer.announce(QStringLiteral("  "));
            }
            announcer.announce(QStringLiteral("De computer zet O in vakje 1."));
            QVERIFY(announcer.sentences.isEmpty());
        }
        QCOMPARE(announcer.take(), QStringList{ QStringLiteral("Jij zet X in vakje 5. De computer zet O in vakje 1.") });

        // A timer's tick is an event of its own.
        Timer tick(scheduler, [&] { announcer.announce(QStringLiteral("De tijd is om.")); });
        tick.setInterval(1000);
        tick.setEnabled(true);
        scheduler.advance(999);
        QVERIFY(announcer.sentences.isEmpty());
        scheduler.advance(1);
        QCOMPARE(announcer.take(), QStringList{ QStringLiteral("De tijd is om.") });
        tick.setEnabled(false);

        // Outside every event, at the next turn of the event loop.
        announcer.announce(QStringLiteral("Vakje 5 is al bezet."));
        announcer.announce(QStringLiteral("Kies een ander vakje."));
        QVERIFY(announcer.sentences.isEmpty());
        QCoreApplication::processEvents();
        QCOMPARE(announcer.take(), QStringList{ QStringLiteral("Vakje 5 is al bezet. Kies een ander vakje.") });
    }

    // A screen reader's own "press" on a cell plays it as a click does, and only where a
    // click could; the call returns before the move is made (a box it opens would hold the
    // screen reader up otherwise).
    void pressActionPlaysTheCell()
    {
        TestApp app;
        auto &screen = app.shared<frmOxo3>();
        QVERIFY(openAndStart(app, screen));
        QAccessibleInterface *cell = iface(screen.bordToetsen()->cell(8));
        QVERIFY(cell->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
        cell->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(screen.bord().at(8), Mark::Empty);
        QCoreApplication::processEvents();
        QCOMPARE(screen.bord().at(8), Mark::X);
        QVERIFY(!cell->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    }

    // Before "Starten" a picture lies over the board of variants 3 and 6: its cells offer no
    // press, and the keys pass the board by.
    void coveredBoardIsNoStop_data()
    {
        QTest::addColumn<int>("variant");
        QTest::newRow("variant 3") << 3;
        QTest::newRow("variant 6") << 6;
    }

    void coveredBoardIsNoStop()
    {
        QFETCH(int, variant);
        TestApp app;
        VariantScreen &screen = openVariant(app, variant);
        QVERIFY(showInFront(app, screen));
        BoardKeys *b = screen.bordToetsen();
        for (int k = 0; k < 9; ++k)
            QVERIFY(!iface(b->cell(k))->actionInterface()->actionNames().contains(
                QAccessibleActionInterface::pressAction()));
        QVERIFY(!tabTo(QStringLiteral("Bord")));
        // "Starten" takes the picture away: the keys go to the board at once.
        QVERIFY(tabTo(QStringLiteral("cmdStarten")));
        press(Qt::Key_Space);
        QCoreApplication::processEvents();
        QCOMPARE(focusName(), QStringLiteral("Bord"));
    }

    // After the last game of variant 1 the board lies under its picture: the keys leave it,
    // and Tab never brings them back there.
    void boardLeftAtTheMatchEnd()
    {
        TestApp app;
        auto &screen = app.shared<frmOxo1>();
        QVERIFY(openAndStart(app, screen));
        for (int step = 0; step < 400 && !screen.match().isOver(); ++step) {
            const Board bd = screen.bord();
            for (int k = 0; k < 9; ++k) {
                if (bd.isEmpty(k)) {
                    arrowTo(*screen.bordToetsen(), k);
                    press(Qt::Key_Return);
                    break;
                }
            }
        }
        QVERIFY(screen.match().isOver());
        QCoreApplication::processEvents();
        QVERIFY(focusName() != QStringLiteral("Bord"));
        QVERIFY(!tabTo(QStringLiteral("Bord")));
    }

    // Labels never shown, or hidden while a timer rewrites them, tell a screen reader nothing:
    // variant 5's bookkeeping counters, variant 6's turn and level, variant 7's clocks before
    // "Starten".
    void hiddenLabelsTellNothing_data()
    {
        QTest::addColumn<int>("variant");
        QTest::newRow("variant 5") << 5;
        QTest::newRow("variant 6") << 6;
        QTest::newRow("variant 7") << 7;
    }

    void hiddenLabelsTellNothing()
    {
        QFETCH(int, variant);
        TestApp app;
        VariantScreen &screen = openVariant(app, variant);
        QVERIFY(showInFront(app, screen));
        told.clear(); // from here on, as the game goes
        std::vector<QLabel *> quiet;
        if (variant == 5) {
            auto &score = app.shared<frmOxo5Score>();
            quiet = { score.lblScore1, score.lblScore2, score.lblScore3 };
            QVERIFY(openAndStart(app, screen));
            for (Qt::Key k : { Qt::Key_1, Qt::Key_9, Qt::Key_7, Qt::Key_4 }) // won at the fourth key
                press(k);
            app.settle();
            QCOMPARE(score.lblScore1->text(), QStringLiteral("1"));
        } else if (variant == 6) {
            quiet = { control<QLabel>(screen, QStringLiteral("lblBeurt")),
                      control<QLabel>(screen, QStringLiteral("lblNiveau")) };
            click(control(screen, QStringLiteral("optNiveau2")));
            QVERIFY(openAndStart(app, screen));
            app.advance(2500); // the computer's first O, then the child's turn
            QCOMPARE(quiet[0]->text(), QStringLiteral("1"));
            QCOMPARE(quiet[1]->text(), QStringLiteral("2"));
        } else {
            quiet = { control<QLabel>(screen, QStringLiteral("lblTijdBeurt")),
                      control<QLabel>(screen, QStringLiteral("lblTijdTotaal")) };
            app.advance(3000);
            QCOMPARE(quiet[0]->text(), QStringLiteral("3"));
        }
        for (QLabel *l : quiet) {
            QVERIFY(!l->isVisible());
            QVERIFY2(!wasTold(l, QAccessible::NameChanged), qPrintable(l->objectName()));
        }
    }
    // A text on screen in words: no sign a speech synthesiser names at its usual punctuation
    // level; decimal commas, full stops, ! and ? stay.
    void spokenFormOfScreenTexts_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("slash with spaces") << "Muziek aan / uit" << "Muziek aan of uit";
        QTest::newRow("slash without") << "Geluid aan/uit" << "Geluid aan of uit";
        QTest::newRow("dash between words") << "Kruizel 1 - Kleurenwissel" << "Kruizel 1, Kleurenwissel";
        QTest::newRow("dash and exclamation") << "Gemiddeld - je maakt een redelijke kans !"
                                             << "Gemiddeld, je maakt een redelijke kans !";
        QTest::newRow("run of dots at the end") << "bezig met laden ...." << "bezig met laden";
        QTest::newRow("run of dots inside") << "Bedankt voor je moeite en ...          tot een volgende keer !"
                                            << "Bedankt voor je moeite en tot een volgende keer !";
        QTest::newRow("colon inside") << "Menu : dit spel gebruiken" << "Menu, dit spel gebruiken";
        QTest::newRow("colon at the end") << "gewonnen :" << "gewonnen";
        QTest::newRow("a decimal comma stays") << "Tijd : 6,0" << "Tijd, 6,0";
        QTest::newRow("dash inside a word") << "E-mail : " << "E mail";
        QTest::newRow("dash before a space") << "4. Je kan de achtergrondmuziek in- en uitschakelen."
                                             << "4. Je kan de achtergrondmuziek in en uitschakelen.";
        QTest::newRow("web address") << "https://www.vlinketazen.example" << "www.vlinketazen.example";
        QTest::newRow("quotes and brackets") << "DEZE SOFTWARE IS \"FREEWARE\" (GRATIS)"
                                             << "DEZE SOFTWARE IS FREEWARE, GRATIS";
        QTest::newRow("a help line") << "     -> met de schuifbalk kies je de speelduur per beurt (1 = 10 seconden)"
                                     << "met de schuifbalk kies je de speelduur per beurt, 1 is 10 seconden";
        QTest::newRow("words alone stay") << "Jij wint deze beurt !" << "Jij wint deze beurt !";
    }
    void spokenFormOfScreenTexts()
    {
        QFETCH(QString, shown);
        QFETCH(QString, spoken);
        QCOMPARE(spokenForm(shown), spoken);
    }

    // Each window is named as the menu names its game, in words; the small screens by what
    // they show (nothing on them takes the keys, so the name is all that is read).
    void windowsAreNamedInWords_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<QString>("heard");
        QTest::addColumn<QString>("title");
        QTest::newRow("variant 1") << int(ScreenId::Oxo1) << "Kruizel 1, Kleurenwissel"
                                   << "VLINKE TAZEN - KRUIZEL 1 - MET KLEURENWISSEL";
        QTest::newRow("variant 2") << int(ScreenId::Oxo2) << "Kruizel 2, Tegen de tijd"
                                   << "VLINKE TAZEN - KRUIZEL 2 - TEGEN DE TIJD";
        QTest::newRow("variant 3") << int(ScreenId::Oxo3) << "Kruizel 3, Gemakkelijk"
                                   << "VLINKE TAZEN - KRUIZEL 3 - GEMAKKELIJK";
        QTest::newRow("variant 4") << int(ScreenId::Oxo4) << "Kruizel 4, Blits flitsend"
                                   << "VLINKE TAZEN - KRUIZEL 4 - BLITS FLITSEND";
        QTest::newRow("variant 5") << int(ScreenId::Oxo5) << "Kruizel 5, De zeerovers"
                                   << "VLINKE TAZEN - KRUIZEL 5 - DE ZEEROVERS";
        QTest::newRow("variant 5's pause") << int(ScreenId::Oxo5Score) << "bezig met berekenen"
                                           << "VLINKE TAZEN - KRUIZEL 5 - DE ZEEROVERS";
        QTest::newRow("variant 6") << int(ScreenId::Oxo6) << "Kruizel 6, Met geluiden"
                                   << "VLINKE TAZEN - KRUIZEL 6 - MET GELUIDEN";
        QTest::newRow("variant 7") << int(ScreenId::Oxo7) << "Kruizel 7, Onoverwinnelijk"
                                   << "VLINKE TAZEN - KRUIZEL 7 - ONOVERWINNELIJK";
        QTest::newRow("loading") << int(ScreenId::Laden) << "bezig met laden" << "VLINKE TAZEN - KRUIZEL";
        QTest::newRow("intro") << int(ScreenId::Intro) << "Vlinke Tazen, Kruizel, Versie 1.0." << "Kruizel";
        QTest::newRow("info") << int(ScreenId::Gebruik) << "TORVEL, Uw partner in educatieve software"
                              << "TORVEL - Uw partner in educatieve software";
        QTest::newRow("end") << int(ScreenId::Einde)
                             << "Bedankt. Vond je het de moeite waard ? Fijn zo ! Bedankt voor je moeite en tot een "
                                "volgende keer !"
                             << "VLINKE TAZEN";
    }
    void windowsAreNamedInWords()
    {
        QFETCH(int, screen);
        QFETCH(QString, heard);
        QFETCH(QString, title);
        TestApp app;
        Screen &s = app.screens.fresh(ScreenId(screen));
        QCOMPARE(name(&s), heard);
        QCOMPARE(s.windowTitle(), title);
    }

    // The intro stands three seconds: its name is short, the rest of what it shows is its
    // description.
    void theIntroDescribesTheRest()
    {
        TestApp app;
        Screen &intro = app.screens.fresh(ScreenId::Intro);
        QCOMPARE(description(&intro),
                 QStringLiteral("DEZE SOFTWARE IS FREEWARE, GRATIS. KLIK OP HET VOLGENDE SCHERM IN HET MENU OP INFO "
                                "TORVEL VOOR MEER UITLEG. Met dank aan alle kinderen, ouders en leerkrachten die "
                                "Kruizel mee hebben uitgeprobeerd."));
    }

    // The menus and their items are read in words; an item pressed by a screen reader runs
    // after the call has returned, as the game's other controls do.
    void menuItemsAreReadInWords()
    {
        TestApp app;
        auto &screen = app.shared<frmOxo1>();
        QVERIFY(showInFront(app, screen));
        QAccessibleInterface *bar = iface(screen.menuBar());
        QCOMPARE(bar->childCount(), 1);
        QAccessibleInterface *top = bar->child(0);
        QCOMPARE(top->text(QAccessible::Name), QStringLiteral("Menu, dit spel gebruiken"));
        QCOMPARE(top->role(), QAccessible::MenuItem);
        QVERIFY(top->state().hasPopup);
        QAccessibleInterface *menu = top->child(0);
        QVERIFY(menu);
        QCOMPARE(menu->text(QAccessible::Name), QStringLiteral("Menu, dit spel gebruiken"));
        QStringList items;
        QAccessibleInterface *muziek = nullptr;
        QAccessibleInterface *ander = nullptr;
        for (int i = 0; i < menu->childCount(); ++i) {
            QAccessibleInterface *item = menu->child(i);
            if (item->role() == QAccessible::Separator)
                continue;
            items << item->text(QAccessible::Name);
            if (item->text(QAccessible::Name) == QStringLiteral("Muziek aan of uit"))
                muziek = item;
            if (item->text(QAccessible::Name) == QStringLiteral("Ander spel"))
                ander = item;
        }
        QCOMPARE(items, (QStringList{ "Opnieuw spelen", "Ander spel", "Uitleg bij het spel", "Muziek aan of uit",
                                      "Intro", "Info Torvel", "Stoppen" }));
        QVERIFY(ander && ander->childCount() == 1);
        QAccessibleInterface *spellen = ander->child(0);
        QStringList games;
        for (int i = 0; i < spellen->childCount(); ++i)
            games << spellen->child(i)->text(QAccessible::Name) + (spellen->child(i)->state().disabled ? QStringLiteral(" (niet)") : QString());
        QCOMPARE(games, (QStringList{ "Kruizel 1, Kleurenwissel (niet)", "Kruizel 2, Tegen de tijd",
                                      "Kruizel 3, Gemakkelijk", "Kruizel 4, Blits flitsend", "Kruizel 5, De zeerovers",
                                      "Kruizel 6, Met geluiden", "Kruizel 7, Onoverwinnelijk" }));
        // The texts on screen stay as they are.
        QCOMPARE(qobject_cast<QAction *>(muziek->object())->text(), QStringLiteral("Muziek aan / uit"));

        QAccessibleActionInterface *press = muziek->actionInterface();
        QVERIFY(press);
        QCOMPARE(press->actionNames(), QStringList{ QAccessibleActionInterface::pressAction() });
        app.announcer.take();
        const int stops = app.media.lastPlayer()->stops;
        press->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(app.media.lastPlayer()->stops, stops);
        app.settle();
        QCOMPARE(app.media.lastPlayer()->stops, stops + 1);
        app.settle(); // said outside every event: at the next turn of the event loop
        QCOMPARE(app.announcer.take(), QStringList{ "Muziek uit" });
    }

    // The agreement is walked line by line: a caret the arrow keys move, told to a screen
    // reader, which reads the line it stands on.
    void theAgreementIsReadLineByLine()
    {
        TestApp app;
        Screen &info = app.screens.fresh(ScreenId::Gebruik);
        QVERIFY(showInFront(app, info));
        QVERIFY(tabTo(QStringLiteral("Text2")));
        auto *text = control<QPlainTextEdit>(info, QStringLiteral("Text2"));
        QVERIFY(text->isReadOnly());
        QCOMPARE(name(text), QStringLiteral("Gebruiksovereenkomst"));
        QAccessibleTextInterface *lines = iface(text)->textInterface();
        QVERIFY(lines);
        int from = 0, to = 0;
        QCOMPARE(lines->cursorPosition(), 0);
        QCOMPARE(lines->textAtOffset(0, QAccessible::LineBoundary, &from, &to).trimmed(),
                 QStringLiteral("GEBRUIKSOVEREENKOMST VOOR KRUIZEL"));
        told.clear();
        press(Qt::Key_Down);
        press(Qt::Key_Down);
        QVERIFY(wasTold(text, QAccessible::TextCaretMoved));
        const int at = lines->cursorPosition();
        QVERIFY(at > 0);
        QVERIFY(lines->textAtOffset(at, QAccessible::LineBoundary, &from, &to)
                    .startsWith(QStringLiteral("Lees deze overeenkomst aandachtig")));
        press(Qt::Key_Up);
        QCOMPARE(lines->textAtOffset(lines->cursorPosition(), QAccessible::LineBoundary, &from, &to).trimmed(),
                 QString());
        // Read only: a key types nothing into it.
        const QString before = text->toPlainText();
        press(Qt::Key_A);
        QCOMPARE(text->toPlainText(), before);
    }

    // A move of a game the child only listens to waits while the sentence before it is still
    // being spoken, and a newer move takes its place; every other sentence keeps its turn.
    void aMoveNotYetSpokenGivesWayToTheNext()
    {
        VirtualScheduler scheduler;
        RecordingAnnouncer announcer(scheduler);
        const auto at = [&](std::int64_t t, std::initializer_list<std::pair<QString, Announcer::News>> said) {
            scheduler.advance(t - scheduler.now());
            Scheduler::Event e(scheduler);
            for (const auto &[sentence, news] : said)
                announcer.announce(sentence, news);
        };
        using N = Announcer::News;
        at(0, { { QStringLiteral("Computer tegen computer."), N::Lasting } });
        at(1000, { { QStringLiteral("O in vakje 1."), N::Overtaken } });
        at(2000, { { QStringLiteral("X in vakje 2."), N::Overtaken } });
        // A move with the game's end is told at once, and is never overtaken.
        at(3000, { { QStringLiteral("O in vakje 3."), N::Overtaken }, { QStringLiteral("O wint, 0 tegen 1."), N::Lasting } });
        at(4000, { { QStringLiteral("X in vakje 4."), N::Overtaken } });
        at(4500, { { QStringLiteral("Een nieuw spel."), N::Lasting } });
        scheduler.advance(20000);
        // "Computer tegen computer." is heard for 2.52 s, a move for 1.64 s, the move with the
        // end for 3.16 s after the sentence before it.
        QCOMPARE(announcer.timeline, (QStringList{ "0 Computer tegen computer.", "2520 X in vakje 2.",
                                                   "3000 O in vakje 3. O wint, 0 tegen 1.", "7320 X in vakje 4.",
                                                   "8960 Een nieuw spel." }));
        // With nothing being spoken, a move goes at once.
        at(30000, { { QStringLiteral("O in vakje 5."), N::Overtaken } });
        QCOMPARE(announcer.timeline.last(), QStringLiteral("30000 O in vakje 5."));
    }
};

KRUIZEL_TEST_MAIN(TestAccessible)
#include "tst_accessible.moc"
