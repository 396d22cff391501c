#include "media/ThreadedMusicPlayer.h"

#include "media/SoundLog.h"
#include "platform/FirstFrame.h"

#include <QTimer>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace kruizel {

// Everything here runs on the music thread.
class ThreadedMusicPlayer::Engine {
public:
    Engine(const MediaPlayer::Options &options, ThreadedMusicPlayer *owner)
        : options_(options), owner_(owner)
    {
    }

    MediaPlayer &player()
    {
        // Made on the first request, so that the SoundFont is read here and not on the
        // interface thread.
        if (!player_)
            player_ = std::make_unique<MediaPlayer>(options_);
        return *player_;
    }

    void setFileName(const QString &path, quint64 request)
    {
        player().setFileName(path);
#ifdef __GLIBC__
        // The SoundFont's reading and the tune's check leave megabytes freed on this thread's
        // heap, which the C library would otherwise keep for the whole run.
        malloc_trim(0);
#endif
        answer(request);
    }

    void play(quint64 request)
    {
        MediaPlayer &p = player();
        p.play();
        if (p.hasAudioDriver())
            hadOutput_ = true;
        // An output that worked before and cannot be opened now: the server is away.
        lost_ = p.playState() == kPlaying && !p.hasAudioDriver() && hadOutput_;
        if (lost_)
            saySoundServerGone();
        answer(request);
    }

    void stop(quint64 request)
    {
        player().stop();
        lost_ = false;
        answer(request);
    }

    void answer(quint64 request)
    {
        done_ = request;
        keepWatch();
        Report r;
        r.request = done_;
        if (player_) {
            r.canPlay = player_->hasTune();
            r.playing = player_->playState() == kPlaying && !lost_;
            r.outputOpen = player_->hasAudioDriver();
            r.hasSoundFont = player_->hasSoundFont();
        }
        QMetaObject::invokeMethod(owner_, [owner = owner_, r] { owner->take(r); }, Qt::QueuedConnection);
    }

private:
    // A playing tune with an open output is looked at now and then; a lost output is tried
    // again now and then. Music that is off or silent wakes nothing.
    void keepWatch()
    {
        if (!watch_) {
            watch_ = std::make_unique<QTimer>();
            watch_->setInterval(kWatchMs);
            QObject::connect(watch_.get(), &QTimer::timeout, [this] { look(); });
            retry_ = std::make_unique<QTimer>();
            retry_->setInterval(kRetryMs);
            QObject::connect(retry_.get(), &QTimer::timeout, [this] { tryAgain(); });
        }
        const bool playing = player_ && player_->playState() == kPlaying;
        if (playing && player_->hasAudioDriver()) {
            if (!watch_->isActive()) {
                ticks_ = player_->playedTicks();
                still_ = 0;
                watch_->start();
            }
        } else {
            watch_->stop();
        }
        if (playing && lost_) {
            if (!retry_->isActive())
                retry_->start();
        } else {
            retry_->stop();
        }
    }

    void look()
    {
        const int now = player_->playedTicks();
        still_ = now == ticks_ ? still_ + 1 : 0;
        ticks_ = now;
        if (still_ * kWatchMs < kLostMs)
            return;
        // The output took no samples for seconds: its server is gone.
        player_->dropOutput();
        lost_ = true;
        saySoundServerGone();
        answer(done_);
    }

    void tryAgain()
    {
        if (!player_->reopenOutput())
            return;
        lost_ = false;
        answer(done_);
    }

    MediaPlayer::Options options_;
    ThreadedMusicPlayer *owner_;
    std::unique_ptr<MediaPlayer> player_;
    std::unique_ptr<QTimer> watch_;
    std::unique_ptr<QTimer> retry_;
    int ticks_ = 0;
    int still_ = 0; // looks in a row at a tune that did not move
    quint64 done_ = 0;
    bool hadOutput_ = false; // an output was open once: one that cannot be opened now is away
    bool lost_ = false;      // playing, but its output is away
};

ThreadedMusicPlayer::ThreadedMusicPlayer(const MediaPlayer::Options &options, bool afterFirstFrame)
{
    thread_.setObjectName(QStringLiteral("kruizel music"));
    worker_ = new QObject;
    worker_->moveToThread(&thread_);
    QObject::connect(&thread_, &QThread::finished, worker_, &QObject::deleteLater);
    engine_ = std::make_shared<Engine>(options, this);
    if (!afterFirstFrame) {
        thread_.start();
        return;
    }
    // Requests posted to the worker meanwhile wait in its queue for the thread to run. Once the
    // program shows a window, a later player (a variant 1 screen loaded anew) starts at once.
    kruizel::afterFirstFrame(this, [this] { startThread(); }, kFirstFrameMs);
}

void ThreadedMusicPlayer::startThread()
{
    if (!thread_.isRunning() && !thread_.isFinished())
        thread_.start();
}

ThreadedMusicPlayer::~ThreadedMusicPlayer()
{
    // The engine (its timers, its player and the audio output) ends on its own thread.
    // A player gone before the first frame still ends its engine there.
    startThread();
    QMetaObject::invokeMethod(worker_, [engine = std::move(engine_)]() mutable { engine.reset(); },
                              Qt::BlockingQueuedConnection);
    thread_.quit();
    thread_.wait();
}

template <typename F> void ThreadedMusicPlayer::ask(F &&what)
{
    const quint64 request = ++sent_;
    QMetaObject::invokeMethod(worker_, [engine = engine_, request, what = std::forward<F>(what)] {
        what(*engine, request);
    }, Qt::QueuedConnection);
}

void ThreadedMusicPlayer::setFileName(const QString &path)
{
    fileName_ = path;
    ask([path](Engine &e, quint64 request) { e.setFileName(path, request); });
}

QString ThreadedMusicPlayer::fileName() const
{
    return fileName_;
}

void ThreadedMusicPlayer::play()
{
    wanted_ = true;
    ask([](Engine &e, quint64 request) { e.play(request); });
}

void ThreadedMusicPlayer::stop()
{
    wanted_ = false;
    ask([](Engine &e, quint64 request) { e.stop(request); });
}

void ThreadedMusicPlayer::closeOutput()
{
    stop();
}

int ThreadedMusicPlayer::playState() const
{
    if (!wanted_)
        return kStopped;
    // A report older than the last request says nothing about what that request made of it.
    if (!answered())
        return kWaiting;
    if (!last_.canPlay)
        return kStopped; // nothing to play: no tune, or a damaged one
    return last_.playing ? kPlaying : kWaiting;
}

void ThreadedMusicPlayer::take(const Report &report)
{
    // Reports come in the order of the requests.
    if (report.request >= last_.request)
        last_ = report;
}

} // namespace kruizel
