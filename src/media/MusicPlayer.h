// What the screens ask of the music player.
#pragma once

#include <QString>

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

} // namespace kruizel
