#include "platform/canvas/ControlLook.h"

#include "platform/canvas/DesignCanvas.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QFocusFrame>
#include <QFontInfo>
#include <QInputDevice>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QProxyStyle>
#include <QScreen>
#include <QScrollBar>
#include <QStyleOptionMenuItem>
#include <QStyleOptionSlider>

#include <algorithm>
#include <cmath>
#include <functional>

namespace kruizel {

void fillFrame(QPainter &p, QRect r, int width, QColor colour)
{
    QPainterPath path;
    path.addRect(r);
    path.addRect(r.adjusted(width, width, -width, -width));
    p.fillPath(path, colour);
}

int focusRingWidth(double designScale)
{
    return std::max(3, static_cast<int>(std::lround(3.0 * designScale)));
}

namespace {

// A focus frame is no control of its own for a screen reader and takes no clicks; this one
// lies over its area (a control's own frame would clip it) and follows the focus itself.
// Watches every key, click and tap the window system delivers.
class InputWatch : public QObject {
public:
    static InputWatch &instance()
    {
        static QPointer<InputWatch> watch;
        if (!watch)
            watch = new InputWatch;
        return *watch;
    }

    bool keyboard = true;
    bool lastPressByTouch = false;
    quint64 presses = 0;
    std::vector<std::pair<QPointer<QObject>, std::function<void()>>> listeners;

protected:
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        // Only what the window system delivers: a screen reader's press or a key the game
        // sends itself says nothing of what the child holds.
        if (e->spontaneous()) {
            switch (e->type()) {
            case QEvent::KeyPress:
                if (!isModifier(static_cast<QKeyEvent *>(e)->key()))
                    set(true, lastPressByTouch);
                break;
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
            case QEvent::TouchBegin:
            case QEvent::TabletPress: {
                // Counted as the window receives it, before it goes on to a control; a tap
                // comes as a press of the mouse too, and a double click's event follows a press.
                if (watched->isWindowType() && (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::TabletPress))
                    ++presses;
                const auto *device = static_cast<QInputEvent *>(e)->device();
                set(false, device && device->type() == QInputDevice::DeviceType::TouchScreen);
                break;
            }
            default:
                break;
            }
        }
        return false;
    }

private:
    InputWatch() : QObject(qApp) { qApp->installEventFilter(this); }

    static bool isModifier(int key)
    {
        return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta
               || key == Qt::Key_AltGr || key == Qt::Key_Super_L || key == Qt::Key_Super_R;
    }

    void set(bool keys, bool touch)
    {
        if (keys == keyboard && touch == lastPressByTouch)
            return;
        keyboard = keys;
        lastPressByTouch = touch;
        std::erase_if(listeners, [](const auto &l) { return l.first.isNull(); });
        const auto now = listeners;
        for (const auto &[context, changed] : now)
            if (context)
                changed();
    }
};

class FocusRing : public QFocusFrame {
public:
    FocusRing(QWidget *area, std::function<double()> scale)
        : QFocusFrame(area), area_(area), scale_(std::move(scale))
    {
        setObjectName(QStringLiteral("focusRing"));
        hide();
        area->installEventFilter(this);
        QObject::connect(qApp, &QApplication::focusChanged, this, [this] { follow(); });
        onInputChanged(this, [this] { follow(); });
    }

protected:
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        switch (e->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::EnabledChange:
            // The area lays its controls out anew after its own resize: the ring follows
            // once they stand.
            if (watched == area_)
                QMetaObject::invokeMethod(this, [this] { follow(); }, Qt::QueuedConnection);
            else
                follow();
            break;
        default:
            break;
        }
        return false;
    }

    void paintEvent(QPaintEvent *) override
    {
        const int w = focusRingWidth(scale_());
        const int white = std::max(1, w / 2);
        QPainter p(this);
        fillFrame(p, rect(), w, Qt::black);
        fillFrame(p, rect().adjusted(w, w, -w, -w), white, Qt::white);
    }

private:
    QWidget *focused() const
    {
        QWidget *f = area_->window()->focusWidget();
        if (!f || f == this || !area_->isAncestorOf(f) || !f->isVisible() || !f->isEnabled()
            || f->property(kOwnFocusMark).toBool())
            return nullptr;
        return f;
    }

