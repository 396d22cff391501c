/*
 * Adapts a mouse-driven screen to fingers in three independent ways. An application-wide filter
 * watches the touches that reach a window and sends a press and a release for a quick tap by a
 * finger other than the first. A second filter lays invisible widgets over small controls,
 * recomputed through a queued layout whenever a watched widget changes, and these pass their mouse
 * events on to the control. The third takes the touches of a scroll area's viewport and turns them
 * into scroll bar positions, with an animation after a quick swipe.
 */
#include "platform/canvas/Touch.h"

#include "platform/canvas/ControlLook.h"
#include "platform/canvas/Controls.h"
#include "platform/canvas/DesignCanvas.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QCheckBox>
#include <QFocusFrame>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <QVariantAnimation>

#include <QApplication>
#include <QLineF>
#include <QMouseEvent>
#include <QScreen>
#include <QStyleHints>
#include <QTouchEvent>
#include <QWidget>
#include <QSet>
#include <QWindow>

#include <algorithm>

namespace kruizel {

namespace {

// The focus goes where a click would give it.
void giveClickFocus(QWidget *target)
{
    // Climbs from the target to its window, the window included, and stops at the first widget
    // that accepts focus by click. A widget with tab focus only is passed over.
    for (QWidget *w = target; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        if (w->focusPolicy() & Qt::ClickFocus) {
            w->setFocus(Qt::MouseFocusReason);
            return;
        }
    }
}

// A finger that slides farther than about 3 mm swipes; it does not tap.
double farthestTapSlide()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->physicalDotsPerInch() : 96.0;
    // At 96 dots per inch 3 mm is about 11.3 pixels; the platform's own drag distance wins where
    // it is larger.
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
    // Nothing is consumed, so Qt still turns the first finger into the mouse and the widgets still
    // get their touches.
    return false;
}

// Follows one touch sequence from the first finger down to the last one up. Every finger but the
// mouse finger has an entry in others_ for as long as it can still become a tap; a slide that goes
// too far removes the entry for good, even if the finger comes back.
void AnyFingerTaps::touched(const QTouchEvent &e)
{
    if (!e.device() || e.device()->type() != QInputDevice::DeviceType::TouchScreen)
        return; // a touchpad moves the pointer; its fingers are no taps
    // The system has taken the touch over, so no finger of it may end as a tap.
    if (e.type() == QEvent::TouchCancel) {
        others_.clear();
        mouseFinger_ = -1;
        return;
    }
    if (e.type() == QEvent::TouchBegin) {
        others_.clear();
        // The id is kept until the sequence ends, so the first finger is left out here even while
        // others come and go.
        mouseFinger_ = e.points().isEmpty() ? -1 : e.points().constFirst().id();
    }
    for (const QEventPoint &p : e.points()) {
        if (p.id() == mouseFinger_)
            continue;
        if (p.state() == QEventPoint::Pressed) {
            others_.insert(p.id(), { p.globalPosition(), e.timestamp() });
        } else if (p.state() == QEventPoint::Released) {
            const auto down = others_.constFind(p.id());
            // No entry means that the finger has already swiped.
            if (down == others_.constEnd())
                continue;
            // Both limits count as a tap: a press of exactly 600 ms still clicks, one of 601 ms
            // does not.
            const bool tap = QLineF(down->global, p.globalPosition()).length() <= farthestTapSlide()
                             && e.timestamp() - down->timestamp <= kLongestTapMs;
            const QPointF where = p.globalPosition();
            // Erasing ends the use of down, so tap is worked out before. The entry is also gone
            // before click() runs a control's handlers.
            others_.erase(down);
            if (tap)
                click(where, e.timestamp(), e.pointingDevice());
        } else if (p.state() == QEventPoint::Updated) {
            const auto down = others_.find(p.id());
            if (down != others_.end() && QLineF(down->global, p.globalPosition()).length() > farthestTapSlide())
                others_.erase(down); // a swipe
        }
    }
    if (e.type() == QEvent::TouchEnd) {
        others_.clear();
        mouseFinger_ = -1;
    }
}

// Finds the widget under the point and sends it a press and a release directly. Sent events skip
// what Qt does for real clicks, so open popups, modal windows and the focus are dealt with here
// first.
void AnyFingerTaps::click(QPointF global, quint64 timestamp, const QPointingDevice *device)
{
    QWidget *target = QApplication::widgetAt(global.toPoint());
    if (!target || !target->isEnabled())
        return;
    // Where a box or a menu is open, a tap elsewhere does what a click there does: nothing,
    // or it closes the menu.
    if (QWidget *popup = QApplication::activePopupWidget(); popup && popup != target->window()) {
        popup->close();
        return;
    }
    if (QWidget *modal = QApplication::activeModalWidget(); modal && modal != target->window())
        return;
    giveClickFocus(target);
    const QPointF local = target->mapFromGlobal(global);
    const QPointF inWindow = target->window()->mapFromGlobal(global);
    const Qt::KeyboardModifiers modifiers = QGuiApplication::keyboardModifiers();
    QMouseEvent press(QEvent::MouseButtonPress, local, inWindow, global, Qt::LeftButton, Qt::LeftButton, modifiers,
                      device);
    press.setTimestamp(timestamp);
    // The handlers of the press run inside sendEvent() and may delete the target; the guarded
    // pointer tells whether a release can still be sent.
    QPointer<QWidget> alive(target);
    QApplication::sendEvent(target, &press);
    if (!alive)
        return;
    // The buttons still held are none here, because Qt leaves the released button out of that set.
    QMouseEvent release(QEvent::MouseButtonRelease, local, inWindow, global, Qt::LeftButton, Qt::NoButton, modifiers,
                        device);
    release.setTimestamp(timestamp);
    QApplication::sendEvent(target, &release);
}

namespace {

// The invisible margin around one control: a press, a drag and a release in it go to the
// control, at the nearest point where the control answers them.
class TouchArea : public QWidget {
public:
    TouchArea(QWidget *canvas, QWidget *control) : QWidget(canvas), control_(control)
    {
        setObjectName(QStringLiteral("touchArea"));
        // TouchAreas knows its own widgets by this property and keeps them out of the controls it
        // measures.
        setProperty(kTouchArea, true);
        // The area must not take the focus itself; mousePressEvent() gives it to the control.
        setFocusPolicy(Qt::NoFocus);
    }
    QWidget *control() const { return control_; }

protected:
    void mousePressEvent(QMouseEvent *e) override
    {
        if (control_)
            giveClickFocus(control_);
        forward(e);
    }
    void mouseDoubleClickEvent(QMouseEvent *e) override { forward(e); }
    void mouseMoveEvent(QMouseEvent *e) override { forward(e); }
    void mouseReleaseEvent(QMouseEvent *e) override { forward(e); }

private:
    // Maps a point, possibly outside the control, to one inside it. A check box 200 wide and 20
    // high gets (10, 10). A slider keeps the finger's position, clamped one pixel inside the edge:
    // x = -12 becomes 1. It must be at least 3 pixels each way, or the clamp's bounds cross.
    // Anything else gets its centre, wherever the finger has moved.
    QPoint answeringPoint(QPoint inControl) const
    {
        const QRect r = control_->rect();
        // An option button or a check box answers on its mark and its text, at its left.
        if (qobject_cast<QRadioButton *>(control_) || qobject_cast<QCheckBox *>(control_))
            return { std::min(r.width() - 1, r.height() / 2), r.height() / 2 };
        if (qobject_cast<QAbstractSlider *>(control_))
            return { std::clamp(inControl.x(), 1, r.width() - 2), std::clamp(inControl.y(), 1, r.height() - 2) };
        return r.center();
    }

