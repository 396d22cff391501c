// Every screen timer of the program runs on one scheduler; tests drive it on a virtual clock.
// Plain C++: the real clock and its wake-ups are the desktop's (desktop/RealScheduler.h).
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

namespace kruizel {

class Timer;

// When an event (a tick, a click, a key, a menu command) began, and its place in line.
struct EventStamp {
    std::int64_t start = 0;
    std::uint64_t seq = 0;
};

class Scheduler {
public:
    // Intervals shorter than one display frame tick at most once a frame.
    static constexpr std::int64_t kFrameMs = 16;

    virtual ~Scheduler();
    virtual std::int64_t now() const = 0;

    // One event from its start to its end. Timers started inside it fall due one interval
    // after its start, however long the event has been working when it starts them.
    class Event {
    public:
        explicit Event(Scheduler &s) : s_(s) { s_.beginEvent(); }
        ~Event() { s_.endEvent(); }
        Event(const Event &) = delete;
        Event &operator=(const Event &) = delete;

    private:
        Scheduler &s_;
    };

    // While a modal message box is open no timer ticks; once the last box closes, every
    // timer that fell due meanwhile ticks once. The box splits the event that showed it: a
    // timer started after the box has closed falls due one interval after the close, so the
    // time the player spent reading it is not taken off the pause that follows.
    class ModalHold {
    public:
        explicit ModalHold(Scheduler &s) : s_(s) { s_.hold(); }
        ~ModalHold() { s_.release(); }
        ModalHold(const ModalHold &) = delete;
        ModalHold &operator=(const ModalHold &) = delete;

    private:
        Scheduler &s_;
    };

    // The stamp of the event running now; outside every event, code run in the same
    // millisecond counts as one event.
    EventStamp currentStamp();
    bool isHeld() const { return held_ > 0; }
    // True while a tick, a click, a key or a menu command is being handled.
    bool inEvent() const { return !events_.empty(); }
    // Called each time the outermost event has ended (what it told a screen reader is
    // spoken then); one listener at a time.
    void setEventEndListener(std::function<void()> listener) { eventEnded_ = std::move(listener); }

protected:
    // Ticks the earliest timer due at or before upTo, if any; true when one ticked.
    bool tickOne(std::int64_t upTo);
    // When the earliest enabled timer falls due, or -1 when none is (or a box is open).
    std::int64_t nextDue() const;
    // The virtual clock moves to a tick's due time before the tick runs.
    virtual void reachTime(std::int64_t) {}
    // A timer was enabled, disabled or re-timed, or a box closed.
    virtual void scheduleChanged() {}

private:
    friend class Timer;
    struct Entry {
        Timer *timer;
        std::int64_t due;
        std::uint64_t eventSeq; // of timers due together, one started in an earlier event first,
        std::uint64_t armSeq;   // and of one event's timers, the one started last first
    };
    static bool before(const Entry &a, const Entry &b);
    void add(Timer *t) { timers_.push_back(t); }
    void remove(Timer *t);
    void arm(Timer *t);
    void disarm(Timer *t);
    void beginEvent();
    void endEvent();
    void hold() { ++held_; }
    void release();

    std::vector<Timer *> timers_;
    std::vector<Entry> armed_;
    std::vector<EventStamp> events_; // events running now, innermost last (a box nests them)
    EventStamp ambient_;
    bool ambientValid_ = false;
    std::uint64_t eventSeq_ = 0;
    std::uint64_t armSeq_ = 0;
    int held_ = 0;
    std::function<void()> eventEnded_;
};

// A screen's timer control: an interval in ms, an enabled flag and a handler.
class Timer {
public:
    Timer(Scheduler &scheduler, std::function<void()> handler = {});
    ~Timer();
    Timer(const Timer &) = delete;
    Timer &operator=(const Timer &) = delete;

    void setHandler(std::function<void()> handler) { handler_ = std::move(handler); }
    int interval() const { return interval_; }
    // An interval of 0 disables the timer.
    void setInterval(int ms);
    bool isEnabled() const { return enabled_; }
    // Enabling a running timer keeps its schedule; disabling drops the pending tick.
    void setEnabled(bool on);
    bool isTicking() const { return inHandler_; }

private:
    friend class Scheduler;
    void fire();
    std::int64_t effectiveInterval() const;

    Scheduler &scheduler_;
    std::function<void()> handler_;
    int interval_ = 0;
    bool enabled_ = false;
    bool inHandler_ = false;
    bool *destroyed_ = nullptr; // set when the timer dies inside its own handler
};

// The test form: time passes only through advance() and spend().
class VirtualScheduler : public Scheduler {
public:
    std::int64_t now() const override { return now_; }
    // Runs every tick that falls due within ms milliseconds, in order, then returns.
    void advance(std::int64_t ms);
    // A handler that works for ms milliseconds: the clock moves, nothing ticks meanwhile.
    void spend(std::int64_t ms) { now_ += std::max<std::int64_t>(0, ms); }

protected:
    void reachTime(std::int64_t t) override { now_ = std::max(now_, t); }

private:
    std::int64_t now_ = 0;
};

} // namespace kruizel
