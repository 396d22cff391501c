#include "shell/Shell.h"

#include "frame/VariantScreen.h"
#include "variant1/frmOxo1.h"

namespace kruizel::shell {

namespace {
Screen *construct(ScreenId id, Context &ctx)
{
    switch (id) {
    case ScreenId::Oxo1: return new frmOxo1(ctx);
    default: return nullptr;
    }
}

bool built(ScreenId id)
{
    switch (id) {
    case ScreenId::Oxo1: return true;
    default: return false;
    }
}
} // namespace

const ShellHooks &hooks()
{
    static const ShellHooks h{ built, {} };
    return h;
}

Screen *makeScreen(ScreenId id, Context &ctx)
{
    Screen *s = construct(id, ctx);
    if (!s)
        return nullptr;
    if (auto *v = dynamic_cast<VariantScreen *>(s))
        attachVariantMenu(*v, hooks());
    s->setCloseRequestHandler([s] { nav::stoppen(*s); });
    return s;
}

void start(ScreenRegistry &screens)
{
    screens.show(screens.shared(ScreenId::Oxo1));
}

} // namespace kruizel::shell
