#include "media/WavCheck.h"

#include <QFile>
#include <QtEndian>

namespace kruizel {

namespace {

constexpr quint16 kPcm = 1;
constexpr quint16 kExtensible = 0xfffe;

quint16 le16(const QByteArray &b, int at)
{
    return qFromLittleEndian<quint16>(b.constData() + at);
}

quint32 le32(const QByteArray &b, int at)
{
    return qFromLittleEndian<quint32>(b.constData() + at);
}

} // namespace

namespace {

// Walks the chunks up to the samples: empty when the file holds 16-bit PCM samples that fit in
// it, which are then described in sound (all but the samples themselves) and found at *dataAt.
QString walk(QFile &file, WavSound &sound, qint64 *dataAt)
{
    if (!file.exists())
        return QStringLiteral("not found");
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("cannot be read");
    const qint64 size = file.size();
    if (size == 0)
        return QStringLiteral("is empty");
    const QByteArray riff = file.read(12);
    if (riff.size() < 12 || !riff.startsWith("RIFF") || riff.mid(8, 4) != "WAVE")
        return QStringLiteral("is not a WAV file");

    bool pcm16 = false;
    qint64 at = 12;
    // A sound effect's file has a handful of chunks; a file of nothing but tiny chunks is not one.
    for (int chunks = 0; chunks < 64; ++chunks) {
        if (!file.seek(at))
            return QStringLiteral("is cut short");
        const QByteArray head = file.read(8);
        if (head.size() < 8)
            return QStringLiteral("is cut short");
        const QByteArray id = head.left(4);
        const qint64 length = le32(head, 4);
        const qint64 body = at + 8;
        if (length > size - body)
            return QStringLiteral("is cut short");
        if (id == "fmt ") {
            if (length < 16)
                return QStringLiteral("is damaged");
            const QByteArray fmt = file.read(length < 26 ? length : 26);
            if (fmt.size() < 16)
                return QStringLiteral("is cut short");
            quint16 format = le16(fmt, 0);
            if (format == kExtensible && fmt.size() >= 26)
                format = le16(fmt, 24); // the first two bytes of the sub-format
            const quint16 channels = le16(fmt, 2);
            const quint32 rate = le32(fmt, 4);
            const quint16 bits = le16(fmt, 14);
            if (format != kPcm || bits != 16 || channels == 0 || rate == 0)
                return QStringLiteral("is not 16-bit PCM");
            // What a header claims beyond this would make the mixer stretch a small file into
            // gigabytes, or squeeze it into nothing.
            if (channels > kMostChannels)
                return QStringLiteral("has %1 channels; a sound effect has 1 or 2").arg(channels);
            if (rate < kLowestRate || rate > kHighestRate)
                return QStringLiteral("has a rate of %1 Hz; a sound effect's is %2 to %3 Hz")
                    .arg(rate)
                    .arg(kLowestRate)
                    .arg(kHighestRate);
            pcm16 = true;
            sound.channels = channels;
            sound.rate = int(rate);
        } else if (id == "data") {
            if (!pcm16)
                return QStringLiteral("is damaged");
            if (length < 2 * qint64(sound.channels))
                return QStringLiteral("holds no sound");
            *dataAt = body;
            sound.frames = length / (2 * sound.channels);
            if (sound.frames > qint64(kLongestSeconds) * sound.rate)
                return QStringLiteral("lasts %1 seconds; a sound effect lasts at most %2")
                    .arg((sound.frames + sound.rate - 1) / sound.rate)
                    .arg(kLongestSeconds);
            return {};
        }
        at = body + length + (length & 1); // chunks start on an even byte
    }
    return QStringLiteral("is damaged");
}

} // namespace

QString wavProblem(const QString &localPath)
{
    QFile file(localPath);
    WavSound sound;
    qint64 dataAt = 0;
    return walk(file, sound, &dataAt);
}

QString readWav(const QString &localPath, WavSound *sound)
{
    QFile file(localPath);
    WavSound read;
    qint64 dataAt = 0;
    if (QString why = walk(file, read, &dataAt); !why.isEmpty())
        return why;
    if (!file.seek(dataAt))
        return QStringLiteral("is cut short");
    const QByteArray pcm = file.read(read.frames * read.channels * 2);
    if (pcm.size() != read.frames * read.channels * 2)
        return QStringLiteral("is cut short");
    read.samples.resize(pcm.size() / 2);
    for (qsizetype i = 0; i < read.samples.size(); ++i)
        read.samples[i] = qFromLittleEndian<qint16>(pcm.constData() + 2 * i);
    *sound = std::move(read);
    return {};
}

} // namespace kruizel
