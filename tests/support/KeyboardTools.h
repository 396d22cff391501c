// Playing a screen from the keyboard in a test, as a child without a mouse does: real key
// events, delivered to the control that has the keys.
#pragma once

#include "support/TestApp.h"

#include <QString>
#include <Qt>

namespace kruizel {
class BoardKeys;
class VariantScreen;
} // namespace kruizel

namespace kruizel::test {

// A data table of one column "variant", a row for each of the seven.
void addVariantRows();
// The shared screen of variant 1..7.
VariantScreen &openVariant(TestApp &app, int variant);
// Shows a screen as the game does and waits until it is in front, with the keys.
bool showInFront(TestApp &app, Screen &s);

// A key press and release, sent where the platform sends it: to the control with the keys.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// The name of the control with the keys; empty when none has them.
QString focusName();
// Tab until the keys are on the control named name; false when Tab never gets there.
bool tabTo(const QString &name);
// The arrow keys from the cell the keys are on to cell k.
void arrowTo(const BoardKeys &board, int k);

} // namespace kruizel::test
