#include "platform/desktop/FittedMessageBox.h"

#include "platform/canvas/ControlLook.h"
#include "platform/canvas/Controls.h"
#include "platform/canvas/DesignCanvas.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace kruizel {

namespace {
QMargins marginsBetween(const QRect &outer, const QRect &inner)
{
    return { inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
             outer.bottom() - inner.bottom() };
}
} // namespace

FittedMessageBox::FittedMessageBox(Icon icon, const QString &title, const QString &text, QWidget *owner)
    : QMessageBox(icon, title, text, QMessageBox::Ok, owner), owner_(owner)
{
    // Read by children: larger than the desktop's small print, and as large beside the board
    // on a big screen as on a small one.
    desktopFont_ = font();
    desktopFont_.setPointSizeF(std::max(12.0, desktopFont_.pointSizeF() * 1.3));
    setFont(desktopFont_);
    if (QAbstractButton *ok = button(QMessageBox::Ok)) {
        okAtDesign_ = ok->sizeHint();
        okIconAtDesign_ = ok->iconSize();
    }
    if (layout())
        designMargins_ = layout()->contentsMargins();
    scale_ = ownerScale();
    applyScale();
    // Its OK button shows the focus as the game's controls do.
    showFocusRing(this, [this] { return scale_; });
    // The window below is refitted by the window system when its screen changes size; the
    // box follows once the new scale is known.
    if (owner_)
        owner_->window()->installEventFilter(this);
    for (QScreen *s : QGuiApplication::screens()) {
        connect(s, &QScreen::geometryChanged, this, [this] { fitSoon(); });
        connect(s, &QScreen::availableGeometryChanged, this, [this] { fitSoon(); });
        connect(s, &QScreen::logicalDotsPerInchChanged, this, [this] { fitSoon(); });
    }
}

double FittedMessageBox::ownerScale() const
{
    const DesignCanvas *canvas = DesignCanvas::of(owner_ ? owner_->window() : nullptr);
    return std::max(1.0, canvas ? canvas->designScale() : 1.0);
}

bool FittedMessageBox::event(QEvent *e)
{
    // Qt's message box sizes itself anew at every layout request; this box is sized by fit()
    // alone, or the two would answer each other for as long as it is open.
    if (e->type() == QEvent::LayoutRequest)
        return QDialog::event(e);
    return QMessageBox::event(e);
}

bool FittedMessageBox::eventFilter(QObject *watched, QEvent *e)
{
    if (owner_ && watched == owner_->window() && e->type() == QEvent::Resize)
        fitSoon();
    return QMessageBox::eventFilter(watched, e);
}

void FittedMessageBox::showEvent(QShowEvent *e)
{
    QMessageBox::showEvent(e);
    if (QWindow *window = windowHandle(); window && !screenWatched_) {
        connect(window, &QWindow::screenChanged, this, [this] { fitSoon(); });
        screenWatched_ = true;
    }
    fit();
}

void FittedMessageBox::fitSoon()
{
    if (fitQueued_)
        return;
    fitQueued_ = true;
    QTimer::singleShot(0, this, [this] {
        fitQueued_ = false;
        fitIfChanged();
    });
}

void FittedMessageBox::fitIfChanged()
{
    if (!isVisible() || !screen())
        return;
    if (screen() == fittedScreen_ && screen()->availableGeometry() == fittedArea_
        && std::abs(ownerScale() - fittedScale_) < 1e-9)
        return;
    fit();
}

void FittedMessageBox::applyScale()
{
    setFont(grownFont(desktopFont_, scale_));
    if (QLayout *grid = layout()) {
        const QMargins &m = designMargins_;
        grid->setContentsMargins(qRound(m.left() * scale_), qRound(m.top() * scale_), qRound(m.right() * scale_),
                                 qRound(m.bottom() * scale_));
    }
    if (QAbstractButton *ok = button(QMessageBox::Ok)) {
        ok->setIconSize(okIconAtDesign_ * scale_);
        // Played by touch, OK is at least as large as a finger needs.
        const int finger = touchInUse() ? fingerPixels(this) : 0;
        ok->setMinimumSize((okAtDesign_ * scale_).expandedTo(QSize(finger, finger)));
    }
}

QMargins FittedMessageBox::frameGuess() const
{
    // Before the window manager has framed the box, its frame is taken to be as tall as the
    // one of the window below it, with a border of a quarter of that.
    if (isVisible() && frameGeometry() != geometry())
        return marginsBetween(frameGeometry(), geometry());
    if (!owner_)
        return {};
    const QWidget *below = owner_->window();
    const QMargins m = marginsBetween(below->frameGeometry(), below->geometry());
    const int border = std::max(m.left(), m.top() / 4);
    return { border, m.top() + border, border, std::max(m.bottom(), border) };
}

