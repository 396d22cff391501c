/*
 * Keeps the armed timers with their due times and ticks them one at a time, earliest first. A due
 * time counts from the start of the running event, which arm reads from the stack that beginEvent
 * and endEvent keep. tickOne moves the picked timer's due time on, then runs its handler inside an
 * event of its own, so timers started there count from that tick. Timers register on construction
 * and withdraw on destruction, so the scheduler must outlive them.
 */
#include "platform/services/Scheduler.h"

#include <algorithm>

namespace kruizel {

Scheduler::~Scheduler() = default;

void Scheduler::remove(Timer *t)
{
    disarm(t);
    std::erase(timers_, t);
}

EventStamp Scheduler::currentStamp()
{
    if (!events_.empty())
        return events_.back();
    if (!ambientValid_ || ambient_.start != now()) {
        ambient_ = { now(), ++eventSeq_ };
        ambientValid_ = true;
    }
    return ambient_;
}

void Scheduler::beginEvent()
{
    events_.push_back({ now(), ++eventSeq_ });
    ambientValid_ = false;
}

void Scheduler::endEvent()
{
    events_.pop_back();
    // Code run after the event, even in the same millisecond, gets a later number, so its timers
    // do not sort ahead of the event's own.
    ambientValid_ = false;
    if (events_.empty() && eventEnded_)
        eventEnded_();
}

void Scheduler::release()
{
    // The event goes on from the moment the box closed; its place in line stays its own.
    if (!events_.empty())
        events_.back().start = now();
    else if (ambientValid_)
        ambient_.start = now();
    if (--held_ == 0)
        scheduleChanged();
}

void Scheduler::arm(Timer *t)
{
    std::erase_if(armed_, [t](const Entry &e) { return e.timer == t; });
    const EventStamp stamp = currentStamp();
    armed_.push_back({ t, stamp.start + t->effectiveInterval(), stamp.seq, ++armSeq_ });
    scheduleChanged();
}

void Scheduler::disarm(Timer *t)
{
    if (std::erase_if(armed_, [t](const Entry &e) { return e.timer == t; }) > 0)
        scheduleChanged();
}

bool Scheduler::before(const Entry &a, const Entry &b)
{
    if (a.due != b.due)
        return a.due < b.due;
    if (a.eventSeq != b.eventSeq)
        return a.eventSeq < b.eventSeq;
    return a.armSeq > b.armSeq;
}

std::int64_t Scheduler::nextDue() const
{
    if (isHeld())
        return -1;
    std::int64_t best = -1;
    for (const Entry &e : armed_)
        if (!e.timer->inHandler_ && (best < 0 || e.due < best))
            best = e.due;
    return best;
}

bool Scheduler::tickOne(std::int64_t upTo)
{
    if (isHeld())
        return false;
    Entry *pick = nullptr;
    for (Entry &e : armed_) {
        if (e.timer->inHandler_ || e.due > upTo)
            continue;
        if (!pick || before(e, *pick))
            pick = &e;
    }
    if (!pick)
        return false;
    Timer *t = pick->timer;
    reachTime(pick->due);
    // The next tick stays on the timer's own beat; a late timer ticks once now and then
    // skips the beats it missed instead of catching up.
    const std::int64_t interval = t->effectiveInterval();
    std::int64_t next = pick->due + interval;
    // Due at 100 with interval 100 and the clock at 350: 200 has passed, so next becomes 100 + 100
    // * (250 / 100 + 1) = 400.
    if (next <= now())
        next = pick->due + interval * ((now() - pick->due) / interval + 1);
    // Stored before the handler runs, which may arm or disarm timers and so leave pick dangling.
    pick->due = next;
    Event tick(*this);
    t->fire();
    return true;
}

Timer::Timer(Scheduler &scheduler, std::function<void()> handler)
    : scheduler_(scheduler), handler_(std::move(handler))
{
    scheduler_.add(this);
}

Timer::~Timer()
{
    if (destroyed_)
        *destroyed_ = true;
    scheduler_.remove(this);
}

std::int64_t Timer::effectiveInterval() const
{
    return std::max<std::int64_t>(interval_, Scheduler::kFrameMs);
}

void Timer::setInterval(int ms)
{
    if (ms <= 0) {
        interval_ = 0;
        setEnabled(false);
        return;
    }
    const bool changed = ms != interval_;
    interval_ = ms;
    if (enabled_ && changed)
        scheduler_.arm(this);
}

void Timer::setEnabled(bool on)
{
    if (on == enabled_)
        return;
    enabled_ = on;
    // With interval 0 the timer is enabled but not armed; a later positive setInterval arms it.
    if (on && interval_ > 0)
        scheduler_.arm(this);
    else if (!on)
        scheduler_.disarm(this);
}

void Timer::fire()
{
    if (!handler_)
        return;
    bool destroyed = false;
    // If the handler deletes this timer, the destructor sets this local flag and fire returns
    // without touching a member.
    destroyed_ = &destroyed;
    inHandler_ = true;
    auto handler = handler_; // the handler may replace itself or delete this timer
    handler();
    if (destroyed)
        return;
    destroyed_ = nullptr;
    inHandler_ = false;
    scheduler_.scheduleChanged();
}

void VirtualScheduler::advance(std::int64_t ms)
{
    const std::int64_t target = now_ + ms;
    while (tickOne(target)) {
    }
    // A handler that called spend may have carried the clock past target; it is never turned back.
    now_ = std::max(now_, target);
}

} // namespace kruizel
