// Reading a sound effect's WAV file with libsndfile, within what a sound effect can be: a
// damaged or outsized file is named and skipped, never played and never allowed to make the
// mixer allocate beyond these bounds.
#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

namespace kruizel {

// What a sound effect can be: PCM of 8, 16 or 24 bits or float, mono or stereo, at a rate a
// sound card plays, no longer than a sound effect needs.
inline constexpr int kMostChannels = 2;
inline constexpr int kLowestRate = 8000;
inline constexpr int kHighestRate = 96000;
inline constexpr int kLongestSeconds = 30;

// A WAV file's sound: samples from -1 to 1, the channels of each frame one after the other.
struct WavSound {
    int rate = 0;
    int channels = 0;
    qint64 frames = 0;
    std::vector<float> samples;
};

// Empty when the file is a WAV file a sound effect can play; otherwise a few words that say
// what is wrong ("not found", "is a folder", "is not a WAV file", "has a rate of 1 Hz; ...").
// What is not a file (a pipe, a device) is refused without being opened.
QString wavProblem(const QString &localPath);

// Reads a file wavProblem() finds nothing wrong with; otherwise says what it does. A file cut
// short plays what it holds.
QString readWav(const QString &localPath, WavSound *sound);
// The same for the bytes of a file.
QString readWavBytes(const QByteArray &bytes, WavSound *sound);

} // namespace kruizel
