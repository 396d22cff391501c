#include "variant2/MarkCell.h"

#include <QPainter>
#include <QSvgRenderer>

namespace kruizel {

void MarkCell::setMark(QSvgRenderer *mark)
{
    mark_ = mark;
    update();
}

void MarkCell::paintEvent(QPaintEvent *e)
{
    ClickLabel::paintEvent(e); // the border, over the background colour
    if (!mark_)
        return;
    QPainter p(this);
    // Scaled with the cell, so the mark fills it on any screen; transparent around its shape.
    mark_->render(&p, QRectF(0, 0, width() * kMarkShare, height() * kMarkShare));
}

} // namespace kruizel
