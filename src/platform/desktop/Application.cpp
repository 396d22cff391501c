/*
 * Wraps the events a player makes in a scheduler stamp on their way through Qt, and keeps one list
 * of routines to run when the application object is destroyed. Until a scheduler is set, notify()
 * passes events on unstamped. The list is filled and emptied under one lock, so threads can add to
 * it.
 */
#include "platform/desktop/Application.h"

#include "platform/canvas/Touch.h"
#include "platform/services/Scheduler.h"

#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace kruizel {

namespace {

std::mutex endLock;
std::vector<std::function<void()>> &endRoutines()
{
    static std::vector<std::function<void()>> routines;
    return routines;
}

} // namespace

Application::Application(int &argc, char **argv) : QApplication(argc, argv)
{
    new AnyFingerTaps(this);
}

Application::~Application()
{
    std::vector<std::function<void()>> routines;
    {
        // The list is taken out under the lock but run after its release: a routine that calls
        // beforeItsEnd() would otherwise wait for a lock its own thread holds.
        const std::lock_guard<std::mutex> hold(endLock);
        routines.swap(endRoutines());
    }
    for (auto r = routines.rbegin(); r != routines.rend(); ++r)
        (*r)();
}

void Application::beforeItsEnd(std::function<void()> routine)
{
    const std::lock_guard<std::mutex> hold(endLock);
    endRoutines().push_back(std::move(routine));
}

bool Application::isPlayerEvent(const QObject *receiver, const QEvent *event)
{
    switch (event->type()) {
    case QEvent::Shortcut: // goes to the shortcut or action, not to a widget
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
    case QEvent::Close:
        // The window hands each of these on to a widget; the widget's delivery is the event.
        return receiver && receiver->isWidgetType();
    default:
        return false;
    }
}

bool Application::notify(QObject *receiver, QEvent *event)
{
    // Declared outside the if so that it lasts until Qt has finished handling the event.
    std::optional<Scheduler::Event> stamp;
    if (scheduler_ && isPlayerEvent(receiver, event))
        stamp.emplace(*scheduler_);
    return QApplication::notify(receiver, event);
}

} // namespace kruizel
