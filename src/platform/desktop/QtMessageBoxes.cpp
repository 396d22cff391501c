#include "platform/desktop/QtMessageBoxes.h"

#include "platform/canvas/DesignCanvas.h"
#include "platform/desktop/FittedMessageBox.h"
#include "platform/keys/Accessible.h"
#include "platform/services/Scheduler.h"

#include <QApplication>
#include <QLabel>

#include <optional>

namespace kruizel {

namespace {
// The screen a box belongs to: the active window, else the shown screen with a design.
QWidget *ownerOfBox()
{
    QWidget *active = QApplication::activeWindow();
    if (DesignCanvas::of(active))
        return active;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && !w->isMinimized() && DesignCanvas::of(w))
            return w;
    }
    return active;
}

} // namespace

void QtMessageBoxes::show(const QString &text, const QString &title, Icon icon, const QString &spoken)
{
    FittedMessageBox box(icon == Icon::Exclamation ? QMessageBox::Warning : QMessageBox::NoIcon, title, text,
                         ownerOfBox());
    box.setWindowModality(Qt::ApplicationModal);
    // The help's arrows and brackets stay on screen; a screen reader reads the words, and what
    // the game tells with the box.
    const QString words = spoken.isEmpty() ? spokenForm(text) : spokenForm(text) + u' ' + spoken;
    if (auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label")); label && words != text)
        label->setAccessibleName(words);
    std::optional<Scheduler::ModalHold> hold;
    if (scheduler_)
        hold.emplace(*scheduler_);
    box.exec();
}

} // namespace kruizel
