// Any bytes as a sound effect's WAV file: either refused with a reason, or read within a sound
// effect's bounds (rate, channels, length) with every sample playable.
#include "media/WavCheck.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    kruizel::WavSound sound;
    const QString why = kruizel::readWavBytes(bytes, &sound);
    if (!why.isEmpty())
        return 0;
    if (sound.rate < kruizel::kLowestRate || sound.rate > kruizel::kHighestRate || sound.channels < 1
        || sound.channels > kruizel::kMostChannels || sound.frames < 1
        || sound.frames > qint64(kruizel::kLongestSeconds) * sound.rate
        || qint64(sound.samples.size()) != sound.frames * sound.channels)
        std::abort();
    for (const float v : sound.samples)
        if (!std::isfinite(v) || v < -1.0f || v > 1.0f)
            std::abort();
    return 0;
}
