#include "media/QtSoundEffects.h"

#include "media/SoundLog.h"
#include "media/SoundPath.h"
#include "media/WavCheck.h"

#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace kruizel {

QtSoundEffects::QtSoundEffects(const QAudioDevice &device, OutputCheck hasOutput)
    : device_(device), hasOutput_(std::move(hasOutput))
{
    routeSoundLibraryMessages();
    if (!hasOutput_)
        hasOutput_ = [this] { return !device_.isNull() || !QMediaDevices::defaultAudioOutput().isNull(); };
}

QtSoundEffects::~QtSoundEffects() = default;

void QtSoundEffects::play(const QString &path)
{
    // Empty: the player switched sounds off.
    const QString local = localSoundPath(path);
    if (local.isEmpty())
        return;
    // Variant 6 plays its sounds at every move: each unusable file is named once.
    if (const QString why = wavProblem(local); !why.isEmpty()) {
        sayOnce(QStringLiteral("sound file ") + local,
                QStringLiteral("sound file %1 %2; it is not played").arg(local, why));
        return;
    }
    // Without an audio device Qt would complain at every sound.
    if (!hasOutput_()) {
        sayOnce(QStringLiteral("effects device"),
                QStringLiteral("no audio device for the sound effects; they are not heard"));
        return;
    }
    // Never ask isPlaying(): with no audio device it can stay true.
    if (last_)
        last_->stop();
    // A sound effect that has played a few times falls silent for good (variant 6 plays
    // one at every move), so every sound gets a fresh one.
    if (const auto it = effects_.find(local); it != effects_.end()) {
        if (last_ == it->second.get())
            last_ = nullptr;
        effects_.erase(it);
    }
    QSoundEffect &next = effect(local);
    next.play();
    last_ = &next;
    lastPath_ = local;
}

const QSoundEffect *QtSoundEffects::effectFor(const QString &localPath) const
{
    const auto it = effects_.find(localPath);
    return it == effects_.end() ? nullptr : it->second.get();
}

QSoundEffect &QtSoundEffects::effect(const QString &localPath)
{
    auto &slot = effects_[localPath];
    if (!slot) {
        slot = device_.isNull() ? std::make_unique<QSoundEffect>()
                                : std::make_unique<QSoundEffect>(device_);
        QSoundEffect *made = slot.get();
        QObject::connect(made, &QSoundEffect::statusChanged, made, [this, made, localPath] {
            if (made->status() == QSoundEffect::Error)
                sayOnce(QStringLiteral("sound file ") + localPath,
                        QStringLiteral("sound file %1 cannot be played").arg(localPath));
        });
        // Loading runs in the background; a play() asked meanwhile starts once it is loaded.
        slot->setSource(QUrl::fromLocalFile(localPath));
    }
    return *slot;
}

} // namespace kruizel
