// The screen registry of the running program: shared instances by name, fresh ones on demand.
#pragma once

#include "frame/ScreenRegistry.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace kruizel {

struct Context;

class AppScreens : public ScreenRegistry {
public:
    // Makes a screen with its controls and menu; null for a screen this build does not have.
    using Factory = std::function<Screen *(ScreenId, Context &)>;

    AppScreens(Factory factory, std::function<void()> onEnd);
    ~AppScreens() override;
    // The context is made with a reference to this registry, so it is handed over after.
    void setContext(Context &ctx) { ctx_ = &ctx; }

    using ScreenRegistry::fresh;
    using ScreenRegistry::shared;
    Screen &shared(ScreenId id) override;
    Screen &fresh(ScreenId id) override;
    bool isSharedLoaded(ScreenId id) const override;
    void show(Screen &s) override;
    void hide(Screen &s) override;
    void unload(Screen &s) override;
    std::vector<Screen *> loaded() const override;
    void endProgram() override;
    bool hasEnded() const { return ended_; }
    void tickAfterUnload(Screen &s) override;
    // Ticks that reached unloaded screens; none in a sound program.
    int ticksAfterUnload() const { return ticksAfterUnload_; }
    bool isShared(const Screen &s) const;

private:
    Screen &make(ScreenId id);

    Factory factory_;
    std::function<void()> onEnd_;
    Context *ctx_ = nullptr;
    std::map<ScreenId, Screen *> shared_;
    std::vector<Screen *> loaded_;
    bool ended_ = false;
    int ticksAfterUnload_ = 0;
};

} // namespace kruizel
