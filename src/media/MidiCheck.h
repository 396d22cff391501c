// Checking a music file before the player gets it: a file FluidSynth cannot load would make
// a looping player try again for ever on the audio thread.
#pragma once

#include <QByteArray>
#include <QString>

namespace kruizel {

// Larger than any background tune; a bigger file is not read at all.
constexpr qint64 kMaxMidiBytes = 4 * 1024 * 1024;

// The bytes of a standard MIDI file that FluidSynth loads and that lasts more than no time.
// Empty when it cannot be played; why then says so in a few words.
QByteArray playableMidi(const QByteArray &bytes, QString *why = nullptr);

// Reads a local file and checks it as above.
QByteArray readPlayableMidi(const QString &localPath, QString *why = nullptr);

} // namespace kruizel
