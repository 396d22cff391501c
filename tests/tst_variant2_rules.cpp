// The computer of variants 2 and 4 on boards written out, the move clock and the time field.
#include "support/TestServices.h"
#include "variant2/Computer2.h"

#include <QTest>

#include <cmath>

using namespace kruizel;
using namespace kruizel::test;

Q_DECLARE_METATYPE(std::vector<double>)

class TestVariant2Rules : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void searches_data()
    {
        QTest::addColumn<QString>("board");
        QTest::addColumn<int>("winning");
        QTest::addColumn<int>("blocking");
        // Cells 1..9; 0 is none.
        QTest::newRow("a win beats a block") << "XX./OO./.X." << 6 << 3;
        QTest::newRow("lowest of two wins") << "O.O/.../O.." << 2 << 0;
        QTest::newRow("block when nothing wins") << ".../XX./..O" << 6 << 6;
        QTest::newRow("lowest of two blocks") << "X.X/.../X.O" << 2 << 2;
        QTest::newRow("win on a diagonal") << "O../.O./..." << 9 << 0;
        QTest::newRow("win on the other diagonal") << "..O/.../O.X" << 5 << 0;
        QTest::newRow("block in a column") << ".X./.X./O.." << 8 << 8;
        QTest::newRow("a full line is no threat") << "XXX/.O./..." << 0 << 0;
        QTest::newRow("empty board") << ".../.../..." << 0 << 0;
        QTest::newRow("one X threatens nothing") << ".../.X./..." << 0 << 0;
        QTest::newRow("taken third cell") << "XXO/.../..." << 0 << 0;
    }
    void searches()
    {
        QFETCH(QString, board);
        QFETCH(int, winning);
        QFETCH(int, blocking);
        const Board b = Board::parse(board.toStdString());
        QCOMPARE(oxo2::ZoekWinnendVakje(b), winning);
        QCOMPARE(oxo2::ZoekBlokVakje(b), blocking);
    }

    void computerChoice_data()
    {
        QTest::addColumn<QString>("board");
        QTest::addColumn<std::vector<double>>("draws");
        QTest::addColumn<int>("cell");
        QTest::addColumn<int>("drawsUsed");
        QTest::newRow("win, no draw") << "XX./OO./X.." << std::vector<double>{ 0.5 } << 6 << 0;
        QTest::newRow("block, no draw") << "XX./.O./..." << std::vector<double>{ 0.5 } << 3 << 0;
        QTest::newRow("random: first draw empty") << ".../.X./..." << std::vector<double>{ 0.0 } << 1 << 1;
        QTest::newRow("random: draws again over taken cells")
            << "XO./.../..." << std::vector<double>{ 0.0, 0.12, 0.25 } << 3 << 3;
        QTest::newRow("random: the centre taken, then cell 9")
            << ".../.X./..." << std::vector<double>{ 0.5, 0.95 } << 9 << 2;
        QTest::newRow("a draw just below 1 stays on cell 9")
            << ".../.X./..." << std::vector<double>{ 0.99999999999999989 } << 9 << 1;
        QTest::newRow("one empty cell left") << "XOX/XOO/OX." << std::vector<double>{ 0.1, 0.3, 0.9 } << 9 << 3;
    }
    void computerChoice()
    {
        QFETCH(QString, board);
        QFETCH(std::vector<double>, draws);
        QFETCH(int, cell);
        QFETCH(int, drawsUsed);
        ScriptedRandom random;
        for (double d : draws)
            random.push(d);
        QCOMPARE(oxo2::ComputerKeuze(Board::parse(board.toStdString()), random), cell);
        QCOMPARE(random.draws, drawsUsed);
    }

    void fullBoardHasNoChoice()
    {
        ScriptedRandom random{ 0.0 };
        QCOMPARE(oxo2::ComputerKeuze(Board::parse("XOX/XOO/OXX"), random), 0);
        QCOMPARE(random.draws, 0);
    }

    void everyEmptyCellIsDrawnEvenly()
    {
        // One X threatens nothing: each of the eight other cells comes up about as often.
        SeededRandom random(7);
        std::array<int, 10> seen{};
        const Board b = Board::parse(".../.X./...");
        for (int i = 0; i < 8000; ++i)
            ++seen[static_cast<std::size_t>(oxo2::ComputerKeuze(b, random))];
        QCOMPARE(seen[5], 0);
        for (int c : { 1, 2, 3, 4, 6, 7, 8, 9 })
            QVERIFY2(seen[static_cast<std::size_t>(c)] > 850 && seen[static_cast<std::size_t>(c)] < 1150,
                     qPrintable(QStringLiteral("cell %1: %2").arg(c).arg(seen[static_cast<std::size_t>(c)])));
    }

    void clockTicksToTheLimit_data()
    {
        QTest::addColumn<float>("limit");
        QTest::addColumn<int>("ticks");
        // The clock lands exactly on these limits: reaching the limit is time up.
        QTest::newRow("0.5, reached on the 5th tick") << 0.5f << 5;
        QTest::newRow("2.2, reached on the 22nd tick") << 2.2f << 22;
        QTest::newRow("2") << 2.0f << 20;
        QTest::newRow("2.5") << 2.5f << 26;
        QTest::newRow("3") << 3.0f << 31;
        QTest::newRow("6") << 6.0f << 61;
        QTest::newRow("10") << 10.0f << 100;
    }
    void clockTicksToTheLimit()
    {
        QFETCH(float, limit);
        QFETCH(int, ticks);
        float t = 0;
        int n = 0;
        while (!oxo2::TijdOm(t, limit) && n < 1000) {
            t = oxo2::VolgendeTijd(t);
            ++n;
        }
        QCOMPARE(n, ticks);
    }

    // The time left is told, never the clock changed: a soft tick as 3, 2 and 1 second are
    // left (never at a move's start), and whole seconds rounded up while the time runs.
    void lastSecondsAreTicked_data()
    {
        QTest::addColumn<float>("limit");
        QTest::addColumn<QList<int>>("ticks"); // the clock's ticks that sound one
        QTest::newRow("10") << 10.0f << QList<int>{ 70, 80, 90 };
        QTest::newRow("6") << 6.0f << QList<int>{ 30, 40, 50 };
        QTest::newRow("3: none at the start") << 3.0f << QList<int>{ 10, 20 };
        QTest::newRow("2.5") << 2.5f << QList<int>{ 5, 15 };
        QTest::newRow("2.2") << 2.2f << QList<int>{ 2, 12 };
        QTest::newRow("2") << 2.0f << QList<int>{ 10 };
        QTest::newRow("0.5: none") << 0.5f << QList<int>{};
    }
    void lastSecondsAreTicked()
    {
        QFETCH(float, limit);
        QFETCH(QList<int>, ticks);
        QList<int> heard;
        float t = 0;
        for (int n = 1; !oxo2::TijdOm(t, limit) && n < 1000; ++n) {
            const float before = t;
            t = oxo2::VolgendeTijd(t);
            if (oxo2::TikBij(before, t, limit))
                heard << n;
        }
        QCOMPARE(heard, ticks);
    }

    void secondsLeftAsACountdownSaysThem_data()
    {
        QTest::addColumn<float>("limit");
        QTest::addColumn<int>("ticks"); // of the clock, from the move's start
        QTest::addColumn<int>("seconds");
        QTest::newRow("6, at the start") << 6.0f << 0 << 6;
        QTest::newRow("6, 2.5 gone") << 6.0f << 25 << 4;
        QTest::newRow("6, 3 gone") << 6.0f << 30 << 3;
        QTest::newRow("6, 5.1 gone") << 6.0f << 51 << 1;
        QTest::newRow("6, a hair before time-up") << 6.0f << 60 << 1;
        QTest::newRow("6, time up") << 6.0f << 61 << 0;
        QTest::newRow("3, a hair before time-up") << 3.0f << 30 << 1;
        QTest::newRow("10, 0.1 gone") << 10.0f << 1 << 10;
        QTest::newRow("2.5, 0.4 gone") << 2.5f << 4 << 3;
    }
    void secondsLeftAsACountdownSaysThem()
    {
        QFETCH(float, limit);
        QFETCH(int, ticks);
        QFETCH(int, seconds);
        float t = 0;
        for (int n = 0; n < ticks; ++n)
            t = oxo2::VolgendeTijd(t);
        QCOMPARE(oxo2::SecondenOver(t, limit), seconds);
    }

    void timeField_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<float>("limit");
        QTest::newRow("whole number") << "6" << true << 6.0f;
        QTest::newRow("decimal point") << "2.5" << true << 2.5f;
        QTest::newRow("comma ends the number") << "2,5" << true << 2.0f;
        QTest::newRow("letters after the number") << "7x" << true << 7.0f;
        QTest::newRow("leading blanks") << "   4" << true << 4.0f;
        QTest::newRow("leading point") << ".5" << true << 0.5f;
        QTest::newRow("trailing point") << "5." << true << 5.0f;
        QTest::newRow("second point ends the number") << "1.2.3" << true << 1.2f;
        QTest::newRow("blank inside ends the number") << "1 2" << true << 1.0f;
        QTest::newRow("empty") << "" << false << 0.0f;
        QTest::newRow("letters") << "abc" << false << 0.0f;
        QTest::newRow("zero") << "0" << false << 0.0f;
        QTest::newRow("zero point zero") << "0.0" << false << 0.0f;
        QTest::newRow("lone point") << "." << false << 0.0f;
        QTest::newRow("minus sign") << "-3" << false << 0.0f;
        QTest::newRow("plus sign") << "+3" << false << 0.0f;
        QTest::newRow("too small for a float") << "0.0000000000000000000000000000000000000000000001" << false << 0.0f;
        QTest::newRow("too large for a float") << "1" + QString(40, u'0') << false << 0.0f;
        QTest::newRow("too large for a double") << "9" + QString(400, u'9') << false << 0.0f;
        QTest::newRow("ten thousand digits") << QString(10000, u'7') << false << 0.0f;
        QTest::newRow("infinity spelled out") << "inf" << false << 0.0f;
        QTest::newRow("exponent is not read") << "2e3" << true << 2.0f;
        QTest::newRow("large but a float") << "1000000" << true << 1000000.0f;
    }
    void timeField()
    {
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        QFETCH(float, limit);
        const auto got = oxo2::NieuweLimiet(text.toStdString());
        QCOMPARE(got.has_value(), accepted);
        if (accepted)
            QCOMPARE(*got, limit);
    }
};

QTEST_APPLESS_MAIN(TestVariant2Rules)
#include "tst_variant2_rules.moc"
