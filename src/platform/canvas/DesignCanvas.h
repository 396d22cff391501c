// Lays a screen out in twips on a 12000 x 8400 design area, scaled uniformly to the window.
#pragma once

#include <QColor>
#include <QFont>
#include <QHash>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <cstdint>
#include <memory>

namespace kruizel {

// The platform's colour numbers: &H00BBGGRR, the low byte red.
constexpr QRgb fromBgr(std::uint32_t bgr)
{
    return qRgb(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                static_cast<int>((bgr >> 16) & 0xFF));
}
inline QColor bgr(std::uint32_t value) { return QColor(fromBgr(value)); }

class DesignCanvas;
class Surface;

// A control that draws itself from design values (lines and shapes).
class CanvasItem {
public:
    virtual ~CanvasItem() = default;
    virtual void layoutOn(const DesignCanvas &canvas) = 0;
};

class DesignCanvas : public QWidget {
public:
    static constexpr int kWidth = 12000;
    static constexpr int kHeight = 8400;
    // Twips of the design per pixel at the size the screens were drawn for.
    static constexpr double kTwipsPerPixel = 15.0;

    explicit DesignCanvas(QColor background, QWidget *parent = nullptr);
    ~DesignCanvas() override;

    QColor background() const { return background_; }
    void setBackground(QColor c);

    // Places w, a child of this canvas or of a placed frame, at twips in its parent's
    // design coordinates. Geometry is recomputed from these values on every resize.
    void place(QWidget *w, QRect twips);
    QRect designRect(const QWidget *w) const;
    // A font given in points at the design size; it scales with the canvas.
    void setDesignFont(QWidget *w, double points, bool bold = false, bool underline = false,
                       const QString &family = QStringLiteral("Arial"));
    void addItem(CanvasItem *item);
    void removeItem(CanvasItem *item);

    // Pixels per twip now.
    double scale() const { return scale_; }
    // How much larger the design is shown than at the size it was drawn for (1 at 800 x 560).
    double designScale() const { return scale_ * kTwipsPerPixel; }
    // The canvas of a screen's window; null for a window that has none.
    static DesignCanvas *of(const QWidget *window);
    // How large a window of this size shows its design: the canvas's scale for a client area
    // of that size, menu bar included (it grows with the design, so the share stays the same).
    static double designScaleFor(QSize clientArea);
    // Top left of the design area in this widget.
    QPoint origin() const { return origin_; }
    QPointF toPixels(QPointF twips) const { return QPointF(origin_) + twips * scale_; }
    // A pen width given in pixels at the design size.
    double penWidth(double designPixels) const { return designPixels * scale_ * kTwipsPerPixel; }

    void relayout();

    // The screen's own drawing surface, beneath every control; made on first use.
    Surface &surface();
    bool hasSurface() const { return surface_ != nullptr; }

protected:
    void resizeEvent(QResizeEvent *e) override;
    void paintEvent(QPaintEvent *e) override;

private:
    struct Placement {
        QPointer<QWidget> widget;
        QRect twips;
        double points = 0; // 0: the font is not the canvas's business
        QFont font;
    };
    void apply(Placement &p);

    QColor background_;
    double scale_ = 1.0 / kTwipsPerPixel;
    QPoint origin_;
    QHash<const QWidget *, Placement> placed_;
    QList<CanvasItem *> items_;
    std::unique_ptr<Surface> surface_;
};

// The desktop's font grown with the design, for text beside it that is not on it (message
// boxes, menus): as large beside the board on every screen as at the design size, and never
// smaller than the desktop's own.
QFont grownFont(const QFont &desktop, double designScale);

// A straight line between two points in twips; the mouse passes through it.
class LineControl : public QWidget, public CanvasItem {
public:
    LineControl(DesignCanvas &canvas, QColor colour, double designPenPixels);
    ~LineControl() override;
    void setPoints(QPointF from, QPointF to);
    QPointF from() const { return from_; }
    QPointF to() const { return to_; }
    void setColour(QColor c);
    void layoutOn(const DesignCanvas &canvas) override;

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    DesignCanvas &canvas_;
    QColor colour_;
    double pen_;
    QPointF from_, to_;
};

// A rectangle in twips, outlined and optionally filled; the mouse passes through it.
class ShapeControl : public QWidget, public CanvasItem {
public:
    ShapeControl(DesignCanvas &canvas, QColor colour, double designPenPixels);
    ~ShapeControl() override;
    void setRect(QRectF twips);
    QRectF rect() const { return rect_; }
    // A solid fill inside the outline; an invalid colour leaves the inside transparent.
    void setFill(QColor fill);
    QColor fill() const { return fill_; }
    void layoutOn(const DesignCanvas &canvas) override;

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    DesignCanvas &canvas_;
    QColor colour_;
    double pen_;
    QRectF rect_;
    QColor fill_;
};

} // namespace kruizel
