// Short WAV sounds through Qt Multimedia.
#pragma once

#include "media/MusicPlayer.h"

#include <QAudioDevice>
#include <QSet>
#include <QString>

#include <map>
#include <memory>

class QSoundEffect;

namespace kruizel {

// One QSoundEffect per file, made on first use and kept, so a sound played again starts at
// once. Only 16-bit PCM WAV files decode. Nothing here waits on a sound: with no audio
// device Qt may report a sound as playing for ever.
class QtSoundEffects : public SoundEffects {
public:
    // device: where the sounds go; a null device means the system's default.
    explicit QtSoundEffects(const QAudioDevice &device = {});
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
    std::map<QString, std::unique_ptr<QSoundEffect>> effects_;
    QSoundEffect *last_ = nullptr;
    QString lastPath_;
    QSet<QString> reported_;
};

} // namespace kruizel
