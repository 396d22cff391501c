// Test forms of the platform services.
#pragma once

#include "board/Random.h"
#include "media/Media.h"
#include "platform/services/Announcer.h"
#include "platform/services/Beeper.h"
#include "platform/services/MessageBoxes.h"
#include "platform/services/Scheduler.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <vector>

namespace kruizel::test {

// Hands out a fixed list of values, then repeats the last one (0 when none was given).
class ScriptedRandom : public Random {
public:
    ScriptedRandom(std::initializer_list<double> values = {}) : values_(values) {}
    void push(double v) { values_.push_back(v); }
    double next() override;
    void randomize() override { ++randomizeCount; }
    int draws = 0;
    int randomizeCount = 0;

private:
    std::deque<double> values_;
    double last_ = 0.0;
};

// Each draw lands on the next of n things in turn: 0, 1, ... n-1, 0, ...; a rule that draws
// again over taken cells then takes the first free one from there on, and never loops.
class CyclingRandom : public Random {
public:
    explicit CyclingRandom(int n = 9) : n_(n) {}
    double next() override { return (static_cast<double>(k_++ % n_) + 0.5) / n_; }
    void randomize() override {}

private:
    int n_;
    int k_ = 0;
};

// A reproducible generator: the game's own with a fixed seed that randomize() keeps.
class SeededRandom : public Random {
public:
    explicit SeededRandom(std::uint64_t seed = 1) : inner_(seed) {}
    double next() override { return inner_.next(); }
    void randomize() override {}

private:
    ClockRandom inner_;
};

struct ShownBox {
    QString text;
    QString title;
    MessageBoxes::Icon icon;
    QString spoken; // read with the box, never shown
};

// Records every box and returns at once, as if the player pressed OK.
class RecordingMessageBoxes : public MessageBoxes {
public:
    void show(const QString &text, const QString &title, Icon icon, const QString &spoken) override;
    QStringList texts() const;
    std::vector<ShownBox> boxes;
    // Runs while a box "is open", before show() returns.
    std::function<void(const ShownBox &)> whileOpen;
    // With a scheduler, no timer ticks while a box is open.
    VirtualScheduler *holds = nullptr;
    // How long the player reads each box before pressing OK, on the held virtual clock.
    std::int64_t readingMs = 0;
};

// Records every sentence a screen reader would speak, one an event.
class RecordingAnnouncer : public Announcer {
public:
    explicit RecordingAnnouncer(Scheduler &scheduler) : Announcer(scheduler), clock_(scheduler) {}
    // The sentences spoken since the last call, and forgets them.
    QStringList take() { return std::exchange(sentences, {}); }
    QStringList sentences;
    // Every sentence spoken, with the time it went to the screen reader ("4016 X in vakje 2.").
    QStringList timeline;

protected:
    void speak(const QString &sentence) override
    {
        sentences << sentence;
        timeline << QString::number(clock_.now()) + u' ' + sentence;
    }

private:
    Scheduler &clock_;
};

class CountingBeeper : public Beeper {
public:
    void beep() override { ++count; }
    void tick() override { tickedAt.push_back(clock ? clock() : 0); }
    int count = 0;
    // When each tick sounded, on the clock given (the virtual one in a TestApp).
    std::vector<std::int64_t> tickedAt;
    std::function<std::int64_t()> clock;
};

class FakeMusicPlayer : public MusicPlayer {
public:
    void setFileName(const QString &path) override { file = path; }
    QString fileName() const override { return file; }
    void play() override { state = kPlaying; ++plays; }
    void stop() override { state = kStopped; ++stops; }
    int playState() const override { return state; }
    QString file;
    int state = kStopped;
    int plays = 0;
    int stops = 0;
};

class RecordingSoundEffects : public SoundEffects {
public:
    void play(const QString &path) override { played.push_back(path); }
    QStringList played;
};

// Players that make no sound; remembers every music player it made while it lives.
class FakeMedia : public Media {
public:
    std::unique_ptr<MusicPlayer> makeMusicPlayer() override;
    SoundEffects &effects() override { return sounds; }
    // The player made last, or null when it was destroyed.
    FakeMusicPlayer *lastPlayer() const;
    RecordingSoundEffects sounds;
    int made = 0;

private:
    struct Tracker;
    std::vector<std::shared_ptr<Tracker>> trackers_;
};

} // namespace kruizel::test
