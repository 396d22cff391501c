#include "platform/Services.h"

#include "platform/Accessible.h"
#include "platform/ControlLook.h"
#include "platform/Controls.h"
#include "platform/DataFolder.h"
#include "platform/DesignCanvas.h"
#include "platform/MessageBox.h"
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

void QtBeeper::beep()
{
    QApplication::beep();
}

} // namespace kruizel
