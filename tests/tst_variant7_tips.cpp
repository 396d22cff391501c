// The hint rules of "Onoverwinnelijk" on a table of boards. X is the player ("JIJ"), O the
// computer ("PC").
#include "variant7/Tips7.h"

#include <QTest>

using namespace kruizel;
using namespace kruizel::oxo7;

// Checks which hint KiesTip picks for a board, a count of marks and a flag for the computer's
// move. A board is written as three rows split by slashes, with a dot for a free cell. QtTest
// fills the table first, then runs the test slot once a row; Tip is declared a metatype so that a
// column can hold it.
Q_DECLARE_METATYPE(kruizel::oxo7::Tip)

class TestVariant7Tips : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void hintForTheBoard_data()
    {
        // Column names and types must match the QFETCH calls below, and each row streams its
        // values in this order.
        QTest::addColumn<QString>("board");
        QTest::addColumn<int>("marksPlaced");
        QTest::addColumn<bool>("computerMoved");
        QTest::addColumn<Tip>("tip");

        QTest::newRow("first game: take the centre") << ".../.../..." << 0 << false << Tip::Midden;
        // Differs from the row above only in the flag, which alone turns Midden into Geen.
        QTest::newRow("after a game the computer won by a rule") << ".../.../..." << 0 << true << Tip::Geen;
        QTest::newRow("computer opened in the centre") << ".../.O./..." << 1 << false << Tip::Hoek;
        QTest::newRow("player answered the centre") << "X../.O./..." << 2 << false << Tip::Geen;
        QTest::newRow("computer took a corner") << "O../.X./..." << 2 << true << Tip::Geen;
        // The open line is a diagonal: O holds top right and centre, bottom left is free.
        QTest::newRow("two in a row, third free") << "X.O/.O./..X" << 4 << true << Tip::Dreiging;
        QTest::newRow("two in a column, third free") << "OX./O../.X." << 4 << true << Tip::Dreiging;
        QTest::newRow("two on the diagonal apart") << "O../X.X/..O" << 4 << true << Tip::Dreiging;
        QTest::newRow("two in a row, third blocked") << "OOX/.X./..." << 4 << true << Tip::Geen;
        QTest::newRow("two open lines: still one hint") << "OO./O.X/.XX" << 6 << true << Tip::Dreiging;
        QTest::newRow("player's two in a row is no threat") << "XX./.O./..." << 3 << false << Tip::Geen;
        // The end check zeroes the count while the won board is still shown: the last rule
        // that holds decides.
        QTest::newRow("finished board: the threat after the centre hint")
            << "XXX/OO./..." << 0 << false << Tip::Dreiging;
        // With the count at 0 the corner hint fails, and the flag rules out the centre hint too.
        QTest::newRow("corner hint needs a count of one") << ".../.O./..." << 0 << true << Tip::Geen;
    }
    void hintForTheBoard()
    {
        QFETCH(QString, board);
        QFETCH(int, marksPlaced);
        QFETCH(bool, computerMoved);
        QFETCH(Tip, tip);
        QCOMPARE(KiesTip(Board::parse(board.toStdString()), marksPlaced, computerMoved), tip);
    }
};

QTEST_GUILESS_MAIN(TestVariant7Tips)
#include "tst_variant7_tips.moc"
