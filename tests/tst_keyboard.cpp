// Every variant played from the keyboard alone: Tab through the settings to "Starten", Space,
// then the arrow keys and Space or Enter on the board, as a child without a mouse plays.
#include "support/KeyboardTools.h"
#include "support/TestApp.h"

#include "frame/VariantScreen.h"
#include "platform/keys/BoardKeys.h"
#include "platform/canvas/CellFocusFrame.h"
#include "variant1/frmOxo1.h"
#include "variant2/frmOxo2.h"
#include "variant3/frmOxo3.h"
#include "variant4/frmOxo4.h"
#include "variant5/frmOxo5.h"
#include "variant6/frmOxo6.h"
#include "variant7/frmOxo7.h"

#include <QAccessible>
#include <QApplication>
#include <QMenu>
#include <QCheckBox>
#include <QFocusFrame>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

using namespace kruizel;
using namespace kruizel::test;

namespace {

const QStringList kUitslagen{
    QStringLiteral("Je hebt gewonnen van de computer ! Kies in het menu voor 'Opnieuw spelen' of 'Stoppen'."),
    QStringLiteral("Je werd verslagen door de computer ! Kies in het menu voor 'Opnieuw spelen' of 'Stoppen'."),
    QStringLiteral("Het spel eindigde onbeslist ! Kies in het menu voor 'Opnieuw spelen' of 'Stoppen'."),
};

// What a cell holds, as a screen reader reads it.
QString holds(const BoardKeys &b, int k)
{
    return QAccessible::queryAccessibleInterface(b.cell(k))->text(QAccessible::Description);
}

bool matchDecided(const TestApp &app)
{
    for (const ShownBox &box : app.messages.boxes)
        if (kUitslagen.contains(box.text))
            return true;
    return false;
}

VariantScreen *frontVariant(const TestApp &app)
{
    return dynamic_cast<VariantScreen *>(app.front());
}

int counter(const QWidget &s, int row)
{
    return control<QLabel>(s, QStringLiteral("lblScore%1").arg(row))->text().toInt();
}

// The board's mark and the controls' ring on a screen: shown or not.
struct FocusMarks {
    bool ring = false;
    bool cellMark = false;
};

FocusMarks marksOn(Screen &s)
{
    FocusMarks m;
    for (QFocusFrame *f : s.canvas().findChildren<QFocusFrame *>()) {
        if (dynamic_cast<CellFocusFrame *>(f))
            m.cellMark = m.cellMark || f->isVisible();
        else if (f->objectName() == u"focusRing")
            m.ring = m.ring || f->isVisible();
    }
    return m;
}

// A click, or a tap of one finger, in the middle of a control.
void pointAt(QWidget *w, bool byTap)
{
    if (!byTap) {
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
        return;
    }
    static QPointingDevice *finger = QTest::createTouchDevice();
    QTest::touchEvent(w, finger).press(0, w->rect().center(), w);
    QTest::touchEvent(w, finger).release(0, w->rect().center(), w);
}

} // namespace

