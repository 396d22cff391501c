/*
 * Gives a label that reports left clicks and a picture widget that paints itself and reports
 * clicks. ClickLabel remembers a left press and calls onClick when that button is released inside
 * it, while ImageControl decides on the release alone. The ImageControl setters store their value
 * and ask for a repaint, and paintEvent() works out the layout each time.
 */
#include "platform/Controls.h"

#include <QMouseEvent>
#include <QPainter>

namespace kruizel {

void ClickLabel::setBackground(QColor c)
{
    background_ = c;
    setAutoFillBackground(true);
    // The palette's Window colour is what auto-fill paints, so both settings are needed.
    QPalette pal = palette();
    pal.setColor(QPalette::Window, c);
    setPalette(pal);
}

void ClickLabel::mousePressEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton)
        pressed_ = true;
    e->accept();
}

void ClickLabel::mouseReleaseEvent(QMouseEvent *e)
{
    const bool click = pressed_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    pressed_ = false;
    e->accept();
    if (click && onClick)
        onClick();
}

ImageControl::ImageControl(QWidget *parent) : QWidget(parent) {}

void ImageControl::setPicture(const QPixmap &p)
{
    picture_ = p;
    update();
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
    if (!picture_.isNull()) {
        QRect target = rect();
        if (keepAspect_) {
            // A 200 x 100 picture in a 100 x 100 control becomes 100 x 50, centred by the next
            // line.
            target.setSize(picture_.size().scaled(size(), Qt::KeepAspectRatio));
            target.moveCenter(rect().center());
        }
        p.drawPixmap(target, picture_);
    }
    if (border_) {
        p.setPen(QPen(Qt::black, 1));
        // A one-pixel outline reaches one pixel past the rectangle's width and height, so both
        // shrink by 1 to stay visible.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void ImageControl::mouseReleaseEvent(QMouseEvent *e)
{
    e->accept();
    if (onClick && rect().contains(e->position().toPoint()))
        onClick();
}

} // namespace kruizel