    // Where a control stands close beside another the child can reach (variant 6's levels),
    // the ring's side between them is drawn over the control's own edge, so that it never
    // covers the neighbour.
    QRect clearOfNeighbours(QRect ring, const QRect &at) const
    {
        QWidget *parent = control_->parentWidget();
        if (!parent)
            return ring;
        for (QObject *o : parent->children()) {
            auto *n = qobject_cast<QWidget *>(o);
            if (!n || n == control_ || n == this || !n->isVisible() || n->focusPolicy() == Qt::NoFocus)
                continue;
            const QRect other(n->mapTo(area_, QPoint(0, 0)), n->size());
            if (other.intersects(at) || !other.intersects(ring))
                continue;
            if (other.left() > at.right())
                ring.setRight(std::max(at.right(), other.left() - 1));
            else if (other.right() < at.left())
                ring.setLeft(std::min(at.left(), other.right() + 1));
            else if (other.top() > at.bottom())
                ring.setBottom(std::max(at.bottom(), other.top() - 1));
            else if (other.bottom() < at.top())
                ring.setTop(std::min(at.top(), other.bottom() + 1));
        }
        return ring;
    }

    void follow()
    {
        QWidget *now = focused();
        if (now != control_) {
            if (control_)
                control_->removeEventFilter(this);
            control_ = now;
            if (control_)
                control_->installEventFilter(this);
        }
        if (!control_ || !keyboardInUse()) {
            hide();
            return;
        }
        // Black outside, white against the control's edge: one of the two stands out on
        // every colour.
        const int w = focusRingWidth(scale_());
        const int around = w + std::max(1, w / 2);
        const QRect at(control_->mapTo(area_, QPoint(0, 0)), control_->size());
        setGeometry(clearOfNeighbours(at.adjusted(-around, -around, around, around), at));
        raise();
        show();
        update();
    }

    QWidget *area_;
    std::function<double()> scale_;
    QPointer<QWidget> control_;
};

constexpr char kScrollsText[] = "kruizelScrollsText";

// Fusion's arrows stay 8 pixels long whatever the bar's size: the buttons are drawn here,
// as large as the bar, with arrows that fill half of them.
class SettingSliderStyle : public QProxyStyle {
public:
    SettingSliderStyle() { setParent(qApp); }

    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override
    {
        if (const auto *bar = qobject_cast<const QScrollBar *>(widget)) {
            // A text's scroll bar is as wide as the text's letters are high.
            // A text's scroll bar is as wide as the text's letters are high; a finger's width
            // where the game is played by touch.
            if (bar->property(kScrollsText).toBool() && (metric == PM_ScrollBarExtent || metric == PM_ScrollBarSliderMin))
                return std::max({ QFontInfo(bar->font()).pixelSize(), QProxyStyle::pixelMetric(metric, option, widget),
                                  touchInUse() ? fingerPixels(bar) : 0 });
            const int side = bar->orientation() == Qt::Horizontal ? bar->height() : bar->width();
            if (metric == PM_ScrollBarExtent || metric == PM_ScrollBarSliderMin)
                return std::max(side, QProxyStyle::pixelMetric(metric, option, widget));
        }
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget) const override
    {
        const auto *slider = qstyleoption_cast<const QStyleOptionSlider *>(option);
        if (control != CC_ScrollBar || !slider) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        QStyleOptionSlider rest(*slider);
        rest.subControls &= ~(SC_ScrollBarAddLine | SC_ScrollBarSubLine);
        QProxyStyle::drawComplexControl(control, &rest, painter, widget);
        const bool horizontal = slider->orientation == Qt::Horizontal;
        drawButton(painter, *slider, subControlRect(control, slider, SC_ScrollBarSubLine, widget),
                   slider->activeSubControls & SC_ScrollBarSubLine, horizontal ? Qt::LeftArrow : Qt::UpArrow,
                   slider->sliderValue > slider->minimum);
        drawButton(painter, *slider, subControlRect(control, slider, SC_ScrollBarAddLine, widget),
                   slider->activeSubControls & SC_ScrollBarAddLine, horizontal ? Qt::RightArrow : Qt::DownArrow,
                   slider->sliderValue < slider->maximum);
    }

private:
    static void drawButton(QPainter *p, const QStyleOptionSlider &o, QRect r, bool active, Qt::ArrowType arrow,
                           bool canMove)
    {
        if (r.isEmpty())
            return;
        const bool sunken = active && (o.state & State_Sunken);
        const QPalette &pal = o.palette;
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        p->fillRect(r, sunken ? pal.button().color().darker(120) : pal.button().color());
        p->setPen(QPen(pal.dark().color(), 1));
        p->setBrush(Qt::NoBrush);
        p->drawRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5));
        // A triangle half the button's side long, centred.
        const double side = std::min(r.width(), r.height()) * 0.5;
        const QPointF c = QRectF(r).center();
        QPolygonF t;
        switch (arrow) {
        case Qt::LeftArrow:
            t << QPointF(c.x() - side / 4, c.y()) << QPointF(c.x() + side / 4, c.y() - side / 2)
              << QPointF(c.x() + side / 4, c.y() + side / 2);
            break;
        case Qt::RightArrow:
            t << QPointF(c.x() + side / 4, c.y()) << QPointF(c.x() - side / 4, c.y() - side / 2)
              << QPointF(c.x() - side / 4, c.y() + side / 2);
            break;
        case Qt::UpArrow:
            t << QPointF(c.x(), c.y() - side / 4) << QPointF(c.x() - side / 2, c.y() + side / 4)
              << QPointF(c.x() + side / 2, c.y() + side / 4);
            break;
        default:
            t << QPointF(c.x(), c.y() + side / 4) << QPointF(c.x() - side / 2, c.y() - side / 4)
              << QPointF(c.x() + side / 2, c.y() - side / 4);
            break;
        }
        const bool enabled = (o.state & State_Enabled) && canMove;
        p->setPen(Qt::NoPen);
        p->setBrush(pal.color(enabled ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
        p->drawPolygon(t);
        p->restore();
    }
};

} // namespace

