/*
 * Keeps the armed timers with their due times and ticks the earliest through tickOne(), which the
 * real and the virtual clock share. A Timer arms or disarms itself as its interval or enabled flag
 * changes; scheduleChanged() then lets RealScheduler set its one QTimer anew, while
 * VirtualScheduler steps its time from tick to tick in advance(). Timers hold a reference to their
 * scheduler, so it must outlive them.
 */
#include "platform/Scheduler.h"

#include <algorithm>

namespace kruizel {

Scheduler::~Scheduler() = default;

void Scheduler::remove(Timer *t)
{
    disarm(t);
    std::erase(timers_, t);
}

void Scheduler::arm(Timer *t)
{
    // Dropping the old entry first keeps at most one entry per timer.
    disarm(t);
    armed_.push_back({ t, now() + t->effectiveInterval(), ++seq_ });
    scheduleChanged();
}

void Scheduler::disarm(Timer *t)
{
    if (std::erase_if(armed_, [t](const Entry &e) { return e.timer == t; }) > 0)
        scheduleChanged();
}

std::int64_t Scheduler::nextDue() const
{
    std::int64_t best = -1;
    for (const Entry &e : armed_)
        if (!e.timer->inHandler_ && (best < 0 || e.due < best))
            best = e.due;
    return best;
}

bool Scheduler::tickOne(std::int64_t upTo)
{
    const Entry *pick = nullptr;
    for (const Entry &e : armed_) {
        if (e.timer->inHandler_ || e.due > upTo)
            continue;
        // Of two timers due at 100, the one with the higher enabledSeq wins; re-arming after a new
        // interval also gives a higher number.
        if (!pick || e.due < pick->due || (e.due == pick->due && e.enabledSeq > pick->enabledSeq))
            pick = &e;
    }
    if (!pick)
        return false;
    Timer *t = pick->timer;
    reachTime(pick->due);
    // The next tick falls due one interval after this one really happens: a late
    // timer ticks once and does not catch up.
    auto *entry = const_cast<Entry *>(pick);
    // Due at 100 with interval 50 but run at 135, it falls due again at 185. This is written
    // before fire(), as the handler may change armed_ and leave the pointer dangling.
    entry->due = std::max(now(), pick->due) + t->effectiveInterval();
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
    // Re-arming starts the wait over from now; setting the same interval again leaves the pending
    // tick alone.
    if (enabled_ && changed)
        scheduler_.arm(this);
}

void Timer::setEnabled(bool on)
{
    if (on == enabled_)
        return;
    enabled_ = on;
    // With interval 0 the timer counts as enabled but is armed only once setInterval() gives it a
    // positive interval.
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
    destroyed_ = &destroyed;
    inHandler_ = true;
    auto handler = handler_; // the handler may replace itself or delete this timer
    handler();
    // The destructor sets this local flag through destroyed_; after that no member may be touched.
    if (destroyed)
        return;
    destroyed_ = nullptr;
    inHandler_ = false;
    // nextDue() passed over this timer while its handler ran, so the wake time must be worked out
    // again.
    scheduler_.scheduleChanged();
}

RealScheduler::RealScheduler()
{
    clock_.start();
    wake_.setSingleShot(true);
    wake_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&wake_, &QTimer::timeout, this, [this] { onWake(); });
}

void RealScheduler::scheduleChanged()
{
    const std::int64_t due = nextDue();
    if (due < 0) {
        wake_.stop();
        return;
    }
    wake_.start(static_cast<int>(std::max<std::int64_t>(0, due - now())));
}

void RealScheduler::onWake()
{
    // Only what is due now: ticks that fall due while these run wait for the next wake,
    // so the event loop gets its turn between rounds.
    const std::int64_t upTo = now();
    while (tickOne(upTo)) {
    }
    scheduleChanged();
}

void VirtualScheduler::advance(std::int64_t ms)
{
    const std::int64_t target = now_ + ms;
    // A timer of interval 100 armed at 0 ticks at 100 and 200 during advance(250), and the clock
    // ends at 250.
    while (tickOne(target)) {
    }
    now_ = std::max(now_, target);
}

} // namespace kruizel
