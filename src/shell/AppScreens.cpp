#include "shell/AppScreens.h"

#include "frame/Screen.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace kruizel {

AppScreens::AppScreens(Factory factory, std::function<void()> onEnd)
    : factory_(std::move(factory)), onEnd_(std::move(onEnd))
{
}

AppScreens::~AppScreens()
{
    for (Screen *s : loaded_) {
        s->stopEverything();
        delete s;
    }
}

Screen &AppScreens::make(ScreenId id)
{
    if (!ctx_)
        throw std::logic_error("screen registry used before its context was set");
    Screen *s = factory_(id, *ctx_);
    if (!s)
        throw std::logic_error("screen requested that this build does not have");
    loaded_.push_back(s);
    return *s;
}

Screen &AppScreens::shared(ScreenId id)
{
    const auto it = shared_.find(id);
    if (it != shared_.end())
        return *it->second;
    Screen &s = make(id);
    // Known by name before its load handler runs, which may address it already.
    shared_[id] = &s;
    s.Form_Load();
    return s;
}

Screen &AppScreens::fresh(ScreenId id)
{
    Screen &s = make(id);
    s.Form_Load();
    return s;
}

bool AppScreens::isSharedLoaded(ScreenId id) const
{
    return shared_.count(id) > 0;
}

void AppScreens::show(Screen &s)
{
    s.showScreen();
}

void AppScreens::hide(Screen &s)
{
    s.hide();
    // No command shows a hidden fresh screen again: it stays loaded until the end, at rest,
    // with neither controls nor a window once the event that hid it is over.
    if (!isShared(s)) {
        s.stopTimers();
        QMetaObject::invokeMethod(&s, [&s] { s.retire(); }, Qt::QueuedConnection);
    }
}

bool AppScreens::isShared(const Screen &s) const
{
    for (const auto &[id, screen] : shared_)
        if (screen == &s)
            return true;
    return false;
}

void AppScreens::tickAfterUnload(Screen &s)
{
    if (ticksAfterUnload_++ == 0)
        std::fprintf(stderr, "kruizel: a timer of the unloaded screen %s ticked; it was ignored\n",
                     qPrintable(s.objectName().isEmpty() ? s.windowTitle() : s.objectName()));
}

void AppScreens::unload(Screen &s)
{
    const auto it = std::find(loaded_.begin(), loaded_.end(), &s);
    if (it == loaded_.end())
        return;
    loaded_.erase(it);
    for (auto sh = shared_.begin(); sh != shared_.end(); ++sh) {
        if (sh->second == &s) {
            shared_.erase(sh);
            break;
        }
    }
    s.stopEverything();
    s.markUnloaded();
    s.hide();
    // Deleted once the current event is over: a handler may unload its own screen.
    s.deleteLater();
}

std::vector<Screen *> AppScreens::loaded() const
{
    return loaded_;
}

void AppScreens::endProgram()
{
    if (ended_)
        return;
    ended_ = true;
    const auto all = loaded_;
    for (Screen *s : all)
        unload(*s);
    if (onEnd_)
        onEnd_();
}

} // namespace kruizel
