/*
 * Plays a variant screen through simulated keys and reads back where the focus went. The screen
 * has to be in front first, because a key press names no widget. The loops that walk to a control
 * or a cell look again after each press and give up after a fixed number, so an unreachable target
 * cannot hang a test.
 */
#include "support/KeyboardTools.h"

#include "platform/keys/BoardKeys.h"
#include "variant1/frmOxo1.h"
#include "variant2/frmOxo2.h"
#include "variant3/frmOxo3.h"
#include "variant4/frmOxo4.h"
#include "variant5/frmOxo5.h"
#include "variant6/frmOxo6.h"
#include "variant7/frmOxo7.h"

#include <QApplication>
#include <QTest>

namespace kruizel::test {

void addVariantRows()
{
    QTest::addColumn<int>("variant");
    for (int v = 1; v <= 7; ++v)
        QTest::addRow("variant %d", v) << v;
}

VariantScreen &openVariant(TestApp &app, int variant)
{
    switch (variant) {
    case 1: return app.shared<frmOxo1>();
    case 2: return app.shared<frmOxo2>();
    case 3: return app.shared<frmOxo3>();
    case 4: return app.shared<frmOxo4>();
    case 5: return app.shared<frmOxo5>();
    case 6: return app.shared<frmOxo6>();
    default: return app.shared<frmOxo7>();
    }
}

bool showInFront(TestApp &app, Screen &s)
{
    app.screens.show(s);
    return QTest::qWaitForWindowActive(&s);
}

void press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    // The cast picks the QWidget overload over the QWindow one; a bare nullptr would be ambiguous.
    QTest::keyClick(static_cast<QWidget *>(nullptr), key, modifiers);
}

QString focusName()
{
    const QWidget *f = QApplication::focusWidget();
    return f ? f->objectName() : QString();
}

bool tabTo(const QString &name)
{
    for (int i = 0; i < 20 && focusName() != name; ++i)
        press(Qt::Key_Tab);
    return focusName() == name;
}

void arrowTo(const BoardKeys &board, int k)
{
    // The row is put right before the column: 0 to 8 takes Down, Down, Right, Right if each press
    // moves one cell.
    for (int guard = 0; guard < 8 && board.current() != k; ++guard) {
        const int from = board.current();
        if (from / 3 != k / 3)
            press(from / 3 < k / 3 ? Qt::Key_Down : Qt::Key_Up);
        else
            press(from % 3 < k % 3 ? Qt::Key_Right : Qt::Key_Left);
    }
}

} // namespace kruizel::test
