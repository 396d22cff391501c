#include "platform/canvas/Controls.h"

#include "platform/canvas/ControlLook.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QHash>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QStyleHints>
#include <QSvgRenderer>

namespace kruizel {

void ClickLabel::setBackground(QColor c)
{
    background_ = c;
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, c);
    setPalette(pal);
}

void ClickFilter::press(QMouseEvent *e)
{
    e->accept();
    if (e->button() != Qt::LeftButton)
        return;
    // The second half of a double click on this control is no click of its own. A double
    // click whose first half went elsewhere (two quick taps on two cells, which Qt may take
    // for a double tap) is a press like any other.
    const auto interval = static_cast<quint64>(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    // A press anywhere else between the two (the OK of a box) makes them two clicks.
    const bool secondHalf = clicked_ && e->timestamp() >= lastClick_ && e->timestamp() - lastClick_ < interval
                            && pressesSoFar() <= pressesAtClick_ + 1;
    pressed_ = !secondHalf;
}

bool ClickFilter::release(QMouseEvent *e, QRect area)
{
    e->accept();
    if (e->button() != Qt::LeftButton)
        return false;
    const bool click = pressed_ && area.contains(e->position().toPoint());
    pressed_ = false;
    if (click) {
        clicked_ = true;
        lastClick_ = e->timestamp();
        pressesAtClick_ = pressesSoFar();
    }
    return click;
}

void ClickLabel::mousePressEvent(QMouseEvent *e) { clicks_.press(e); }
void ClickLabel::mouseDoubleClickEvent(QMouseEvent *e) { clicks_.press(e); }

void ClickLabel::mouseReleaseEvent(QMouseEvent *e)
{
    if (clicks_.release(e, rect()) && onClick)
        onClick();
}

ImageControl::ImageControl(QWidget *parent) : QWidget(parent) {}

void ImageControl::setPicture(const QPixmap &p)
{
    picture_ = p;
    const QString design = designSourceOf(p);
    if (design != design_)
        rendered_ = QPixmap();
    design_ = design;
    update();
}

QRect ImageControl::drawnRect() const
{
    QRect target = rect();
    if (keepAspect_ && !picture_.isNull()) {
        target.setSize(picture_.size().scaled(size(), Qt::KeepAspectRatio));
        target.moveCenter(rect().center());
    }
    return target;
}

QPixmap ImageControl::drawnPixels() const
{
    if (design_.isEmpty() || picture_.isNull())
        return picture_;
    const qreal ratio = devicePixelRatioF();
    const QSize device = (QSizeF(drawnRect().size()) * ratio).toSize();
    if (rendered_.isNull() || rendered_.size() != device) {
        rendered_ = renderDesign(design_, device);
        rendered_.setDevicePixelRatio(ratio);
    }
    return rendered_;
}

void ImageControl::setBorder(bool on)
{
    border_ = on;
    update();
}

void ImageControl::setKeepAspect(bool on)
{
    keepAspect_ = on;
    update();
}

void ImageControl::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!picture_.isNull())
        p.drawPixmap(drawnRect(), drawnPixels());
    if (border_) {
        p.setPen(QPen(Qt::black, 1));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void ImageControl::mousePressEvent(QMouseEvent *e) { clicks_.press(e); }
void ImageControl::mouseDoubleClickEvent(QMouseEvent *e) { clicks_.press(e); }

void ImageControl::mouseReleaseEvent(QMouseEvent *e)
{
    if (clicks_.release(e, rect()) && onClick)
        onClick();
}

namespace {
struct DesignPictures {
    // One pixmap for each name and size, so that the screens share them and the list of
    // sources stays as short as the list of pictures.
    QHash<QString, QPixmap> made;
    QHash<qint64, QString> sourceOf;
};
DesignPictures &designPictures()
{
    // Never destroyed: pixmaps may not outlive the application object.
    static auto *pictures = new DesignPictures;
    return *pictures;
}
} // namespace

QPixmap renderDesign(const QString &name, QSize size)
{
    QSvgRenderer svg(QStringLiteral(":/design/") + name);
    if (!svg.isValid() || size.isEmpty())
        return {};
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    svg.render(&p);
    return pm;
}

QPixmap designPicture(const QString &name, QSize size)
{
    DesignPictures &pictures = designPictures();
    const QString key = QStringLiteral("%1@%2x%3").arg(name).arg(size.width()).arg(size.height());
    const auto found = pictures.made.constFind(key);
    if (found != pictures.made.constEnd())
        return *found;
    const QPixmap pm = renderDesign(name, size);
    if (pm.isNull())
        return {};
    pictures.made.insert(key, pm);
    pictures.sourceOf.insert(pm.cacheKey(), name);
    return pm;
}

QString designSourceOf(const QPixmap &p)
{
    if (p.isNull())
        return {};
    return designPictures().sourceOf.value(p.cacheKey());
}

namespace {
// Lets a button see only the presses that may become clicks, and their releases.
class ButtonClickFilter : public QObject {
public:
    explicit ButtonClickFilter(QAbstractButton *button) : QObject(button), button_(button) {}

protected:
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        if (watched != button_)
            return false;
        switch (e->type()) {
        case QEvent::MouseButtonPress:
            clicks_.press(static_cast<QMouseEvent *>(e));
            return !clicks_.pressed();
        case QEvent::MouseButtonDblClick: {
            auto *m = static_cast<QMouseEvent *>(e);
            clicks_.press(m);
            // A double-click event would press the button a second time; one whose first
            // half went elsewhere is the button's press.
            if (clicks_.pressed()) {
                QMouseEvent press(QEvent::MouseButtonPress, m->position(), m->scenePosition(), m->globalPosition(),
                                  m->button(), m->buttons(), m->modifiers(), m->pointingDevice());
                press.setTimestamp(m->timestamp());
                QCoreApplication::sendEvent(button_, &press);
            }
            return true;
        }
        case QEvent::MouseButtonRelease: {
            const bool passed = clicks_.pressed();
            clicks_.release(static_cast<QMouseEvent *>(e), button_->rect());
            return !passed;
        }
        default:
            return false;
        }
    }

private:
    QAbstractButton *button_;
    ClickFilter clicks_;
};
} // namespace

