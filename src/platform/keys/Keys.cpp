/*
 * Tells top-row digits by scan code, or by key value where there is none to go by, and lets a
 * window see keys before its controls do. KeyPreview and AltTap each filter the events of the
 * whole application and act only on those for widgets of their own window.
 */
#include "platform/keys/Keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QWidget>

namespace kruizel {

PhysicalKeys physicalKeysOfPlatform()
{
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland")))
        return PhysicalKeys::Xkb;
    if (platform == QLatin1String("windows"))
        return PhysicalKeys::WindowsScan;
    return PhysicalKeys::None;
}

int topRowDigit(const QKeyEvent &e)
{
    return topRowDigit(e, physicalKeysOfPlatform());
}

int topRowDigit(const QKeyEvent &e, PhysicalKeys keys)
{
    const quint32 scan = e.nativeScanCode();
    // Keys sent by software may carry no scan code: then the key itself tells.
    if (scan != 0) {
        switch (keys) {
        case PhysicalKeys::Xkb: // evdev codes 2..10, plus 8
            // Code 10 gives 1 and 18 gives 9; 19, the top-row 0, falls outside and gives 0.
            return scan >= 10 && scan <= 18 ? static_cast<int>(scan) - 9 : 0;
        case PhysicalKeys::WindowsScan:
            return scan >= 2 && scan <= 10 ? static_cast<int>(scan) - 1 : 0;
        case PhysicalKeys::None:
            break;
        }
    }
    // Keypad digits have the same key values as the top row; only the modifier tells them apart.
    if (e.modifiers().testFlag(Qt::KeypadModifier))
        return 0;
    const int key = e.key();
    return key >= Qt::Key_1 && key <= Qt::Key_9 ? key - Qt::Key_0 : 0;
}

KeyPreview::KeyPreview(QWidget &window, std::function<bool(QKeyEvent &)> handler)
    : QObject(&window), window_(window), handler_(std::move(handler))
{
    // A filter on the window alone would miss keys delivered straight to its child controls.
    qApp->installEventFilter(this);
}

KeyPreview::~KeyPreview()
{
    qApp->removeEventFilter(this);
}

bool KeyPreview::eventFilter(QObject *watched, QEvent *e)
{
    if (e->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    if (static_cast<QWidget *>(watched)->window() != &window_)
        return false;
    // An open menu, or the menu bar in keyboard mode, has the keys to itself.
    if (QApplication::activePopupWidget() || qobject_cast<QMenuBar *>(window_.focusWidget()))
        return false;
    return handler_(static_cast<QKeyEvent &>(*e));
}

AltTap::AltTap(QWidget &window, std::function<void()> handler)
    : QObject(&window), window_(window), handler_(std::move(handler))
{
    qApp->installEventFilter(this);
}

AltTap::~AltTap()
{
    qApp->removeEventFilter(this);
}

bool AltTap::eventFilter(QObject *watched, QEvent *e)
{
    const QEvent::Type type = e->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::MouseButtonPress)
        return false;
    if (!watched->isWidgetType() || static_cast<QWidget *>(watched)->window() != &window_)
        return false;
    if (type == QEvent::MouseButtonPress) {
        armed_ = false;
        return false;
    }
    const auto &key = static_cast<const QKeyEvent &>(*e);
    if (key.key() != Qt::Key_Alt) {
        if (type == QEvent::KeyPress)
            armed_ = false;
        // Letting go of another key does not disarm, so a key already down before Alt may be
        // released in between.
        return false;
    }
    if (type == QEvent::KeyPress) {
        // A fresh press arms; a repeat only keeps the state, so Alt held on after another key
        // stays disarmed.
        armed_ = !key.isAutoRepeat() || armed_;
        return false;
    }
    if (key.isAutoRepeat() || !armed_)
        return false;
    // Disarmed before the handler runs, so events handled inside it start from a clean state.
    armed_ = false;
    handler_();
    return true;
}

} // namespace kruizel
