// Any bytes as the music: the check refuses them with a reason or passes them whole, and what
// passes has instruments that can be read ahead.
#include "media/MidiCheck.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    QString why;
    const QByteArray playable = kruizel::playableMidi(bytes, &why);
    if (playable.isEmpty() == why.isEmpty())
        std::abort(); // refused without a reason, or passed with one
    if (!playable.isEmpty()) {
        if (playable != bytes)
            std::abort();
        quint16 used = 0;
        if (kruizel::tuneInstruments(playable, &used).size() > 16 * 128 * 2)
            std::abort();
    }
    return 0;
}
