// The screens of the program as objects: shared instances by name, fresh ones on demand.
#pragma once

#include <vector>

namespace kruizel {

class Screen;

enum class ScreenId {
    Oxo1, Oxo2, Oxo3, Oxo4, Oxo5, Oxo6, Oxo7, Oxo5Score,
    Laden, Intro, Gebruik, Einde,
};

class ScreenRegistry {
public:
    virtual ~ScreenRegistry() = default;

    // The shared instance, loaded (hidden, load handler run) on first use.
    virtual Screen &shared(ScreenId id) = 0;
    // A new instance, loaded; never reachable by name.
    virtual Screen &fresh(ScreenId id) = 0;
    virtual bool isSharedLoaded(ScreenId id) const = 0;
    virtual void show(Screen &s) = 0;
    virtual void hide(Screen &s) = 0;
    // Destroys its state: timers and players stop at once; safe from the screen's own handler.
    virtual void unload(Screen &s) = 0;
    // Every loaded instance, shared or fresh.
    virtual std::vector<Screen *> loaded() const = 0;
    virtual void endProgram() = 0;
    // A timer of a screen ticked after the screen was unloaded (its handler did not run).
    virtual void tickAfterUnload(Screen &) {}

    template <class T> T &shared() { return static_cast<T &>(shared(T::kId)); }
    template <class T> T &fresh() { return static_cast<T &>(fresh(T::kId)); }

    // F11's choice: the full-size screens shown from now on fill the whole screen, without the
    // desktop's panels, until F11 is pressed again or the program ends.
    bool fullScreen() const { return fullScreen_; }
    void setFullScreen(bool on) { fullScreen_ = on; }

private:
    bool fullScreen_ = false;
};

} // namespace kruizel
