#include "platform/files/PictureFile.h"

#include "platform/files/FileCheck.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <algorithm>

namespace kruizel {

namespace {

// The game's pictures are GIF and JPEG files: told by their first bytes, each is read by its
// own reader at once. Qt's guess would load every image plugin first, which holds up the
// first screen; it stays for any other kind of file.
QByteArray formatOf(QIODevice &file)
{
    const QByteArray head = file.peek(4);
    if (head.startsWith("GIF8"))
        return "gif";
    if (head.startsWith("\xff\xd8\xff"))
        return "jpeg";
    if (head.startsWith("\x89PNG"))
        return "png";
    return {};
}

// The size to read a picture of size full at: the share the largest screen shows of the
// files made for 3840 x 2160, and never more than the screen itself (a file replaced by a
// larger one is shown in the same place). Invalid: as the file is.
QSize sizeToRead(QSize full, QSize screen)
{
    if (!screen.isValid() || !full.isValid())
        return {};
    QSizeF wanted = QSizeF(full) * std::min(1.0, shareFor(screen));
    const QSizeF most = QSizeF(screen) * 1.05;
    if (wanted.width() > most.width() || wanted.height() > most.height())
        wanted = wanted.scaled(most, Qt::KeepAspectRatio);
    const QSize size = wanted.toSize().expandedTo(QSize(1, 1));
    return size == full ? QSize() : size;
}

// Reads bytes one at a time from a buffered file; false at its end.
bool next(QIODevice &file, quint8 &byte)
{
    char c = 0;
    if (!file.getChar(&c))
        return false;
    byte = quint8(c);
    return true;
}

bool skip(QIODevice &file, qint64 n)
{
    return n <= 0 || file.skip(n) == n;
}

// GIF: header, screen descriptor and colour table, then extensions and the first image, each
// a chain of sub-blocks that ends with an empty one.
bool gifCutShort(QIODevice &file)
{
    const QByteArray head = file.read(13);
    if (head.size() < 13)
        return true;
    const auto flags = quint8(head[10]);
    if ((flags & 0x80) && !skip(file, 3 * (qint64(1) << ((flags & 7) + 1))))
        return true;
    const auto subBlocks = [&file] {
        for (quint8 n = 0;;) {
            if (!next(file, n))
                return false;
            if (n == 0)
                return true;
            if (!skip(file, n))
                return false;
        }
    };
    for (quint8 b = 0;;) {
        if (!next(file, b))
            return true;
        if (b == 0x21) {
            quint8 label = 0;
            if (!next(file, label) || !subBlocks())
                return true;
        } else if (b == 0x2C) {
            const QByteArray descriptor = file.read(9);
            if (descriptor.size() < 9)
                return true;
            const auto local = quint8(descriptor[8]);
            quint8 codeSize = 0;
            if ((local & 0x80) && !skip(file, 3 * (qint64(1) << ((local & 7) + 1))))
                return true;
            if (!next(file, codeSize))
                return true;
            return !subBlocks();
        } else {
            // The trailer before any picture, or bytes that are no block at all: the reader
            // itself finds such a file damaged.
            return false;
        }
    }
}

// JPEG: segments with their lengths up to each scan, the scan's coded data up to the next
// marker (a 0xFF in the data is followed by 0 or a restart number), and so on to the end mark.
bool jpegCutShort(QIODevice &file)
{
    quint8 b = 0;
    if (!next(file, b) || b != 0xFF || !next(file, b) || b != 0xD8)
        return false;
    for (;;) {
        if (!next(file, b))
            return true;
        if (b != 0xFF)
            return false; // not where a marker stands: damaged, which the reader says
        quint8 marker = 0xFF;
        while (marker == 0xFF) {
            if (!next(file, marker))
                return true;
        }
        if (marker == 0xD9)
            return false;
        if ((marker >= 0xD0 && marker <= 0xD8) || marker == 0x01)
            continue;
        quint8 hi = 0, lo = 0;
        if (!next(file, hi) || !next(file, lo))
            return true;
        if (!skip(file, ((qint64(hi) << 8) | lo) - 2))
            return true;
        if (marker != 0xDA)
            continue;
        // The coded data of the scan, up to the marker after it.
        for (;;) {
            if (!next(file, b))
                return true;
            if (b != 0xFF)
                continue;
            quint8 after = 0xFF;
            while (after == 0xFF) {
                if (!next(file, after))
                    return true;
            }
            if (after == 0 || (after >= 0xD0 && after <= 0xD7))
                continue;
            if (after == 0xD9)
                return false;
            // Another segment or scan follows: its length, as above.
            if (!next(file, hi) || !next(file, lo))
                return true;
            if (!skip(file, ((qint64(hi) << 8) | lo) - 2))
                return true;
            if (after != 0xDA)
                break;
        }
    }
}

// Fewer bytes than any coding of the pixels the file claims can take: the rest is missing.
// A JPEG codes each block of 8 x 8 pixels in at least one bit; LZW codes no more than 4096
// pixels of a GIF in one code of at most 12 bits.
bool tooFewBytes(QSize full, qint64 bytes, const QByteArray &format)
{
    if (!full.isValid())
        return false;
    const qint64 pixels = qint64(full.width()) * full.height();
    if (format == "jpeg")
        return bytes * 8 < qint64((full.width() + 7) / 8) * ((full.height() + 7) / 8);
    if (format == "gif")
        return bytes * 4096 < pixels;
    return false;
}

} // namespace

double shareFor(QSize screen)
{
    // The menu bar and the window's frame take their share differently on each screen.
    return 1.05 * std::max(screen.width() / 3840.0, screen.height() / 2160.0);
}

QString smallCopyOf(const QString &path)
{
    const QFileInfo file(path);
    return file.dir().filePath(QStringLiteral("klein/") + file.fileName());
}

bool pictureCutShort(QIODevice &file, const QByteArray &format)
{
    if (format == "gif")
        return gifCutShort(file);
    if (format == "jpeg")
        return jpegCutShort(file);
    return false;
}

PictureRead readPicture(const QString &path, QSize screen)
{
    if (QString why = unreadableBecause(path); !why.isEmpty())
        return { {}, why, false };
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return { {}, QStringLiteral("cannot be read (%1)").arg(file.errorString()), false };
    if (file.size() == 0)
        return { {}, QStringLiteral("is empty"), false };
    const QByteArray format = formatOf(file);
    QImageReader reader(&file, format);
    const QSize full = reader.size();
    if (full.isValid()
        && (full.width() > kLargestPictureSide || full.height() > kLargestPictureSide
            || qint64(full.width()) * full.height() > kMostPicturePixels))
        return { {},
                 QStringLiteral("claims %1 x %2 pixels, more than any screen shows").arg(full.width()).arg(full.height()),
                 false };
    const QSize wanted = sizeToRead(full, screen);
    // A large GIF is decoded whole before it is scaled; its smaller copy beside it (klein/)
    // serves screens up to about 1920 x 1080 at the same size in a fraction of the time.
    if (wanted.isValid()) {
        const QString smallPath = smallCopyOf(path);
        QFile smallFile(smallPath);
        if (unreadableBecause(smallPath).isEmpty() && smallFile.open(QIODevice::ReadOnly)) {
            QImageReader small(&smallFile, formatOf(smallFile));
            const QSize smallSize = small.size();
            if (smallSize.isValid() && smallSize.width() >= wanted.width() && smallSize.height() >= wanted.height()) {
                small.setScaledSize(wanted);
                if (QImage image = small.read(); !image.isNull())
                    return { image, {}, false };
            }
        }
    }
    if (wanted.isValid())
        reader.setScaledSize(wanted);
    const QImage image = reader.read();
    if (image.isNull()) {
        if (reader.error() == QImageReader::UnsupportedFormatError)
            return { {}, QStringLiteral("is not a GIF or JPEG picture"), false };
        return { {}, QStringLiteral("is damaged"), false };
    }
    const bool cut = tooFewBytes(full, file.size(), format) || (file.seek(0) && pictureCutShort(file, format));
    return { image, {}, cut };
}

} // namespace kruizel
