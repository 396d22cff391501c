#include "media/QtSoundEffects.h"

#include "media/SoundPath.h"

#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

#include <cstdio>

namespace kruizel {

QtSoundEffects::QtSoundEffects(const QAudioDevice &device) : device_(device) {}

QtSoundEffects::~QtSoundEffects() = default;

void QtSoundEffects::play(const QString &path)
{
    // Empty: the player switched sounds off.
    const QString local = localSoundPath(path);
    if (local.isEmpty())
        return;
    if (!QFileInfo(local).isFile()) {
        // Variant 6 plays its sounds at every move: one line per file is enough.
        if (!reported_.contains(local)) {
            reported_.insert(local);
            std::fprintf(stderr, "kruizel: sound file %s not found; it is not played\n",
                         qPrintable(local));
        }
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
            if (made->status() == QSoundEffect::Error && !reported_.contains(localPath)) {
                reported_.insert(localPath);
                std::fprintf(stderr,
                             "kruizel: sound file %s cannot be played (a 16-bit PCM WAV file "
                             "and an audio device are needed)\n",
                             qPrintable(localPath));
            }
        });
        // Loading runs in the background; a play() asked meanwhile starts once it is loaded.
        slot->setSource(QUrl::fromLocalFile(localPath));
    }
    return *slot;
}

} // namespace kruizel
