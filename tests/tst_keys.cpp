// The digit keys of the top row, known by their place on the keyboard where the platform tells it.
#include "platform/keys/Keys.h"

#include <QKeyEvent>
#include <QTest>

using namespace kruizel;

// Lets the enum be stored as a meta type, which addColumn and QFETCH need for the platform column.
Q_DECLARE_METATYPE(kruizel::PhysicalKeys)

class TestKeys : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test pairs this with topRowDigit() by the _data suffix and runs that once per row. An
    // expected digit of 0 means no digit, so the 0 key itself gives 0 too.
    void topRowDigit_data()
    {
        QTest::addColumn<PhysicalKeys>("platform");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("keypad");
        QTest::addColumn<quint32>("scan");
        QTest::addColumn<int>("digit");

        const auto xkb = PhysicalKeys::Xkb;
        const auto win = PhysicalKeys::WindowsScan;
        const auto none = PhysicalKeys::None;
        // The int casts and u suffixes matter: each value must have exactly its column's type.
        // Under Xkb the expected digit is the scan code less 9, so 10 gives 1 and 18 gives 9.
        QTest::newRow("X11: top-row 1") << xkb << int(Qt::Key_1) << false << 10u << 1;
        QTest::newRow("X11: top-row 9") << xkb << int(Qt::Key_9) << false << 18u << 9;
        // The place outranks the character: the key is an ampersand, yet scan code 10 still gives
        // 1.
        QTest::newRow("X11: AZERTY top-row 1 gives &") << xkb << int(Qt::Key_Ampersand) << false << 10u << 1;
        QTest::newRow("X11: AZERTY top-row 2 gives e acute") << xkb << int(Qt::Key_Eacute) << false << 11u << 2;
        QTest::newRow("X11: shifted top-row 5") << xkb << int(Qt::Key_Percent) << false << 14u << 5;
        QTest::newRow("X11: top-row 0") << xkb << int(Qt::Key_0) << false << 19u << 0;
        QTest::newRow("X11: keypad 5") << xkb << int(Qt::Key_5) << true << 84u << 0;
        QTest::newRow("X11: keypad 1") << xkb << int(Qt::Key_1) << true << 87u << 0;
        QTest::newRow("X11: F1") << xkb << int(Qt::Key_F1) << false << 67u << 0;
        QTest::newRow("X11: letter q") << xkb << int(Qt::Key_Q) << false << 24u << 0;
        // With scan code 0 the place is unknown, so the key decides.
        QTest::newRow("X11: a key sent without a scan code") << xkb << int(Qt::Key_7) << false << 0u << 7;
        // Here the digit is the scan code less 1: 10 means 9, where under Xkb it means 1.
        QTest::newRow("Windows: top-row 1") << win << int(Qt::Key_1) << false << 2u << 1;
        QTest::newRow("Windows: top-row 9") << win << int(Qt::Key_9) << false << 10u << 9;
        QTest::newRow("Windows: top-row 0") << win << int(Qt::Key_0) << false << 11u << 0;
        QTest::newRow("Windows: keypad 5") << win << int(Qt::Key_5) << true << 0x4Cu << 0;
        QTest::newRow("no key places: digit 3") << none << int(Qt::Key_3) << false << 0u << 3;
        // Only the keypad modifier sets this row apart from the digit 3 above.
        QTest::newRow("no key places: keypad 3") << none << int(Qt::Key_3) << true << 0u << 0;
        QTest::newRow("no key places: 0") << none << int(Qt::Key_0) << false << 0u << 0;
        QTest::newRow("no key places: F9") << none << int(Qt::Key_F9) << false << 0u << 0;
        QTest::newRow("no key places: letter a") << none << int(Qt::Key_A) << false << 0u << 0;
    }
    void topRowDigit()
    {
        QFETCH(PhysicalKeys, platform);
        QFETCH(int, key);
        QFETCH(bool, keypad);
        QFETCH(quint32, scan);
        QFETCH(int, digit);
        const QKeyEvent e(QEvent::KeyPress, key, keypad ? Qt::KeypadModifier : Qt::NoModifier, scan, 0, 0);
        // The namespace is needed, as this slot's own name hides the free function.
        QCOMPARE(kruizel::topRowDigit(e, platform), digit);
    }
};

QTEST_MAIN(TestKeys)
#include "tst_keys.moc"
