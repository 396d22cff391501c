// The one place that knows every screen: makes them, puts the menu on them, starts the game.
#pragma once

#include "shell/Navigation.h"

namespace kruizel {

struct Context;

namespace shell {
// Every screen this build has, with its menu and its close request set up.
Screen *makeScreen(ScreenId id, Context &ctx);
const ShellHooks &hooks();
// Start-up: the shared variant 1 screen is loaded and shown; nothing else.
void start(ScreenRegistry &screens);
} // namespace shell

} // namespace kruizel
