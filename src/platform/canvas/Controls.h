// Small controls the screens need beyond Qt's own: clickable labels and stretched images.
#pragma once

#include <QLabel>
#include <QPixmap>
#include <QScrollBar>

#include <functional>

class QAbstractButton;
class QAbstractSlider;

namespace kruizel {

// Turns presses and releases into clicks: a press and release on the control is one click;
// the second half of a double-click (a double-click event, or a press within the double-click
// time of the last click) is not a second one, because children double-click all the time.
class ClickFilter {
public:
    void press(QMouseEvent *e);
    // True when this release completes a click inside area.
    bool release(QMouseEvent *e, QRect area);
    // True between a press that may become a click and its release.
    bool pressed() const { return pressed_; }

private:
    bool pressed_ = false;
    bool clicked_ = false;
    quint64 lastClick_ = 0;
    quint64 pressesAtClick_ = 0;
};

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
    void mouseDoubleClickEvent(QMouseEvent *e) override;

private:
    QColor background_;
    ClickFilter clicks_;
};

// A picture shown stretched to the control's size, optionally with a border.
class ImageControl : public QWidget {
public:
    explicit ImageControl(QWidget *parent = nullptr);
    void setPicture(const QPixmap &p);
    const QPixmap &picture() const { return picture_; }
    // Where the picture is drawn, in the control's own coordinates.
    QRect drawnRect() const;
    // The pixels drawn there: a file's own pixels, or a design picture drawn afresh at the
    // control's device pixels (high-DPI included), so that it stays sharp on any screen.
    QPixmap drawnPixels() const;
    void setBorder(bool on);
    // Drawn as large as fits, centred, instead of stretched (a logo keeps its shape).
    void setKeepAspect(bool on);
    std::function<void()> onClick;

protected:
    void paintEvent(QPaintEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;

private:
    ClickFilter clicks_;
    QPixmap picture_;
    QString design_; // the source of a design picture; empty for a file's picture
    mutable QPixmap rendered_;
    bool border_ = false;
    bool keepAspect_ = false;
};

// A picture compiled into the program (":/design/<name>"), drawn at size pixels on a
// transparent ground; an unknown name gives an empty picture. The picture remembers its
// source: an ImageControl that shows it, or a copy of it, draws it afresh at its own size.
QPixmap designPicture(const QString &name, QSize size);
// The name of the design picture p was made from; empty for any other picture.
QString designSourceOf(const QPixmap &p);
// A design picture drawn at exactly size device pixels.
QPixmap renderDesign(const QString &name, QSize size);

// Makes a button, such as a cell of a board, take a double-click as one click.
void countDoubleClickOnce(QAbstractButton *button);

// A setting's slider: a press held on its arrows or its groove repeats slowly, after a pause,
// by mouse and finger alike.
class SettingSlider : public QScrollBar {
public:
    using QScrollBar::QScrollBar;

protected:
    void mousePressEvent(QMouseEvent *e) override;
};

// Makes a setting slider take the keyboard: Tab reaches it, and Right or Up moves it one step
// up, Left or Down one step down (a scroll bar of its own would move the other way).
void stepWithArrowKeys(QAbstractSlider *slider);

} // namespace kruizel