void countDoubleClickOnce(QAbstractButton *button)
{
    button->installEventFilter(new ButtonClickFilter(button));
}

namespace {
class SliderArrowKeys : public QObject {
public:
    explicit SliderArrowKeys(QAbstractSlider *slider) : QObject(slider), slider_(slider) {}

protected:
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        if (watched != slider_ || e->type() != QEvent::KeyPress)
            return false;
        switch (static_cast<QKeyEvent *>(e)->key()) {
        case Qt::Key_Right:
        case Qt::Key_Up:
            slider_->triggerAction(QAbstractSlider::SliderSingleStepAdd);
            return true;
        case Qt::Key_Left:
        case Qt::Key_Down:
            slider_->triggerAction(QAbstractSlider::SliderSingleStepSub);
            return true;
        default:
            return false;
        }
    }

private:
    QAbstractSlider *slider_;
};

} // namespace

// A child's press lasts longer than a desktop expects: the first step comes at once, the
// next ones only after a clear pause and then no faster than a child can follow.
constexpr int kRepeatAfterMs = 600;
constexpr int kRepeatEveryMs = 333;

void SettingSlider::mousePressEvent(QMouseEvent *e)
{
    QScrollBar::mousePressEvent(e);
    if (!isSliderDown() && repeatAction() != SliderNoAction)
        setRepeatAction(repeatAction(), kRepeatAfterMs, kRepeatEveryMs);
}

void stepWithArrowKeys(QAbstractSlider *slider)
{
    slider->setFocusPolicy(Qt::StrongFocus);
    slider->installEventFilter(new SliderArrowKeys(slider));
}

} // namespace kruizel
