/*
 * Keeps a list of lines, points and texts in logical units and replays it at each paint, so the
 * drawing follows the canvas when that is resized. A coordinate goes from logical units to twips
 * by the values of setScale(), then to pixels by the canvas. Colour and pen width are stored with
 * each item; scale and font are read while painting and so apply to earlier items too.
 */
#include "platform/canvas/Surface.h"

#include "platform/canvas/DesignCanvas.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace kruizel {

Surface::Surface(DesignCanvas &canvas) : canvas_(canvas) {}

void Surface::setScale(QRectF areaTwips, QSizeF units)
{
    originTwips_ = areaTwips.topLeft();
    // Both sides of units must be non-zero. An area 6000 twips wide with 10 units gives 600 twips
    // a unit, so a logical x of 3 lies 1800 twips from its left edge.
    twipsPerUnit_ = QSizeF(areaTwips.width() / units.width(), areaTwips.height() / units.height());
    canvas_.update();
}

QPointF Surface::toTwips(QPointF logical) const
{
    return originTwips_ + QPointF(logical.x() * twipsPerUnit_.width(), logical.y() * twipsPerUnit_.height());
}

void Surface::setFont(const QString &family, double points, bool bold)
{
    fontFamily_ = family;
    fontPoints_ = points;
    fontBold_ = bold;
}

void Surface::line(QPointF from, QPointF to, QColor colour)
{
    add({ Item::Kind::Line, from, to, colour, drawWidth_, {} });
    position_ = to;
}

void Surface::point(QPointF at, QColor colour)
{
    add({ Item::Kind::Point, at, at, colour, drawWidth_, {} });
    position_ = at;
}

void Surface::print(const QString &text)
{
    // The drawing position does not move past the text: a second print() straight after starts at
    // the same spot.
    add({ Item::Kind::Text, position_, position_, foreColour_, 0, text });
}

void Surface::clear()
{
    items_.clear();
    canvas_.update();
}

void Surface::add(Item item)
{
    items_.push_back(std::move(item));
    // Only the new drawing is painted again, not every control over the canvas.
    canvas_.update(pixelBounds(items_.back()).toAlignedRect());
}

namespace {
// 9.75 points are 195 twips, which is 13 pixels at a scale of 1/15. Qt takes no pixel size below
// 1, hence the lower bound.
QFont fontAt(const QString &family, double points, bool bold, double scale)
{
    QFont f(family);
    f.setStyleHint(QFont::SansSerif);
    f.setBold(bold);
    // One point is 20 twips.
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(points * 20.0 * scale))));
    return f;
}
} // namespace

QRectF Surface::pixelBounds(const Item &item) const
{
    const QPointF a = canvas_.toPixels(toTwips(item.from));
    if (item.kind == Item::Kind::Text) {
        const QFontMetricsF m(fontAt(fontFamily_, fontPoints_, fontBold_, canvas_.scale()));
        return QRectF(a, m.size(0, item.text)).adjusted(-1, -1, 1, 1);
    }
    const QPointF b = canvas_.toPixels(toTwips(item.to));
    // The 2 extra pixels cover antialiasing and the one-pixel minimum pen of paint().
    const double margin = canvas_.penWidth(item.width) / 2.0 + 2.0;
    return QRectF(QPointF(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                  QPointF(std::max(a.x(), b.x()), std::max(a.y(), b.y())))
        .adjusted(-margin, -margin, margin, margin);
}

void Surface::paint(QPainter &p) const
{
    if (items_.empty())
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QFont font = fontAt(fontFamily_, fontPoints_, fontBold_, canvas_.scale());
    for (const Item &item : items_) {
        const QPointF a = canvas_.toPixels(toTwips(item.from));
        switch (item.kind) {
        case Item::Kind::Line:
            p.setPen(QPen(item.colour, std::max(1.0, canvas_.penWidth(item.width)), Qt::SolidLine, Qt::RoundCap));
            p.drawLine(a, canvas_.toPixels(toTwips(item.to)));
            break;
        case Item::Kind::Point:
            p.setPen(QPen(item.colour, std::max(1.0, canvas_.penWidth(item.width)), Qt::SolidLine, Qt::RoundCap));
            p.drawPoint(a);
            break;
        case Item::Kind::Text: {
            p.setFont(font);
            p.setPen(item.colour);
            const QFontMetricsF m(font);
            // drawText() wants the baseline, while the item holds the text's top left.
            p.drawText(a + QPointF(0, m.ascent()), item.text);
            break;
        }
        }
    }
    p.restore();
}

} // namespace kruizel
