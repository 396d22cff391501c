#include "platform/desktop/RealScheduler.h"

#include <algorithm>

namespace kruizel {

RealScheduler::RealScheduler()
{
    clock_.start();
    wake_.setSingleShot(true);
    wake_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&wake_, &QTimer::timeout, this, [this] { onWake(); });
}

void RealScheduler::scheduleChanged()
{
    if (inWake_)
        return;
    const std::int64_t due = nextDue();
    if (due < 0) {
        wake_.stop();
        wakeAt_ = -1;
        return;
    }
    // At most one wake a frame, however many timers share it.
    const std::int64_t at = std::max(due, lastWake_ + kFrameMs);
    if (wake_.isActive() && at == wakeAt_)
        return;
    wakeAt_ = at;
    wake_.start(static_cast<int>(std::max<std::int64_t>(0, at - now())));
}

void RealScheduler::onWake()
{
    lastWake_ = now();
    ++wakes_;
    wakeAt_ = -1;
    // Only what is due now: ticks that fall due while these run wait for the next wake,
    // so the event loop gets its turn between rounds.
    const std::int64_t upTo = now();
    inWake_ = true;
    while (tickOne(upTo)) {
    }
    inWake_ = false;
    scheduleChanged();
}

} // namespace kruizel
