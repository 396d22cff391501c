// The keyboard as the screens need it: key presses seen by the screen before its focused
// control, and the digit keys of the top row recognised by their place on the keyboard.
#pragma once

#include <QObject>

#include <functional>

class QKeyEvent;
class QWidget;

namespace kruizel {

// The digit 1..9 of a key of the keyboard's top row, or 0 for any other key (the top-row 0,
// the keypad, letters, function keys). Where the platform names the physical key (X11 and
// Wayland key codes, Windows scan codes) the key's place counts, so a keyboard whose top row
// gives other characters without Shift still plays; elsewhere the key's digit counts.
int topRowDigit(const QKeyEvent &e);

// How the platform numbers its physical keys: X11 and Wayland key codes, Windows scan codes,
// or not at all.
enum class PhysicalKeys { None, Xkb, WindowsScan };
PhysicalKeys physicalKeysOfPlatform();
int topRowDigit(const QKeyEvent &e, PhysicalKeys keys);

// Hands every key press meant for a window, or for any control on it, to a handler before the
// control gets it. A key the handler acted on (it returns true) ends there; any other key goes
// on to the control. A key a control passes on to its parents reaches the handler again, which
// is harmless as long as the handler acts on a key at most once. Keys meant for an open menu or
// for the menu bar are left to them. It lives as long as the window.
class KeyPreview : public QObject {
public:
    KeyPreview(QWidget &window, std::function<bool(QKeyEvent &)> handler);
    ~KeyPreview() override;

protected:
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    QWidget &window_;
    std::function<bool(QKeyEvent &)> handler_;
};

// Calls a handler when Alt is pressed and let go with no other key or click between, the way
// a desktop opens a window's menu bar. It lives as long as the window.
class AltTap : public QObject {
public:
    AltTap(QWidget &window, std::function<void()> handler);
    ~AltTap() override;

protected:
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    QWidget &window_;
    std::function<void()> handler_;
    bool armed_ = false;
};

} // namespace kruizel
