// Sentences for a screen reader, spoken without the focus moving: what happened on the board,
// how a game ended, the score, the end of the match.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

class QWidget;

namespace kruizel {

class Scheduler;

// What one event (a click, a key, a tick) tells a screen reader is spoken as one sentence when
// the event has ended: a screen reader speaks the last of two sentences sent at once, so the
// child's move and the computer's answer go together. Said outside every event, it is spoken
// at the next turn of the event loop.
class Announcer {
public:
    explicit Announcer(Scheduler &scheduler);
    virtual ~Announcer();
    Announcer(const Announcer &) = delete;
    Announcer &operator=(const Announcer &) = delete;

    // Adds a sentence to what this event says; an empty one adds nothing.
    void announce(const QString &sentence);
    // What has been gathered and not yet spoken.
    QString pending() const { return parts_.join(u' '); }
    // Speaks what has been gathered now.
    void flush();

protected:
    virtual void speak(const QString &sentence) = 0;

private:
    Scheduler &scheduler_;
    QStringList parts_;
    QObject later_; // the queued flush of sentences said outside every event
    bool flushQueued_ = false;
};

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
    void send(const QString &sentence);

    QStringList waiting_;
    QTimer pause_;
    QObject watcher_;
    bool watching_ = false;
};

} // namespace kruizel
