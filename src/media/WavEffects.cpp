#include "media/WavEffects.h"

#include "media/FluidLibrary.h"
#include "media/SoundLog.h"
#include "media/SoundPath.h"
#include "media/WavCheck.h"

#include <fluidsynth.h>

#include <QTimer>

#include <algorithm>
#include <cmath>
#include <exception>
#include <map>

namespace kruizel {

void EffectMixer::start(Frames frames)
{
    std::lock_guard<std::mutex> hold(lock_);
    now_ = std::move(frames);
    at_ = 0;
}

void EffectMixer::stop()
{
    start(nullptr);
}

void EffectMixer::render(float *left, float *right, int frames)
{
    std::size_t done = 0;
    {
        std::lock_guard<std::mutex> hold(lock_);
        if (now_) {
            const std::vector<float> &sound = *now_;
            const std::size_t left_over = sound.size() / 2 - at_;
            const std::size_t n = std::min<std::size_t>(left_over, std::size_t(std::max(frames, 0)));
            for (std::size_t i = 0; i < n; ++i) {
                left[i] = sound[2 * (at_ + i)];
                right[i] = sound[2 * (at_ + i) + 1];
            }
            at_ += n;
            done = n;
            if (at_ * 2 >= sound.size())
                now_.reset();
        }
    }
    for (int i = int(done); i < frames; ++i)
        left[i] = right[i] = 0.0f;
    taken_ += quint64(std::max(frames, 0));
}

bool EffectMixer::sounding() const
{
    std::lock_guard<std::mutex> hold(lock_);
    return now_ != nullptr;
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
        return wav.samples[frame * wav.channels + channel] / 32768.0f;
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

namespace {

int fillOutput(void *data, int len, int /*nfx*/, float * /*fx*/[], int nout, float *out[])
{
    auto *mixer = static_cast<EffectMixer *>(data);
    if (nout >= 2) {
        mixer->render(out[0], out[1], len);
        for (int extra = 2; extra < nout; ++extra)
            std::fill(out[extra], out[extra] + len, 0.0f);
    }
    return FLUID_OK;
}

} // namespace

// Everything here runs on the sound thread.
class WavEffects::Engine {
public:
    Engine(const Options &options, WavEffects *owner) : options_(options), owner_(owner) {}

    ~Engine()
    {
        // The output's thread reads the mixer: it goes first.
        close();
        if (settings_)
            delete_fluid_settings(settings_);
    }

    void play(const QString &localPath, quint64 request)
    {
        if (const EffectMixer::Frames frames = framesOf(localPath)) {
            quiet_ = 0;
            // Without an output the sound is lost; the next one tries again.
            if (open() || !options_.audioDriver)
                mixer_.start(frames);
        }
        answer(request);
    }

    void beep(quint64 request)
    {
        if (!beep_)
            beep_ = beepFrames(kRate);
        quiet_ = 0;
        const bool heard = open();
        if (heard || !options_.audioDriver)
            mixer_.start(beep_);
        answer(request, !heard);
    }

    void answer(quint64 request, bool beepUnheard = false)
    {
        done_ = request;
        Report r;
        r.request = request;
        r.beepUnheard = beepUnheard;
        r.sounding = mixer_.sounding();
        r.outputOpen = driver_ != nullptr;
        r.driver = driverName_;
        QMetaObject::invokeMethod(owner_, [owner = owner_, r] { owner->take(r); }, Qt::QueuedConnection);
    }

private:
    EffectMixer::Frames framesOf(const QString &localPath)
    {
        const auto found = cache_.find(localPath);
        if (found != cache_.end())
            return found->second;
        QString why;
        EffectMixer::Frames frames;
        // Nothing thrown here may end the sounds' thread: a sound that cannot be read is named.
        try {
            frames = mixerFrames(localPath, kRate, &why);
        } catch (const std::exception &e) {
            why = QStringLiteral("could not be read (%1)").arg(QString::fromLocal8Bit(e.what()));
            frames = nullptr;
        }
        if (!frames) {
            sayOnce(QStringLiteral("sound file ") + localPath,
                    QStringLiteral("sound file %1 %2; it is not played").arg(localPath, why));
            return nullptr;
        }
        cache_[localPath] = frames;
        return frames;
    }

    bool open()
    {
        if (driver_)
            return true;
        if (!options_.audioDriver)
            return false;
        if (!settings_) {
            routeSoundLibraryMessages();
            settings_ = new_fluid_settings();
            if (!settings_)
                return false;
            fluid_settings_setnum(settings_, "synth.sample-rate", kRate);
            fluid_settings_setstr(settings_, "audio.pulseaudio.media-role", "game");
        }
        driverName_ = openAudioOutput(settings_, kPeriodFrames, kPeriods, options_.pulseSink, [this] {
            driver_ = new_fluid_audio_driver2(settings_, fillOutput, &mixer_);
            return driver_ != nullptr;
        });
        if (!driver_) {
            if (everOpened_)
                saySoundServerGone();
            else
                sayOnce(QStringLiteral("effects device"),
                        QStringLiteral("no audio device for the sound effects; they are not heard"));
            return false;
        }
        everOpened_ = true;
        taken_ = mixer_.framesTaken();
        still_ = 0;
        quiet_ = 0;
        if (!watch_) {
            watch_ = std::make_unique<QTimer>();
            watch_->setInterval(kWatchMs);
            QObject::connect(watch_.get(), &QTimer::timeout, [this] { look(); });
        }
        watch_->start();
        return true;
    }

    void close()
    {
        if (watch_)
            watch_->stop();
        if (driver_)
            delete_fluid_audio_driver(driver_);
        driver_ = nullptr;
        driverName_.clear();
    }

    void look()
    {
        const quint64 now = mixer_.framesTaken();
        still_ = now == taken_ ? still_ + 1 : 0;
        taken_ = now;
        if (mixer_.sounding()) {
            quiet_ = 0;
            // An output that takes no sound for this long has lost its server: a sound server
            // may take its time over a fresh stream, never this long. The next sound opens a
            // new output.
            if (still_ * kWatchMs >= kLostMs) {
                close();
                mixer_.stop();
                saySoundServerGone();
                answer(done_);
            }
            return;
        }
        // Quiet for a while: the output goes (one whose server went meanwhile, too).
        if (++quiet_ * kWatchMs >= kLingerMs) {
            close();
            answer(done_);
        }
    }

    Options options_;
    WavEffects *owner_;
    EffectMixer mixer_;
    std::map<QString, EffectMixer::Frames> cache_;
    EffectMixer::Frames beep_;
    fluid_settings_t *settings_ = nullptr;
    fluid_audio_driver_t *driver_ = nullptr;
    QString driverName_;
    std::unique_ptr<QTimer> watch_;
    quint64 taken_ = 0;
    int quiet_ = 0; // looks since the last sound ended
    int still_ = 0; // looks in a row at an output that took nothing
    quint64 done_ = 0;
    bool everOpened_ = false; // an output was open once: one that cannot be opened now is away
};

WavEffects::WavEffects(const Options &options)
{
    thread_.setObjectName(QStringLiteral("kruizel sounds"));
    worker_ = new QObject;
    worker_->moveToThread(&thread_);
    QObject::connect(&thread_, &QThread::finished, worker_, &QObject::deleteLater);
    engine_ = std::make_shared<Engine>(options, this);
}

WavEffects::~WavEffects()
{
    if (thread_.isRunning()) {
        // The engine (its output and timer) ends on its own thread.
        QMetaObject::invokeMethod(worker_, [engine = std::move(engine_)]() mutable { engine.reset(); },
                                  Qt::BlockingQueuedConnection);
        thread_.quit();
        thread_.wait();
    } else {
        delete worker_;
    }
}

void WavEffects::play(const QString &path)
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
    lastPath_ = local;
    startThread();
    const quint64 request = ++sent_;
    QMetaObject::invokeMethod(worker_, [engine = engine_, local, request] { engine->play(local, request); },
                              Qt::QueuedConnection);
}

void WavEffects::beep()
{
    startThread();
    const quint64 request = ++sent_;
    QMetaObject::invokeMethod(worker_, [engine = engine_, request] { engine->beep(request); }, Qt::QueuedConnection);
}

void WavEffects::startThread()
{
    // The thread starts with the first sound: a game that plays none runs none.
    if (!thread_.isRunning())
        thread_.start();
}

void WavEffects::take(const Report &report)
{
    if (report.beepUnheard && unheardBeep_)
        unheardBeep_();
    if (report.request >= last_.request)
        last_ = report;
}

} // namespace kruizel
