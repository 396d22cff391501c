// How the game's controls show themselves to a child: a focus ring that can be seen, and
// slider buttons as large as the text beside them.
#pragma once

#include <QColor>
#include <QRect>

#include <functional>

class QAbstractScrollArea;
class QObject;
class QPainter;
class QScrollBar;
class QWidget;

namespace kruizel {

class DesignCanvas;

// Draws a thick black-and-white ring around whichever control of the canvas has the keyboard
// focus, from the moment its window opens, on the light background and on every button
// colour alike. It grows with the design scale like the text. A control that draws its own
// focus mark (the board) sets the property kOwnFocusMark and gets no ring.
void showFocusRing(DesignCanvas *canvas);
// The same ring over a window of its own (a message box), at the scale of the screen it
// stands over.
void showFocusRing(QWidget *area, double designScale);
// ... at a scale that may change while the window is open.
void showFocusRing(QWidget *area, std::function<double()> designScale);
inline constexpr char kOwnFocusMark[] = "kruizelOwnFocusMark";

// Whether the child plays by the keyboard now: from a key until the next click or tap, as
// desktops show their focus marks. The game starts as if a key had been pressed.
bool keyboardInUse();
// Whether the game is played by touch: a touch screen is among the input devices, or the last
// press came from one. Its targets are then as large as a finger needs.
bool touchInUse();
// How many presses of a mouse button, a finger or a pen the window system has delivered.
quint64 pressesSoFar();
// Calls `changed` whenever keyboardInUse() or touchInUse() may have changed, for as long as
// `context` lives.
void onInputChanged(QObject *context, std::function<void()> changed);
// The side of a target a finger hits: 9 mm on the physical size of the widget's screen
// (96 dots an inch where the screen tells no size), in the widget's pixels.
int fingerPixels(const QWidget *w);

// Fills a frame width pixels wide just inside r: the game's focus marks are drawn of these.
void fillFrame(QPainter &p, QRect r, int width, QColor colour);

// The ring's width in pixels at a design scale (pixels per pixel of the design).
int focusRingWidth(double designScale);

// A setting slider's arrow buttons are square, as tall as the bar, with arrows that fill
// half of them; its handle is never shorter than a button. The bar's height grows with the
// screen, so the buttons do too.
void sizeButtonsWithTheBar(QScrollBar *bar);

// A text's vertical scroll bar is as wide as its letters are high, with buttons and arrows
// drawn as a setting slider's: it grows with the screen as the text does.
void sizeScrollBarWithTheText(QAbstractScrollArea *area);

// A menu bar and its menus with items a finger can hit where the game is played by touch.
void sizeMenusForFingers(QWidget *menuBar);
// Lays w out anew when the game comes to be played by touch (its style measures by that).
void restyleOnInputChange(QWidget *w);

} // namespace kruizel
