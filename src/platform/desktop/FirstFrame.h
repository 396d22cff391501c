// Work that waits until the program has shown its first window.
#pragma once

#include <QObject>

#include <functional>

namespace kruizel {

// Calls what on the interface thread once a window of the program has been painted for the
// first time: at the next turn of the event loop when one already has, and after fallbackMs
// when no window comes (no display, a test). Nothing is called once context is gone.
void afterFirstFrame(QObject *context, std::function<void()> what, int fallbackMs = 2000);

} // namespace kruizel