    void forward(QMouseEvent *e)
    {
        // Accepted even when nothing is handed on, so that the press does not travel up to the
        // canvas.
        e->accept();
        if (!control_ || !control_->isVisible() || !control_->isEnabled())
            return;
        // Goes through global coordinates because the control may sit in a frame and not directly
        // on the canvas.
        const QPoint at = answeringPoint(control_->mapFromGlobal(mapToGlobal(e->position().toPoint())));
        const QPointF global = control_->mapToGlobal(QPointF(at));
        QMouseEvent handed(e->type(), QPointF(at), control_->window()->mapFromGlobal(global), global, e->button(),
                           e->buttons(), e->modifiers(), e->pointingDevice());
        handed.setTimestamp(e->timestamp());
        QApplication::sendEvent(control_, &handed);
    }

    // The control can be destroyed before its area, which is only deleted later; the pointer is
    // null then.
    QPointer<QWidget> control_;
};

// Labels and images count only while they have a click handler. That can change at run time, so
// layout() asks again at every pass.
bool takesPresses(QWidget *w)
{
    if (auto *label = dynamic_cast<ClickLabel *>(w))
        return bool(label->onClick);
    if (auto *image = dynamic_cast<ImageControl *>(w))
        return bool(image->onClick);
    return qobject_cast<QAbstractButton *>(w) || qobject_cast<QAbstractSlider *>(w)
           || qobject_cast<QAbstractScrollArea *>(w) || qobject_cast<QLineEdit *>(w);
}

// Keeps one TouchArea per small control and reuses it from pass to pass. Events only queue a pass;
// layout() then measures everything afresh, so no event needs to know what it changed.
class TouchAreas : public QObject {
public:
    explicit TouchAreas(DesignCanvas &canvas) : QObject(&canvas), canvas_(canvas)
    {
        canvas.installEventFilter(this);
        onInputChanged(this, [this] { layoutSoon(); });
    }

protected:
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        switch (e->type()) {
        case QEvent::Resize:
        case QEvent::Move:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::EnabledChange:
        case QEvent::ChildAdded:
            if (!watched->property(kTouchArea).toBool())
                layoutSoon();
            break;
        default:
            break;
        }
        return false;
    }

private:
    // Many events in a row, as in a resize, lead to a single pass. The delay also matters for
    // ChildAdded, which arrives while the child is still being constructed and its type cannot be
    // told yet.
    void layoutSoon()
    {
        if (queued_)
            return;
        queued_ = true;
        QTimer::singleShot(0, this, [this] {
            // Reset before the pass, so that a change made during it queues another.
            queued_ = false;
            layout();
        });
    }

