// Variant 1 played through its controls: games, refused clicks, the colour step, the match.
#include "support/TestApp.h"
#include "variant1/frmOxo1.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

using namespace kruizel;
using namespace kruizel::test;

namespace {

struct Fixture {
    explicit Fixture(std::initializer_list<double> draws = { 0.0 }) : random(draws), app(&random), screen(app.shared<frmOxo1>()) {}

    template <class T = QWidget> T *w(const QString &name) const { return control<T>(screen, name); }
    QLabel *cell(int i) const { return w<QLabel>(QStringLiteral("Vakje%1").arg(i)); }
    void play(int i) const { click(cell(i)); }
    QString text(const QString &name) const { return w<QLabel>(name)->text(); }
    QColor cellColour(int i) const { return cell(i)->palette().color(QPalette::Window); }
    void setLevel(int level) const { w<QScrollBar>(QStringLiteral("scrNiveau"))->setValue(level); }
    void start() const { click(w<QPushButton>(QStringLiteral("cmdStarten"))); }
    int visibleLine() const
    {
        for (int i = 0; i < 8; ++i)
            if (w(QStringLiteral("LijnGewonnen%1").arg(i))->isVisibleTo(&screen))
                return i;
        return -1;
    }

    ScriptedRandom random;
    TestApp app;
    frmOxo1 &screen;
};

QColor fromCode(std::uint32_t bgrCode)
{
    return bgr(bgrCode);
}

} // namespace

