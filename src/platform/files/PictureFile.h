// Reading one picture file, on any thread: at the size the largest screen can show it, with
// what is wrong with the file said in a few words.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

class QIODevice;

namespace kruizel {

// A picture claiming more than this is refused unread: no screen shows so many pixels (an 8K
// screen has 7680 x 4320), and decoding it would take gigabytes.
inline constexpr int kLargestPictureSide = 16384;
inline constexpr qint64 kMostPicturePixels = qint64(8192) * 8192;

// A picture as read from its file, or why it could not be.
struct PictureRead {
    QImage image;
    // Empty when there is a picture; otherwise why there is none ("not found", "is damaged").
    QString error;
    // The file ends before the picture does: the image holds what there is of it.
    bool cutShort = false;
};

// Reads the picture at path for a largest screen of these device pixels (invalid: as the file
// is). The pictures are made for 3840 x 2160: on a smaller screen they are read smaller, from
// the copy in klein/ beside them where it is large enough, and no picture is read larger than
// the screen. The file is looked at before it is opened: what is not a file (a pipe, a device,
// a folder) is refused.
PictureRead readPicture(const QString &path, QSize largestScreen);

// The copy of a picture made for smaller screens, beside it in klein/.
QString smallCopyOf(const QString &path);

// The share of a picture's own size that the largest screen can show, with a little to spare.
double shareFor(QSize largestScreen);

// Whether a GIF or JPEG file ends before its first picture does, found by walking its blocks
// (GIF) or markers (JPEG) to the end of that picture's data; false for any other format.
bool pictureCutShort(QIODevice &file, const QByteArray &format);

} // namespace kruizel
