// The program's application object: where clicks, keys and menu commands enter the game.
#pragma once

#include <QApplication>

#include <functional>

namespace kruizel {

class Scheduler;

// Gives every click, key, shortcut and close request its event stamp on the scheduler,
// so that timers started while handling it fall due from the moment it began.
class Application : public QApplication {
public:
    Application(int &argc, char **argv);
    ~Application() override;
    void setScheduler(Scheduler *scheduler) { scheduler_ = scheduler; }
    Scheduler *scheduler() const { return scheduler_; }
    bool notify(QObject *receiver, QEvent *event) override;

    // True for the events a player makes: they start an event of their own.
    static bool isPlayerEvent(const QObject *receiver, const QEvent *event);

    // Runs routine as the application object begins to go, while it is still whole: for the
    // program's own threads that may be finishing their last work then, and whose event
    // loops come through notify() until they end. Any thread; routines run last first.
    static void beforeItsEnd(std::function<void()> routine);

private:
    Scheduler *scheduler_ = nullptr;
};

} // namespace kruizel