class TestVariant1Screen : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void loadsWithItsSettingsPanel()
    {
        Fixture f;
        QCOMPARE(f.screen.windowTitle(), QStringLiteral("VLINKE TAZEN - KRUIZEL 1 - MET KLEURENWISSEL"));
        QCOMPARE(f.w<QLineEdit>(QStringLiteral("txtSpeler"))->text(), QStringLiteral("1"));
        QVERIFY(f.w<QRadioButton>(QStringLiteral("optX"))->isChecked());
        QVERIFY(f.w<QRadioButton>(QStringLiteral("optBeurt20"))->isChecked());
        QCOMPARE(f.w<QScrollBar>(QStringLiteral("scrNiveau"))->value(), 3);
        QVERIFY(f.w(QStringLiteral("lblInstellen"))->isVisibleTo(&f.screen));
        QVERIFY(!f.w(QStringLiteral("lblScore1"))->isVisibleTo(&f.screen));
        QCOMPARE(f.app.screens.shared(ScreenId::Oxo1).canvas().designRect(f.w(QStringLiteral("imgOxo"))).height(), 4275);
        // Start-up leaves the music playing: StartMuziek, then the switch twice.
        QVERIFY(f.app.media.lastPlayer());
        QCOMPARE(f.app.media.lastPlayer()->playState(), MusicPlayer::kPlaying);
        QVERIFY(f.app.media.lastPlayer()->fileName().endsWith(QStringLiteral("/Geluid/daysof49.mid")));
    }

    void clickBeforeStartDoesNothing()
    {
        Fixture f;
        f.play(4);
        QCOMPARE(f.cell(4)->text(), QString());
        QCOMPARE(f.app.beeper.count, 0);
    }

    void playerWinsARowAndTheComputerBeginsTheNext()
    {
        // Level 1 with every draw 0: the computer takes the first free corner or centre.
        Fixture f;
        f.setLevel(1);
        f.start();
        const QColor afterStart0 = f.cellColour(0);
        QCOMPARE(afterStart0, fromCode(0x0080FF80)); // the colours moved on once at "Starten"
        f.play(3);
        QCOMPARE(f.cell(0)->text(), QStringLiteral("O"));
        f.play(4);
        QCOMPARE(f.cell(2)->text(), QStringLiteral("O"));

        bool checked = false;
        f.app.messages.whileOpen = [&](const ShownBox &box) {
            QCOMPARE(box.text, QStringLiteral("X wint !"));
            QCOMPARE(box.title, QStringLiteral("Kruizel"));
            QCOMPARE(f.visibleLine(), 1); // the middle row, red, while the box is open
            QCOMPARE(f.text(QStringLiteral("lblScore1")), QStringLiteral("0")); // raised after OK
            checked = true;
        };
        const int beeps = f.app.beeper.count;
        f.play(5);
        QVERIFY(checked);
        QCOMPARE(f.app.beeper.count, beeps + 1);
        QCOMPARE(f.text(QStringLiteral("lblScore1")), QStringLiteral("1"));
        QCOMPARE(f.w<QLineEdit>(QStringLiteral("txtScoreTotaal"))->text(), QStringLiteral("1"));
        QCOMPARE(f.visibleLine(), -1);
        // The board is cleared, the colours moved on once more, and the computer began.
        QCOMPARE(f.screen.bord(), Board::parse("O../.../..."));
        QCOMPARE(f.cellColour(0), fromCode(0x00FFFF80));
        QCOMPARE(f.cellColour(8), fromCode(0x0080FF80));
    }

    void computerWinsAndThePlayerBeginsTheNext()
    {
        Fixture f;
        f.start(); // level 3
        f.play(1);
        QCOMPARE(f.cell(4)->text(), QStringLiteral("O")); // the centre first
        f.play(3);
        QCOMPARE(f.cell(0)->text(), QStringLiteral("O"));
        f.play(2); // the computer completes 0-4-8
        QCOMPARE(f.app.messages.texts(), QStringList{ QStringLiteral("O wint !") });
        QCOMPARE(f.text(QStringLiteral("lblScore2")), QStringLiteral("1"));
        QCOMPARE(f.screen.bord(), Board());
    }

    void fullBoardIsADrawAndTheComputerBeginsTheNext()
    {
        Fixture f;
        f.start();
        int lineShown = -2;
        f.app.messages.whileOpen = [&](const ShownBox &) { lineShown = f.visibleLine(); };
        for (int cell : { 0, 1, 6, 5, 7 })
            f.play(cell);
        QCOMPARE(f.app.messages.texts(), QStringList{ QStringLiteral("Een gelijk spel !") });
        QCOMPARE(lineShown, -1);
        QCOMPARE(f.text(QStringLiteral("lblScore3")), QStringLiteral("1"));
        QCOMPARE(f.text(QStringLiteral("lblScore1")), QStringLiteral("0"));
        QCOMPARE(f.screen.bord().emptyCount(), 8); // the computer's opening move
    }

    void refusedClickBeepsAndFlickersButChangesNothing()
    {
        Fixture f({ 0.0, 0.5, 0.25 });
        f.start();
        f.play(4);
        const Board before = f.screen.bord();
        const int beeps = f.app.beeper.count;
        const int draws = f.random.draws;
        f.play(4);
        QCOMPARE(f.app.beeper.count, beeps + 1);
        QCOMPARE(f.random.draws, draws + 300); // red, green and blue, a hundred times
        QVERIFY(f.screen.isFlickering());
        QVERIFY(f.screen.canvas().background() != bgr(kleur::Lichtgeel));
        f.app.advance(200);
        QVERIFY(!f.screen.isFlickering());
        QCOMPARE(f.screen.canvas().background(), bgr(kleur::Lichtgeel));
        QCOMPARE(f.screen.bord(), before);
        QVERIFY(f.app.messages.boxes.empty());
    }

    void choosingOSwapsTheCaptions()
    {
        Fixture f;
        click(f.w(QStringLiteral("optO")));
        QCOMPARE(f.w<QLineEdit>(QStringLiteral("txtSpeler"))->text(), QStringLiteral("2"));
        QCOMPARE(f.text(QStringLiteral("lblGewonnen")), QStringLiteral("verloren :"));
        QCOMPARE(f.text(QStringLiteral("lblVerloren")), QStringLiteral("gewonnen :"));
        f.setLevel(1);
        f.start();
        f.play(3);
        QCOMPARE(f.cell(3)->text(), QStringLiteral("O"));
        QCOMPARE(f.cell(0)->text(), QStringLiteral("X"));
    }

    void computerOpensTheMatchWhenChosen()
    {
        Fixture f;
        click(f.w(QStringLiteral("optComputerBegint")));
        f.start();
        QCOMPARE(f.screen.bord(), Board::parse(".../.O./..."));
        f.play(0);
        QCOMPARE(f.cell(0)->text(), QStringLiteral("X"));
    }

    void levelCaptionFollowsTheSlider()
    {
        Fixture f;
        QCOMPARE(f.text(QStringLiteral("lblNiveau1")), QStringLiteral("Gemiddeld - je maakt een redelijke kans !"));
        QCOMPARE(f.w(QStringLiteral("lblNiveau1"))->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        f.setLevel(2);
        QCOMPARE(f.text(QStringLiteral("lblNiveau1")), QStringLiteral("Slap - tamelijk gemakkelijk, niet ? "));
        QCOMPARE(f.w(QStringLiteral("lblNiveau1"))->palette().color(QPalette::WindowText), QColor(102, 0, 128));
    }

    void matchEndsAfterExactlyTwentyGamesWithOneResult_data()
    {
        QTest::addColumn<bool>("playerIsO");
        QTest::addColumn<bool>("fifty");
        QTest::newRow("X, 20 games") << false << false;
        QTest::newRow("O, 20 games") << true << false;
        QTest::newRow("X, 50 games") << false << true;
    }
    void matchEndsAfterExactlyTwentyGamesWithOneResult()
    {
        QFETCH(bool, playerIsO);
        QFETCH(bool, fifty);
        SeededRandom seeded(7);
        TestApp app(&seeded);
        auto &screen = app.shared<frmOxo1>();
        if (playerIsO)
            click(screen.findChild<QWidget *>(QStringLiteral("optO")));
        if (fifty)
            click(screen.findChild<QWidget *>(QStringLiteral("optBeurt50")));
        click(screen.findChild<QWidget *>(QStringLiteral("cmdStarten")));
        const int games = fifty ? 50 : 20;
        int clicks = 0;
        while (app.messages.boxes.size() < static_cast<std::size_t>(games) && clicks < games * 9) {
            const Board b = screen.bord();
            for (int i = 0; i < 9; ++i) {
                if (b.isEmpty(i)) {
                    click(screen.findChild<QWidget *>(QStringLiteral("Vakje%1").arg(i)));
                    break;
                }
            }
            ++clicks;
        }
        const QStringList texts = app.messages.texts();
        QCOMPARE(texts.size(), games + 1);
        for (int i = 0; i < games; ++i)
            QVERIFY(QStringList({ "X wint !", "O wint !", "Een gelijk spel !" }).contains(texts[i]));
        const auto n = [&](const char *name) {
            return screen.findChild<QLabel *>(QString::fromLatin1(name))->text().toInt();
        };
        QCOMPARE(n("lblScore1") + n("lblScore2") + n("lblScore3"), games);
        const int won = playerIsO ? n("lblScore2") : n("lblScore1");
        const int lost = playerIsO ? n("lblScore1") : n("lblScore2");
        QCOMPARE(texts.last(), matchResultText(won, lost));
        QVERIFY(screen.findChild<QWidget *>(QStringLiteral("imgOxo2"))->isVisibleTo(&screen));
        // Covered by the ghost, the board takes no more moves.
        const std::size_t boxes = app.messages.boxes.size();
        click(screen.findChild<QWidget *>(QStringLiteral("imgOxo2")));
        QCOMPARE(app.messages.boxes.size(), boxes);
    }

    void helpBoxOfVariantOne()
    {
        Fixture f;
        f.app.trigger(f.screen, QStringLiteral("mnuHelp"));
        QCOMPARE(f.app.messages.boxes.size(), std::size_t(1));
        const ShownBox &box = f.app.messages.boxes.front();
        QCOMPARE(box.title, QStringLiteral("Hulp bij dit spel."));
        QVERIFY(box.text.startsWith(QStringLiteral("1. De bedoeling van het spel is als eerste 3 dezelfde tekens (X of O) op een rij te hebben.\r\n     -> dit mag zowel")));
        QVERIFY(box.text.contains(QStringLiteral("vooraleer het spel beslist is !\r\n\r\n2. Met 'Opnieuw spelen'")));
        QVERIFY(box.text.endsWith(QStringLiteral("5. Met 'Stoppen' beëindig je het spel.")));
        QCOMPARE(f.app.menuItem(f.screen, QStringLiteral("mnuHelp"))->text(), QStringLiteral("Uitleg bij het spel"));
    }
};

QTEST_MAIN(TestVariant1Screen)
#include "tst_variant1_screen.moc"
