// Short WAV sounds, mixed by the game itself into an audio output of their own.
#pragma once

#include "media/AudioOutput.h"
#include "media/EngineOnThread.h"
#include "media/SoundEffects.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

namespace kruizel {

// One sound at a time, as the game plays them: a new sound cuts off the one before. The audio
// output's thread asks for the next frames and takes the sounds handed to it without a lock;
// everything else happens on the sounds' own thread.
class EffectMixer : public AudioSource {
public:
    // Stereo frames at the output's rate, left and right one after the other.
    using Frames = std::shared_ptr<const std::vector<float>>;

    EffectMixer() = default;
    ~EffectMixer() override;
    EffectMixer(const EffectMixer &) = delete;
    EffectMixer &operator=(const EffectMixer &) = delete;

    // Replaces what sounds now. One thread only (the sounds' thread).
    void start(Frames frames);
    void stop();
    // The next frames, or silence after the end: always fills all of them. The output's
    // thread: no lock, no allocation, nothing freed.
    void render(float *left, float *right, int frames) override;
    // A sound was started and has not ended or been stopped.
    bool sounding() const;
    // Frames rendered so far.
    quint64 framesTaken() const { return taken_.load(); }

private:
    struct Sound {
        Frames frames;
        quint64 number = 0;
        Sound *next = nullptr; // among the played-out sounds
    };
    void collect();

    std::atomic<Sound *> incoming_ { nullptr }; // handed over, not yet taken
    std::atomic<Sound *> done_ { nullptr };     // taken and played out: freed by start()
    Sound *now_ = nullptr;                      // the output's thread only
    std::size_t at_ = 0;                        // frames of now_ already played
    quint64 started_ = 0;                       // numbers the sounds handed over
    std::atomic<quint64> stopped_ { 0 };        // sounds up to this one are over
    std::atomic<quint64> ended_ { 0 };          // played to their end, up to this one
    std::atomic<quint64> taken_ { 0 };
};

// A WAV file's samples as the mixer plays them at rate: stereo (a mono sound on both
// sides), resampled when the file has another rate. Empty when the file cannot be read; why
// then says what is wrong with it.
EffectMixer::Frames mixerFrames(const QString &localPath, int rate, QString *why);

// The game's beep at rate: a short soft tone of 880 Hz, faded in and out so that it does not
// click, stereo like every sound the mixer plays.
EffectMixer::Frames beepFrames(int rate);
// The tick of a clock that runs out: 40 ms of a wooden knock, 1600 Hz dying away fast, at a
// third of the beep's loudness, so that it is heard under a screen reader's voice and does
// not cover it; then silence to the second's end. The ticks come a second apart: sounding
// until the next one, they keep the output open, so none waits for an output to open.
EffectMixer::Frames tickFrames(int rate);

// The sound effects the game runs with. Finding, checking, reading and playing a sound all
// happen on a thread of their own (a damaged file is named once and skipped, and not read
// again until it changes), so a move never waits on a file or on the sound server. The audio output opens with the first sound and
// closes when the sounds have been quiet for a while: at rest nothing runs. When the sound
// server goes away or freezes the output is let go without waiting on it, the next sound
// opens a new one, and once the server is back the sounds are heard again.
class WavEffects : public QObject, public SoundEffects {
public:
    // Quiet this long after a sound, the output closes: an open output costs a few per cent
    // of a core in wake-ups, opening a new one at the next move only a hundredth of a second.
    static constexpr int kLingerMs = 500;
    // How often an open output is looked at for taking samples, and how long one that takes
    // none while a sound is due is given before it counts as lost. A fresh stream on a quiet
    // sound server can wait a second or two before the server starts taking its samples.
    static constexpr int kWatchMs = 250;
    static constexpr int kLostMs = 3000;
    static constexpr int kRate = 44100;
    // Short periods: a sound starts within a few hundredths of a second of the move.
    static constexpr int kPeriodFrames = 512;
    static constexpr int kPeriods = 2;

    struct Options {
        // False: no audio output is opened; the sounds are mixed for nobody (tests).
        bool audioDriver = true;
        // The PulseAudio sink to play to; empty for the server's default.
        QString pulseSink;
    };

    WavEffects() : WavEffects(Options {}) {}
    explicit WavEffects(const Options &options);
    ~WavEffects() override;
    WavEffects(const WavEffects &) = delete;
    WavEffects &operator=(const WavEffects &) = delete;

    // path as the game writes it (".\Geluid\harpo.wav"), relative to the current folder.
    void play(const QString &path) override;

    // The game's beep (beepFrames), played like a sound effect: it cuts off what sounds and is
    // heard wherever the sounds are, on every desktop. Played whether the sounds are on or
    // off, as a beep is. Where no audio output can be opened for it, unheard is called
    // instead, on this object's thread.
    void beep();
    // The clock's tick (tickFrames), played as the beep is; where no output can play it, it
    // is not heard.
    void tick();
    void setUnheardBeep(std::function<void()> unheard) { unheardBeep_ = std::move(unheard); }

    // The file of the sound started last, as the sound thread last said; empty before any.
    QString lastStarted() const { return lastReport().started; }

    // What the sound thread said after the last sound it was asked for.
    struct Report {
        quint64 request = 0;
        bool sounding = false;   // a sound was started and has not ended
        bool outputOpen = false; // an audio output is open
        QString driver;          // "pulseaudio", "alsa", or empty
        bool beepUnheard = false; // the request was a beep, and no output could play it
        QString started;          // the file of the sound started last; empty before any
    };
    // True once every sound asked for so far has been answered; the report is then current.
    bool answered() const { return engine_.answered(); }
    const Report &lastReport() const { return engine_.lastReport(); }

private:
    class Engine;

    std::function<void()> unheardBeep_;
    EngineOnThread<Engine, Report> engine_;
};

} // namespace kruizel
