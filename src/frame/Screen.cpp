#include "frame/Screen.h"

#include "platform/canvas/ControlLook.h"
#include "platform/canvas/Touch.h"
#include "platform/keys/Accessible.h"
#include "platform/keys/Keys.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>
#include <QWindow>

#include <algorithm>

namespace kruizel {

namespace {
// The game's own accessible interfaces are there before the first canvas is, so that a screen
// reader never gets Qt's own for it (which reads its controls in stacking order).
DesignCanvas *newCanvas(QColor background, QWidget *parent)
{
    installTextsFactory();
    return new DesignCanvas(background, parent);
}
} // namespace

Screen::Screen(Context &ctx, ScreenId id, const QString &caption, QColor background, WindowKind kind)
    : ctx_(ctx), id_(id), kind_(kind), canvas_(newCanvas(background, this))
{
    setWindowTitle(caption);
    setCentralWidget(canvas_);
    showFocusRing(canvas_);
    giveTouchAreas(*canvas_);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, background);
    setPalette(pal);
    if (kind == WindowKind::Maximised) {
        setWindowButtons(buttons_);
        // A teacher showing the game on a whiteboard hides the desktop's panels with F11.
        auto *fullScreen = new QShortcut(QKeySequence(Qt::Key_F11), this);
        QObject::connect(fullScreen, &QShortcut::activated, this, [this] {
            ctx_.screens.setFullScreen(!ctx_.screens.fullScreen());
            showInItsWindowState();
        });
    } else {
        setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    }
}

void Screen::showInItsWindowState()
{
    if (ctx_.screens.fullScreen())
        showFullScreen();
    else
        showMaximized();
}

void Screen::setWindowButtons(WindowButtons buttons)
{
    buttons_ = buttons;
    if (kind_ != WindowKind::Maximised)
        return;
    // Never a close box nor a maximise box; a minimise box where the screen has one.
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (buttons == WindowButtons::Minimise)
        flags |= Qt::WindowMinimizeButtonHint;
    const bool shown = isVisible();
    setWindowFlags(flags);
    if (shown)
        showScreen();
}

Screen::~Screen() = default;

void Screen::stopEverything()
{
    stopTimers();
}

void Screen::showScreen()
{
    QScreen *where = screen() ? screen() : QGuiApplication::primaryScreen();
    if (kind_ == WindowKind::Maximised) {
        // Where no window manager maximises (a kiosk, a bare X server) the normal size
        // already fills the screen.
        if (where && !isVisible())
            setGeometry(where->availableGeometry());
        showInItsWindowState();
    } else {
        if (where) {
            // A small screen keeps its share of the monitor: drawn for 800 x 600, it grows with
            // a larger one as the maximised screens do.
            if (!smallDesignSize_.isValid())
                smallDesignSize_ = size();
            if (!isVisible())
                resize(smallDesignSize_ * std::max(1.0, DesignCanvas::designScaleFor(where->availableGeometry().size())));
            QRect r(QPoint(), size());
            r.moveCenter(where->availableGeometry().center());
            move(r.topLeft());
        }
        if (shownOver_ && shownOver_->isVisible()) {
            // A Wayland compositor places a window where it likes and keeps none on top: the
            // screen that stands over another becomes a popup of it, which the compositor
            // shows where the game puts it (centred over the screen below) and above it.
            if (QGuiApplication::platformName().startsWith(u"wayland") && !windowHandle()) {
                setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint);
                QRect r(QPoint(), size());
                r.moveCenter(shownOver_->geometry().center());
                move(r.topLeft());
            }
            winId(); // the native window, to be tied to the one below before it is mapped
            if (windowHandle() && shownOver_->windowHandle())
                windowHandle()->setTransientParent(shownOver_->windowHandle());
        }
        show();
    }
    raise();
    activateWindow();
}

void Screen::fitRestoredWindow()
{
    QScreen *where = screen();
    if (!where || !isVisible() || (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)))
        return;
    const QRect area = where->availableGeometry();
    const QRect outer = frameGeometry();
    const QRect inner = geometry();
    const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                         outer.bottom() - inner.bottom());
    const QSize room = area.size().shrunkBy(frame);
    if (inner.width() > room.width() || inner.height() > room.height())
        resize(inner.size().boundedTo(room));
    // Where the window system lets a window place itself, the frame goes back inside the area.
    if (!area.contains(frameGeometry()) && !QGuiApplication::platformName().startsWith(u"wayland"))
        move(area.topLeft());
}

void Screen::stopTimers()
{
    for (auto &t : timers_)
        t->setEnabled(false);
}

void Screen::retire()
{
    if (isVisible())
        return;
    stopTimers();
    // The controls, the menu and its shortcuts go; the screen's typed state (its match) stays.
    // The control members of the screen now point nowhere: a retired screen runs no handler,
    // since it has no controls, no menu and no running timer left to start one.
    for (QShortcut *shortcut : findChildren<QShortcut *>(Qt::FindDirectChildrenOnly))
        delete shortcut;
    const QObjectList kids = children();
    for (QObject *child : kids)
        if (dynamic_cast<AltTap *>(child))
            delete child;
    delete menuWidget();
    delete takeCentralWidget();
    canvas_ = nullptr;
    retired_ = true;
    if (testAttribute(Qt::WA_WState_Created))
        destroy();
}

