#include "media/WavEffects.h"

#include "media/FluidLibrary.h"
#include "media/SoundLog.h"
#include "media/SoundPath.h"
#include "media/WavCheck.h"
#include "platform/files/FileCheck.h"

#include <fluidsynth.h>


#include <algorithm>
#include <cmath>
#include <exception>
#include <map>

namespace kruizel {

EffectMixer::~EffectMixer()
{
    // No output renders the mixer any more: it went with the last of them.
    delete incoming_.exchange(nullptr);
    delete now_;
    collect();
}

void EffectMixer::collect()
{
    Sound *s = done_.exchange(nullptr, std::memory_order_acquire);
    while (s) {
        Sound *next = s->next;
        delete s;
        s = next;
    }
}

void EffectMixer::start(Frames frames)
{
    collect();
    // Silence takes no number of its own: what sounded before is over.
    if (frames)
        ++started_;
    else
        stopped_.store(started_, std::memory_order_release);
    auto *sound = new Sound { std::move(frames), started_, nullptr };
    // One handed over and never taken was never seen by the output's thread.
    delete incoming_.exchange(sound, std::memory_order_acq_rel);
}

void EffectMixer::stop()
{
    start(nullptr);
}

void EffectMixer::render(float *left, float *right, int frames)
{
    const auto retire = [this](Sound *s) {
        // Freed on the sounds' thread, never here.
        s->next = done_.load(std::memory_order_relaxed);
        while (!done_.compare_exchange_weak(s->next, s, std::memory_order_release, std::memory_order_relaxed)) {
        }
    };
    if (incoming_.load(std::memory_order_relaxed)) {
        if (Sound *next = incoming_.exchange(nullptr, std::memory_order_acq_rel)) {
            if (now_)
                retire(now_);
            now_ = next;
            at_ = 0;
        }
    }
    std::size_t done = 0;
    if (now_ && now_->frames) {
        const std::vector<float> &sound = *now_->frames;
        const std::size_t left_over = sound.size() / 2 - std::min(at_, sound.size() / 2);
        const std::size_t n = std::min<std::size_t>(left_over, std::size_t(std::max(frames, 0)));
        for (std::size_t i = 0; i < n; ++i) {
            left[i] = sound[2 * (at_ + i)];
            right[i] = sound[2 * (at_ + i) + 1];
        }
        at_ += n;
        done = n;
        if (at_ * 2 >= sound.size()) {
            ended_.store(now_->number, std::memory_order_release);
            retire(now_);
            now_ = nullptr;
        }
    }
    for (int i = int(done); i < frames; ++i)
        left[i] = right[i] = 0.0f;
    taken_.fetch_add(quint64(std::max(frames, 0)), std::memory_order_relaxed);
}

bool EffectMixer::sounding() const
{
    return started_ > stopped_.load(std::memory_order_acquire) && started_ > ended_.load(std::memory_order_acquire);
}

EffectMixer::Frames mixerFrames(const QString &localPath, int rate, QString *why)
{
    WavSound wav;
    if (QString problem = readWav(localPath, &wav); !problem.isEmpty()) {
        if (why)
            *why = problem;
        return nullptr;
    }
    // Linear interpolation between the file's frames: for short effects at nearby rates it
    // cannot be told from better resampling.
    const double step = double(wav.rate) / rate;
    const qint64 out = std::max<qint64>(1, qint64((wav.frames - 1) / step) + 1);
    auto frames = std::make_shared<std::vector<float>>(std::size_t(out) * 2);
    const auto sample = [&](qint64 frame, int side) {
        const int channel = wav.channels == 1 ? 0 : side;
        return wav.samples[std::size_t(frame * wav.channels + channel)];
    };
    for (qint64 i = 0; i < out; ++i) {
        const double pos = i * step;
        const qint64 a = std::min<qint64>(qint64(pos), wav.frames - 1);
        const qint64 b = std::min<qint64>(a + 1, wav.frames - 1);
        const float t = float(pos - a);
        for (int side = 0; side < 2; ++side)
            (*frames)[std::size_t(2 * i + side)] = sample(a, side) * (1 - t) + sample(b, side) * t;
    }
    return frames;
}

EffectMixer::Frames beepFrames(int rate)
{
    constexpr double kSeconds = 0.15, kHertz = 880.0, kLoudness = 0.3;
    constexpr double kFadeIn = 0.005, kFadeOut = 0.04;
    constexpr double kTwoPi = 6.283185307179586;
    const int n = std::max(1, int(kSeconds * rate));
    auto frames = std::make_shared<std::vector<float>>(std::size_t(n) * 2);
    for (int i = 0; i < n; ++i) {
        const double t = double(i) / rate;
        const double fade = std::min({ 1.0, t / kFadeIn, (kSeconds - t) / kFadeOut });
        const auto v = float(kLoudness * std::max(0.0, fade) * std::sin(kTwoPi * kHertz * t));
        (*frames)[std::size_t(2 * i)] = v;
        (*frames)[std::size_t(2 * i + 1)] = v;
    }
    return frames;
}

EffectMixer::Frames tickFrames(int rate)
{
    constexpr double kSeconds = 0.04, kHertz = 1600.0, kLoudness = 0.1;
    constexpr double kFadeIn = 0.001, kDecay = 0.008;
    constexpr double kTwoPi = 6.283185307179586;
    const int n = std::max(1, int(kSeconds * rate));
    // The rest of the second is silence (zeros).
    auto frames = std::make_shared<std::vector<float>>(std::size_t(rate) * 2);
    for (int i = 0; i < n; ++i) {
        const double t = double(i) / rate;
        // Rises in a millisecond, then dies away; the last few milliseconds fade to nothing.
        const double envelope = std::min({ 1.0, t / kFadeIn, (kSeconds - t) / 0.005 }) * std::exp(-t / kDecay);
        const auto v = float(kLoudness * std::max(0.0, envelope) * std::sin(kTwoPi * kHertz * t));
        (*frames)[std::size_t(2 * i)] = v;
        (*frames)[std::size_t(2 * i + 1)] = v;
    }
    return frames;
}

// Everything here runs on the sound thread.
class WavEffects::Engine {
public:
    Engine(const Options &options, Answers<Report> answers, SoundThread::Handle thread)
        : options_(options), answers_(std::move(answers)), thread_(std::move(thread))
    {
    }

