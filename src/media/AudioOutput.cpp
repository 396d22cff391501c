#include "media/AudioOutput.h"

#include "media/FluidLibrary.h"
#include "media/SoundLog.h"

#include <fluidsynth.h>

#include <QTimer>

#include <pthread.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace kruizel {

struct AudioOutput::Shared {
    std::shared_ptr<AudioSource> source;
    OutputSettings settings;
    std::function<void()> resolved;
    std::atomic<State> state { State::Opening };
    std::atomic<bool> closing { false };
    std::atomic<quint64> taken { 0 };
    QString driverName; // written before the state turns Open
    std::mutex lock;
    std::condition_variable closed;
};

int AudioOutput::fill(void *data, int len, int /*nfx*/, float * /*fx*/[], int nout, float *out[])
{
    auto *shared = static_cast<Shared *>(data);
    AudioSource &source = *shared->source;
    int filled = 0;
    if (nout >= 2 && len > 0 && !shared->closing.load(std::memory_order_relaxed)
        && !source.busy_.test_and_set(std::memory_order_acquire)) {
        source.render(out[0], out[1], len);
        source.busy_.clear(std::memory_order_release);
        filled = 2;
    }
    for (int i = filled; i < nout; ++i)
        std::fill(out[i], out[i] + std::max(len, 0), 0.0f);
    shared->taken.fetch_add(quint64(std::max(len, 0)), std::memory_order_relaxed);
    return FLUID_OK;
}

void AudioOutput::run(std::shared_ptr<Shared> shared)
{
    // Nothing thrown here may end the program: the output has failed, that is all.
    try {
        open(shared);
    } catch (...) {
        shared->state.store(State::Failed, std::memory_order_release);
    }
}

void AudioOutput::open(const std::shared_ptr<Shared> &shared)
{
    pthread_setname_np(pthread_self(), "kruizel output");
    routeSoundLibraryMessages();
    fluid_settings_t *settings = new_fluid_settings();
    fluid_audio_driver_t *driver = nullptr;
    QString name;
    if (settings) {
        const OutputSettings &s = shared->settings;
        fluid_settings_setnum(settings, "synth.sample-rate", s.rate);
        if (!s.role.isEmpty())
            fluid_settings_setstr(settings, "audio.pulseaudio.media-role", s.role.toUtf8().constData());
        name = openAudioOutput(settings, s.periodFrames, s.periods, s.pulseSink, [&] {
            driver = new_fluid_audio_driver2(settings, fill, shared.get());
            return driver != nullptr;
        });
    }
    shared->driverName = name;
    shared->state.store(driver ? State::Open : State::Failed, std::memory_order_release);
    if (shared->resolved)
        shared->resolved();
    if (driver) {
        std::unique_lock<std::mutex> hold(shared->lock);
        shared->closed.wait(hold, [&] { return shared->closing.load(); });
        hold.unlock();
        // Joins the driver's thread: a frozen server holds this until it runs again.
        delete_fluid_audio_driver(driver);
    }
    if (settings)
        delete_fluid_settings(settings);
}

AudioOutput::AudioOutput(std::shared_ptr<AudioSource> source, const OutputSettings &settings,
                         std::function<void()> resolved)
    : shared_(std::make_shared<Shared>())
{
    shared_->source = std::move(source);
    shared_->settings = settings;
    shared_->resolved = std::move(resolved);
    try {
        std::thread(run, shared_).detach();
    } catch (const std::system_error &) {
        shared_->state = State::Failed;
    }
}

AudioOutput::~AudioOutput()
{
    {
        const std::lock_guard<std::mutex> hold(shared_->lock);
        shared_->closing = true;
    }
    shared_->closed.notify_all();
}

AudioOutput::State AudioOutput::state() const
{
    return shared_->state.load(std::memory_order_acquire);
}

QString AudioOutput::driverName() const
{
    return state() == State::Open ? shared_->driverName : QString();
}

quint64 AudioOutput::framesTaken() const
{
    return shared_->taken.load(std::memory_order_relaxed);
}

OutputKeeper::OutputKeeper(SoundThread::Handle thread, std::shared_ptr<AudioSource> source,
                           const OutputSettings &settings, const Timing &timing, std::function<bool()> due,
                           std::function<void()> changed)
    : thread_(std::move(thread)), source_(std::move(source)), settings_(settings), timing_(timing),
      due_(std::move(due)), changed_(std::move(changed))
{
}

OutputKeeper::~OutputKeeper() = default;

