#include "platform/BoardKeys.h"

#include "platform/Accessible.h"
#include "platform/ControlLook.h"
#include "platform/DesignCanvas.h"

#include <QAccessibleWidget>
#include <QFocusFrame>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>

namespace kruizel {

// The focus mark: a black and a white frame just inside the cell's edge, so one of the two
// stands out on any cell colour and the mark in the middle stays free. It lies just above its
// cell, so a picture laid over the cell covers it too. A focus frame is no control of its own
// for a screen reader; it takes no clicks.
class CellFocusFrame : public QFocusFrame {
public:
    using QFocusFrame::QFocusFrame;

    void showOn(QWidget *cell)
    {
        if (cell_ != cell) {
            if (cell_)
                cell_->removeEventFilter(this);
            cell_ = cell;
            if (cell_)
                cell_->installEventFilter(this);
        }
        follow();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        if (watched == cell_) {
            switch (e->type()) {
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::Show:
            case QEvent::Hide:
            case QEvent::ZOrderChange:
                follow();
                break;
            default:
                break;
            }
        }
        return false;
    }

    void paintEvent(QPaintEvent *) override
    {
        const int unit = std::max(2, qRound(std::min(width(), height()) / 20.0));
        QPainter p(this);
        fillFrame(p, rect().adjusted(unit, unit, -unit, -unit), unit, Qt::black);
        fillFrame(p, rect().adjusted(2 * unit, 2 * unit, -2 * unit, -2 * unit), unit, Qt::white);
    }

private:
    void follow()
    {
        if (!cell_ || !cell_->isVisible()) {
            hide();
            return;
        }
        setGeometry(cell_->geometry());
        // Just above the cell: under whatever lay over the cell before.
        const QObjectList &siblings = cell_->parentWidget()->children();
        QWidget *above = nullptr;
        for (auto i = siblings.indexOf(cell_) + 1; i < siblings.size() && !above; ++i)
            if (siblings[i] != this && siblings[i]->isWidgetType())
                above = static_cast<QWidget *>(siblings[i]);
        if (above)
            stackUnder(above);
        else
            raise();
        show();
    }

    QPointer<QWidget> cell_;
};

namespace {

const QString kBordNaam = QStringLiteral("Speelbord");

// The board as a screen reader sees it: where the keys go on to the cell they are on, which
// is then the focused one. The cells stay where they stand on the screen, read once.
class BoardInterface : public QAccessibleWidget {
public:
    explicit BoardInterface(BoardKeys *b) : QAccessibleWidget(b, QAccessible::Grouping) {}
    BoardKeys *board() const { return static_cast<BoardKeys *>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? kBordNaam : QAccessibleWidget::text(t);
    }
    QAccessibleInterface *focusChild() const override
    {
        return board()->hasFocus() ? QAccessible::queryAccessibleInterface(board()->cell(board()->current()))
                                   : nullptr;
    }
};

QAccessibleInterface *boardFactory(const QString &, QObject *o)
{
    auto *b = o && o->isWidgetType() ? dynamic_cast<BoardKeys *>(static_cast<QWidget *>(o)) : nullptr;
    return b ? new BoardInterface(b) : nullptr;
}

} // namespace

BoardKeys::BoardKeys(DesignCanvas &canvas, const Cells &cells, std::function<void(int)> play,
                     std::function<QString(int)> holds)
    : QWidget(&canvas), canvas_(canvas), cells_(cells), play_(std::move(play)), holds_(std::move(holds)),
      mark_(new CellFocusFrame(&canvas))
{
    static const bool installed = [] {
        QAccessible::installFactory(boardFactory);
        return true;
    }();
    Q_UNUSED(installed);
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
        told_[static_cast<std::size_t>(k)] = holds_(k);
        setAccessibleTexts(c, { QAccessible::Button, [k] { return QStringLiteral("Vakje %1").arg(k + 1); },
                                [this, k] { return holds_(k); }, [this, k] { this->play(k); },
                                [this, k] { return hasFocus() && current_ == k; },
                                [this, k] { return reachable(k); } });
    }
}

BoardKeys::~BoardKeys() = default;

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
    setFocusPolicy(open ? Qt::TabFocus : Qt::NoFocus);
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
    QAccessibleEvent e(cell(current_), QAccessible::Focus);
    QAccessible::updateAccessibility(&e);
}

} // namespace kruizel
