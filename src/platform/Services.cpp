#include "platform/Services.h"

#include "platform/ControlLook.h"
#include "platform/Controls.h"
#include "platform/DataFolder.h"
#include "platform/DesignCanvas.h"
#include "platform/Scheduler.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include <algorithm>
#include <cstdio>
#include <optional>

namespace kruizel {

Pictures Pictures::besideProgram()
{
    return Pictures(QCoreApplication::applicationDirPath() + QStringLiteral("/Beeld"),
                    installedDataFolder() + QStringLiteral("/Beeld"));
}

QString Pictures::pathOf(const QString &name) const
{
    // A picture name is a bare file name, written with or without a leading backslash:
    // nothing outside the picture folder is read.
    QString file = name;
    file.replace(u'\\', u'/');
    file = QFileInfo(file).fileName();
    const QString first = folder_ + u'/' + file;
    if (!fallback_.isEmpty() && !QFileInfo::exists(first) && QFileInfo::exists(fallback_ + u'/' + file))
        return fallback_ + u'/' + file;
    return first;
}

namespace {
// The game's pictures are GIF and JPEG files: told by their first bytes, each is read by its
// own reader at once. Qt's guess would load every image plugin first, which holds up the
// first screen; it stays for any other kind of file.
QByteArray pictureFormat(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray head = file.read(4);
    if (head.startsWith("GIF8"))
        return "gif";
    if (head.startsWith("\xff\xd8\xff"))
        return "jpeg";
    if (head.startsWith("\x89PNG"))
        return "png";
    return {};
}
} // namespace

QSize Pictures::largestScreen() const
{
    if (largestScreen_.isValid())
        return largestScreen_;
    QSize largest;
    for (const QScreen *screen : QGuiApplication::screens())
        largest = largest.expandedTo((QSizeF(screen->size()) * screen->devicePixelRatio()).toSize());
    return largest;
}

namespace {

// The share of a picture's own size that the largest screen can show (the files are made for
// 3840 x 2160), with a little to spare, as the menu bar and the window's frame take their
// share differently on each screen.
double shareFor(QSize screen)
{
    return 1.05 * std::max(screen.width() / 3840.0, screen.height() / 2160.0);
}

// A large GIF's smaller copy, beside it in klein/.
QString smallCopyOf(const QString &path)
{
    const QFileInfo file(path);
    return file.dir().filePath(QStringLiteral("klein/") + file.fileName());
}

// Reads a picture at the size the largest screen can show; any thread.
PictureRead readPicture(const QString &path, QSize screen)
{
    QImageReader reader(path, pictureFormat(path));
    const QSize full = reader.size();
    QSize wanted;
    if (screen.isValid() && full.isValid()) {
        const double f = shareFor(screen);
        if (f < 1.0)
            wanted = (QSizeF(full) * f).toSize();
    }
    // A large GIF is decoded whole before it is scaled; its smaller copy beside it (klein/)
    // serves screens up to about 1920 x 1080 at the same size in a fraction of the time.
    if (wanted.isValid()) {
        const QString smallPath = smallCopyOf(path);
        QImageReader small(smallPath, pictureFormat(smallPath));
        const QSize smallSize = small.size();
        if (smallSize.isValid() && smallSize.width() >= wanted.width() && smallSize.height() >= wanted.height()) {
            small.setScaledSize(wanted);
            if (QImage image = small.read(); !image.isNull())
                return { image, {} };
        }
    }
    if (wanted.isValid())
        reader.setScaledSize(wanted);
    QImage image = reader.read();
    return { image, image.isNull() ? reader.errorString() : QString() };
}

} // namespace

void Pictures::prefetch(const QString &name)
{
    const QString path = pathOf(name);
    if (cache_.contains(path) || pending_.contains(path))
        return;
    if (!readNotices_)
        readNotices_ = std::make_unique<QObject>();
    QObject *notices = readNotices_.get();
    const QSize screen = largestScreen();
    pending_.insert(path, std::async(std::launch::async, [this, notices, path, screen] {
                              PictureRead read = readPicture(path, screen);
                              QMetaObject::invokeMethod(notices, [this, path] { fullPictureRead(path); },
                                                        Qt::QueuedConnection);
                              return read;
                          }).share());
    // A screen that shows the picture at its full size may start with its smaller copy.
    const QString smallPath = smallCopyOf(path);
    if ((!screen.isValid() || shareFor(screen) > 0.55) && QFileInfo::exists(smallPath)) {
        previews_.insert(path, std::async(std::launch::async, [smallPath] {
                                   QImageReader small(smallPath, pictureFormat(smallPath));
                                   QImage image = small.read();
                                   return PictureRead{ image, image.isNull() ? small.errorString() : QString() };
                               }).share());
    }
}

QPixmap Pictures::loadSoon(const QString &name, std::function<void(const QPixmap &)> sharper)
{
    const QString path = pathOf(name);
    const auto preview = previews_.find(path);
    if (preview == previews_.end() || !pending_.contains(path))
        return loadPath(path);
    const PictureRead small = preview->get();
    previews_.erase(preview);
    if (small.image.isNull())
        return loadPath(path);
    sharper_[path].push_back(std::move(sharper));
    return QPixmap::fromImage(small.image);
}

void Pictures::fullPictureRead(const QString &path)
{
    previews_.remove(path);
    const auto waiting = sharper_.take(path);
    if (waiting.empty())
        return; // load() takes it when a screen asks
    const QPixmap picture = loadPath(path);
    for (const auto &sharper : waiting)
        sharper(picture);
}

QPixmap Pictures::load(const QString &name) const
{
    return loadPath(pathOf(name));
}

QPixmap Pictures::loadPath(const QString &path) const
{
    // Screens that stay loaded for the whole run (hidden fresh ones) then hold no copy of
    // their own, and a missing file is named once.
    const auto cached = cache_.constFind(path);
    if (cached != cache_.constEnd())
        return *cached;
    const auto pending = pending_.constFind(path);
    const PictureRead read = pending != pending_.constEnd() ? pending->get() : readPicture(path, largestScreen());
    pending_.remove(path);
    if (read.image.isNull()) {
        std::fprintf(stderr, "kruizel: picture %s could not be read (%s); the screen goes on without it\n",
                     qPrintable(path), qPrintable(read.error));
        cache_.insert(path, QPixmap());
        return {};
    }
    const QPixmap picture = QPixmap::fromImage(read.image);
    cache_.insert(path, picture);
    return picture;
}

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

// A message box drawn at the scale of its screen. Qt sizes a box for the desktop's small
// print (at most 500 pixels wide before it wraps, 1000 in all); with grown text the box
// grows with it, so its lines break where they break at the design size.
class ScaledMessageBox : public QMessageBox {
public:
    ScaledMessageBox(Icon icon, const QString &title, const QString &text, QWidget *owner, double designScale)
        : QMessageBox(icon, title, text, QMessageBox::Ok, owner), scale_(std::max(1.0, designScale))
    {
        // Its OK button shows the focus as the game's controls do.
        showFocusRing(this, scale_);
    }

