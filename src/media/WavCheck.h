// Checking a sound effect's file before Qt gets it: Qt leaves a damaged WAV file "loading"
// for ever, without a word.
#pragma once

#include <QString>
#include <QVector>

namespace kruizel {

// Empty when the file is a WAV file a sound effect can play: RIFF/WAVE, a "fmt " chunk of
// 16-bit PCM before a "data" chunk that holds samples and fits in the file. Otherwise a few
// words that say what is wrong ("not found", "is cut short", ...).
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
