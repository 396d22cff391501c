#include "platform/Application.h"

#include "platform/Scheduler.h"

#include <optional>

namespace kruizel {

Application::Application(int &argc, char **argv) : QApplication(argc, argv) {}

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
    std::optional<Scheduler::Event> stamp;
    if (scheduler_ && isPlayerEvent(receiver, event))
        stamp.emplace(*scheduler_);
    return QApplication::notify(receiver, event);
}

} // namespace kruizel
