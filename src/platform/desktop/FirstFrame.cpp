/*
 * Runs a callback once, after a window is exposed or a time limit passes. With a window already
 * exposed, a zero timer is enough; otherwise a FrameWatch filters the application's events until
 * fire() runs, and then deletes itself.
 */
#include "platform/desktop/FirstFrame.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWindow>

namespace kruizel {

namespace {

// Watches the program's events for the first window being exposed; a window is painted
// while its expose event is handled, so what waits runs right after.
class FrameWatch : public QObject {
public:
    FrameWatch(QObject *context, std::function<void()> what, int fallbackMs)
        : context_(context), what_(std::move(what))
    {
        qApp->installEventFilter(this);
        QTimer::singleShot(fallbackMs, this, [this] { fire(); });
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The filter sees the expose before the window does, so calling fire() directly would run
        // ahead of the painting.
        if (event->type() == QEvent::Expose && watched->isWindowType()
            && static_cast<QWindow *>(watched)->isExposed())
            QTimer::singleShot(0, this, [this] { fire(); });
        return false;
    }

private:
    void fire()
    {
        // Two exposes can queue two timers beside the fallback: the first to run does the work,
        // and a later one stops here.
        if (fired_)
            return;
        fired_ = true;
        qApp->removeEventFilter(this);
        if (context_)
            what_();
        deleteLater();
    }

    QPointer<QObject> context_;
    std::function<void()> what_;
    bool fired_ = false;
};

} // namespace

void afterFirstFrame(QObject *context, std::function<void()> what, int fallbackMs)
{
    bool shown = false;
    for (const QWindow *window : QGuiApplication::topLevelWindows())
        shown = shown || window->isExposed();
    if (shown) {
        QTimer::singleShot(0, context, std::move(what));
        return;
    }
    new FrameWatch(context, std::move(what), fallbackMs);
}

} // namespace kruizel
