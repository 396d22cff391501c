#include "variant6/Oxo6.h"

#include "frame/ScreenRegistry.h"
#include "variant6/frmOxo6.h"

namespace kruizel::Oxo6 {

namespace {
// Module-level, as the game keeps them: they outlive every variant 6 screen.
Tellers tel;
} // namespace

Tellers &tellers() { return tel; }

void ControleerBord(ScreenRegistry &screens) { screens.shared<frmOxo6>().ControleerBord(); }

} // namespace kruizel::Oxo6
