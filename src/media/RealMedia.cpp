#include "media/RealMedia.h"

#include "media/ThreadedMusicPlayer.h"

#include <QMediaDevices>

namespace kruizel {

namespace {

QAudioDevice outputNamed(const QString &id)
{
    if (id.isEmpty())
        return {};
    const QList<QAudioDevice> outputs = QMediaDevices::audioOutputs();
    for (const QAudioDevice &device : outputs)
        if (QString::fromUtf8(device.id()) == id)
            return device;
    return {};
}

} // namespace

RealMedia::RealMedia() : RealMedia(QString()) {}

RealMedia::RealMedia(const QString &pulseSink) : effects_(outputNamed(pulseSink))
{
    musicOptions_.pulseSink = pulseSink;
}

std::unique_ptr<MusicPlayer> RealMedia::makeMusicPlayer()
{
    return std::make_unique<ThreadedMusicPlayer>(musicOptions_, true);
}

} // namespace kruizel
