// Small controls the screens need beyond Qt's own: clickable labels and stretched images.
#pragma once

#include <QLabel>
#include <QPixmap>

#include <functional>

namespace kruizel {

// A label that answers a click (press and release on it), like a cell of a board.
class ClickLabel : public QLabel {
public:
    using QLabel::QLabel;
    std::function<void()> onClick;
    // A solid background colour behind the text.
    void setBackground(QColor c);
    QColor background() const { return background_; }

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    QColor background_;
    bool pressed_ = false;
};

// A picture shown stretched to the control's size, optionally with a border.
class ImageControl : public QWidget {
public:
    explicit ImageControl(QWidget *parent = nullptr);
    void setPicture(const QPixmap &p);
    const QPixmap &picture() const { return picture_; }
    void setBorder(bool on);
    // Drawn as large as fits, centred, instead of stretched (a logo keeps its shape).
    void setKeepAspect(bool on);
    std::function<void()> onClick;

protected:
    void paintEvent(QPaintEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    QPixmap picture_;
    bool border_ = false;
    bool keepAspect_ = false;
};

} // namespace kruizel
