/*
 * Turns short taps by further fingers on a touch screen into left clicks, so that several fingers
 * can tap at once. An application-wide event filter passes the touches that reach a window to
 * touched(), which remembers where and when each finger but the first went down. A finger lifted
 * soon enough and near enough to that place makes click() send a press and a release to the widget
 * there. The filter lets every event go on, so the first finger keeps its usual handling.
 */
#include "platform/Touch.h"

#include <QApplication>
#include <QLineF>
#include <QMouseEvent>
#include <QScreen>
#include <QStyleHints>
#include <QTouchEvent>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace kruizel {

namespace {
// A finger that slides farther than about 3 mm swipes; it does not tap.
double farthestTapSlide()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->physicalDotsPerInch() : 96.0;
    // At 96 dots per inch 3 mm is about 11.3 pixels; the platform's own drag distance counts
    // instead where it is larger.
    return std::max<double>(QGuiApplication::styleHints()->startDragDistance(), dpi * 3.0 / 25.4);
}
} // namespace

AnyFingerTaps::AnyFingerTaps(QObject *parent) : QObject(parent)
{
    qApp->installEventFilter(this);
}

bool AnyFingerTaps::eventFilter(QObject *watched, QEvent *e)
{
    switch (e->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        // The window system's touches reach the window first; the widgets get what it hands on.
        if (watched->isWindowType())
            touched(*static_cast<QTouchEvent *>(e));
        break;
    default:
        break;
    }
    return false;
}

void AnyFingerTaps::touched(const QTouchEvent &e)
{
    if (!e.device() || e.device()->type() != QInputDevice::DeviceType::TouchScreen)
        return; // a touchpad moves the pointer; its fingers are no taps
    if (e.type() == QEvent::TouchCancel) {
        // A cancelled touch makes no clicks, so the fingers still down are forgotten.
        others_.clear();
        mouseFinger_ = -1;
        return;
    }
    if (e.type() == QEvent::TouchBegin) {
        others_.clear();
        // The first point of a new touch is the finger left to the ordinary mouse handling; -1
        // stands for none.
        mouseFinger_ = e.points().isEmpty() ? -1 : e.points().constFirst().id();
    }
    for (const QEventPoint &p : e.points()) {
        if (p.id() == mouseFinger_)
            continue;
        if (p.state() == QEventPoint::Pressed) {
            others_.insert(p.id(), { p.globalPosition(), e.timestamp() });
        } else if (p.state() == QEventPoint::Released) {
            const auto down = others_.constFind(p.id());
            if (down == others_.constEnd())
                continue;
            // Distance and time are both measured from the press, and both limits are inclusive.
            const bool tap = QLineF(down->global, p.globalPosition()).length() <= farthestTapSlide()
                             && e.timestamp() - down->timestamp <= kLongestTapMs;
            const QPointF where = p.globalPosition();
            // The entry goes before the click, whose handler may run an event loop in which new
            // touches change others_.
            others_.erase(down);
            if (tap)
                click(where, e.timestamp(), e.pointingDevice());
        } else if (p.state() == QEventPoint::Updated) {
            const auto down = others_.find(p.id());
            // Once dropped, the finger makes no click on release, even if it slides back to where
            // it began.
            if (down != others_.end() && QLineF(down->global, p.globalPosition()).length() > farthestTapSlide())
                others_.erase(down); // a swipe
        }
    }
    if (e.type() == QEvent::TouchEnd) {
        others_.clear();
        mouseFinger_ = -1;
    }
}

void AnyFingerTaps::click(QPointF global, quint64 timestamp, const QPointingDevice *device)
{
    QWidget *target = QApplication::widgetAt(global.toPoint());
    // There is no target where the point lies outside the program's own widgets.
    if (!target || !target->isEnabled())
        return;
    // Where a box or a menu is open, a tap elsewhere does what a click there does: nothing,
    // or it closes the menu.
    if (QWidget *popup = QApplication::activePopupWidget(); popup && popup != target->window()) {
        popup->close();
        return;
    }
    // Events sent directly would not be held back by a modal window, so the check is made here.
    if (QWidget *modal = QApplication::activeModalWidget(); modal && modal != target->window())
        return;
    // The focus goes where a click would give it.
    for (QWidget *w = target; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        if (w->focusPolicy() & Qt::ClickFocus) {
            w->setFocus(Qt::MouseFocusReason);
            break;
        }
    }
    const QPointF local = target->mapFromGlobal(global);
    const QPointF inWindow = target->window()->mapFromGlobal(global);
    const Qt::KeyboardModifiers modifiers = QGuiApplication::keyboardModifiers();
    QMouseEvent press(QEvent::MouseButtonPress, local, inWindow, global, Qt::LeftButton, Qt::LeftButton, modifiers,
                      device);
    press.setTimestamp(timestamp);
    // The press handler may delete the target; the release is then left out.
    QPointer<QWidget> alive(target);
    QApplication::sendEvent(target, &press);
    if (!alive)
        return;
    // The buttons argument tells the state after the event: left held during the press, none after
    // the release.
    QMouseEvent release(QEvent::MouseButtonRelease, local, inWindow, global, Qt::LeftButton, Qt::NoButton, modifiers,
                        device);
    release.setTimestamp(timestamp);
    QApplication::sendEvent(target, &release);
}

} // namespace kruizel
