// The menu of the variant screens and what each of its commands opens, hides and unloads.
#pragma once

#include "frame/ScreenRegistry.h"

#include <functional>

namespace kruizel {

class Screen;
class VariantScreen;

// What the shell needs from the screens it opens.
struct ShellHooks {
    // Prepares the shared variant 6 screen before it is shown (its board check).
    std::function<void(ScreenRegistry &)> prepareOxo6;
};

ScreenId variantScreenId(int variant);

// Puts "Menu : dit spel gebruiken" on a variant screen.
void attachVariantMenu(VariantScreen &screen, const ShellHooks &hooks);

namespace nav {
void opnieuwSpelen(VariantScreen &from, const ShellHooks &hooks);
void anderSpel(VariantScreen &from, int variant, const ShellHooks &hooks);
void stoppen(Screen &from);
void intro(VariantScreen &from);
void info(VariantScreen &from);
// Opens a variant the way "Ander spel" does: fresh, the shared variant 1, or variant 6.
void openVariant(ScreenRegistry &screens, int variant, const ShellHooks &hooks);
} // namespace nav

} // namespace kruizel
