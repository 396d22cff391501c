// What the screens ask of the music player and the sound effects.
#pragma once

#include <QString>

#include <memory>

namespace kruizel {

// The background music player of the variant 1 screen.
class MusicPlayer {
public:
    static constexpr int kStopped = 0;
    static constexpr int kPlaying = 2;
    // Asked to play and not heard yet: the player is still getting ready, or its sound
    // server is away. The music plays as soon as it can.
    static constexpr int kWaiting = 3;

    virtual ~MusicPlayer() = default;
    virtual void setFileName(const QString &path) = 0;
    virtual QString fileName() const = 0;
    virtual void play() = 0;
    virtual void stop() = 0;
    // 0 stopped, 2 playing, 3 waiting to play; anything else is neither.
    virtual int playState() const = 0;
    // Halts and gives the audio output back; the next play() opens it again. For a screen
    // being unloaded, so that hidden or closed screens hold no stream of the sound server.
    virtual void closeOutput() { stop(); }
};

// Short WAV sounds, played without waiting; a new sound replaces one still playing.
class SoundEffects {
public:
    virtual ~SoundEffects() = default;
    // An empty path or a missing file plays nothing.
    virtual void play(const QString &path) = 0;
};

// Makes the players a screen owns.
class Media {
public:
    virtual ~Media() = default;
    virtual std::unique_ptr<MusicPlayer> makeMusicPlayer() = 0;
    virtual SoundEffects &effects() = 0;
};

// The screen that owns the music player (the variant 1 screen).
class MusicHost {
public:
    virtual ~MusicHost() = default;
    virtual MusicPlayer &MediaPlayer1() = 0;
};

} // namespace kruizel
