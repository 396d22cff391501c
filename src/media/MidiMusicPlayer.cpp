#include "media/MidiMusicPlayer.h"

#include "media/SoundLog.h"
#include "platform/desktop/FirstFrame.h"

#include <QTimer>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace kruizel {

// Everything here runs on the music thread.
class MidiMusicPlayer::Engine {
public:
    Engine(const MidiSynth::Options &options, std::shared_ptr<OwnerLink> owner, MidiMusicPlayer *ownerObject,
           SoundThread::Handle thread)
        : options_(options), owner_(std::move(owner)), ownerObject_(ownerObject), thread_(std::move(thread))
    {
    }

    MidiSynth &player()
    {
        // Made on the first request, so that the SoundFont is read here and not on the
        // interface thread.
        if (!player_)
            player_ = std::make_unique<MidiSynth>(options_);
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
        if (output_)
            output_->setSource(player_->source());
        answer(request);
    }

    void play(quint64 request)
    {
        MidiSynth &p = player();
        p.play();
        // Without a SoundFont there is nothing to hear; the player still keeps its states.
        if (p.playState() == kPlaying && options_.audioDriver && p.hasSoundFont())
            keeper().open();
        answer(request);
    }

    void stop(quint64 request)
    {
        player().stop();
        // Music that is off holds no output: nothing runs while nothing sounds.
        if (output_)
            output_->close();
        answer(request);
    }

    void answer(quint64 request)
    {
        done_ = request;
        // A fresh output is answered for once it is open or has failed.
        if (output_ && output_->status() == OutputKeeper::Status::Opening)
            return;
        Report r;
        r.request = done_;
        if (player_) {
            const OutputKeeper::Status status = output_ ? output_->status() : OutputKeeper::Status::Closed;
            r.canPlay = player_->hasTune();
            r.playing = player_->playState() == kPlaying && status != OutputKeeper::Status::Lost;
            r.outputOpen = status == OutputKeeper::Status::Open;
            r.hasSoundFont = player_->hasSoundFont();
        }
        owner_->send([owner = ownerObject_, r] { owner->take(r); });
    }

private:
    OutputKeeper &keeper()
    {
        if (!output_) {
            OutputSettings settings;
            settings.rate = player_->sampleRate();
            settings.periodFrames = MidiSynth::kPeriodFrames;
            settings.periods = MidiSynth::kPeriods;
            settings.pulseSink = options_.pulseSink;
            settings.role = QStringLiteral("music");
            OutputKeeper::Timing timing;
            timing.watchMs = kWatchMs;
            timing.lostMs = kLostMs;
            timing.retryMs = kRetryMs;
            output_ = std::make_unique<OutputKeeper>(thread_, player_->source(), settings, timing, nullptr,
                                                     [this] { changed(); });
        }
        return *output_;
    }

    void changed()
    {
        // A device that worked before and is away now is its server restarting: it is waited
        // for; only a device never found is named here.
        if (output_->status() == OutputKeeper::Status::Failed)
            sayOnce(QStringLiteral("music device"),
                    QStringLiteral("no audio device for the music (neither PulseAudio nor ALSA); "
                                   "it plays silently"));
        answer(done_);
    }

    MidiSynth::Options options_;
    std::shared_ptr<OwnerLink> owner_;
    MidiMusicPlayer *ownerObject_; // only ever used on its own thread, through owner_
    SoundThread::Handle thread_;
    std::unique_ptr<MidiSynth> player_;
    std::unique_ptr<OutputKeeper> output_;
    quint64 done_ = 0;
};

MidiMusicPlayer::MidiMusicPlayer(const MidiSynth::Options &options, bool afterFirstFrame)
    : thread_("kruizel music", !afterFirstFrame)
{
    engine_ = std::make_shared<Engine>(options, link_, this, thread_.handle());
    if (!afterFirstFrame)
        return;
    // Requests posted meanwhile wait for the thread to run. Once the program shows a window,
    // a later player (a variant 1 screen loaded anew) starts at once.
    kruizel::afterFirstFrame(this, [this] { thread_.start(); }, kFirstFrameMs);
}

MidiMusicPlayer::~MidiMusicPlayer()
{
    // The engine (its timers, its player and the audio output) ends on its own thread, after
    // what was asked of it; this screen does not wait for that.
    link_->cut();
    thread_.post([engine = std::move(engine_)]() mutable { engine.reset(); });
}

template <typename F> void MidiMusicPlayer::ask(F &&what)
{
    const quint64 request = ++sent_;
    thread_.post([engine = engine_, request, what = std::forward<F>(what)] { what(*engine, request); });
}

void MidiMusicPlayer::setFileName(const QString &path)
{
    fileName_ = path;
    ask([path](Engine &e, quint64 request) { e.setFileName(path, request); });
}

QString MidiMusicPlayer::fileName() const
{
    return fileName_;
}

void MidiMusicPlayer::play()
{
    wanted_ = true;
    ask([](Engine &e, quint64 request) { e.play(request); });
}

void MidiMusicPlayer::stop()
{
    wanted_ = false;
    ask([](Engine &e, quint64 request) { e.stop(request); });
}

void MidiMusicPlayer::closeOutput()
{
    stop();
}

int MidiMusicPlayer::playState() const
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

void MidiMusicPlayer::take(const Report &report)
{
    // Reports come in the order of the requests.
    if (report.request >= last_.request)
        last_ = report;
}

} // namespace kruizel
