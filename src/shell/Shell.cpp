/*
 * Builds a screen from its id and wires it to the navigation commands. makeScreen constructs the
 * screen, adds the menu if it is a variant screen, and routes its close request to nav::stoppen.
 * The loading screen and the variant menus get the same hooks, so variant 6 is prepared alike from
 * both.
 */
#include "shell/Shell.h"

#include "frame/VariantScreen.h"
#include "shell/SmallScreens.h"
#include "variant1/frmOxo1.h"
#include "variant2/frmOxo2.h"
#include "variant3/frmOxo3.h"
#include "variant4/frmOxo4.h"
#include "variant5/frmOxo5.h"
#include "variant5/frmOxo5Score.h"
#include "variant6/frmOxo6.h"
#include "variant7/frmOxo7.h"

namespace kruizel::shell {

namespace {
Screen *construct(ScreenId id, Context &ctx)
{
    switch (id) {
    case ScreenId::Oxo1: return new frmOxo1(ctx);
    case ScreenId::Oxo2: return new frmOxo2(ctx);
    case ScreenId::Oxo3: return new frmOxo3(ctx);
    case ScreenId::Oxo4: return new frmOxo4(ctx);
    case ScreenId::Oxo5: return new frmOxo5(ctx);
    case ScreenId::Oxo5Score: return new frmOxo5Score(ctx);
    case ScreenId::Oxo6: return new frmOxo6(ctx);
    case ScreenId::Oxo7: return new frmOxo7(ctx);
    case ScreenId::Laden: return new frmLaden(ctx, hooks());
    case ScreenId::Intro: return new frmIntro(ctx);
    case ScreenId::Gebruik: return new frmGebruik(ctx);
    case ScreenId::Einde: return new frmEinde(ctx);
    default: return nullptr;
    }
}
} // namespace

const ShellHooks &hooks()
{
    // Variant 6 is opened through its board check, which loads the shared screen afresh.
    static const ShellHooks h{ [](ScreenRegistry &screens) { Oxo6::ControleerBord(screens); } };
    return h;
}

Screen *makeScreen(ScreenId id, Context &ctx)
{
    Screen *s = construct(id, ctx);
    // An id that construct does not list passes through as null, before anything is attached.
    if (!s)
        return nullptr;
    if (auto *v = dynamic_cast<VariantScreen *>(s))
        attachVariantMenu(*v, hooks());
    // Closing the window thus acts as "Stoppen": the end screen follows, or, from the end screen
    // itself, the program ends.
    s->setCloseRequestHandler([s] { nav::stoppen(*s); });
    return s;
}

void start(ScreenRegistry &screens)
{
    screens.show(screens.shared(ScreenId::Oxo1));
}

} // namespace kruizel::shell