    QRect onCanvas(const QWidget *w) const { return { w->mapTo(&canvas_, QPoint(0, 0)), w->size() }; }

    void layout()
    {
        std::vector<QWidget *> controls;
        // The search includes controls nested in frames. Visibility is asked relative to the
        // canvas, so controls are found and watched even while the canvas itself is hidden.
        for (QWidget *w : canvas_.findChildren<QWidget *>()) {
            if (w->property(kTouchArea).toBool() || qobject_cast<QFocusFrame *>(w) || !w->isVisibleTo(&canvas_)
                || w->testAttribute(Qt::WA_TransparentForMouseEvents) || !takesPresses(w))
                continue;
            controls.push_back(w);
            if (!watched_.contains(w)) {
                w->installEventFilter(this);
                watched_.insert(w);
                // By now w is no longer a whole widget; it serves only as a key.
                connect(w, &QObject::destroyed, this, [this, w] {
                    watched_.remove(w);
                    if (QPointer<QWidget> area = areas_.take(w))
                        area->deleteLater();
                });
            }
        }
        const bool touch = touchInUse() && canvas_.isVisible();
        const int finger = fingerPixels(&canvas_);
        // All areas are hidden first and only those still needed are shown again. A control that
        // has grown, or was disabled or hidden, loses its area this way.
        for (const QPointer<QWidget> &area : std::as_const(areas_))
            if (area)
                area->hide();
        if (!touch)
            return;
        for (QWidget *control : controls) {
            // One short side is enough: a wide but low button still gets an area. Controls left
            // out here remain in the list as neighbours that others must keep clear of.
            const bool small = control->width() < finger || control->height() < finger;
            if (!small || !control->isEnabled() || control->focusPolicy() == Qt::NoFocus)
                continue;
            const QRect at = onCanvas(control);
            const QRect area = clearOfNeighbours(grown(at, finger), at, control, controls);
            // The edge of the canvas or the neighbours left no room to grow.
            if (area == at)
                continue;
            // Making an area adds a child to the canvas and so queues one more pass. That pass
            // finds the area already made, and the chain ends there.
            QPointer<QWidget> &made = areas_[control];
            if (!made)
                made = new TouchArea(&canvas_, control);
            made->setGeometry(area);
            // The area covers the control too, so once raised it receives the presses on the
            // control itself as well as those in the margin.
            made->raise();
            made->show();
        }
    }

    // A finger's square around the control, never smaller than the control.
    QRect grown(const QRect &at, int finger) const
    {
        // With a finger of 48, a control 21 wide grows by 27: 13 to the left and 14 to the right.
        // The part outside the canvas is cut off, and united() puts back whatever of the control
        // that cut away.
        const int dx = std::max(0, finger - at.width());
        const int dy = std::max(0, finger - at.height());
        return at.adjusted(-dx / 2, -dy / 2, dx - dx / 2, dy - dy / 2).intersected(canvas_.rect()).united(at);
    }

    // Up to half way towards each neighbour that takes presses, so that two neighbours' areas
    // never meet and none covers a neighbour.
    QRect clearOfNeighbours(QRect area, const QRect &at, const QWidget *control,
                            const std::vector<QWidget *> &controls) const
    {
        for (QWidget *n : controls) {
            if (n == control || n->isAncestorOf(control) || control->isAncestorOf(n))
                continue;
            // A neighbour out of reach needs no cut, and one that already overlaps the control
            // leaves no gap to share. Since the rest do intersect the area, each cut below can
            // only move an edge inwards. With this control ending at 100 and the other starting at
            // 110, the area ends at 105; seen from the other control, it starts at 106. Sideways
            // gaps are tried first, so a diagonal neighbour costs width, not height.
            const QRect other = onCanvas(n);
            if (!other.intersects(area) || other.intersects(at))
                continue;
            if (other.left() > at.right())
                area.setRight(std::max(at.right(), (at.right() + other.left()) / 2));
            else if (other.right() < at.left())
                area.setLeft(std::min(at.left(), (other.right() + at.left()) / 2 + 1));
            else if (other.top() > at.bottom())
                area.setBottom(std::max(at.bottom(), (at.bottom() + other.top()) / 2));
            else if (other.bottom() < at.top())
                area.setTop(std::min(at.top(), (other.bottom() + at.top()) / 2 + 1));
        }
        return area;
    }