bool Screen::hasRunningTimer() const
{
    return std::any_of(timers_.begin(), timers_.end(), [](const auto &t) { return t->isEnabled(); });
}

bool Screen::isTicking() const
{
    return std::any_of(timers_.begin(), timers_.end(), [](const auto &t) { return t->isTicking(); });
}

Timer &Screen::addTimer(int intervalMs, bool enabled, std::function<void()> handler)
{
    // A tick that still reaches an unloaded screen (a timer started again after its screen
    // was unloaded) acts on nothing and is reported, never run.
    auto guarded = [this, handler = std::move(handler)] {
        if (unloaded_) {
            ctx_.screens.tickAfterUnload(*this);
            return;
        }
        if (handler)
            handler();
    };
    timers_.push_back(std::make_unique<Timer>(ctx_.scheduler, std::move(guarded)));
    Timer &t = *timers_.back();
    t.setInterval(intervalMs);
    t.setEnabled(enabled);
    return t;
}

QLabel *Screen::label(const QString &name, const QString &text, QRect twips, double points,
                      QColor colour, bool bold, bool underline, Qt::Alignment align, QWidget *parent)
{
    auto *l = new QLabel(text, parent ? parent : canvas_);
    l->setObjectName(name);
    l->setAlignment(align);
    l->setWordWrap(true);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, colour);
    l->setPalette(pal);
    canvas_->place(l, twips);
    canvas_->setDesignFont(l, points, bold, underline);
    // A caption such as "gewonnen :" or "bezig met laden ....": read in words.
    if (spokenForm(text) != text)
        readInWords(l);
    return l;
}

QLineEdit *Screen::hiddenField(const QString &name, const QString &text)
{
    auto *f = new QLineEdit(text, canvas_);
    f->setObjectName(name);
    // Values passed between screens: never shown, never reached with Tab.
    f->setFocusPolicy(Qt::NoFocus);
    f->hide();
    return f;
}

void Screen::setTextField(const QString &name, const QString &text)
{
    if (auto *f = findChild<QLineEdit *>(name))
        f->setText(text);
}

QString Screen::textField(const QString &name) const
{
    const auto *f = findChild<QLineEdit *>(name);
    return f ? f->text() : QString();
}

void Screen::stackFrontToBack(std::initializer_list<QWidget *> widgets)
{
    // Raising from the back to the front leaves the first one on top.
    for (auto it = std::rbegin(widgets); it != std::rend(widgets); ++it)
        (*it)->raise();
}

void Screen::closeEvent(QCloseEvent *e)
{
    // A close request never just hides a screen: that would leave an invisible process.
    e->ignore();
    closeRequested();
}

void Screen::resizeEvent(QResizeEvent *e)
{
    QMainWindow::resizeEvent(e);
    scaleMenus();
    // A maximised screen restored to its normal size: the window system tells the new frame
    // only now. A size the game sets itself is left as it is.
    const Qt::WindowStates notNormal = Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized;
    if (e->spontaneous() && kind_ == WindowKind::Maximised && isVisible() && !(windowState() & notNormal))
        QMetaObject::invokeMethod(this, [this] { fitRestoredWindow(); }, Qt::QueuedConnection);
}

void Screen::showEvent(QShowEvent *e)
{
    QMainWindow::showEvent(e);
    scaleMenus();
}

void Screen::scaleMenus()
{
    // A retired screen has no menu bar left; asking for one would make a new one.
    auto *bar = qobject_cast<QMenuBar *>(menuWidget());
    if (!bar)
        return;
    sizeMenusForFingers(bar);
    // From the window's size rather than the canvas's: the canvas shrinks as the menu bar grows.
    const double scale = DesignCanvas::designScaleFor(size());
    const QFont barFont = grownFont(QApplication::font(bar), scale);
    if (bar->font() != barFont)
        bar->setFont(barFont);
    const auto menus = bar->findChildren<QMenu *>();
    for (QMenu *menu : menus) {
        const QFont menuFont = grownFont(QApplication::font(menu), scale);
        if (menu->font() != menuFont)
            menu->setFont(menuFont);
        // The style widens the column beside the items with their height but sizes the menu
        // without it, so grown items would be cut short: room for the widest, that column and
        // a submenu's arrow.
        int widest = 0;
        const QFontMetrics metrics(menuFont);
        for (const QAction *a : menu->actions())
            widest = std::max(widest, metrics.horizontalAdvance(a->text()));
        menu->setMinimumWidth(scale > 1.0 ? widest + 3 * metrics.height() : 0);
    }
}

void Screen::closeRequested()
{
    if (onCloseRequest_)
        onCloseRequest_();
}

int getal(const QString &text)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    return ok ? n : 0;
}

int addOneTo(QLabel *counter)
{
    const int n = getal(counter->text()) + 1;
    counter->setText(QString::number(n));
    return n;
}

int addOneTo(QLineEdit *counter)
{
    const int n = getal(counter->text()) + 1;
    counter->setText(QString::number(n));
    return n;
}

} // namespace kruizel
