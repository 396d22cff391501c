#include "platform/Services.h"

#include "platform/DataFolder.h"
#include "platform/Scheduler.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QMessageBox>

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

QPixmap Pictures::load(const QString &name) const
{
    const QString path = pathOf(name);
    // Screens that stay loaded for the whole run (hidden fresh ones) then hold no copy of
    // their own, and a missing file is named once.
    const auto cached = cache_.constFind(path);
    if (cached != cache_.constEnd())
        return *cached;
    QImageReader reader(path, pictureFormat(path));
    const QImage image = reader.read();
    if (image.isNull()) {
        std::fprintf(stderr, "kruizel: picture %s could not be read (%s); the screen goes on without it\n",
                     qPrintable(path), qPrintable(reader.errorString()));
        cache_.insert(path, QPixmap());
        return {};
    }
    const QPixmap picture = QPixmap::fromImage(image);
    cache_.insert(path, picture);
    return picture;
}

void QtMessageBoxes::show(const QString &text, const QString &title, Icon icon)
{
    QMessageBox box(icon == Icon::Exclamation ? QMessageBox::Warning : QMessageBox::NoIcon, title,
                    text, QMessageBox::Ok, QApplication::activeWindow());
    box.setWindowModality(Qt::ApplicationModal);
    // Read by children: a size larger than the desktop's small print.
    QFont font = box.font();
    font.setPointSizeF(std::max(12.0, font.pointSizeF() * 1.3));
    box.setFont(font);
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
