// Variant 7 played through its controls: the board of JIJ and PC, the move record, the clocks,
// the results, the blinking hints, the end of the match and the restart in place.
#include "platform/canvas/Controls.h"
#include "support/ScreenFixture.h"
#include "support/TestApp.h"
#include "variant7/Tekens7.h"
#include "variant7/frmOxo7.h"

#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTextEdit>

#include <algorithm>

using namespace kruizel;
using namespace kruizel::test;

namespace {

const QColor kGroen = bgr(0x0080FF80);
const QColor kLichtrood = bgr(0x00C0C0FF);
const QColor kRood = bgr(0x000000FF);
const QColor kBlauw = bgr(0x00FF0000);

const QString kJijWint = QStringLiteral("Jij bent de winnaar !");
const QString kPcWint = QStringLiteral("De computer heeft gewonnen !");
const QString kGelijk = QStringLiteral("Gelijk spel ! Niemand wint !");
const QString kTipMidden = QStringLiteral("Gebruik het middelste vakje !");
const QString kTipHoek = QStringLiteral("Gebruik een vakje op een hoek !");
const QString kTipDreiging = QStringLiteral("Verhinder dat de computer wint !");

// Board literals: X is the player ("JIJ"), O the computer ("PC").
Board board(const char *literal)
{
    return Board::parse(literal);
}

// A fresh screen, shown as the menu shows it, so the controls have their size on the screen.
struct Fixture : ScreenFixture<frmOxo7> {
    explicit Fixture(std::initializer_list<double> draws = { 0.0 }) : ScreenFixture(draws, Opened::Fresh) {}

    QPushButton *cell(int i) const { return w<QPushButton>(QStringLiteral("cmdVakje%1").arg(i)); }
    QString zet(int i) const { return w<QPushButton>(QStringLiteral("cmdZet%1").arg(i))->text(); }
    void play(int i) const { click(cell(i)); }
    void play(std::initializer_list<int> cells) const
    {
        for (int c : cells)
            play(c);
    }
    void start(bool tips) const
    {
        if (tips)
            clickOn(QStringLiteral("chkTips"));
        ScreenFixture::start();
    }
    QString tip() const { return w<QTextEdit>(QStringLiteral("TxtTips"))->toPlainText(); }
    QColor tipColour() const { return w(QStringLiteral("TxtTips"))->palette().color(QPalette::Text); }
    QStringList record() const
    {
        QStringList r;
        for (int i = 0; i < 9; ++i)
            r << zet(i);
        return r;
    }
    // The colour a cell is drawn in, read from its picture beside the caption.
    QColor shownColour(int i) const
    {
        const QImage img = cell(i)->grab().toImage();
        return img.pixelColor(img.width() / 2, 6);
    }
    int pictureHeight() const { return screen.canvas().designRect(w(QStringLiteral("imgXO"))).height(); }
};

bool isGameResult(const QString &text)
{
    return text == kJijWint || text == kPcWint || text == kGelijk;
}

} // namespace

