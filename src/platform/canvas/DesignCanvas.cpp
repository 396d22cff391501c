/*
 * Scales a fixed design, measured in twips, to whatever size the window has. The canvas keeps a
 * placement per widget and a list of self-drawn items; a resize works out one scale and one
 * origin, then applies them to both, so positions, fonts and pens grow together. Lines and shapes
 * are child widgets that register themselves on construction and unregister on destruction, so
 * they must not outlive their canvas. An optional surface is painted over the background and
 * beneath the child widgets.
 */
#include "platform/canvas/DesignCanvas.h"

#include "platform/canvas/Surface.h"

#include <QPainter>
#include <QResizeEvent>

#include <algorithm>
#include <cmath>

namespace kruizel {

DesignCanvas::DesignCanvas(QColor background, QWidget *parent) : QWidget(parent), background_(background)
{
    // Qt no longer clears the widget before painting, so paintEvent has to fill the whole exposed
    // area itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

DesignCanvas::~DesignCanvas()
{
    // Lines and shapes unregister themselves: let them go while the list still exists.
    const auto children = findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    // Left to the QWidget destructor, the children would go after items_ and call removeItem on a
    // destroyed list.
    qDeleteAll(children);
}

void DesignCanvas::setBackground(QColor c)
{
    background_ = c;
    update();
}

// Shares one entry per widget with setDesignFont, so the two may be called in either order and
// each keeps what the other stored.
void DesignCanvas::place(QWidget *w, QRect twips)
{
    Placement &p = placed_[w];
    p.widget = w;
    p.twips = twips;
    apply(p);
}

QRect DesignCanvas::designRect(const QWidget *w) const
{
    const auto it = placed_.constFind(w);
    return it == placed_.constEnd() ? QRect() : it->twips;
}

void DesignCanvas::setDesignFont(QWidget *w, double points, bool bold, bool underline, const QString &family)
{
    Placement &p = placed_[w];
    p.widget = w;
    p.points = points;
    p.font = QFont(family);
    p.font.setBold(bold);
    p.font.setUnderline(underline);
    p.font.setStyleHint(QFont::SansSerif);
    apply(p);
}

void DesignCanvas::addItem(CanvasItem *item)
{
    items_.append(item);
    // Lays the item out at once, so one added after the last resize doesn't wait for the next.
    item->layoutOn(*this);
}

void DesignCanvas::removeItem(CanvasItem *item)
{
    items_.removeAll(item);
}

void DesignCanvas::apply(Placement &p)
{
    QWidget *w = p.widget;
    if (!w)
        return;
    // An entry that has only a font leaves the widget's geometry alone.
    if (p.twips.isValid()) {
        // Children of the canvas sit in the centred design area; children of a frame
        // are placed relative to the frame.
        const QPointF offset = w->parentWidget() == this ? QPointF(origin_) : QPointF();
        const QPointF tl = offset + QPointF(p.twips.topLeft()) * scale_;
        const QPointF br = offset + QPointF(p.twips.x() + p.twips.width(), p.twips.y() + p.twips.height()) * scale_;
        // Both edges are rounded, not the size, so neighbours that touch in the design touch on
        // screen. At scale 0.1 with no offset, spans 0-104 and 104-208 become pixels 0-9 and
        // 10-20: widths 10 and 11, no gap. The -1 is there because QRect's second corner is
        // inclusive.
        w->setGeometry(QRect(QPoint(qRound(tl.x()), qRound(tl.y())), QPoint(qRound(br.x()) - 1, qRound(br.y()) - 1)));
    }
    if (p.points > 0) {
        QFont f = p.font;
        // One point is 20 twips.
        const int px = std::max(1, static_cast<int>(std::lround(p.points * 20.0 * scale_)));
        f.setPixelSize(px);
        w->setFont(f);
        // Option buttons and check boxes: the round or square mark grows with the text, and so
        // does the room between it and its label.
        if (w->inherits("QAbstractButton") && !w->inherits("QPushButton")) {
            // Text of 24 pixels gets a mark of 21 and a gap of 8; the lower limits keep both
            // usable with tiny text. The style sheet set here replaces any the widget had.
            const int mark = std::max(13, px * 9 / 10);
            const int gap = std::max(4, px / 3);
            w->setStyleSheet(QStringLiteral("QCheckBox, QRadioButton { spacing: %2px; }"
                                            " QCheckBox::indicator, QRadioButton::indicator { width: %1px; height: %1px; }")
                                 .arg(mark)
                                 .arg(gap));
        }
    }
}

DesignCanvas *DesignCanvas::of(const QWidget *window)
{
    if (!window)
        return nullptr;
    for (QObject *child : window->children()) {
        if (auto *canvas = dynamic_cast<DesignCanvas *>(child))
            return canvas;
    }
    return nullptr;
}

namespace {
double fitScale(QSize area)
{
    // Pixels per twip. The smaller ratio makes the whole design fit, and the floor keeps the scale
    // above zero for an empty area.
    return std::max(1e-4, std::min(area.width() / double(DesignCanvas::kWidth),
                                   area.height() / double(DesignCanvas::kHeight)));
}
} // namespace

double DesignCanvas::designScaleFor(QSize clientArea)
{
    return fitScale(clientArea) * kTwipsPerPixel;
}

QFont grownFont(const QFont &desktop, double designScale)
{
    QFont f = desktop;
    // The font grows but never shrinks: 9 points become 13.5 at scale 1.5 and stay 9 at 0.8. A
    // QFont has its size in points or in pixels, and the unset one reads -1, hence the two
    // branches.
    const double factor = std::max(1.0, designScale);
    if (desktop.pointSizeF() > 0)
        f.setPointSizeF(desktop.pointSizeF() * factor);
    else if (desktop.pixelSize() > 0)
        f.setPixelSize(static_cast<int>(std::lround(desktop.pixelSize() * factor)));
    return f;
}

void DesignCanvas::relayout()
{
    // Scale and origin come before the loops, because apply reads both. The origin splits the
    // spare room evenly on the axis that the scale doesn't fill.
    scale_ = fitScale(size());
    origin_ = QPoint(qRound((width() - kWidth * scale_) / 2.0), qRound((height() - kHeight * scale_) / 2.0));
    for (Placement &p : placed_)
        apply(p);
    for (CanvasItem *item : std::as_const(items_))
        item->layoutOn(*this);
    update();
}

void DesignCanvas::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    relayout();
}

void DesignCanvas::paintEvent(QPaintEvent *e)
{
    QPainter p(this);
    p.fillRect(e->rect(), background_);
    if (surface_)
        surface_->paint(p);
}

// Created on first use; until then paintEvent draws only the background.
Surface &DesignCanvas::surface()
{
    if (!surface_)
        surface_ = std::make_unique<Surface>(*this);
    return *surface_;
}

namespace {
QRect boundsAround(const DesignCanvas &canvas, QPointF a, QPointF b, double pen)
{
    const QPointF pa = canvas.toPixels(a), pb = canvas.toPixels(b);
    // Half the pen reaches beyond the points, and the extra pixel leaves room for smoothed edges
    // and for the one-pixel minimum width. Points at 10 and 50 with a pen of 4 give 7 to 53.
    // Taking the minimum and maximum lets a line run in any direction.
    const double m = pen / 2.0 + 1.0;
    return QRectF(QPointF(std::min(pa.x(), pb.x()) - m, std::min(pa.y(), pb.y()) - m),
                  QPointF(std::max(pa.x(), pb.x()) + m, std::max(pa.y(), pb.y()) + m))
        .toAlignedRect();
}
} // namespace

LineControl::LineControl(DesignCanvas &canvas, QColor colour, double designPenPixels)
    : QWidget(&canvas), canvas_(canvas), colour_(colour), pen_(designPenPixels)
{
    // Clicks pass through to whatever lies beneath the line.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    // Registering lays the item out straight away, so it comes after the members are initialised.
    canvas_.addItem(this);
}

LineControl::~LineControl()
{
    canvas_.removeItem(this);
}

void LineControl::setPoints(QPointF from, QPointF to)
{
    from_ = from;
    to_ = to;
    layoutOn(canvas_);
}

void LineControl::setColour(QColor c)
{
    colour_ = c;
    update();
}

void LineControl::layoutOn(const DesignCanvas &canvas)
{
    setGeometry(boundsAround(canvas, from_, to_, canvas.penWidth(pen_)));
    update();
}

void LineControl::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double width = std::max(1.0, canvas_.penWidth(pen_));
    // toPixels gives canvas coordinates, while the painter starts at this widget's own corner.
    const QPointF shift = -QPointF(pos());
    // A flat-capped line of no length would leave no mark, so this case is drawn apart.
    if (from_ == to_) {
        // A line of no length is a dot as wide as its pen, as lines that fly in from a point.
        p.setPen(Qt::NoPen);
        p.setBrush(colour_);
        p.drawEllipse(canvas_.toPixels(from_) + shift, width / 2, width / 2);
        return;
    }
    p.setPen(QPen(colour_, width, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(canvas_.toPixels(from_) + shift, canvas_.toPixels(to_) + shift);
}

ShapeControl::ShapeControl(DesignCanvas &canvas, QColor colour, double designPenPixels)
    : QWidget(&canvas), canvas_(canvas), colour_(colour), pen_(designPenPixels)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    canvas_.addItem(this);
}

ShapeControl::~ShapeControl()
{
    canvas_.removeItem(this);
}

void ShapeControl::setRect(QRectF twips)
{
    rect_ = twips;
    layoutOn(canvas_);
}

void ShapeControl::setFill(QColor fill)
{
    fill_ = fill;
    update();
}

void ShapeControl::layoutOn(const DesignCanvas &canvas)
{
    // No pen allowance is needed, since the outline is drawn inside the rectangle.
    setGeometry(boundsAround(canvas, rect_.topLeft(), rect_.bottomRight(), 0));
    update();
}

void ShapeControl::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const double w = std::max(1.0, canvas_.penWidth(pen_));
    p.setPen(QPen(colour_, w, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    // The outline lies inside the shape's rectangle, as a drawn border does.
    const QPointF shift = -QPointF(pos());
    QRectF r(canvas_.toPixels(rect_.topLeft()) + shift, canvas_.toPixels(rect_.bottomRight()) + shift);
    // An invalid colour means no fill. The fill goes first so that the outline stays on top.
    if (fill_.isValid())
        p.fillRect(r, fill_);
    // A pen straddles its path, so the path moves in by half the width: with a pen of 4 on a side
    // from 0 to 100, it runs at 2 and 98 and covers 0-4 and 96-100.
    p.drawRect(r.adjusted(w / 2, w / 2, -w / 2, -w / 2));
}

} // namespace kruizel
