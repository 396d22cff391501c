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
    Engine(const MidiSynth::Options &options, Answers<Report> answers, SoundThread::Handle thread)
        : options_(options), answers_(std::move(answers)), thread_(std::move(thread))
    {
    }

    MidiSynth &synth()
    {
        // Made on the first request, so that the SoundFont is read here and not on the
        // interface thread.
        if (!synth_)
            synth_ = std::make_unique<MidiSynth>(options_);
        return *synth_;
    }

    void setFileName(const QString &path, quint64 request)
    {
        synth().setFileName(path);
#ifdef __GLIBC__
        // The SoundFont's reading and the tune's check leave megabytes freed on this thread's
        // heap, which the C library would otherwise keep for the whole run.
        malloc_trim(0);
#endif
        if (output_)
            output_->setSource(synth_->source());
        answer(request);
    }

    void play(quint64 request)
    {
        MidiSynth &p = synth();
        p.play();
        // Without a SoundFont there is nothing to hear; the synthesiser still keeps its states.
        if (p.playState() == kPlaying && options_.audioDriver && p.hasSoundFont())
            keeper().open();
        answer(request);
    }

    void stop(quint64 request)
    {
        synth().stop();
        // Music that is off holds no output: nothing runs while nothing sounds.
        if (output_)
            output_->close();
        answer(request);
    }

    void answer(quint64 request) { answers_.answer(request, output_.get(), [this](Report &r) { fill(r); }); }

private:
    void fill(Report &r) const
    {
        if (!synth_)
            return;
        const OutputKeeper::Status status = output_ ? output_->status() : OutputKeeper::Status::Closed;
        r.canPlay = synth_->hasTune();
        r.playing = synth_->playState() == kPlaying && status != OutputKeeper::Status::Lost;
        r.outputOpen = status == OutputKeeper::Status::Open;
        r.hasSoundFont = synth_->hasSoundFont();
    }

    OutputKeeper &keeper()
    {
        if (!output_) {
            const OutputSettings settings{ .rate = synth_->sampleRate(), .periodFrames = MidiSynth::kPeriodFrames,
                                           .periods = MidiSynth::kPeriods, .pulseSink = options_.pulseSink,
                                           .role = QStringLiteral("music") };
            const OutputKeeper::Timing timing{ .watchMs = kWatchMs, .lostMs = kLostMs, .retryMs = kRetryMs };
            output_ = std::make_unique<OutputKeeper>(thread_, synth_->source(), settings, timing, nullptr,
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
        answers_.answerAgain(output_.get(), [this](Report &r) { fill(r); });
    }

    MidiSynth::Options options_;
    Answers<Report> answers_;
    SoundThread::Handle thread_;
    std::unique_ptr<MidiSynth> synth_;
    std::unique_ptr<OutputKeeper> output_;
};

MidiMusicPlayer::MidiMusicPlayer(const MidiSynth::Options &options, bool afterFirstFrame)
    : engine_(this, "kruizel music", !afterFirstFrame, nullptr, options)
{
    if (!afterFirstFrame)
        return;
    // Requests posted meanwhile wait for the thread to run. Once the program shows a window,
    // a later player (a variant 1 screen loaded anew) starts at once.
    kruizel::afterFirstFrame(this, [this] { engine_.start(); }, kFirstFrameMs);
}

// The engine (its timers, its synthesiser and the audio output) ends on its own thread, after what
// was asked of it; this screen does not wait for that.
MidiMusicPlayer::~MidiMusicPlayer() = default;

void MidiMusicPlayer::setFileName(const QString &path)
{
    fileName_ = path;
    engine_.ask([path](Engine &e, quint64 request) { e.setFileName(path, request); });
}

QString MidiMusicPlayer::fileName() const
{
    return fileName_;
}

void MidiMusicPlayer::play()
{
    wanted_ = true;
    engine_.ask([](Engine &e, quint64 request) { e.play(request); });
}

void MidiMusicPlayer::stop()
{
    wanted_ = false;
    engine_.ask([](Engine &e, quint64 request) { e.stop(request); });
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
    if (!lastReport().canPlay)
        return kStopped; // nothing to play: no tune, or a damaged one
    return lastReport().playing ? kPlaying : kWaiting;
}

} // namespace kruizel