class TestVariant7Screen : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // What a screen reader hears, click by click: the child's JIJ and the computer's PC in
    // one sentence, a game's end with the score, and who opens the next game.
    void heardClickByClick_data()
    {
        QTest::addColumn<double>("random");     // every draw of the computer's last resort
        QTest::addColumn<QList<int>>("cells");  // the child's clicks, cells 0..8
        QTest::addColumn<QStringList>("heard"); // one entry a click, "" for a click that says nothing

        QTest::newRow("won: the computer opens the next game")
            << 0.0 << QList<int>{ 0, 7, 6, 8 }
            << QStringList{ "JIJ in vakje 1. PC in vakje 5.", "JIJ in vakje 8. PC in vakje 3.",
                            "JIJ in vakje 7. PC in vakje 4.",
                            "JIJ in vakje 9. Je hebt gewonnen. gewonnen 1, verloren 0, gelijk spel 0. Een nieuw spel. "
                            "PC in vakje 5." };
        QTest::newRow("lost: the child opens the next game")
            << 0.0 << QList<int>{ 1, 8, 5 }
            << QStringList{ "JIJ in vakje 2. PC in vakje 1.", "JIJ in vakje 9. PC in vakje 7.",
                            "JIJ in vakje 6. PC in vakje 4. Je hebt verloren. gewonnen 0, verloren 1, gelijk spel 0. "
                            "Een nieuw spel. Jij begint." };
        // The fallback draws 0.125: cell 1.
        QTest::newRow("drawn by the ninth mark")
            << 0.125 << QList<int>{ 4, 8, 3, 2, 7 }
            << QStringList{ "JIJ in vakje 5. PC in vakje 1.", "JIJ in vakje 9. PC in vakje 7.",
                            "JIJ in vakje 4. PC in vakje 6.", "JIJ in vakje 3. PC in vakje 2.",
                            "JIJ in vakje 8. Gelijk spel. gewonnen 0, verloren 0, gelijk spel 1. Een nieuw spel. PC in "
                            "vakje 5." };
        // The box says so; nothing else is heard and nothing is played.
        QTest::newRow("a taken cell") << 0.0 << QList<int>{ 4, 4 }
                                      << QStringList{ "JIJ in vakje 5. PC in vakje 1.", "" };
    }
    void heardClickByClick()
    {
        QFETCH(double, random);
        QFETCH(QList<int>, cells);
        QFETCH(QStringList, heard);
        Fixture f({ random });
        f.start(false);
        f.app.settle();
        QCOMPARE(f.app.announcer.take(),
                 QStringList{ "De match begint. Jij speelt met JIJ, de computer met PC. Jij begint." });
        QStringList got;
        for (int c : cells) {
            f.play(c);
            f.app.settle();
            got << f.app.announcer.take().join(QStringLiteral(" | "));
        }
        QCOMPARE(got, heard);
        // The clocks tick unheard.
        f.app.advance(3000);
        QCOMPARE(f.app.announcer.take(), QStringList{});
    }

    // After the last game the child hears how to get the result; the click that shows it
    // says the match's end and the way on, every time.
    void heardAtTheEndOfTheMatch()
    {
        Fixture f;
        f.start(false);
        for (int game = 1; game <= 20; ++game)
            f.play({ 1, 8, 5 }); // lost, and the child opens the next
        f.app.settle();
        QCOMPARE(f.app.announcer.sentences.last(),
                 QStringLiteral("JIJ in vakje 6. PC in vakje 4. Je hebt verloren. gewonnen 0, verloren 20, gelijk spel "
                                "0. Dat was het laatste spel. Kies nog een vakje voor de uitslag van de match."));
        f.app.announcer.take();
        const QString end = QStringLiteral("Alle spelletjes zijn gespeeld. De computer wint de match, 20 tegen 0. Druk "
                                           "op F10 voor het menu met opnieuw spelen, ander spel of stoppen.");
        for (int again = 0; again < 2; ++again) {
            f.play(4);
            f.app.settle();
            QCOMPARE(f.app.announcer.take(), QStringList{ end });
        }
    }

    // With hints on, each new hint is heard once as it appears; the clock's refresh of an
    // unchanged hint says nothing, and without hints none is heard.
    void hintsAreHeardAsTheyAppear_data()
    {
        QTest::addColumn<bool>("tips");
        QTest::addColumn<QStringList>("heard"); // "Starten", then a click on 0, 7 and 6, a second between
        QTest::newRow("hints on")
            << true
            << QStringList{ "De match begint. Jij speelt met JIJ, de computer met PC. Jij begint. Een tip. Gebruik het "
                            "middelste vakje !",
                            "JIJ in vakje 1. PC in vakje 5.",
                            "JIJ in vakje 8. PC in vakje 3. Een tip. Verhinder dat de computer wint !",
                            // The threat blocked, a new one made: the hint is back.
                            "JIJ in vakje 7. PC in vakje 4. Een tip. Verhinder dat de computer wint !" };
        QTest::newRow("hints off")
            << false
            << QStringList{ "De match begint. Jij speelt met JIJ, de computer met PC. Jij begint.",
                            "JIJ in vakje 1. PC in vakje 5.", "JIJ in vakje 8. PC in vakje 3.",
                            "JIJ in vakje 7. PC in vakje 4." };
    }
    void hintsAreHeardAsTheyAppear()
    {
        QFETCH(bool, tips);
        QFETCH(QStringList, heard);
        Fixture f;
        f.app.advance(2000); // hints refreshed unseen before "Starten"
        f.start(tips);
        f.app.settle();
        QStringList got{ f.app.announcer.take().join(QStringLiteral(" | ")) };
        for (int c : { 0, 7, 6 }) {
            f.play(c);
            f.app.settle();
            got << f.app.announcer.take().join(QStringLiteral(" | "));
            f.app.advance(1000);
            QCOMPARE(f.app.announcer.take(), QStringList{});
        }
        QCOMPARE(got, heard);
    }

    // The move record's nine buttons, all under one caption, are read by the move each holds;
    // a clock is read with its caption.
    void theMoveRecordAndTheClocksAreReadByWhatTheyHold()
    {
        Fixture f;
        f.app.advance(3000);
        f.start(true);
        f.play(0); // JIJ in 0, PC in 4
        const auto name = [&](const QString &control) {
            QAccessibleInterface *i = QAccessible::queryAccessibleInterface(f.w(control));
            return i ? i->text(QAccessible::Name) : QString();
        };
        QCOMPARE(f.zet(0), QStringLiteral("1"));
        QCOMPARE(name(QStringLiteral("cmdZet0")), QStringLiteral("Zet 1, JIJ in vakje 1"));
        QCOMPARE(name(QStringLiteral("cmdZet4")), QStringLiteral("Zet 2, PC in vakje 5"));
        QCOMPARE(name(QStringLiteral("cmdZet8")), QStringLiteral("Vakje 9, nog geen zet"));
        QCOMPARE(name(QStringLiteral("lblTijdTotaal")), QStringLiteral("je totale speeltijd 3 seconden"));
        f.app.advance(2000);
        QCOMPARE(name(QStringLiteral("lblTijdBeurt")), QStringLiteral("je tijd voor deze beurt 5 seconden"));
    }

    // Children double-click: the second half of a double-click on a cell is no second click,
    // which would answer "Dit vakje werd reeds gebruikt !".
    void doubleClickOnACellIsOneMove_data()
    {
        QTest::addColumn<QList<int>>("events"); // event types, 80 ms apart
        const int p = QEvent::MouseButtonPress, r = QEvent::MouseButtonRelease, d = QEvent::MouseButtonDblClick;
        QTest::newRow("press, release, double-click, release") << QList<int>{ p, r, d, r };
        QTest::newRow("two presses within the double-click time") << QList<int>{ p, r, p, r };
    }
    void doubleClickOnACellIsOneMove()
    {
        QFETCH(QList<int>, events);
        Fixture f;
        f.start(false);
        QPushButton *cell = f.cell(0);
        const QPoint at = cell->rect().center();
        quint64 ms = 100000;
        for (int type : events) {
            const auto t = static_cast<QEvent::Type>(type);
            QMouseEvent e(t, at, cell->mapToGlobal(at), Qt::LeftButton,
                          t == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, {});
            e.setTimestamp(ms += 80);
            QCoreApplication::sendEvent(cell, &e);
        }
        QVERIFY(f.app.messages.boxes.empty());
        const std::string b = f.screen.bord().toString();
        QCOMPARE(b[0], 'X');
        QCOMPARE(std::count(b.begin(), b.end(), 'X'), 1);
        QCOMPARE(std::count(b.begin(), b.end(), 'O'), 1); // the computer's one reply
        QCOMPARE(f.zet(0), QStringLiteral("1")); // the record holds two moves, the first on cell 1
        QCOMPARE(f.zet(2), QString());
    }

    void loadsWithItsSettingsPanel()
    {
        Fixture f;
        QCOMPARE(f.screen.windowTitle(), QStringLiteral("VLINKE TAZEN - KRUIZEL 7 - ONOVERWINNELIJK"));
        for (int i = 0; i < 9; ++i) {
            QVERIFY(!f.cell(i)->isEnabled());
            QCOMPARE(f.cell(i)->text(), QString());
            QCOMPARE(f.shownColour(i), kGroen);
        }
        for (const char *name : { "lblInstellen", "lblBeurt", "fraBeurt", "chkTips", "cmdStarten", "imgXO" })
            QVERIFY2(f.shown(QString::fromLatin1(name)), name);
        for (const char *name : { "lblGewonnen", "lblScore1", "lblScore3", "fraZetten", "TxtTips", "lblTijdBeurt",
                                  "lblTijdTotaal", "lblTijdTotaal3" })
            QVERIFY2(!f.shown(QString::fromLatin1(name)), name);
        QVERIFY(!f.w<QCheckBox>(QStringLiteral("chkTips"))->isChecked());
        QVERIFY(f.w<QRadioButton>(QStringLiteral("optBeurt20"))->isChecked());
        QCOMPARE(f.text(QStringLiteral("txtAantalBeurten")), QStringLiteral("20"));
        QCOMPARE(f.text(QStringLiteral("txtScoreTotaal")), QStringLiteral("0"));
        QVERIFY(!dynamic_cast<ImageControl *>(f.w(QStringLiteral("imgXO")))->picture().isNull());
        QCOMPARE(f.app.menuItem(f.screen, QStringLiteral("mnuHelp"))->text(), QStringLiteral("Hulp bij dit spel"));
    }

    // The nine cells, and the nine buttons of the move record inside their frame, each stand as
    // three rows of three equal buttons at even steps; the board, the record, the picture and
    // the hint box lie clear of one another.
    void controlsFormTheirGrids()
    {
        Fixture f;
        const DesignCanvas &c = f.screen.canvas();
        const auto grid = [&](const QString &prefix) {
            const QRect first = c.designRect(f.w(prefix + u'0'));
            const int across = c.designRect(f.w(prefix + u'1')).left() - first.left();
            const int down = c.designRect(f.w(prefix + u'3')).top() - first.top();
            if (across < first.width() || down < first.height())
                qFatal("%s: buttons overlap", qPrintable(prefix));
            for (int i = 0; i < 9; ++i) {
                const QRect r = c.designRect(f.w(prefix + QString::number(i)));
                if (r != first.translated(across * (i % 3), down * (i / 3)))
                    return QStringLiteral("%1%2 out of its grid").arg(prefix).arg(i);
            }
            return QString();
        };
        QCOMPARE(grid(QStringLiteral("cmdVakje")), QString());
        QCOMPARE(grid(QStringLiteral("cmdZet")), QString());
        const QRect board = c.designRect(f.w(QStringLiteral("cmdVakje0"))).united(c.designRect(f.w(QStringLiteral("cmdVakje8"))));
        const QRect record = c.designRect(f.w(QStringLiteral("fraZetten")));
        const QRect buttons = c.designRect(f.w(QStringLiteral("cmdZet0"))).united(c.designRect(f.w(QStringLiteral("cmdZet8"))));
        QVERIFY(QRect(QPoint(0, 0), record.size()).contains(buttons));
        const QRect picture = c.designRect(f.w(QStringLiteral("imgXO")));
        const QRect hints = c.designRect(f.w(QStringLiteral("TxtTips")));
        const std::pair<QRect, QRect> apart[] = { { board, record }, { board, picture }, { board, hints },
                                                  { record, picture }, { record, hints }, { picture, hints } };
        for (const auto &[one, other] : apart)
            QVERIFY(!one.intersects(other));
    }

    void clocksCountFromLoadAndStartDoesNotResetThem()
    {
        Fixture f;
        f.app.advance(3000);
        QCOMPARE(f.text(QStringLiteral("lblTijdTotaal")), QStringLiteral("3"));
        QCOMPARE(f.text(QStringLiteral("lblTijdBeurt")), QStringLiteral("3"));
        f.start(false);
        QVERIFY(f.shown(QStringLiteral("lblTijdTotaal")));
        QVERIFY(f.shown(QStringLiteral("lblTijdBeurt2")));
        QCOMPARE(f.text(QStringLiteral("lblTijdTotaal")), QStringLiteral("3"));
        f.app.advance(1000);
        QCOMPARE(f.text(QStringLiteral("lblTijdTotaal")), QStringLiteral("4"));
        QCOMPARE(f.text(QStringLiteral("lblTijdBeurt")), QStringLiteral("4"));
    }

    void withoutHintsTheRecordAndHintBoxStayHidden()
    {
        Fixture f;
        f.start(false);
        QCOMPARE(f.pictureHeight(), 5820);
        f.play({ 0, 7, 6, 8 }); // a whole game, won by the player
        f.app.advance(5000);
        QVERIFY(!f.shown(QStringLiteral("fraZetten")));
        QVERIFY(!f.shown(QStringLiteral("TxtTips")));
        QVERIFY(!f.shown(QStringLiteral("chkTips")));
        QCOMPARE(f.pictureHeight(), 5820);
    }

    void aTickedTipsBoxStaysTicked()
    {
        Fixture f;
        auto *box = f.w<QCheckBox>(QStringLiteral("chkTips"));
        click(box);
        QVERIFY(box->isChecked());
        click(box);
        QVERIFY(box->isChecked());
    }

    void playerMarksAndTheComputerAnswersAtOnce()
    {
        Fixture f;
        f.start(true);
        f.play(4);
        QCOMPARE(f.screen.bord(), board("O../.X./..."));
        QCOMPARE(f.cell(4)->text(), QStringLiteral("JIJ"));
        QCOMPARE(f.cell(0)->text(), QStringLiteral("PC"));
        QCOMPARE(f.shownColour(4), kLichtrood);
        QCOMPARE(f.shownColour(0), kGroen);
        QCOMPARE(f.record(), QStringList({ "2", "", "", "", "1", "", "", "", "" }));
        QCOMPARE(f.screen.zettenGeplaatst(), 2);
    }

    void aTakenCellIsRefused_data()
    {
        QTest::addColumn<int>("taken");
        QTest::newRow("the player's cell") << 4;
        QTest::newRow("the computer's cell") << 0;
    }
    void aTakenCellIsRefused()
    {
        QFETCH(int, taken);
        Fixture f;
        f.start(true);
        f.play(4);
        const Board before = f.screen.bord();
        const QStringList record = f.record();
        f.play(taken);
        QCOMPARE(f.app.messages.texts(), QStringList{ QStringLiteral("Dit vakje werd reeds gebruikt !") });
        QCOMPARE(f.app.messages.boxes.front().title, QStringLiteral("Kruizel"));
        QCOMPARE(f.screen.bord(), before);
        QCOMPARE(f.record(), record);
        QCOMPARE(f.screen.zettenGeplaatst(), 2);
        QCOMPARE(f.cell(taken)->text(), taken == 4 ? QStringLiteral("JIJ") : QStringLiteral("PC"));
    }

    void playerWinsAndTheComputerOpensTheNextGameInTheCentre()
    {
        Fixture f;
        f.start(true);
        f.play({ 0, 7, 6 });
        QCOMPARE(f.screen.bord(), board("X.O/OO./XX."));
        f.app.advance(2000);
        QCOMPARE(f.text(QStringLiteral("lblTijdBeurt")), QStringLiteral("2"));

        bool checked = false;
        f.app.messages.whileOpen = [&](const ShownBox &box) {
            QCOMPARE(box.text, kJijWint);
            QCOMPARE(box.title, QStringLiteral("Kruizel"));
            // The finished board is still shown; the counters move after OK.
            QCOMPARE(f.cell(8)->text(), QStringLiteral("JIJ"));
            QCOMPARE(f.zet(8), QStringLiteral("7"));
            QCOMPARE(f.text(QStringLiteral("lblScore1")), QStringLiteral("0"));
            QCOMPARE(f.text(QStringLiteral("txtScoreTotaal")), QStringLiteral("0"));
            checked = true;
        };
        f.play(8);
        QVERIFY(checked);
        QCOMPARE(f.app.messages.texts(), QStringList{ kJijWint });
        QCOMPARE(f.text(QStringLiteral("lblScore1")), QStringLiteral("1"));
        QCOMPARE(f.text(QStringLiteral("txtScoreTotaal")), QStringLiteral("1"));
        QCOMPARE(f.text(QStringLiteral("lblTijdBeurt")), QStringLiteral("0"));
        // Cleared, then opened by the computer before the player clicks again.
        QCOMPARE(f.screen.bord(), board(".../.O./..."));
        QCOMPARE(f.cell(4)->text(), QStringLiteral("PC"));
        QCOMPARE(f.record(), QStringList({ "", "", "", "", "1", "", "", "", "" }));
        for (int i = 0; i < 9; ++i)
            QCOMPARE(f.shownColour(i), kGroen);
        QCOMPARE(f.tip(), kTipHoek);
    }

    void everyGameEndsOnceWithItsResult_data()
    {
        QTest::addColumn<QList<int>>("clicks");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("counter");
        QTest::addColumn<bool>("computerOpensNext");
        QTest::newRow("draw") << QList<int>{ 0, 8, 6, 5, 1 } << kGelijk << "lblScore3" << true;
        QTest::newRow("the player's line") << QList<int>{ 2, 7, 8, 6 } << kJijWint << "lblScore1" << true;
        QTest::newRow("the player's ninth mark completes a line")
            << QList<int>{ 1, 5, 6, 8, 7 } << kJijWint << "lblScore1" << true;
        QTest::newRow("the computer's line") << QList<int>{ 4, 2, 8 } << kPcWint << "lblScore2" << false;
    }
    void everyGameEndsOnceWithItsResult()
    {
        QFETCH(QList<int>, clicks);
        QFETCH(QString, message);
        QFETCH(QString, counter);
        QFETCH(bool, computerOpensNext);
        Fixture f;
        f.start(false);
        for (int c : clicks)
            f.play(c);
        QCOMPARE(f.app.messages.texts(), QStringList{ message });
        for (const char *name : { "lblScore1", "lblScore2", "lblScore3" }) {
            const QString n = QString::fromLatin1(name);
            QCOMPARE(f.text(n), n == counter ? QStringLiteral("1") : QStringLiteral("0"));
        }
        QCOMPARE(f.text(QStringLiteral("txtScoreTotaal")), QStringLiteral("1"));
        QCOMPARE(f.screen.bord(), computerOpensNext ? board(".../.O./...") : Board());
        QCOMPARE(f.screen.zettenGeplaatst(), computerOpensNext ? 1 : 0);
    }

    void drawIsCountedOnceOnTheFullBoard()
    {
        Fixture f;
        f.start(false);
        f.play({ 0, 8, 6, 5 });
        QCOMPARE(f.screen.bord(), board("X.O/OOX/XOX"));
        int full = -1;
        f.app.messages.whileOpen = [&](const ShownBox &) { full = 9 - f.screen.bord().emptyCount(); };
        f.play(1);
        QCOMPARE(full, 9);
        QCOMPARE(f.app.messages.texts(), QStringList{ kGelijk });
        QCOMPARE(f.text(QStringLiteral("lblScore3")), QStringLiteral("1"));
        // The next game goes on from the computer's opening; the draw is not counted again.
        f.play(0);
        f.app.advance(3000);
        QCOMPARE(f.text(QStringLiteral("lblScore3")), QStringLiteral("1"));
        QCOMPARE(f.text(QStringLiteral("txtScoreTotaal")), QStringLiteral("1"));
    }

    void hintsFollowTheBoard()
    {
        Fixture f;
        f.start(true);
        QVERIFY(f.shown(QStringLiteral("TxtTips")));
        QVERIFY(f.shown(QStringLiteral("fraZetten")));
        QCOMPARE(f.pictureHeight(), 5100);
        QCOMPARE(f.tip(), kTipMidden);
        f.play(0); // the computer takes the centre
        QCOMPARE(f.tip(), QString());
        f.play(8); // the computer takes 2 and threatens 2-4-6
        QCOMPARE(f.screen.bord(), board("X.O/.O./..X"));
        QCOMPARE(f.tip(), kTipDreiging);
        f.app.advance(1000); // the clock's refresh keeps it
        QCOMPARE(f.tip(), kTipDreiging);
        f.play(1); // not blocked: the computer wins
        QCOMPARE(f.app.messages.texts(), QStringList{ kPcWint });
        // The computer won by a rule, so the next game starts without a hint.
        QCOMPARE(f.screen.bord(), Board());
        QCOMPARE(f.tip(), QString());
    }

    void hintBlinksRedAndBlueEveryHalfSecond()
    {
        Fixture f;
        f.start(true);
        QList<QColor> seen;
        for (int step = 0; step < 6; ++step) {
            f.app.advance(500);
            seen << f.tipColour();
        }
        // "Starten" is a click after the screen loaded: on the whole seconds the clock, started
        // by the earlier event, ticks first and sets red, and the blink then turns it blue.
        QCOMPARE(seen, QList<QColor>({ kRood, kBlauw, kRood, kBlauw, kRood, kBlauw }));
    }

    void matchEndsOnTheNextClickAndOnEveryLaterOne_data()
    {
        QTest::addColumn<int>("games");
        QTest::newRow("20 games") << 20;
        QTest::newRow("50 games") << 50;
    }
    void matchEndsOnTheNextClickAndOnEveryLaterOne()
    {
        QFETCH(int, games);
        Fixture f;
        if (games == 50)
            click(f.w(QStringLiteral("optBeurt50")));
        f.start(true);
        QCOMPARE(f.text(QStringLiteral("txtAantalBeurten")), QString::number(games));
        // All but the last game won by the computer, which leaves the player to open the next;
        // the last one drawn on the player's mark, so the computer opens once more.
        for (int g = 1; g < games; ++g)
            f.play({ 4, 2, 8 });
        f.play({ 0, 8, 6, 5, 1 });
        QStringList expected;
        for (int g = 1; g < games; ++g)
            expected << kPcWint;
        expected << kGelijk;
        QCOMPARE(f.app.messages.texts(), expected);
        QCOMPARE(f.text(QStringLiteral("txtScoreTotaal")), QString::number(games));
        QCOMPARE(f.screen.bord(), board(".../.O./..."));
        const QString result = matchResultText(0, games - 1);

        // Nothing was shown yet; the next click shows the result and places no mark.
        f.play(0);
        QCOMPARE(f.app.messages.texts().size(), games + 1);
        QCOMPARE(f.app.messages.texts().last(), result);
        QCOMPARE(f.screen.bord(), board(".../.O./..."));
        QCOMPARE(f.text(QStringLiteral("txtAantalBeurten")), QStringLiteral("0"));
        // Again on every later click, also on the taken centre; the cells stay enabled.
        f.play(4);
        f.play(8);
        QCOMPARE(f.app.messages.texts().mid(games), QStringList({ result, result, result }));
        QVERIFY(f.cell(4)->isEnabled());
        QCOMPARE(f.screen.bord(), board(".../.O./..."));
        // The hint stops blinking and stays red; the clocks go on.
        f.app.advance(1000);
        const int total = f.text(QStringLiteral("lblTijdTotaal")).toInt();
        for (int step = 0; step < 4; ++step) {
            f.app.advance(500);
            QCOMPARE(f.tipColour(), kRood);
        }
        QCOMPARE(f.text(QStringLiteral("lblTijdTotaal")).toInt(), total + 2);

        // A restart after the match plays a new one.
        f.app.trigger(f.screen, QStringLiteral("mnuOpnieuw"));
        f.start(false);
        f.play(0);
        QCOMPARE(f.app.messages.texts().size(), games + 3);
        QCOMPARE(f.screen.bord(), board("X../.O./..."));
    }

    void aMatchOfChanceMovesCountsEveryGameOnce()
    {
        // The player picks free cells at random, so the computer's own draw comes into play too.
        SeededRandom computer(11);
        SeededRandom player(5);
        // The computer's generator, drawn ahead: more than a match of 20 can take.
        constexpr int kDrawsAhead = 2000;
        Fixture f({});
        for (int d = 0; d < kDrawsAhead; ++d)
            f.random.push(computer.next());
        f.start(false);
        for (int clicks = 0; f.text(QStringLiteral("txtScoreTotaal")).toInt() < 20 && clicks < 20 * 9; ++clicks) {
            const Board b = f.screen.bord();
            int cell = player.pick(9);
            while (!b.isEmpty(cell))
                cell = (cell + 1) % 9;
            f.play(cell);
        }
        const QStringList texts = f.app.messages.texts();
        QCOMPARE(texts.size(), 20);
        QVERIFY(std::all_of(texts.begin(), texts.end(), isGameResult));
        const auto n = [&](const char *name) { return f.text(QString::fromLatin1(name)).toInt(); };
        QCOMPARE(n("lblScore1"), static_cast<int>(texts.count(kJijWint)));
        QCOMPARE(n("lblScore2"), static_cast<int>(texts.count(kPcWint)));
        QCOMPARE(n("lblScore3"), static_cast<int>(texts.count(kGelijk)));
        QVERIFY(n("lblScore2") > 0);
        QVERIFY(n("lblScore3") > 0);
        QVERIFY(f.random.draws < kDrawsAhead);
    }

    void restartResetsTheScreenInPlace()
    {
        Fixture f;
        click(f.w(QStringLiteral("optBeurt50")));
        f.start(true);
        f.play({ 0, 7, 6, 8 }); // won; the computer opened the next game
        f.play(0);
        f.app.advance(2300);
        QCOMPARE(f.text(QStringLiteral("lblScore1")), QStringLiteral("1"));

        f.app.trigger(f.screen, QStringLiteral("mnuOpnieuw"));
        // The same screen, without the loading screen.
        QCOMPARE(f.app.screens.loaded().size(), std::size_t(1));
        QCOMPARE(f.app.screens.loaded().front(), &f.screen);
        QCOMPARE(f.screen.bord(), Board());
        QCOMPARE(f.screen.zettenGeplaatst(), 0);
        for (int i = 0; i < 9; ++i) {
            QVERIFY(!f.cell(i)->isEnabled());
            QCOMPARE(f.cell(i)->text(), QString());
            QCOMPARE(f.zet(i), QString());
            QCOMPARE(f.shownColour(i), kGroen);
        }
        for (const char *name : { "lblScore1", "lblScore2", "lblScore3", "txtScoreTotaal", "lblTijdBeurt",
                                  "lblTijdTotaal" })
            QCOMPARE(f.text(QString::fromLatin1(name)), QStringLiteral("0"));
        QCOMPARE(f.text(QStringLiteral("txtAantalBeurten")), QStringLiteral("20"));
        QVERIFY(f.w<QRadioButton>(QStringLiteral("optBeurt20"))->isChecked());
        for (const char *name : { "lblInstellen", "lblBeurt", "fraBeurt", "optBeurt20", "chkTips", "cmdStarten" })
            QVERIFY2(f.shown(QString::fromLatin1(name)), name);
        QVERIFY(f.w(QStringLiteral("cmdStarten"))->isEnabled());
        for (const char *name : { "lblGewonnen", "lblScore1", "lblTijdBeurt", "lblTijdBeurt2", "lblTijdTotaal",
                                  "lblTijdTotaal2", "lblTijdTotaal3", "fraZetten", "TxtTips" })
            QVERIFY2(!f.shown(QString::fromLatin1(name)), name);
        QVERIFY(f.w<QCheckBox>(QStringLiteral("chkTips"))->isChecked());
        QCOMPARE(f.pictureHeight(), 5100);

        // The total clock starts again a full second after the restart; the blinking has stopped.
        for (int step = 0; step < 3; ++step) {
            f.app.advance(333);
            QCOMPARE(f.text(QStringLiteral("lblTijdTotaal")), QStringLiteral("0"));
        }
        f.app.advance(1);
        QCOMPARE(f.text(QStringLiteral("lblTijdTotaal")), QStringLiteral("1"));
        QCOMPARE(f.tipColour(), kRood);
        f.app.advance(500);
        QCOMPARE(f.tipColour(), kRood);

        // A new match of 20 starts from here.
        f.start(false);
        f.play(4);
        QCOMPARE(f.screen.bord(), board("O../.X./..."));
        QCOMPARE(f.record(), QStringList({ "2", "", "", "", "1", "", "", "", "" }));
    }

    void helpBoxOfVariantSeven()
    {
        Fixture f;
        f.app.trigger(f.screen, QStringLiteral("mnuHelp"));
        QCOMPARE(f.app.messages.boxes.size(), std::size_t(1));
        const ShownBox &box = f.app.messages.boxes.front();
        QCOMPARE(box.title, QStringLiteral("Hulp bij dit spel."));
        const QString expected = QStringLiteral(
            "1. De bedoeling van het spel is als eerste 3 dezelfde tekens (X of O) op een rij te hebben.\r\n"
            "     -> dit mag zowel verticaal, horizontaal als diagonaal\r\n"
            "     -> je begint met het spel in te stellen :\r\n"
            "     -> kies het aantal spelbeurten ( 20 of 50) dat je wil spelen vooraleer het spel beslist is !\r\n"
            "     -> je kan tips krijgen ( welke zet is aangewezen ? volgorde der zetten ? )\r\n"
            "\r\n"
            "     -> let op : als de computer je tot 'gelijk spel' kan dwingen, heeft hij ook gewonnen !\r\n"
            "\r\n"
            "2. Met 'Opnieuw spelen' begin je dit spel helemaal opnieuw.\r\n"
            "\r\n"
            "3. Met 'Ander spel' kun je een andere versie van 'Kruizel' spelen.\r\n"
            "\r\n"
            "4. Je kan de achtergrondmuziek in- en uitschakelen.\r\n"
            "\r\n"
            "5. Met 'Stoppen' beëindig je het spel.");
        QCOMPARE(box.text, expected);
    }

    // A match at rest, tips on: each second repaints the two clocks and the blinking hint, and
    // of the screen behind them no more than their places.
    void aSecondAtRestRepaintsTheClocksAndTheHintOnly()
    {
        TestApp app;
        Screen &s = showOnWindow(app, ScreenId::Oxo7, QSize(1280, 800));
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        click(control(s, QStringLiteral("chkTips")));
        click(control(s, QStringLiteral("cmdStarten")));
        app.advance(100);
        QTest::qWait(50);

        struct Painted : QObject {
            bool eventFilter(QObject *o, QEvent *e) override
            {
                if (e->type() == QEvent::Paint)
                    seen.push_back({ static_cast<QWidget *>(o), static_cast<QPaintEvent *>(e)->region() });
                return false;
            }
            std::vector<std::pair<QWidget *, QRegion>> seen;
        } painted;
        qApp->installEventFilter(&painted);
        for (int half = 0; half < 4; ++half) {
            app.advance(500);
            QTest::qWait(20); // the repaints the ticks asked for
        }
        qApp->removeEventFilter(&painted);

        const QStringList changing{ QStringLiteral("lblTijdBeurt"), QStringLiteral("lblTijdTotaal"),
                                    QStringLiteral("TxtTips") };
        QRegion places;
        for (const QString &name : changing) {
            QWidget *w = control(s, name);
            places += QRect(w->mapTo(&s.canvas(), QPoint(0, 0)), w->size());
        }
        QSet<QString> clocks;
        for (const auto &[w, region] : painted.seen) {
            if (w == &s.canvas()) {
                QVERIFY2((region - places).isEmpty(), "the screen behind repainted beyond the clocks and the hint");
                continue;
            }
            QWidget *named = w;
            while (named && !changing.contains(named->objectName()))
                named = named->parentWidget();
            QVERIFY2(named, qPrintable(QStringLiteral("%1 (%2) repainted").arg(w->objectName(),
                                                                              QString::fromLatin1(w->metaObject()->className()))));
            clocks << named->objectName();
        }
        QCOMPARE(clocks, QSet<QString>(changing.begin(), changing.end()));
    }
};

KRUIZEL_TEST_MAIN(TestVariant7Screen)
#include "tst_variant7_screen.moc"