    DesignCanvas &canvas_;
    QHash<QWidget *, QPointer<QWidget>> areas_;
    QSet<QWidget *> watched_;
    bool queued_ = false;
};

} // namespace

void giveTouchAreas(DesignCanvas &canvas)
{
    // The canvas owns the object as its parent. Call this once per canvas, as each call adds its
    // own set of areas.
    new TouchAreas(canvas);
}

namespace {

// Scrolls by the first touch point only. The position is kept as a fraction in at_, because the
// bar holds whole numbers and slow movements would otherwise be lost in rounding.
class SwipeScroll : public QObject {
public:
    explicit SwipeScroll(QAbstractScrollArea *area) : QObject(area), area_(area)
    {
        // The touches go to the viewport, not to the area around it, so the viewport must both
        // accept them and carry the filter.
        area->viewport()->setAttribute(Qt::WA_AcceptTouchEvents);
        area->viewport()->installEventFilter(this);
        glide_.setEasingCurve(QEasingCurve::OutCubic);
        connect(&glide_, &QVariantAnimation::valueChanged, this,
                [this](const QVariant &v) { area_->verticalScrollBar()->setValue(qRound(v.toDouble())); });
    }

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        switch (e->type()) {
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel:
            break;
        default:
            return false;
        }
        auto *touch = static_cast<QTouchEvent *>(e);
        if (touch->points().isEmpty())
            return true;
        const QEventPoint &p = touch->points().constFirst();
        const double y = p.position().y();
        QScrollBar *bar = area_->verticalScrollBar();
        // The bar counts lines; the finger moves pixels.
        const double line = std::max(1, area_->fontMetrics().lineSpacing());
        if (e->type() == QEvent::TouchBegin) {
            // A finger put down during a glide stops the text where it is, and the swipe goes on
            // from there.
            glide_.stop();
            lastY_ = y;
            lastMs_ = touch->timestamp();
            at_ = bar->value();
            linesPerMs_ = 0;
        } else if (e->type() == QEvent::TouchUpdate) {
            // Moving up 50 pixels with lines of 20 gives 2.5 lines, so from 4 the position becomes
            // 6.5 and the bar shows 7.
            const double moved = (lastY_ - y) / line;
            // Two events can carry the same timestamp; at least 1 ms avoids dividing by zero.
            const quint64 ms = std::max<quint64>(1, touch->timestamp() - lastMs_);
            // Averages the new speed with the old, so one jerky event does not decide the glide. A
            // steady 0.1 lines per ms reads 0.05 after the first update and 0.075 after the
            // second.
            linesPerMs_ = 0.5 * linesPerMs_ + 0.5 * moved / static_cast<double>(ms);
            // Clamped at the ends, so that a finger which pulled too far scrolls back as soon as
            // it turns.
            at_ = std::clamp(at_ + moved, double(bar->minimum()), double(bar->maximum()));
            bar->setValue(qRound(at_));
            lastY_ = y;
            lastMs_ = touch->timestamp();
        } else if (e->type() == QEvent::TouchEnd && std::abs(linesPerMs_) * 1000 > kGlideFrom) {
            // A quick swipe glides on for about a third of its speed's worth of a second.
            constexpr int kGlideMs = 700;
            // At 10 lines a second, 0.01 per ms, the glide covers 2.8 lines. The easing curve
            // starts at three times its average speed, here 1.2 times the finger's, so the text
            // runs on without a visible halt.
            const double to = std::clamp(at_ + linesPerMs_ * kGlideMs / 2.5, double(bar->minimum()),
                                         double(bar->maximum()));
            glide_.setStartValue(at_);
            glide_.setEndValue(to);
            glide_.setDuration(kGlideMs);
            glide_.start();
        }
        e->accept();
        // A cancelled touch also ends here, without a glide. Consuming the touches keeps Qt from
        // making mouse events of them.
        return true;
    }

private:
    static constexpr double kGlideFrom = 3.0; // lines a second

    QAbstractScrollArea *area_;
    QVariantAnimation glide_;
    double lastY_ = 0;
    quint64 lastMs_ = 0;
    double at_ = 0;
    double linesPerMs_ = 0;
};

} // namespace

void swipeToScroll(QAbstractScrollArea *area)
{
    // Owned by the area, so the filter's plain pointer to it stays valid for the filter's whole
    // life.
    new SwipeScroll(area);
}

} // namespace kruizel
