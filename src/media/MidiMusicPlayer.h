// The music player the game runs with: a MidiSynth on a thread of its own.
#pragma once

#include "media/EngineOnThread.h"
#include "media/MidiSynth.h"
#include "media/MusicPlayer.h"

#include <QObject>
#include <QString>

#include <memory>

namespace kruizel {

// Loading the SoundFont, checking the tune and opening the audio output take a few hundred
// milliseconds; here they happen on the music's own thread, so the first screen is shown at
// once and the music joins in when it is ready. The play state is the truth at every moment:
// playing only once the music plays, waiting (3) while it is asked to play and not yet heard.
// When the audio output stops taking samples (the sound server went away or froze), the output
// is let go without waiting on it and opened again every few seconds until the server is back;
// the music then goes on. Nothing here ever waits on the music's thread, not even its end.
class MidiMusicPlayer : public QObject, public MusicPlayer {
public:
    // How often the output of a playing tune is looked at, how long one that takes no samples
    // is given before it counts as lost (a fresh stream on a quiet sound server can wait a
    // second or two before the server takes its samples), and how often a lost output is tried.
    static constexpr int kWatchMs = 1000;
    static constexpr int kLostMs = 3000;
    static constexpr int kRetryMs = 2000;

    // afterFirstFrame: the music thread starts once a window of the program has been shown
    // (or, with no window, after kFirstFrameMs), so that on a machine with few cores the
    // SoundFont does not compete with the first screen. Requests made meanwhile wait.
    static constexpr int kFirstFrameMs = 2000;
    explicit MidiMusicPlayer(const MidiSynth::Options &options = {}, bool afterFirstFrame = false);
    ~MidiMusicPlayer() override;

    void setFileName(const QString &path) override;
    QString fileName() const override;
    void play() override;
    void stop() override;
    int playState() const override;
    void closeOutput() override;

    // What the music thread said after the last request it answered.
    struct Report {
        quint64 request = 0;
        bool canPlay = false;    // a playable tune is set
        bool playing = false;    // it plays, through the output or silently for want of one
        bool outputOpen = false; // an audio output is open
        bool hasSoundFont = false;
    };
    // True once every request made so far has been answered; the report is then current.
    bool answered() const { return engine_.answered(); }
    const Report &lastReport() const { return engine_.lastReport(); }

private:
    class Engine;

    EngineOnThread<Engine, Report> engine_;
    QString fileName_;
    bool wanted_ = false; // play() asked for and no stop() since
};

} // namespace kruizel
