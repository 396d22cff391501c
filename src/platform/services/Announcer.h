// Sentences for a screen reader, spoken without the focus moving: what happened on the board,
// how a game ended, the score, the end of the match. The screen reader's side of it is
// keys/AccessibleAnnouncer.h.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <deque>
#include <memory>

namespace kruizel {

class Scheduler;
class Timer;

// What one event (a click, a key, a tick) tells a screen reader is spoken as one sentence when
// the event has ended: a screen reader speaks the last of two sentences sent at once, so the
// child's move and the computer's answer go together. Said outside every event, it is spoken
// at the next turn of the event loop.
//
// A game the child only listens to (the computer playing itself) can say its moves faster than
// a screen reader speaks them. Such a move is said as news that a newer move makes stale: it
// waits while the sentence before it is still being spoken, and a newer move takes its place.
// Every other sentence is spoken in order and never dropped.
class Announcer {
public:
    enum class News {
        Lasting,   // spoken whatever follows
        Overtaken, // a move of a game the child watches: a newer move replaces it unspoken
    };

    explicit Announcer(Scheduler &scheduler);
    virtual ~Announcer();
    Announcer(const Announcer &) = delete;
    Announcer &operator=(const Announcer &) = delete;

    // Adds a sentence to what this event says; an empty one adds nothing.
    void announce(const QString &sentence, News news = News::Lasting);
    // What has been gathered and not yet spoken.
    QString pending() const { return parts_.join(u' '); }
    // Takes back what this event has gathered, unspoken: a screen about to close hands it to
    // the screen that follows, to be said there.
    QString withdraw();
    // Replaces the sentence gathered last in this event by another, when it is `last`: one
    // sentence for a move and its answer. False, and nothing changed, when it is not.
    bool amendLast(const QString &last, const QString &with);
    // Speaks what has been gathered now.
    void flush();

    // About how long a screen reader takes to speak a sentence at its usual rate: what the game
    // waits before a move that can be overtaken.
    static std::int64_t speakingMs(const QString &sentence);

protected:
    virtual void speak(const QString &sentence) = 0;

private:
    struct Waiting {
        QString sentence;
        bool overtaken = false; // made only of moves: a newer move replaces it
    };
    void send(const QString &sentence);
    void sendWaiting();

    Scheduler &scheduler_;
    QStringList parts_;
    bool partsOvertaken_ = true; // every part gathered is a move that can be overtaken
    bool partsHoldMove_ = false; // some part is such a move
    std::deque<Waiting> waiting_;
    std::int64_t speakingUntil_ = 0; // on the scheduler's clock
    std::unique_ptr<Timer> free_;    // when the sentence spoken last should have been heard
    QObject later_; // the queued flush of sentences said outside every event
    bool flushQueued_ = false;
};

} // namespace kruizel
