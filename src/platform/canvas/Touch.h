// What a finger needs beyond the mouse: a tap by any finger, whatever else rests on the screen.
#pragma once

#include <QHash>
#include <QObject>
#include <QPointF>
#include <QPointer>

class QAbstractScrollArea;
class QPointingDevice;
class QTouchEvent;
class QWidget;

namespace kruizel {

class DesignCanvas;

// Marks the touch areas, which are no controls of their own.
inline constexpr char kTouchArea[] = "kruizelTouchArea";

// Where the game is played by touch, every small control of the canvas (option buttons, check
// boxes, buttons, a slider's arrows) that is smaller than a finger gets a touch area: an
// invisible margin around it, into the free space beside it but never over a neighbour, that
// hands a press in it to the control. The controls themselves keep their drawn size.
void giveTouchAreas(DesignCanvas &canvas);

// A text that a finger swipes along, as on a tablet: it follows the finger and glides on a
// little after a quick swipe. A swipe selects nothing and a tap on it does nothing.
void swipeToScroll(QAbstractScrollArea *area);

// Qt turns the first finger of a touch into the mouse and ignores the others. On a whiteboard
// a palm or a resting finger is often that first one: a quick tap by any other finger is made
// a click here, on the control under it, as the first finger's tap would be.
class AnyFingerTaps : public QObject {
public:
    explicit AnyFingerTaps(QObject *parent = nullptr);

    // Longest press and farthest slide that still make a tap.
    static constexpr int kLongestTapMs = 600;

protected:
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    struct Down {
        QPointF global;
        quint64 timestamp = 0;
    };
    void touched(const QTouchEvent &e);
    static void click(QPointF global, quint64 timestamp, const QPointingDevice *device);

    int mouseFinger_ = -1; // the finger Qt turns into the mouse
    QHash<int, Down> others_;
};

} // namespace kruizel
