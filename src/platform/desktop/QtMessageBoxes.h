// The message boxes the game runs with.
#pragma once

#include "platform/services/MessageBoxes.h"

namespace kruizel {

class Scheduler;

class QtMessageBoxes : public MessageBoxes {
public:
    // With a scheduler, no timer ticks while a box is open.
    explicit QtMessageBoxes(Scheduler *scheduler = nullptr) : scheduler_(scheduler) {}
    void show(const QString &text, const QString &title, Icon icon, const QString &spoken = {}) override;

private:
    Scheduler *scheduler_;
};

} // namespace kruizel
