// Checking a sound effect's file before Qt gets it: Qt leaves a damaged WAV file "loading"
// for ever, without a word.
#pragma once

#include <QString>

namespace kruizel {

// Empty when the file is a WAV file a sound effect can play: RIFF/WAVE, a "fmt " chunk of
// 16-bit PCM before a "data" chunk that holds samples and fits in the file. Otherwise a few
// words that say what is wrong ("not found", "is cut short", ...).
QString wavProblem(const QString &localPath);

} // namespace kruizel
