// Short WAV sounds through Qt Multimedia.
#pragma once

#include "media/MusicPlayer.h"

#include <QAudioDevice>
#include <QString>

#include <functional>
#include <map>
#include <memory>

class QSoundEffect;

namespace kruizel {

// One QSoundEffect per sound played. Only 16-bit PCM WAV files decode, so every file is
// checked first, and a file that cannot be played or a missing audio output is named once.
// Nothing here waits on a sound: with no audio device Qt may report a sound as playing for
// ever.
class QtSoundEffects : public SoundEffects {
public:
    // Whether there is an audio output to play to now.
    using OutputCheck = std::function<bool()>;

    // device: where the sounds go; a null device means the system's default. hasOutput:
    // empty to ask the system each time (the default output comes and goes with its server).
    explicit QtSoundEffects(const QAudioDevice &device = {}, OutputCheck hasOutput = {});
    ~QtSoundEffects() override;
    QtSoundEffects(const QtSoundEffects &) = delete;
    QtSoundEffects &operator=(const QtSoundEffects &) = delete;

    // path as the game writes it (".\Geluid\harpo.wav"), relative to the current folder.
    // Stops the sound started last, then starts this one without waiting.
    void play(const QString &path) override;

    // The effect kept for a file (absolute local path), or null when none was made.
    const QSoundEffect *effectFor(const QString &localPath) const;
    // The file of the sound started last; empty before any.
    QString lastStarted() const { return lastPath_; }

private:
    QSoundEffect &effect(const QString &localPath);

    QAudioDevice device_;
    OutputCheck hasOutput_;
    std::map<QString, std::unique_ptr<QSoundEffect>> effects_;
    QSoundEffect *last_ = nullptr;
    QString lastPath_;
};

} // namespace kruizel
