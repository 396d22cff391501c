// The scheduler the game runs with: the real clock, woken by the event loop.
#pragma once

#include "platform/services/Scheduler.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <cstdint>

namespace kruizel {

// Drives the timers from the event loop with one single-shot QTimer; never busy-waits and
// wakes at most once a frame.
class RealScheduler : public QObject, public Scheduler {
public:
    RealScheduler();
    std::int64_t now() const override { return clock_.elapsed(); }
    // Wakes so far (a screen at rest should cost next to none).
    std::int64_t wakeCount() const { return wakes_; }

protected:
    void scheduleChanged() override;

private:
    void onWake();
    QElapsedTimer clock_;
    QTimer wake_;
    std::int64_t wakeAt_ = -1;
    bool inWake_ = false; // the wake is set once, after all its ticks
    std::int64_t lastWake_ = -kFrameMs;
    std::int64_t wakes_ = 0;
};

} // namespace kruizel
