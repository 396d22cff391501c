// The background music: a MIDI file played through FluidSynth, looped.
#pragma once

#include "media/AudioOutput.h"
#include "media/MusicPlayer.h"

#include <QByteArray>
#include <QString>

#include <memory>

namespace kruizel {

// One FluidSynth synthesiser and MIDI player, rendered by whoever plays it: an audio output
// of its owner (MidiMusicPlayer) or a test. With no SoundFont it is silent and still
// reports its states, so the game goes on.
class MidiSynth : public MusicPlayer {
public:
    // Loud enough to be heard, low enough to sit under the sound effects without clipping.
    static constexpr double kGain = 0.18;
    // Background music needs no low latency: large periods wake the audio thread seldom,
    // which keeps the game at rest nearly idle, and still halt the music within a blink.
    static constexpr int kPeriodFrames = 3072;
    static constexpr int kPeriods = 2;
    // Voices sounding at once: four times what the game's tune needs.
    static constexpr int kPolyphony = 64;

    struct Options {
        // For the player's owner: false, no audio output is opened, the sound is rendered
        // by hand with render().
        bool audioDriver = true;
        // The PulseAudio sink to play to; empty for the server's default.
        QString pulseSink;
        // The SoundFont file; empty to search the system for one.
        QString soundFont;
    };

    MidiSynth();
    explicit MidiSynth(const Options &options);
    ~MidiSynth() override;
    MidiSynth(const MidiSynth &) = delete;
    MidiSynth &operator=(const MidiSynth &) = delete;

    // The path as the game writes it (backslashes allowed, relative to the current folder).
    // A missing file or one that is not MIDI leaves nothing to play: play() then leaves the
    // player stopped (0), and one line on stderr says why.
    void setFileName(const QString &path) override;
    QString fileName() const override;
    // Plays from where stop() halted it, looping the file.
    void play() override;
    // Halts at once, notes and all.
    void stop() override;
    int playState() const override;

    bool hasSoundFont() const;
    // A playable tune is set.
    bool hasTune() const { return hasFile_; }
    int sampleRate() const;

    // What an audio output renders. Once handed out it is never changed under the output:
    // a new tune then gets a synthesiser of its own, and source() changes with it.
    std::shared_ptr<AudioSource> source();

    // Renders the next frames (stereo, float) into left and right, when no audio output
    // plays this player's source.
    bool render(float *left, float *right, int frames);

    class Synth;

private:
    void newSynth();
    void silence();

    Options options_;
    QString fileName_;
    bool hasFile_ = false;
    bool handedOut_ = false; // an output has the synthesiser
    QByteArray midi_;        // the tune the player loops over
    std::shared_ptr<Synth> synth_;
};

} // namespace kruizel
