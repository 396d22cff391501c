// Checking a music file before the player gets it: a file FluidSynth cannot load would make
// a looping player try again for ever on the audio thread.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace kruizel {

// Larger than any background tune; a bigger file is not read at all.
constexpr qint64 kMaxMidiBytes = 4 * 1024 * 1024;

// The bytes of a standard MIDI file that FluidSynth loads and that lasts more than no time.
// Empty when it cannot be played; why then says so in a few words.
QByteArray playableMidi(const QByteArray &bytes, QString *why = nullptr);

// Reads a local file and checks it as above.
QByteArray readPlayableMidi(const QString &localPath, QString *why = nullptr);

// An instrument a tune plays: its bank and program on a channel, and whether that channel is
// the percussion channel (10, counted from 1).
struct TuneInstrument {
    int bank = 0;
    int program = 0;
    bool drums = false;
    bool operator==(const TuneInstrument &) const = default;
};

// The instruments a playable tune chooses, each once, in the order it first chooses them;
// those of channels that play before any choice (program 0, or the drum kit) included.
// usedChannels, when given, gets a bit for every channel (0 to 15) the tune sends anything to.
QList<TuneInstrument> tuneInstruments(const QByteArray &playable, quint16 *usedChannels = nullptr);

} // namespace kruizel
