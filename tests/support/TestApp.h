// The whole game on test services: virtual clock, recorded boxes, scripted or seeded random.
#pragma once

#include "frame/Context.h"
#include "frame/Screen.h"
#include "platform/desktop/Pictures.h"
#include "platform/services/Beeper.h"
#include "platform/services/MessageBoxes.h"
#include "platform/services/Scheduler.h"
#include "shell/AppScreens.h"
#include "support/TestMain.h"
#include "support/TestServices.h"

#include <QAction>
#include <QMenuBar>
#include <QTest>

#include <memory>

namespace kruizel::test {

// The game's folder in the build, where Beeld/ and Geluid/ are copied.
QString gameFolder();

struct TestApp {
    // Test services throughout, unless a real random source or real media are handed in.
    explicit TestApp(Random *randomSource = nullptr, Media *realMedia = nullptr);
    ~TestApp();

    // Runs what the event loop would do between events: deferred deletes of unloaded screens.
    void settle();
    // Advances the virtual clock and settles.
    void advance(std::int64_t ms);

    template <class T> T &shared() { return screens.shared<T>(); }
    // The shown screen made last (the one the player sees).
    Screen *front() const;
    // Triggers a menu item of a screen by its name, as a click on it would.
    void trigger(Screen &s, const QString &itemName);
    QAction *menuItem(Screen &s, const QString &itemName);
    // How many instances of a screen are loaded, shared and fresh together.
    int loadedCount(ScreenId id) const;

    VirtualScheduler scheduler;
    RecordingMessageBoxes messages;
    SeededRandom seeded;
    Random &random;
    CountingBeeper beeper;
    RecordingAnnouncer announcer;
    Pictures pictures;
    FakeMedia media;
    Media &mediaInUse;
    AppScreens screens;
    Context ctx;
    bool ended = false;

private:
    Scheduler *stampedBefore_ = nullptr; // the application's scheduler before this app
};

// A control of a screen by its name; a missing one stops the test program at once.
// Looked up as a widget and cast after: the game's own controls have no meta-object of their
// own, and newer Qt refuses such a class in findChild.
template <class T = QWidget> T *control(const QWidget &screen, const QString &name)
{
    const auto named = screen.findChildren<QWidget *>(name);
    for (QWidget *w : named) {
        if (auto *found = dynamic_cast<T *>(w))
            return found;
    }
    qFatal("no control %s", qPrintable(name));
    return nullptr;
}

// The items of a variant screen's menu, top to bottom; "-" for a separator.
QStringList menuTexts(Screen &s);

// Clicks the left mouse button in the middle of a widget.
void click(QWidget *w);

// The shared screen shown on a window of the given size, as a maximised window on such a
// monitor would be, and made the active window.
Screen &showOnWindow(TestApp &app, ScreenId id, QSize size);

} // namespace kruizel::test