class TestKeyboard : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void wholeMatchWithoutMouse_data()
    {
        addVariantRows();
    }

    void wholeMatchWithoutMouse()
    {
        QFETCH(int, variant);
        TestApp app;
        VariantScreen &screen = openVariant(app, variant);
        QVERIFY(showInFront(app, screen));
        QVERIFY2(tabTo(QStringLiteral("cmdStarten")), qPrintable(focusName()));
        press(Qt::Key_Space);
        QVERIFY(!control(screen, QStringLiteral("cmdStarten"))->isVisible());

        int moves = 0;
        for (int step = 0; step < 20000 && !matchDecided(app); ++step) {
            VariantScreen *s = frontVariant(app);
            BoardKeys *b = s ? s->bordToetsen() : nullptr;
            // Variant 6 takes a move only when it says so; the others whenever a cell is free.
            const bool turn = b && b->hasFocus()
                              && (variant != 6
                                  || control<QLabel>(*s, QStringLiteral("lblBericht"))->text()
                                         == QStringLiteral("jouw beurt !"));
            int k = -1;
            for (int i = 0; turn && i < 9 && k < 0; ++i)
                if (holds(*b, i) == QStringLiteral("leeg") && b->reachable(i))
                    k = i;
            if (k < 0) {
                app.advance(100);
                continue;
            }
            arrowTo(*b, k);
            QCOMPARE(b->current(), k);
            // Variant 5 plays with Enter only: Space plays nothing there.
            press(moves % 2 && variant != 5 ? Qt::Key_Space : Qt::Key_Return);
            ++moves;
            app.advance(50);
        }
        QVERIFY2(matchDecided(app), qPrintable(app.messages.texts().join(u'|')));
        QVERIFY(moves >= 20 * 2);
        VariantScreen *end = frontVariant(app);
        QVERIFY(end);
        QCOMPARE(end->variantNumber(), variant);
        QCOMPARE(counter(*end, 1) + counter(*end, 2) + counter(*end, 3), 20);
    }

    // Variant 6 shows a finished game for two seconds with every cell closed: the keys stay on
    // the board meanwhile, so a screen reader does not read the board and a cell again at
    // every game (with the computer playing itself, that speech would fall behind the game).
    void theKeysStayOnAFinishedBoardOfVariant6()
    {
        TestApp app;
        // Opened as the menu opens it: the board check first, which starts the module's count
        // of games afresh.
        Oxo6::ControleerBord(app.screens);
        VariantScreen &screen = openVariant(app, 6);
        QVERIFY(showInFront(app, screen));
        QVERIFY(tabTo(QStringLiteral("cmdStarten")));
        press(Qt::Key_Space);
        BoardKeys *b = screen.bordToetsen();
        auto *bericht = control<QLabel>(screen, QStringLiteral("lblBericht"));
        const auto decided = [bericht] { return bericht->text().contains(QStringLiteral("wint")) || bericht->text().contains(QStringLiteral("Gelijk")); };
        for (int step = 0; step < 2000 && !decided(); ++step) {
            int k = -1;
            for (int i = 0; bericht->text() == QStringLiteral("jouw beurt !") && i < 9 && k < 0; ++i)
                if (holds(*b, i) == QStringLiteral("leeg") && b->reachable(i))
                    k = i;
            if (k >= 0) {
                arrowTo(*b, k);
                press(Qt::Key_Return);
            }
            app.advance(16);
        }
        QVERIFY(decided());
        for (int k = 0; k < 9; ++k)
            QVERIFY(!b->reachable(k));
        QCOMPARE(focusName(), QStringLiteral("Bord"));
        app.advance(2100);
        QVERIFY(b->reachable(0) || b->reachable(1) || b->reachable(2) || b->reachable(3) || b->reachable(4));
        QCOMPARE(focusName(), QStringLiteral("Bord"));
    }

    // The same cells at the same moments, once clicked and once played with the keys, leave
    // every variant in the same state move by move: refused cells, cells played while the
    // computer thinks and the end of a game included. Variant 5 takes no clicks: there Enter
    // is compared with the digit keys.
    void keysPlayAsClicks_data()
    {
        addVariantRows();
    }

    void keysPlayAsClicks()
    {
        QFETCH(int, variant);
        const int cells[] = { 4, 0, 4, 8, 2, 6, 1, 7, 3, 5, 4, 0, 8, 2, 6, 1, 7, 3, 5 };
        QStringList runs[2];
        for (int byKeys = 0; byKeys < 2; ++byKeys) {
            TestApp app;
            VariantScreen &screen = openVariant(app, variant);
            QVERIFY(showInFront(app, screen));
            if (byKeys) {
                QVERIFY(tabTo(QStringLiteral("cmdStarten")));
                press(Qt::Key_Space);
            } else {
                click(control(screen, QStringLiteral("cmdStarten")));
            }
            for (int k : cells) {
                VariantScreen *s = frontVariant(app);
                if (!s) { // variant 5 between two games
                    app.advance(700);
                    runs[byKeys] << QStringLiteral("pause");
                    continue;
                }
                BoardKeys *b = s->bordToetsen();
                if (byKeys) {
                    // A board no click can reach takes no keys either.
                    if (tabTo(QStringLiteral("Bord"))) {
                        arrowTo(*b, k);
                        press(Qt::Key_Return);
                    } else {
                        QVERIFY(!b->reachable(k));
                    }
                } else if (variant == 5) {
                    press(static_cast<Qt::Key>(Qt::Key_1 + k));
                } else {
                    click(b->cell(k));
                }
                app.advance(700);
                QStringList state;
                if (VariantScreen *after = frontVariant(app))
                    for (int i = 0; i < 9; ++i)
                        state << holds(*after->bordToetsen(), i);
                runs[byKeys] << state.join(u' ') + QStringLiteral(" | %1 boxes, %2 beeps")
                                                       .arg(app.messages.boxes.size())
                                                       .arg(app.beeper.count);
            }
        }
        QCOMPARE(runs[1], runs[0]);
        // The run got somewhere: the board changed again and again.
        QVERIFY(QSet<QString>(runs[0].begin(), runs[0].end()).size() >= 8);
    }

    void tabGoesThroughSettingsStartenAndBoard_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<QStringList>("stops");
        // A group of option buttons is one stop, on its chosen one; the arrow keys choose.
        QTest::newRow("variant 1") << 1
                                   << QStringList{ "optX", "optSpelerBegint", "scrNiveau", "optBeurt20", "cmdStarten",
                                                   "Bord" };
        QTest::newRow("variant 2") << 2 << QStringList{ "optBeurt20", "scrNiveau", "txtTijd", "cmdStarten", "Bord" };
        // Before "Starten" the boards of variants 3 and 6 lie under a picture, and variant 7's
        // cells are closed: those boards are no stop yet.
        QTest::newRow("variant 3") << 3 << QStringList{ "optBeurt20", "cmdStarten" };
        QTest::newRow("variant 4") << 4 << QStringList{ "optBeurt20", "cmdStarten", "Bord" };
        QTest::newRow("variant 5") << 5 << QStringList{ "optBeurt20", "cmdStarten", "Bord" };
        QTest::newRow("variant 6") << 6
                                   << QStringList{ "optBeurt20", "optNiveau1", "optComputerSolo", "cmdStarten" };
        QTest::newRow("variant 7") << 7 << QStringList{ "optBeurt20", "chkTips", "cmdStarten" };
    }

    void tabGoesThroughSettingsStartenAndBoard()
    {
        QFETCH(int, variant);
        QFETCH(QStringList, stops);
        TestApp app;
        VariantScreen &screen = openVariant(app, variant);
        QVERIFY(showInFront(app, screen));
        QStringList seen{ focusName() };
        for (int i = 1; i < stops.size(); ++i) {
            press(Qt::Key_Tab);
            seen << focusName();
        }
        QCOMPARE(seen, stops);
        press(Qt::Key_Tab);
        QCOMPARE(focusName(), stops.first());
        // Shift+Tab goes back the same way.
        QStringList back{ focusName() };
        for (int i = 1; i < stops.size(); ++i) {
            press(Qt::Key_Backtab, Qt::ShiftModifier);
            back.prepend(focusName());
        }
        back.move(back.size() - 1, 0);
        QCOMPARE(back, stops);
    }

    // The arrow keys choose within a group and move a slider; Space ticks a box and presses
    // "Starten".
    void settingsWorkWithTheKeys()
    {
        TestApp app;
        auto &screen = app.shared<frmOxo1>();
        QVERIFY(showInFront(app, screen));
        QCOMPARE(focusName(), QStringLiteral("optX"));
        press(Qt::Key_Right);
        QVERIFY(control<QRadioButton>(screen, QStringLiteral("optO"))->isChecked());
        QCOMPARE(screen.textField(QStringLiteral("txtSpeler")), QStringLiteral("2"));
        QVERIFY(tabTo(QStringLiteral("scrNiveau")));
        press(Qt::Key_Right);
        QCOMPARE(control<QScrollBar>(screen, QStringLiteral("scrNiveau"))->value(), 4);
        QCOMPARE(control<QLabel>(screen, QStringLiteral("lblNiveau1"))->text(),
                 QStringLiteral("Verstandig - je zult erg je best moeten doen !"));
        QVERIFY(tabTo(QStringLiteral("optBeurt20")));
        press(Qt::Key_Right);
        QCOMPARE(focusName(), QStringLiteral("optBeurt50"));
        QVERIFY(tabTo(QStringLiteral("cmdStarten")));
        press(Qt::Key_Space);
        QCOMPARE(screen.match().gamesInMatch, 50);
        // The player begins with O where the keys are.
        QCOMPARE(focusName(), QStringLiteral("Bord"));
        press(Qt::Key_Space);
        QCOMPARE(screen.bord().at(0), Mark::O);

        TestApp app7;
        auto &screen7 = app7.shared<frmOxo7>();
        QVERIFY(showInFront(app7, screen7));
        QVERIFY(tabTo(QStringLiteral("chkTips")));
        press(Qt::Key_Space);
        QVERIFY(control<QCheckBox>(screen7, QStringLiteral("chkTips"))->isChecked());
    }

    // After "Starten" the settings are out of sight: Tab never reaches one and no key changes
    // the length of the match.
    void hiddenSettingsTakeNoFocus_data()
    {
        addVariantRows();
    }

    void hiddenSettingsTakeNoFocus()
    {
        QFETCH(int, variant);
        TestApp app;
        VariantScreen &screen = openVariant(app, variant);
        QVERIFY(showInFront(app, screen));
        QVERIFY(tabTo(QStringLiteral("optBeurt20")));
        QVERIFY(tabTo(QStringLiteral("cmdStarten")));
        press(Qt::Key_Space);
        app.advance(10);
        VariantScreen *s = frontVariant(app);
        QVERIFY(s);
        for (int i = 0; i < 12; ++i) {
            press(i % 3 == 0 ? Qt::Key_Backtab : Qt::Key_Tab, i % 3 == 0 ? Qt::ShiftModifier : Qt::NoModifier);
            QCOMPARE(focusName(), QStringLiteral("Bord"));
            press(Qt::Key_Down);
        }
        for (const char *name : { "optBeurt20", "optBeurt50" })
            QVERIFY(!control(*s, QString::fromLatin1(name))->isVisible());
        QVERIFY(control<QRadioButton>(*s, QStringLiteral("optBeurt20"))->isChecked());
    }

    // A key on a taken cell is refused as a click there is: variant 1 beeps, variant 7 says so,
    // variant 3's closed cell takes nothing.
    void refusedCellIsRefused()
    {
        {
            TestApp app;
            auto &screen = app.shared<frmOxo1>();
            QVERIFY(showInFront(app, screen));
            QVERIFY(tabTo(QStringLiteral("cmdStarten")));
            press(Qt::Key_Space);
            press(Qt::Key_Return);
            const Board na = screen.bord();
            QCOMPARE(na.at(0), Mark::X);
            const int beeps = app.beeper.count;
            press(Qt::Key_Return);
            QCOMPARE(app.beeper.count, beeps + 1);
            QVERIFY(screen.isFlickering());
            QCOMPARE(screen.bord(), na);
        }
        {
            TestApp app;
            auto &screen = app.shared<frmOxo7>();
            QVERIFY(showInFront(app, screen));
            // Before "Starten" the cells are closed: the keys pass the board by, and a click
            // there does nothing.
            QVERIFY(!tabTo(QStringLiteral("Bord")));
            click(screen.bordToetsen()->cell(4));
            QVERIFY(app.messages.boxes.empty());
            QCOMPARE(screen.zettenGeplaatst(), 0);
            QVERIFY(tabTo(QStringLiteral("cmdStarten")));
            press(Qt::Key_Space);
            press(Qt::Key_Space);
            QCOMPARE(screen.zettenGeplaatst(), 2);
            press(Qt::Key_Space);
            QCOMPARE(app.messages.texts(), QStringList{ QStringLiteral("Dit vakje werd reeds gebruikt !") });
        }
        {
            TestApp app;
            auto &screen = app.shared<frmOxo3>();
            QVERIFY(showInFront(app, screen));
            // Before "Starten" the title picture lies over the board: no stop for the keys.
            QVERIFY(!tabTo(QStringLiteral("Bord")));
            press(Qt::Key_Space);
            QCOMPARE(screen.bord(), Board());
            QVERIFY(tabTo(QStringLiteral("cmdStarten")));
            press(Qt::Key_Space);
            press(Qt::Key_Space);
            const Board na = screen.bord();
            QCOMPARE(na.at(0), Mark::X);
            press(Qt::Key_Space);
            QCOMPARE(screen.bord(), na);
        }
    }

    // The cell the keys are on wears a black and a white frame inside its edge: one of them
    // stands out on a light cell of variant 1 and on a black cell of variant 4; the middle of
    // the cell, where its mark is, stays as it was.
    void focusMarkShowsOnEveryCellColour_data()
    {
        QTest::addColumn<int>("variant");
        QTest::newRow("light cells") << 1;
        QTest::newRow("black cells") << 4;
    }

    void focusMarkShowsOnEveryCellColour()
    {
        QFETCH(int, variant);
        TestApp app;
        VariantScreen &screen = openVariant(app, variant);
        QVERIFY(showInFront(app, screen));
        BoardKeys *b = screen.bordToetsen();
        QWidget *cell = b->cell(4);
        const auto look = [&] { return screen.canvas().grab(cell->geometry()).toImage(); };
        QVERIFY(tabTo(QStringLiteral("optBeurt20")));
        const QImage without = look();
        QVERIFY(tabTo(QStringLiteral("Bord")));
        press(Qt::Key_Right);
        press(Qt::Key_Down);
        QCOMPARE(b->current(), 4);
        const QImage with = look();
        const int unit = std::max(2, qRound(std::min(cell->width(), cell->height()) / 20.0));
        const int y = cell->height() / 2;
        QCOMPARE(with.pixelColor(unit, y), QColor(Qt::black));
        QCOMPARE(with.pixelColor(2 * unit, y), QColor(Qt::white));
        QCOMPARE(with.pixelColor(cell->width() - 1 - unit, y), QColor(Qt::black));
        QVERIFY(without.pixelColor(unit, y) != QColor(Qt::black)
                || without.pixelColor(2 * unit, y) != QColor(Qt::white));
        const QRect middle = QRect(QPoint(), cell->size()).adjusted(4 * unit, 4 * unit, -4 * unit, -4 * unit);
        QCOMPARE(with.copy(middle), without.copy(middle));
        // Keys elsewhere: the mark goes.
        press(Qt::Key_Tab);
        QCOMPARE(look().pixelColor(unit, y), without.pixelColor(unit, y));
    }

    // The marks are for the keyboard: a click or a tap hides them, as desktops do, and the
    // next key brings them back where the keys are.
    void focusMarksShowWhileTheKeyboardIsUsed_data()
    {
        QTest::addColumn<bool>("byTap");
        QTest::newRow("mouse") << false;
        QTest::newRow("finger") << true;
    }
    void focusMarksShowWhileTheKeyboardIsUsed()
    {
        QFETCH(bool, byTap);
        TestApp app;
        VariantScreen &screen = openVariant(app, 1);
        QVERIFY(showInFront(app, screen));
        QVERIFY(tabTo(QStringLiteral("optBeurt20")));
        QVERIFY(marksOn(screen).ring);
        pointAt(control(screen, QStringLiteral("optBeurt50")), byTap);
        QVERIFY(!marksOn(screen).ring);
        press(Qt::Key_Tab);
        QVERIFY(marksOn(screen).ring);
        // "Starten" hands the keys to the board's first cell: no mark there after a click.
        pointAt(control(screen, QStringLiteral("cmdStarten")), byTap);
        app.settle();
        QCOMPARE(focusName(), QStringLiteral("Bord"));
        QVERIFY(!marksOn(screen).cellMark);
        QVERIFY(!marksOn(screen).ring);
        press(Qt::Key_Right);
        QCOMPARE(screen.bordToetsen()->current(), 1);
        QVERIFY(marksOn(screen).cellMark);
        pointAt(screen.bordToetsen()->cell(6), byTap);
        app.settle();
        QVERIFY(!marksOn(screen).cellMark);
        // A modifier alone is no keyboard play: Shift held to click stays a click.
        press(Qt::Key_Shift);
        QVERIFY(!marksOn(screen).cellMark);
        press(Qt::Key_Left);
        QVERIFY(marksOn(screen).cellMark);
    }

    void menuOpensWithF10AndAlt_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("F10") << int(Qt::Key_F10);
        QTest::newRow("Alt") << int(Qt::Key_Alt);
    }

    void menuOpensWithF10AndAlt()
    {
        QFETCH(int, key);
        TestApp app;
        auto &screen = app.shared<frmOxo3>();
        QVERIFY(showInFront(app, screen));
        QAction *menu = app.menuItem(screen, QStringLiteral("mnuMenu"));
        if (!menu)
            menu = screen.menuBar()->actions().value(0);
        QVERIFY(menu);
        QVERIFY(!screen.menuBar()->activeAction());
        press(static_cast<Qt::Key>(key));
        QTRY_COMPARE(screen.menuBar()->activeAction(), menu);
        // The first item is lit at once, so that a screen reader reads it; the item that
        // opens the other games says that it is a menu of its own.
        QMenu *open = menu->menu();
        QVERIFY(open && open->isVisible());
        QCOMPARE(open->activeAction(), app.menuItem(screen, QStringLiteral("mnuOpnieuw")));
        app.announcer.take();
        press(Qt::Key_Down);
        QCOMPARE(open->activeAction(), app.menuItem(screen, QStringLiteral("mnuAnder")));
        QCOMPARE(app.announcer.take(),
                 QStringList{ QStringLiteral("Dit is een menu met de andere spellen. Pijl naar rechts opent het.") });
        press(Qt::Key_Down);
        QVERIFY(app.announcer.take().isEmpty());
        press(Qt::Key_Escape);
    }

    // Alt held for Alt+M, or Alt with a click between, is no tap of its own.
    void altWithAnotherKeyOpensNothingOfItsOwn()
    {
        TestApp app;
        auto &screen = app.shared<frmOxo3>();
        QVERIFY(showInFront(app, screen));
        QWidget *to = QApplication::focusWidget();
        QTest::keyPress(to, Qt::Key_Alt);
        QTest::keyClick(to, Qt::Key_Tab, Qt::AltModifier);
        QTest::keyRelease(to, Qt::Key_Alt);
        QVERIFY(!screen.menuBar()->activeAction());
    }

    // Variant 5 keeps its digit keys; Enter on a cell plays it as its digit does.
    void variant5EnterPlaysAsItsDigit()
    {
        TestApp app;
        auto &screen = app.shared<frmOxo5>();
        QVERIFY(showInFront(app, screen));
        QVERIFY(tabTo(QStringLiteral("cmdStarten")));
        press(Qt::Key_Space);
        QCOMPARE(focusName(), QStringLiteral("Bord"));
        press(Qt::Key_Right);
        press(Qt::Key_Space);
        QCOMPARE(screen.bord(), Board());
        press(Qt::Key_Return);
        QCOMPARE(screen.bord().at(1), Mark::X);
        int free = 0;
        while (free < 9 && !screen.bord().isEmpty(free))
            ++free;
        QVERIFY(free < 9);
        press(static_cast<Qt::Key>(Qt::Key_1 + free));
        QCOMPARE(screen.bord().at(free), Mark::X);
    }
};

KRUIZEL_TEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