    // Text, button and icon as large beside the board as base is at the design size.
    void grow(const QFont &base)
    {
        QAbstractButton *ok = button(QMessageBox::Ok);
        setFont(base);
        const QSize okAtDesign = ok ? ok->sizeHint() : QSize();
        setFont(grownFont(base, scale_));
        if (scale_ <= 1.0)
            return;
        if (QLayout *grid = layout()) {
            const QMargins m = grid->contentsMargins();
            grid->setContentsMargins(qRound(m.left() * scale_), qRound(m.top() * scale_), qRound(m.right() * scale_),
                                     qRound(m.bottom() * scale_));
        }
        if (ok) {
            ok->setIconSize(ok->iconSize() * scale_);
            ok->setMinimumSize(okAtDesign * scale_);
        }
    }

protected:
    bool event(QEvent *e) override
    {
        const bool done = QMessageBox::event(e);
        if (e->type() == QEvent::LayoutRequest)
            fit();
        return done;
    }
    void showEvent(QShowEvent *e) override
    {
        QMessageBox::showEvent(e);
        fit();
    }

private:
    void fit()
    {
        if (!isVisible())
            return;
        growIcon();
        if (!layout())
            return;
        // The window's title needs its room too, with the title bar's buttons beside it: Qt
        // sizes the box by its text alone.
        const QFontMetrics metrics(font());
        const int titleNeeds = metrics.horizontalAdvance(windowTitle()) + 6 * metrics.height();
        if (scale_ <= 1.0) {
            const int need = screen() ? std::min(titleNeeds, screen()->availableGeometry().width()) : titleNeeds;
            if (width() < need)
                place(need, layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(need) : height());
            return;
        }
        auto *label = findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        QScreen *where = screen();
        if (!label || !where)
            return;
        const QRect desktop = where->availableGeometry();
        const int room = desktop.width() - 2 * style()->pixelMetric(QStyle::PM_LayoutLeftMargin);
        const int softLimit = std::min(room, static_cast<int>(500 * scale_));
        label->setWordWrap(false);
        int width = layout()->totalMinimumSize().width();
        if (width > softLimit) {
            // Word wrap again (Qt may have left it breaking anywhere).
            label->setWordWrap(true);
            width = std::min(room, std::max(softLimit, layout()->totalMinimumSize().width()));
        }
        width = std::max(width, std::min(room, titleNeeds));
        const int height = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width)
                                                         : layout()->totalMinimumSize().height();
        place(width, height);
    }

