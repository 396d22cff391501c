// Every screen timer of the program runs on one scheduler; tests drive it on a virtual clock.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

namespace kruizel {

class Timer;

class Scheduler {
public:
    // Intervals shorter than one display frame tick at most once a frame.
    static constexpr std::int64_t kFrameMs = 16;

    virtual ~Scheduler();
    virtual std::int64_t now() const = 0;

protected:
    // Ticks the earliest timer due at or before upTo, if any; true when one ticked.
    bool tickOne(std::int64_t upTo);
    // When the earliest enabled timer falls due, or -1 when none is.
    std::int64_t nextDue() const;
    // The virtual clock moves to a tick's due time before the tick runs.
    virtual void reachTime(std::int64_t) {}
    // A timer was enabled, disabled or re-timed.
    virtual void scheduleChanged() {}

private:
    friend class Timer;
    struct Entry {
        Timer *timer;
        std::int64_t due;
        std::uint64_t enabledSeq; // of timers due together, the one enabled last ticks first
    };
    void add(Timer *t) { timers_.push_back(t); }
    void remove(Timer *t);
    void arm(Timer *t);
    void disarm(Timer *t);

    std::vector<Timer *> timers_;
    std::vector<Entry> armed_;
    std::uint64_t seq_ = 0;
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

// Drives the timers from the event loop with one single-shot QTimer; never busy-waits.
class RealScheduler : public QObject, public Scheduler {
public:
    RealScheduler();
    std::int64_t now() const override { return clock_.elapsed(); }

protected:
    void scheduleChanged() override;

private:
    void onWake();
    QElapsedTimer clock_;
    QTimer wake_;
};

// The test form: time passes only through advance().
class VirtualScheduler : public Scheduler {
public:
    std::int64_t now() const override { return now_; }
    // Runs every tick that falls due within ms milliseconds, in order, then returns.
    void advance(std::int64_t ms);

protected:
    void reachTime(std::int64_t t) override { now_ = std::max(now_, t); }

private:
    std::int64_t now_ = 0;
};

} // namespace kruizel
