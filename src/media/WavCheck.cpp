// libsndfile is opened when the first sound is checked rather than with the program, like
// FluidSynth, which brings it into the process anyway (FluidLibrary.cpp).
#include "media/WavCheck.h"

#include "media/SoundLog.h"
#include "platform/files/FileCheck.h"

#include <sndfile.h>

#include <QBuffer>
#include <QFile>

#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

namespace kruizel {

namespace {

// The library as Debian installs it (package libsndfile1).
constexpr const char *kSndfileLibrary = "libsndfile.so.1";

struct SndFile {
    decltype(&sf_open_virtual) openVirtual = nullptr;
    decltype(&sf_close) close = nullptr;
    decltype(&sf_readf_float) readFloat = nullptr;
};

const SndFile *sndFile()
{
    static const SndFile *const found = []() -> const SndFile * {
        void *lib = dlopen(kSndfileLibrary, RTLD_NOW | RTLD_LOCAL);
        static SndFile f;
        if (lib) {
            f.openVirtual = reinterpret_cast<decltype(f.openVirtual)>(dlsym(lib, "sf_open_virtual"));
            f.close = reinterpret_cast<decltype(f.close)>(dlsym(lib, "sf_close"));
            f.readFloat = reinterpret_cast<decltype(f.readFloat)>(dlsym(lib, "sf_readf_float"));
        }
        if (f.openVirtual && f.close && f.readFloat)
            return &f;
        sayOnce(QStringLiteral("sndfile library"),
                QStringLiteral("the sound library %1 cannot be opened (install libsndfile1); the sounds stay silent")
                    .arg(QString::fromLatin1(kSndfileLibrary)));
        return nullptr;
    }();
    return found;
}

// libsndfile reads through these from a file or from memory alike.
sf_count_t deviceLength(void *device)
{
    return static_cast<QIODevice *>(device)->size();
}

sf_count_t deviceSeek(sf_count_t offset, int whence, void *device)
{
    auto *d = static_cast<QIODevice *>(device);
    const qint64 base = whence == SEEK_CUR ? d->pos() : whence == SEEK_END ? d->size() : 0;
    if (offset < -base)
        return -1;
    const qint64 to = base + offset;
    return d->seek(to) ? to : -1;
}

sf_count_t deviceRead(void *into, sf_count_t count, void *device)
{
    const qint64 n = static_cast<QIODevice *>(device)->read(static_cast<char *>(into), count);
    return n < 0 ? 0 : n;
}

sf_count_t deviceWrite(const void *, sf_count_t, void *)
{
    return 0;
}

sf_count_t deviceTell(void *device)
{
    return static_cast<QIODevice *>(device)->pos();
}

bool playableEncoding(int format)
{
    switch (format & SF_FORMAT_SUBMASK) {
    case SF_FORMAT_PCM_U8:
    case SF_FORMAT_PCM_S8:
    case SF_FORMAT_PCM_16:
    case SF_FORMAT_PCM_24:
    case SF_FORMAT_FLOAT:
        return true;
    default:
        return false;
    }
}

// Checks the sound in device and, with sound, reads it: the header's claims are held against
// a sound effect's bounds before anything is allocated for the samples.
QString decode(QIODevice &device, WavSound *sound)
{
    if (device.size() == 0)
        return QStringLiteral("is empty");
    const QByteArray start = device.peek(4);
    const bool riff = start == "RIFF";
    // What is not a WAV file is not given to libsndfile at all: its readers of other formats
    // (Ogg Vorbis) keep memory of every file they fail to open.
    if (!riff && start != "RIFX" && start != "RF64")
        return QStringLiteral("is not a WAV file");
    const SndFile *lib = sndFile();
    if (!lib)
        return QStringLiteral("cannot be read (libsndfile1 is missing)");
    SF_VIRTUAL_IO io { deviceLength, deviceSeek, deviceRead, deviceWrite, deviceTell };
    SF_INFO info {};
    std::unique_ptr<SNDFILE, int (*)(SNDFILE *)> file(lib->openVirtual(&io, SFM_READ, &info, &device), lib->close);
    if (!file)
        return riff ? QStringLiteral("is damaged") : QStringLiteral("is not a WAV file");
    const int major = info.format & SF_FORMAT_TYPEMASK;
    if (major != SF_FORMAT_WAV && major != SF_FORMAT_WAVEX)
        return QStringLiteral("is not a WAV file");
    if (!playableEncoding(info.format))
        return QStringLiteral("is not PCM of 8, 16 or 24 bits or float");
    if (info.channels < 1 || info.channels > kMostChannels)
        return QStringLiteral("has %1 channels; a sound effect has 1 or 2").arg(info.channels);
    // A rate beyond these would make the mixer stretch a small file into gigabytes, or
    // squeeze it into nothing.
    if (info.samplerate < kLowestRate || info.samplerate > kHighestRate)
        return QStringLiteral("has a rate of %1 Hz; a sound effect's is %2 to %3 Hz")
            .arg(info.samplerate)
            .arg(kLowestRate)
            .arg(kHighestRate);
    if (info.frames <= 0)
        return QStringLiteral("holds no sound");
    if (info.frames > sf_count_t(kLongestSeconds) * info.samplerate)
        return QStringLiteral("lasts %1 seconds; a sound effect lasts at most %2")
            .arg((info.frames + info.samplerate - 1) / info.samplerate)
            .arg(kLongestSeconds);
    if (!sound)
        return {};

    WavSound read;
    read.rate = info.samplerate;
    read.channels = info.channels;
    // At most 30 s of 96 kHz stereo: 23 MB.
    read.samples.resize(std::size_t(info.frames) * std::size_t(info.channels));
    const sf_count_t got = lib->readFloat(file.get(), read.samples.data(), info.frames);
    if (got <= 0)
        return QStringLiteral("holds no sound");
    read.frames = got;
    read.samples.resize(std::size_t(got) * std::size_t(info.channels));
    // Float files may hold anything: what no speaker can play is made playable.
    for (float &v : read.samples)
        v = std::isfinite(v) ? std::clamp(v, -1.0f, 1.0f) : 0.0f;
    *sound = std::move(read);
    return {};
}

QString decodeFile(const QString &localPath, WavSound *sound)
{
    // A pipe or a device in the file's place would hold the reader up for ever.
    if (QString why = unreadableBecause(localPath); !why.isEmpty())
        return why;
    QFile file(localPath);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("cannot be read");
    return decode(file, sound);
}

} // namespace

QString wavProblem(const QString &localPath)
{
    return decodeFile(localPath, nullptr);
}

QString readWav(const QString &localPath, WavSound *sound)
{
    return decodeFile(localPath, sound);
}

QString readWavBytes(const QByteArray &bytes, WavSound *sound)
{
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    return decode(buffer, sound);
}

} // namespace kruizel
