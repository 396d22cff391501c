// Checking a sound effect's file before the mixer reads it: a damaged or outsized file is
// named and skipped, never played.
#pragma once

#include <QString>
#include <QVector>

namespace kruizel {

// What a sound effect can be: mono or stereo, at a rate a sound card plays, no longer than a
// sound effect needs. Everything the mixer makes of a file stays within these bounds.
inline constexpr int kMostChannels = 2;
inline constexpr quint32 kLowestRate = 8000;
inline constexpr quint32 kHighestRate = 96000;
inline constexpr int kLongestSeconds = 30;

// Empty when the file is a WAV file a sound effect can play: RIFF/WAVE, a "fmt " chunk of
// 16-bit PCM within the bounds above before a "data" chunk that holds samples and fits in the
// file. Otherwise a few words that say what is wrong ("not found", "is cut short", ...).
QString wavProblem(const QString &localPath);

// A WAV file's sound: 16-bit samples, the channels of each frame one after the other.
struct WavSound {
    int rate = 0;
    int channels = 0;
    qint64 frames = 0;
    QVector<qint16> samples;
};

// Reads a file wavProblem() finds nothing wrong with; otherwise says what it does.
QString readWav(const QString &localPath, WavSound *sound);

} // namespace kruizel
