/*
 * Makes nine cell widgets one keyboard stop. The board widget holds the focus, while current_ says
 * which cell the keys act on: arrow keys move it through setCurrent, and Space and Enter go
 * through play, which asks reachable first. Sibling controls that are shown, hidden, moved or
 * restacked queue a followCover, which decides whether the board may hold the focus. Nothing here
 * notices a change in what a cell holds, so refresh has to be called after one.
 */
#include "platform/keys/BoardKeys.h"

#include "platform/canvas/CellFocusFrame.h"
#include "platform/canvas/ControlLook.h"
#include "platform/canvas/DesignCanvas.h"
#include "platform/keys/Accessible.h"

#include <QFocusFrame>
#include <QKeyEvent>
#include <QPointer>

namespace kruizel {

BoardKeys::BoardKeys(DesignCanvas &canvas, const Cells &cells, std::function<void(int)> play,
                     std::function<QString(int)> holds)
    : QWidget(&canvas), canvas_(canvas), cells_(cells), play_(std::move(play)), holds_(std::move(holds)),
      mark_(new CellFocusFrame(&canvas))
{
    installTextsFactory();
    setObjectName(QStringLiteral("Bord"));
    // The cell's own black-and-white frame shows where the keys are.
    setProperty(kOwnFocusMark, true);
    // Only the keys come here; the mouse goes to the cells as before.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::TabFocus);
    QRect area;
    for (QWidget *c : cells_)
        area = area.united(canvas.designRect(c));
    canvas.place(this, area);
    lower();
    mark_->hide();
    canvas.installEventFilter(this);
    for (QObject *o : canvas.children())
        if (o != this && o != mark_ && o->isWidgetType())
            o->installEventFilter(this);

    for (int k = 0; k < 9; ++k) {
        QWidget *c = cells_[static_cast<std::size_t>(k)];
        c->setFocusPolicy(Qt::NoFocus);
        // Also the control's own name: a label then tells no name change with each new text.
        c->setAccessibleName(QStringLiteral("Vakje %1").arg(k + 1));
        // holds_ is asked during construction, so it must already be able to answer; the first
        // refresh then tells only later changes.
        told_[static_cast<std::size_t>(k)] = holds_(k);
        setAccessibleTexts(c, { QAccessible::Button, [k] { return QStringLiteral("Vakje %1").arg(k + 1); },
                                [this, k] { return holds_(k); }, [this, k] { this->play(k); },
                                [this, k] { return hasFocus() && current_ == k; },
                                [this, k] { return reachable(k); } });
    }
}

BoardKeys::~BoardKeys() = default;

// A number out of range or unchanged is ignored, so an arrow key against the edge tells nothing.
// Without the focus only the number changes; focusInEvent shows the frame later.
void BoardKeys::setCurrent(int k)
{
    if (k < 0 || k > 8 || k == current_)
        return;
    current_ = k;
    if (hasFocus()) {
        mark_->showOn(cell(k));
        tellFocus();
    }
}

bool BoardKeys::reachable(int k) const
{
    QWidget *c = cell(k);
    if (!c->isVisibleTo(&canvas_) || !c->isEnabled())
        return false;
    // geometry() is relative to the cell's parent and childAt to the canvas, so the cells have to
    // be direct children of the canvas. A widget inside the cell counts as the cell.
    QWidget *hit = canvas_.childAt(c->geometry().center());
    return hit == c || (hit && c->isAncestorOf(hit));
}

void BoardKeys::play(int k)
{
    if (reachable(k))
        play_(k);
}

void BoardKeys::refresh()
{
    for (int k = 0; k < 9; ++k) {
        QString now = holds_(k);
        auto &told = told_[static_cast<std::size_t>(k)];
        if (now == told)
            continue;
        told = std::move(now);
        tellDescriptionChanged(cell(k));
    }
}

bool BoardKeys::eventFilter(QObject *watched, QEvent *e)
{
    switch (e->type()) {
    case QEvent::ChildAdded:
        if (watched == &canvas_) {
            QObject *child = static_cast<QChildEvent *>(e)->child();
            if (child != this && child != mark_ && child->isWidgetType())
                child->installEventFilter(this);
        }
        break;
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::ZOrderChange:
        // Many moves in one handler give one check: the flag stays set until the queued call runs,
        // and is cleared before followCover so that changes made there can queue another.
        if (watched != &canvas_ && !coverCheckQueued_ && !qobject_cast<QFocusFrame *>(watched)) {
            // Once the handler that moved the pictures is done.
            coverCheckQueued_ = true;
            QPointer<BoardKeys> self(this);
            QMetaObject::invokeMethod(this, [self] {
                if (!self)
                    return;
                self->coverCheckQueued_ = false;
                self->followCover();
            }, Qt::QueuedConnection);
        }
        break;
    default:
        break;
    }
    return false;
}

void BoardKeys::followCover()
{
    // Where the pictures lie is known once the window is up.
    if (!window()->isVisible())
        return;
    bool open = false;
    for (int k = 0; k < 9 && !open; ++k)
        open = reachable(k);
    if (!open && keepsKeysWhileClosed_) {
        // Closed, not covered: the cells are shown and no picture lies over them.
        for (int k = 0; k < 9 && !open; ++k) {
            QWidget *c = cell(k);
            // As in reachable but without the isEnabled test, since childAt finds disabled widgets
            // too.
            QWidget *hit = c->isVisibleTo(&canvas_) ? canvas_.childAt(c->geometry().center()) : nullptr;
            open = hit == c || (hit && c->isAncestorOf(hit));
        }
    }
    setFocusPolicy(open ? Qt::TabFocus : Qt::NoFocus);
    // True only on the turn from closed to open, so a board that stays open does not take the keys
    // at each move.
    const bool uncovered = open && !open_;
    open_ = open;
    if (open) {
        QWidget *keys = window()->focusWidget();
        if (uncovered && window()->isVisible() && (!keys || !keys->isVisibleTo(window())))
            setFocus(Qt::OtherFocusReason);
        return;
    }
    if (!hasFocus())
        return;
    // Setting NoFocus does not take away a focus already held, so it is handed on here. The walk
    // ends when the chain comes back to the board.
    for (QWidget *w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
        if (w->window() == window() && (w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(window())
            && w->isEnabled()) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
    clearFocus();
}

void BoardKeys::keyPressEvent(QKeyEvent *e)
{
    // With current_ 5 (row 1, column 2) Right stays at 5 and Down gives 2 * 3 + 2 = 8; the clamps
    // keep a move from wrapping to another row.
    const int row = current_ / 3;
    const int col = current_ % 3;
    switch (e->key()) {
    case Qt::Key_Left:
        setCurrent(row * 3 + std::max(0, col - 1));
        break;
    case Qt::Key_Right:
        setCurrent(row * 3 + std::min(2, col + 1));
        break;
    case Qt::Key_Up:
        setCurrent(std::max(0, row - 1) * 3 + col);
        break;
    case Qt::Key_Down:
        setCurrent(std::min(2, row + 1) * 3 + col);
        break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter on the keypad carries KeypadModifier, so that modifier is let through; with any
        // other the base class leaves the key to the parent.
        if ((e->key() == Qt::Key_Space && !spacePlays_)
            || (e->modifiers() & ~Qt::KeyboardModifiers(Qt::KeypadModifier))) {
            QWidget::keyPressEvent(e);
            return;
        }
        // A key held down is one press, as a double-click is one click.
        if (!e->isAutoRepeat())
            play(current_);
        break;
    default:
        QWidget::keyPressEvent(e);
        return;
    }
    e->accept();
}

void BoardKeys::focusInEvent(QFocusEvent *e)
{
    QWidget::focusInEvent(e);
    mark_->showOn(cell(current_));
    // After the board's own focus news, so the cell is what the screen reader says last.
    QPointer<BoardKeys> self(this);
    QMetaObject::invokeMethod(this, [self] {
        if (self && self->hasFocus())
            self->tellFocus();
    }, Qt::QueuedConnection);
}

void BoardKeys::focusOutEvent(QFocusEvent *e)
{
    QWidget::focusOutEvent(e);
    mark_->showOn(nullptr);
}

void BoardKeys::tellFocus()
{
    // Names the cell, though the board holds the real focus; the cell's focused function agrees,
    // as it compares with current_.
    QAccessibleEvent e(cell(current_), QAccessible::Focus);
    QAccessible::updateAccessibility(&e);
}

} // namespace kruizel