void FittedMessageBox::fit()
{
    QScreen *where = screen();
    auto *label = findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    if (!where || !label || !layout())
        return;
    scale_ = ownerScale();
    fittedScreen_ = where;
    fittedArea_ = where->availableGeometry();
    fittedScale_ = scale_;
    applyScale();
    growIcon();

    const QRect area = fittedArea_;
    const QMargins frame = frameGuess();
    const int room = area.width() - frame.left() - frame.right();
    const int tallest = area.height() - frame.top() - frame.bottom();
    // The window's title needs its room too, with the title bar's buttons beside it.
    const QFontMetrics metrics(font());
    const int titleNeeds = metrics.horizontalAdvance(windowTitle()) + 6 * metrics.height();
    // Lines break where they break at the design size: Qt's own limit of 500 pixels, grown.
    const int softLimit = std::min(room, static_cast<int>(500 * scale_));

    scrollText(false);
    label->setWordWrap(false);
    int width = layout()->totalMinimumSize().width();
    if (width > softLimit) {
        label->setWordWrap(true);
        width = std::min(room, std::max(softLimit, layout()->totalMinimumSize().width()));
    }
    width = std::max(width, std::min(room, titleNeeds));
    int height = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width)
                                               : layout()->totalMinimumSize().height();
    if (height > tallest) {
        scrollText(true);
        width = std::min(room, width + scroller_->verticalScrollBar()->sizeHint().width());
        height = tallest;
    }
    setFixedSize(std::max(1, width), std::max(1, height));

    // Centred over the window below, all of it inside the desktop, its frame included.
    QRect outer(QPoint(), size().grownBy(frame));
    const QRect over = owner_ ? owner_->window()->frameGeometry() : area;
    outer.moveCenter(over.center());
    outer.moveLeft(std::clamp(outer.left(), area.left(), std::max(area.left(), area.right() - outer.width() + 1)));
    outer.moveTop(std::clamp(outer.top(), area.top(), std::max(area.top(), area.bottom() - outer.height() + 1)));
    move(outer.topLeft());
    // What the changes above asked of the layout has been done here.
    QCoreApplication::removePostedEvents(this, QEvent::LayoutRequest);
}

void FittedMessageBox::scrollText(bool scroll)
{
    auto *label = findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    auto *grid = qobject_cast<QGridLayout *>(layout());
    if (!label || !grid || scroll == (scroller_ != nullptr))
        return;
    // The text takes the place of the scroll area, or the scroll area the place of the text.
    QWidget *from = scroll ? static_cast<QWidget *>(label) : scroller_;
    const int index = grid->indexOf(from);
    if (index < 0)
        return;
    int row = 0, column = 0, rows = 1, columns = 1;
    grid->getItemPosition(index, &row, &column, &rows, &columns);
    delete grid->takeAt(index);
    if (scroll) {
        scroller_ = new QScrollArea(this);
        scroller_->setObjectName(QStringLiteral("boxTextScroller"));
        scroller_->setAccessibleName(QStringLiteral("Tekst van dit bericht"));
        scroller_->setFrameShape(QFrame::NoFrame);
        scroller_->setWidgetResizable(true);
        scroller_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroller_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        // Reached by Tab, so the keys scroll it; a click leaves the focus on OK.
        scroller_->setFocusPolicy(Qt::TabFocus);
        scroller_->viewport()->setAutoFillBackground(false);
        sizeScrollBarWithTheText(scroller_);
        scroller_->setWidget(label);
        label->setAutoFillBackground(false);
        grid->addWidget(scroller_, row, column, rows, columns);
        scroller_->show();
    } else {
        QScrollArea *old = scroller_;
        scroller_ = nullptr;
        old->takeWidget();
        label->setParent(this);
        grid->addWidget(label, row, column, rows, columns);
        label->show();
        delete old;
    }
}

void FittedMessageBox::growIcon()
{
    // The warning sign is the game's own, drawn at the device's pixels as large as the text
    // asks (the desktop's sign exists only in small sizes). Qt sets its own as it shows the box.
    auto *iconLabel = findChild<QLabel *>(QStringLiteral("qt_msgboxex_icon_label"));
    if (!iconLabel || icon() != QMessageBox::Warning)
        return;
    const int side = qRound(style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this) * scale_);
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = QSize(side, side) * ratio;
    if (!sign_.isNull() && sign_.size() == pixels && iconLabel->pixmap().cacheKey() == sign_.cacheKey())
        return;
    sign_ = renderDesign(QStringLiteral("waarschuwing.svg"), pixels);
    if (sign_.isNull())
        return;
    sign_.setDevicePixelRatio(ratio);
    iconLabel->setPixmap(sign_);
}

} // namespace kruizel