bool keyboardInUse()
{
    return InputWatch::instance().keyboard;
}

quint64 pressesSoFar()
{
    return InputWatch::instance().presses;
}

bool touchInUse()
{
    if (InputWatch::instance().lastPressByTouch)
        return true;
    const auto devices = QInputDevice::devices();
    return std::any_of(devices.begin(), devices.end(),
                       [](const QInputDevice *d) { return d->type() == QInputDevice::DeviceType::TouchScreen; });
}

void onInputChanged(QObject *context, std::function<void()> changed)
{
    InputWatch::instance().listeners.emplace_back(context, std::move(changed));
}

int fingerPixels(const QWidget *w)
{
    constexpr double kFingerMm = 9.0;
    const QScreen *screen = w ? w->screen() : QGuiApplication::primaryScreen();
    double dotsPerMm = 96.0 / 25.4;
    if (screen && screen->physicalSize().width() > 0)
        dotsPerMm = screen->geometry().width() / screen->physicalSize().width();
    return static_cast<int>(std::ceil(kFingerMm * dotsPerMm));
}

void showFocusRing(DesignCanvas *canvas)
{
    new FocusRing(canvas, [canvas] { return canvas->designScale(); });
}

void showFocusRing(QWidget *area, double designScale)
{
    new FocusRing(area, [designScale] { return designScale; });
}

void showFocusRing(QWidget *area, std::function<double()> designScale)
{
    new FocusRing(area, std::move(designScale));
}

namespace {

QStyle *sliderStyle()
{
    static QPointer<SettingSliderStyle> style;
    if (!style)
        style = new SettingSliderStyle;
    return style;
}

} // namespace

void sizeButtonsWithTheBar(QScrollBar *bar)
{
    bar->setStyle(sliderStyle());
}

void sizeScrollBarWithTheText(QAbstractScrollArea *area)
{
    QScrollBar *bar = area->verticalScrollBar();
    bar->setProperty(kScrollsText, true);
    bar->setStyle(sliderStyle());
    restyleOnInputChange(bar);
}

namespace {

// Menus sized for a finger where the game is played by touch: every item (a separator aside)
// at least a finger high, the menu bar's items a finger wide as well.
class FingerMenuStyle : public QProxyStyle {
public:
    FingerMenuStyle() { setParent(qApp); }

    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &contents,
                           const QWidget *widget) const override
    {
        QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
        if (!touchInUse() || (type != CT_MenuBarItem && type != CT_MenuItem))
            return size;
        const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
        if (item && item->menuItemType == QStyleOptionMenuItem::Separator)
            return size;
        const int finger = fingerPixels(widget);
        return size.expandedTo(QSize(type == CT_MenuBarItem ? finger : 0, finger));
    }
};

} // namespace

void restyleOnInputChange(QWidget *w)
{
    onInputChanged(w, [w, touch = touchInUse()]() mutable {
        if (touchInUse() == touch)
            return;
        touch = !touch;
        QEvent changed(QEvent::StyleChange);
        QCoreApplication::sendEvent(w, &changed);
        w->updateGeometry();
    });
}

void sizeMenusForFingers(QWidget *menuBar)
{
    static QPointer<FingerMenuStyle> style;
    if (!style)
        style = new FingerMenuStyle;
    QList<QWidget *> all{ menuBar };
    for (QMenu *menu : menuBar->findChildren<QMenu *>())
        all << menu;
    for (QWidget *w : all) {
        if (w->style() == style)
            continue;
        w->setStyle(style);
        restyleOnInputChange(w);
    }
}

} // namespace kruizel