    // A fixed size, centred again over the owner's window, all of it inside the desktop.
    void place(int width, int height)
    {
        if (size() == QSize(width, height))
            return;
        QScreen *where = screen();
        if (!where)
            return;
        const QRect desktop = where->availableGeometry();
        setFixedSize(width, height);
        // Qt placed the box for its first size: centre it again over its screen, all of it
        // inside the desktop.
        QRect placed(QPoint(), frameGeometry().size());
        placed.moveCenter(parentWidget() ? parentWidget()->window()->frameGeometry().center() : desktop.center());
        placed.moveLeft(std::clamp(placed.left(), desktop.left(), std::max(desktop.left(), desktop.right() - placed.width())));
        placed.moveTop(std::clamp(placed.top(), desktop.top(), std::max(desktop.top(), desktop.bottom() - placed.height())));
        move(placed.topLeft());
    }

    // The warning sign is the game's own, drawn at the device's pixels as large as the text
    // asks (the desktop's sign exists only in small sizes). Qt sets its own as it shows the box.
    void growIcon()
    {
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

    double scale_;
    QPixmap sign_;
};
} // namespace

void QtMessageBoxes::show(const QString &text, const QString &title, Icon icon)
{
    QWidget *owner = ownerOfBox();
    const DesignCanvas *canvas = DesignCanvas::of(owner);
    const double scale = canvas ? canvas->designScale() : 1.0;
    ScaledMessageBox box(icon == Icon::Exclamation ? QMessageBox::Warning : QMessageBox::NoIcon, title, text,
                         owner, scale);
    box.setWindowModality(Qt::ApplicationModal);
    // Read by children: larger than the desktop's small print, and as large beside the board
    // on a big screen as on a small one.
    QFont font = box.font();
    font.setPointSizeF(std::max(12.0, font.pointSizeF() * 1.3));
    box.grow(font);
    std::optional<Scheduler::ModalHold> hold;
    if (scheduler_)
        hold.emplace(*scheduler_);
    box.exec();
}

void QtBeeper::beep()
{
    QApplication::beep();
}

} // namespace kruizel
