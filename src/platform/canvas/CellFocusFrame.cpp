/*
 * Keeps a two-coloured frame on one cell while the keyboard is in use. showOn() picks the cell and
 * watches its events; these and each change of input device lead to follow(), which alone decides
 * whether the frame shows, where it lies and what it lies under. The frame must have the same
 * parent as the cell, since it copies the cell's geometry and is stacked among its siblings.
 */
#include "platform/canvas/CellFocusFrame.h"

#include "platform/canvas/ControlLook.h"

#include <QEvent>
#include <QPainter>

#include <algorithm>

namespace kruizel {

void CellFocusFrame::showOn(QWidget *cell)
{
    // Each onInputChanged() call adds another listener, so the frame registers only once.
    if (!watchingKeys_) {
        // A mark meant for the keyboard: hidden after a click or a tap, back with a key.
        onInputChanged(this, [this] { follow(); });
        watchingKeys_ = true;
    }
    if (cell_ != cell) {
        if (cell_)
            cell_->removeEventFilter(this);
        cell_ = cell;
        if (cell_)
            cell_->installEventFilter(this);
    }
    follow();
}

bool CellFocusFrame::eventFilter(QObject *watched, QEvent *e)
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

void CellFocusFrame::paintEvent(QPaintEvent *)
{
    // A 100 x 60 cell gives unit 3: black from 3 to 6 pixels inside the edge, white from 6 to 9.
    const int unit = std::max(2, qRound(std::min(width(), height()) / 20.0));
    QPainter p(this);
    fillFrame(p, rect().adjusted(unit, unit, -unit, -unit), unit, Qt::black);
    fillFrame(p, rect().adjusted(2 * unit, 2 * unit, -2 * unit, -2 * unit), unit, Qt::white);
}

void CellFocusFrame::follow()
{
    if (!cell_ || !cell_->isVisible() || !keyboardInUse()) {
        hide();
        return;
    }
    setGeometry(cell_->geometry());
    // Just above the cell: under whatever lay over the cell before.
    const QObjectList &siblings = cell_->parentWidget()->children();
    // Children are listed from bottom to top, so the first other widget after the cell is the one
    // to go under.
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

} // namespace kruizel