    void play(const SoundPlace &place, quint64 request)
    {
        const QString localPath = soundFileAt(place);
        if (const EffectMixer::Frames frames = framesOf(localPath)) {
            // Without an output the sound is lost; the next one tries again.
            mixer_->start(frames);
            started_ = localPath;
            open();
        }
        answer(request);
    }

    void beep(quint64 request)
    {
        if (!beep_)
            beep_ = beepFrames(kRate);
        mixer_->start(beep_);
        open();
        beepAsked_ = true;
        answer(request);
    }

    void tick(quint64 request)
    {
        if (!tick_)
            tick_ = tickFrames(kRate);
        mixer_->start(tick_);
        open();
        answer(request);
    }

    void answer(quint64 request) { answers_.answer(request, output_.get(), [this](Report &r) { fill(r); }); }

private:
    void fill(Report &r)
    {
        r.outputOpen = output_ && output_->status() == OutputKeeper::Status::Open;
        r.driver = output_ ? output_->driverName() : QString();
        r.beepUnheard = beepAsked_ && !r.outputOpen;
        beepAsked_ = false;
        r.sounding = mixer_->sounding();
        r.started = started_;
    }

    // Each file is read once and then known by its stamp: a file found bad is not opened
    // again until it changes, whatever it holds and however many moves ask for it.
    EffectMixer::Frames framesOf(const QString &localPath)
    {
        const FileStamp stamp = stampOf(localPath);
        const auto found = known_.find(localPath);
        if (found != known_.end() && found->second.stamp == stamp)
            return found->second.frames;
        QString why;
        EffectMixer::Frames frames;
        // Nothing thrown here may end the sounds' thread: a sound that cannot be read is named.
        try {
            frames = mixerFrames(localPath, kRate, &why);
        } catch (const std::exception &e) {
            why = QStringLiteral("could not be read (%1)").arg(QString::fromLocal8Bit(e.what()));
            frames = nullptr;
        }
        known_[localPath] = { stamp, frames };
        if (!frames)
            sayOnce(QStringLiteral("sound file %1: %2").arg(localPath, why),
                    QStringLiteral("sound file %1 %2; it is not played").arg(localPath, why));
        return frames;
    }

    void open()
    {
        if (!options_.audioDriver)
            return;
        if (!output_) {
            const OutputSettings settings{ .rate = kRate, .periodFrames = kPeriodFrames, .periods = kPeriods,
                                           .pulseSink = options_.pulseSink, .role = QStringLiteral("game") };
            const OutputKeeper::Timing timing{ .watchMs = kWatchMs, .lostMs = kLostMs, .lingerMs = kLingerMs };
            output_ = std::make_unique<OutputKeeper>(thread_, mixer_, settings, timing,
                                                     [mixer = mixer_.get()] { return mixer->sounding(); },
                                                     [this] { changed(); });
        }
        output_->open();
    }

    void changed()
    {
        switch (output_->status()) {
        case OutputKeeper::Status::Failed:
            sayOnce(QStringLiteral("effects device"),
                    QStringLiteral("no audio device for the sound effects; they are not heard"));
            [[fallthrough]];
        case OutputKeeper::Status::Lost:
            // The sound is lost with its output; the next sound opens a new one.
            mixer_->stop();
            output_->close();
            break;
        default:
            break;
        }
        answers_.answerAgain(output_.get(), [this](Report &r) { fill(r); });
    }

    Options options_;
    Answers<Report> answers_;
    SoundThread::Handle thread_;
    // Shared with the outputs that render it: one let go may still hold it for a while.
    std::shared_ptr<EffectMixer> mixer_ = std::make_shared<EffectMixer>();
    struct Known {
        FileStamp stamp;
        EffectMixer::Frames frames; // null: the file cannot be played
    };
    std::map<QString, Known> known_;
    QString started_;
    EffectMixer::Frames beep_;
    EffectMixer::Frames tick_;
    std::unique_ptr<OutputKeeper> output_;
    bool beepAsked_ = false;
};

// The thread starts with the first sound: a game that plays none runs none.
WavEffects::WavEffects(const Options &options)
    : engine_(this, "kruizel sounds", false,
              [this](const Report &report) {
                  if (report.beepUnheard && unheardBeep_)
                      unheardBeep_();
              },
              options)
{
}

// The engine (its output and timer) ends on its own thread; nobody waits for that here.
WavEffects::~WavEffects() = default;

void WavEffects::play(const QString &path)
{
    // Empty: the player switched sounds off.
    const SoundPlace place = soundPlaceOf(path);
    if (place.here.isEmpty())
        return;
    // The file is looked at, read and checked on the sounds' thread: a pipe or a slow share
    // in its place holds up that thread, never a move.
    engine_.start();
    engine_.ask([place](Engine &e, quint64 request) { e.play(place, request); });
}

void WavEffects::beep()
{
    engine_.start();
    engine_.ask([](Engine &e, quint64 request) { e.beep(request); });
}

void WavEffects::tick()
{
    engine_.start();
    engine_.ask([](Engine &e, quint64 request) { e.tick(request); });
}

} // namespace kruizel