QString OutputKeeper::driverName() const
{
    return output_ && status_ == Status::Open ? output_->driverName() : QString();
}

void OutputKeeper::open()
{
    wanted_ = true;
    if (!output_) {
        startOutput();
        return;
    }
    // One still on its way is waited for rather than joined by another: a frozen server
    // would hold each of them for its half minute.
    if (output_->state() == AudioOutput::State::Opening) {
        if (status_ == Status::Closed)
            setStatus(Status::Opening);
        watch_->start();
    }
}

void OutputKeeper::close()
{
    wanted_ = false;
    // One on its way is kept for the next open(): it goes once it answers, if still unwanted.
    if (output_ && output_->state() != AudioOutput::State::Opening)
        output_.reset();
    if (watch_ && !output_)
        watch_->stop();
    if (retry_)
        retry_->stop();
    setStatus(Status::Closed);
}

void OutputKeeper::setSource(std::shared_ptr<AudioSource> source)
{
    if (source == source_)
        return;
    source_ = std::move(source);
    output_.reset(); // even one on its way: it would play the old source
    const bool wanted = wanted_;
    close();
    if (wanted)
        open();
}

void OutputKeeper::startOutput()
{
    if (!watch_) {
        watch_ = std::make_unique<QTimer>();
        watch_->setInterval(timing_.watchMs);
        QObject::connect(watch_.get(), &QTimer::timeout, [this] { look(); });
        retry_ = std::make_unique<QTimer>();
        retry_->setInterval(timing_.retryMs);
        QObject::connect(retry_.get(), &QTimer::timeout, [this] { tryAgain(); });
    }
    retry_->stop();
    openingMs_ = 0;
    // The answer comes on the output's thread; it is handed here, and dropped if this keeper
    // (or this whole sound thread) is gone by then.
    output_ = std::make_unique<AudioOutput>(
        source_, settings_, [thread = thread_, alive = std::weak_ptr<int>(alive_), this] {
            SoundThread::post(thread, [alive, this] {
                if (alive.lock())
                    resolved();
            });
        });
    watch_->start();
    // A lost output stays lost while its successor is on its way.
    if (status_ != Status::Lost)
        setStatus(Status::Opening);
    resolved(); // it may have failed at once
}

void OutputKeeper::resolved()
{
    if (!output_)
        return;
    if (!wanted_) {
        if (output_->state() != AudioOutput::State::Opening) {
            output_.reset();
            watch_->stop();
        }
        return;
    }
    switch (output_->state()) {
    case AudioOutput::State::Opening:
        return;
    case AudioOutput::State::Open:
        if (status_ == Status::Open)
            return;
        everOpened_ = true;
        taken_ = output_->framesTaken();
        stillMs_ = quietMs_ = 0;
        setStatus(Status::Open);
        return;
    case AudioOutput::State::Failed:
        output_.reset();
        watch_->stop();
        if (everOpened_) {
            lose();
        } else {
            setStatus(Status::Failed);
        }
        return;
    }
}

void OutputKeeper::look()
{
    if (!output_)
        return;
    if (output_->state() == AudioOutput::State::Opening) {
        // A server that takes this long to answer a new stream is not answering.
        openingMs_ += timing_.watchMs;
        if (wanted_ && openingMs_ >= timing_.lostMs && status_ == Status::Opening) {
            if (everOpened_)
                saySoundServerGone();
            setStatus(Status::Lost);
        }
        return;
    }
    if (status_ != Status::Open) {
        resolved(); // its answer did not come: it is taken as it stands
        return;
    }
    const quint64 now = output_->framesTaken();
    stillMs_ = now == taken_ ? stillMs_ + timing_.watchMs : 0;
    taken_ = now;
    if (due_ && !due_()) {
        quietMs_ += timing_.watchMs;
        if (timing_.lingerMs > 0 && quietMs_ >= timing_.lingerMs)
            close();
        return;
    }
    quietMs_ = 0;
    // A server may take its time over a fresh stream, never this long.
    if (stillMs_ >= timing_.lostMs) {
        output_.reset();
        watch_->stop();
        lose();
    }
}

void OutputKeeper::lose()
{
    saySoundServerGone();
    setStatus(Status::Lost);
    if (wanted_)
        retry_->start();
}

void OutputKeeper::tryAgain()
{
    if (!wanted_) {
        retry_->stop();
        return;
    }
    if (!output_)
        startOutput();
}

void OutputKeeper::setStatus(Status status)
{
    if (status == status_)
        return;
    status_ = status;
    if (changed_)
        changed_();
}

} // namespace kruizel
