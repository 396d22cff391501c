// The background music: a MIDI file played through FluidSynth, looped.
#pragma once

#include "media/MusicPlayer.h"

#include <QByteArray>
#include <QString>

// FluidSynth's handle types, as its headers declare them.
typedef struct _fluid_hashtable_t fluid_settings_t;
typedef struct _fluid_synth_t fluid_synth_t;
typedef struct _fluid_player_t fluid_player_t;
typedef struct _fluid_audio_driver_t fluid_audio_driver_t;

namespace kruizel {

// One FluidSynth synthesiser and MIDI player. With no SoundFont or no audio device it is
// silent and still reports its states, so the game goes on.
class MediaPlayer : public MusicPlayer {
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
        // False: no audio driver; the owner renders the sound with render().
        bool audioDriver = true;
        // The PulseAudio sink to play to; empty for the server's default.
        QString pulseSink;
        // The SoundFont file; empty to search the system for one.
        QString soundFont;
    };

    MediaPlayer();
    explicit MediaPlayer(const Options &options);
    ~MediaPlayer() override;
    MediaPlayer(const MediaPlayer &) = delete;
    MediaPlayer &operator=(const MediaPlayer &) = delete;

    // The path as the game writes it (backslashes allowed, relative to the current folder).
    // A missing file or one that is not MIDI leaves nothing to play: play() then leaves the
    // player stopped (0), and one line on stderr says why.
    void setFileName(const QString &path) override;
    QString fileName() const override;
    // Plays from where stop() halted it, looping the file; opens the audio output first.
    void play() override;
    // Halts at once, notes and all, and closes the audio output: music that is off costs
    // nothing. The next play() opens it again.
    void stop() override;
    int playState() const override;
    void closeOutput() override;

    // Where the tune is, in MIDI ticks; it moves only while the audio output takes samples,
    // so a tune that stands still while playing tells that the output is gone.
    int playedTicks() const;
    // Lets go of an audio output that no longer takes samples; the player stays playing.
    void dropOutput();
    // Opens the audio output again for a playing tune. False when no output could be opened.
    bool reopenOutput();

    bool hasSoundFont() const { return soundFontId_ >= 0; }
    // A playable tune is set.
    bool hasTune() const { return hasFile_; }
    bool hasAudioDriver() const { return driver_ != nullptr; }
    // "pulseaudio", "alsa", or empty when there is no audio driver.
    QString audioDriverName() const { return driverName_; }
    int sampleRate() const;

    // Only without an audio driver: renders the next frames (stereo, float) into left and
    // right. Returns false, rendering nothing, when an audio driver plays the sound.
    bool render(float *left, float *right, int frames);

private:
    bool startDriver();
    void stopDriver();
    void makePlayer();
    void silence();

    Options options_;
    QString fileName_;
    bool hasFile_ = false;
    QByteArray midi_; // the tune the player loops over
    int soundFontId_ = -1;
    QString driverName_;
    bool everOpened_ = false;
    fluid_settings_t *settings_ = nullptr;
    fluid_synth_t *synth_ = nullptr;
    fluid_player_t *player_ = nullptr;
    fluid_audio_driver_t *driver_ = nullptr;
};

} // namespace kruizel
