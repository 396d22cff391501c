// Drawing on a screen's own surface: lines, points and texts that stay until cleared, in a
// logical coordinate system of the screen's choosing, painted beneath its controls.
#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <vector>

class QPainter;

namespace kruizel {

class DesignCanvas;

class Surface {
public:
    struct Item {
        enum class Kind { Line, Point, Text };
        Kind kind;
        QPointF from; // logical units; a text's top left
        QPointF to;
        QColor colour;
        double width; // pixels at the design size
        QString text;
    };

    explicit Surface(DesignCanvas &canvas);

    // Logical coordinates: units.width() across and units.height() down cover the area
    // given in twips of the design. Drawing may run on outside that area.
    void setScale(QRectF areaTwips, QSizeF units);
    QPointF toTwips(QPointF logical) const;
    // Line and point width in pixels at the design size.
    void setDrawWidth(double pixels) { drawWidth_ = pixels; }
    double drawWidth() const { return drawWidth_; }
    void setFont(const QString &family, double points, bool bold);
    void setForeColour(QColor c) { foreColour_ = c; }

    // A line in the draw width; the drawing position moves to its end.
    void line(QPointF from, QPointF to, QColor colour);
    // A dot in the draw width; the drawing position moves there.
    void point(QPointF at, QColor colour);
    // Text in the surface's font and fore colour, its top left at the drawing position.
    void print(const QString &text);
    QPointF position() const { return position_; }
    void clear();

    const std::vector<Item> &items() const { return items_; }

    // Called by the canvas under its controls.
    void paint(QPainter &p) const;

private:
    QRectF pixelBounds(const Item &item) const;
    void add(Item item);

    DesignCanvas &canvas_;
    QPointF originTwips_;
    QSizeF twipsPerUnit_{ 1, 1 };
    double drawWidth_ = 1;
    QString fontFamily_ = QStringLiteral("Arial");
    double fontPoints_ = 9.75;
    bool fontBold_ = false;
    QColor foreColour_ = Qt::black;
    QPointF position_;
    std::vector<Item> items_;
};

} // namespace kruizel
