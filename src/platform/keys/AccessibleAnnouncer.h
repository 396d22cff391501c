// The announcer the game runs with: its sentences go to the screen reader.
#pragma once

#include "platform/services/Announcer.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

namespace kruizel {

class Scheduler;

// Speaks through the screen reader: an announcement where the Qt has one, a notification that
// appears elsewhere. A sentence goes after a short pause, and what comes within it (a timer
// that places the computer's mark a moment after the child's) is joined to it: the screen
// reader would break off the first for the second. While a message box is open, the sentence
// waits until it has closed and the game's window has the keys again, so the screen reader
// reads the box first and the sentence after it, not over it.
class AccessibleAnnouncer : public Announcer {
public:
    explicit AccessibleAnnouncer(Scheduler &scheduler);
    ~AccessibleAnnouncer() override;

protected:
    void speak(const QString &sentence) override;

private:
    void speakWhenFree();
    // Waits until a window of the game has the keys, or a while at most, then speaks.
    void waitForKeys();
    void send(const QString &sentence);

    QStringList waiting_;
    QTimer pause_;
    QObject watcher_;
    QElapsedTimer sinceFocus_; // since a window of the game last got or lost the keys
    bool watching_ = false;
    bool waitedForKeys_ = false;
};

} // namespace kruizel
