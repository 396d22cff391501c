// The one way the game runs an audio output, for the music and the sounds alike.
#pragma once

#include "media/SoundThread.h"

#include <QString>

#include <atomic>
#include <functional>
#include <memory>

class QTimer;

namespace kruizel {

// What an audio output plays. render() runs on the output's real-time thread: it takes no
// lock, allocates nothing and reads no file.
class AudioSource {
public:
    virtual ~AudioSource() = default;
    // Fills every frame of left and right.
    virtual void render(float *left, float *right, int frames) = 0;

private:
    friend class AudioOutput;
    // Rendered by one output at a time: an output let go may still be finishing a period
    // while the next one starts. The one that finds it busy plays silence for that period.
    std::atomic_flag busy_ = ATOMIC_FLAG_INIT;
};

struct OutputSettings {
    int rate = 44100;
    int periodFrames = 512;
    int periods = 2;
    QString pulseSink;         // empty: the server's default
    QString role;              // the stream's media role ("music", "game")
};

// One stream of the sound server (or of the sound card through ALSA), opened and run on a
// thread of its own that nobody ever waits on: opening a frozen server's stream can take the
// server's half minute, closing one can wait until the server runs again. The source stays
// alive as long as that thread may still render it.
class AudioOutput {
public:
    enum class State { Opening, Open, Failed };

    // Starts opening at once and returns; resolved is called on the output's thread once the
    // output is open or has failed.
    AudioOutput(std::shared_ptr<AudioSource> source, const OutputSettings &settings,
                std::function<void()> resolved);
    // Lets the output go without waiting for it.
    ~AudioOutput();
    AudioOutput(const AudioOutput &) = delete;
    AudioOutput &operator=(const AudioOutput &) = delete;

    State state() const;
    // "pulseaudio" or "alsa" once open.
    QString driverName() const;
    // Frames the output took so far: one that stops taking them has lost its server.
    quint64 framesTaken() const;

    struct Shared;

private:
    static int fill(void *data, int len, int nfx, float *fx[], int nout, float *out[]);
    static void run(std::shared_ptr<Shared> shared);
    static void open(const std::shared_ptr<Shared> &shared);

    std::shared_ptr<Shared> shared_;
};

// Keeps an output for a source, on a sound thread: opens it when asked, judges it by the
// frames it takes (never by what the source plays), lets a lost one go without waiting and
// opens a new one now and then until the server answers again. The music and the sounds each
// have one.
class OutputKeeper {
public:
    enum class Status {
        Closed,  // none wanted
        Opening, // asked for and not answered yet
        Open,    // open and taking frames
        Lost,    // wanted, and the server stopped answering or went away
        Failed,  // no output could be opened, and none ever was: no audio device
    };

    struct Timing {
        int watchMs = 250;  // how often an open output is looked at
        int lostMs = 3000;  // an output taking nothing this long while frames are due is lost
        int retryMs = 2000; // how often a lost output is opened anew while it is wanted
        int lingerMs = 0;   // quiet this long (nothing due), the output closes; 0: never
    };

    // due: whether the source has something to play now (an output may rest while it has
    // not). changed: called on this thread whenever status() changes.
    OutputKeeper(SoundThread::Handle thread, std::shared_ptr<AudioSource> source, const OutputSettings &settings,
                 const Timing &timing, std::function<bool()> due, std::function<void()> changed);
    ~OutputKeeper();
    OutputKeeper(const OutputKeeper &) = delete;
    OutputKeeper &operator=(const OutputKeeper &) = delete;

    // Wanted: opens an output unless one is open or on its way.
    void open();
    // Not wanted: lets the output go.
    void close();
    // Another source: the output of the old one goes, and one for the new one opens if wanted.
    void setSource(std::shared_ptr<AudioSource> source);

    Status status() const { return status_; }
    bool everOpened() const { return everOpened_; }
    QString driverName() const;

private:
    void startOutput();
    void resolved();
    void look();
    void tryAgain();
    void setStatus(Status status);
    void lose();

    SoundThread::Handle thread_;
    std::shared_ptr<AudioSource> source_;
    OutputSettings settings_;
    Timing timing_;
    std::function<bool()> due_;
    std::function<void()> changed_;
    std::unique_ptr<AudioOutput> output_;
    std::unique_ptr<QTimer> watch_;
    std::unique_ptr<QTimer> retry_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0); // answers from outputs check it
    Status status_ = Status::Closed;
    bool wanted_ = false;
    bool everOpened_ = false;
    quint64 taken_ = 0;
    int stillMs_ = 0;   // the output took nothing this long
    int quietMs_ = 0;   // nothing was due this long
    int openingMs_ = 0; // asked for this long and not answered
};

} // namespace kruizel
