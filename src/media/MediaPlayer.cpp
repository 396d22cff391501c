#include "media/MediaPlayer.h"

#include "media/FluidLibrary.h"
#include "media/MidiCheck.h"
#include "media/SoundLog.h"
#include "media/SoundFont.h"
#include "media/SoundPath.h"

#include <fluidsynth.h>

#include <QFile>


namespace kruizel {

namespace {

void setCommonSettings(fluid_settings_t *settings)
{
    fluid_settings_setint(settings, "synth.lock-memory", 0);
    fluid_settings_setnum(settings, "synth.gain", MediaPlayer::kGain);
    // Off: the loop goes round without resetting the synth, so without a break.
    fluid_settings_setint(settings, "player.reset-synth", 0);
    // The tune sounds 16 voices at most; FluidSynth's 256 cost 2 MB for nothing.
    fluid_settings_setint(settings, "synth.polyphony", MediaPlayer::kPolyphony);
    // Only the samples of the instruments the tune chooses are read: a few hundred kilobytes
    // of the SoundFont's megabytes.
    fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
}

} // namespace

MediaPlayer::MediaPlayer() : MediaPlayer(Options {}) {}

MediaPlayer::MediaPlayer(const Options &options) : options_(options)
{
    routeSoundLibraryMessages();
    settings_ = new_fluid_settings();
    if (!settings_)
        return;
    setCommonSettings(settings_);
    synth_ = new_fluid_synth(settings_);
    if (!synth_)
        return;

    const QString soundFont = options_.soundFont.isEmpty() ? systemSoundFont() : options_.soundFont;
    if (!soundFont.isEmpty()) {
        soundFontId_ = fluid_synth_sfload(synth_, QFile::encodeName(soundFont).constData(), 1);
    }
    if (soundFont.isEmpty())
        sayOnce(QStringLiteral("soundfont"),
                QStringLiteral("no General MIDI SoundFont found (install timgm6mb-soundfont or "
                               "fluid-soundfont-gm); the music stays silent"));
    else if (soundFontId_ < 0)
        sayOnce(QStringLiteral("soundfont ") + soundFont,
                QStringLiteral("SoundFont %1 %2; the music stays silent")
                    .arg(soundFont, QFile::exists(soundFont) ? QStringLiteral("is damaged")
                                                             : QStringLiteral("not found")));

    makePlayer();
    // The audio output opens on the first play(): a screen whose player never plays holds
    // no stream of the sound server.
}

MediaPlayer::~MediaPlayer()
{
    // The driver's thread runs the synth and the player: it goes first.
    stopDriver();
    if (player_)
        delete_fluid_player(player_);
    if (synth_)
        delete_fluid_synth(synth_);
    if (settings_)
        delete_fluid_settings(settings_);
}

void MediaPlayer::makePlayer()
{
    if (!synth_)
        return;
    player_ = new_fluid_player(synth_);
    if (player_)
        fluid_player_set_loop(player_, -1);
}

bool MediaPlayer::startDriver()
{
    // Without a SoundFont there is nothing to hear; the player still keeps its states.
    if (!options_.audioDriver || !synth_ || soundFontId_ < 0)
        return false;
    driverName_ = openAudioOutput(settings_, kPeriodFrames, kPeriods, options_.pulseSink, [this] {
        driver_ = new_fluid_audio_driver(settings_, synth_);
        return driver_ != nullptr;
    });
    everOpened_ = everOpened_ || driver_ != nullptr;
    return driver_ != nullptr;
}

void MediaPlayer::stopDriver()
{
    if (driver_)
        delete_fluid_audio_driver(driver_);
    driver_ = nullptr;
    driverName_.clear();
}

void MediaPlayer::setFileName(const QString &path)
{
    fileName_ = path;
    if (!player_)
        return;
    // A file FluidSynth cannot load would keep a looping player retrying on the audio
    // thread, so it is checked first; the player then loops over these very bytes, never
    // over a file that may change on disk.
    const QString local = localSoundPath(path);
    QString why;
    const QByteArray midi = local.isEmpty() ? QByteArray() : readPlayableMidi(local, &why);
    // Named once a run, however often a new variant 1 screen sets the tune again.
    if (!local.isEmpty() && midi.isEmpty())
        sayOnce(QStringLiteral("music file ") + local,
                QStringLiteral("music file %1 %2; no music").arg(local, why));

    if (hasFile_ && !midi.isEmpty() && midi == midi_) {
        // The same tune again starts from its beginning; the audio thread plays on.
        fluid_player_seek(player_, 0);
        return;
    }
    if (hasFile_) {
        // FluidSynth cannot empty a playlist; a new player takes the new file. The driver's
        // thread runs the old one, so it stops (within one period) while the player is swapped.
        const bool hadDriver = driver_ != nullptr;
        stopDriver();
        silence();
        delete_fluid_player(player_);
        player_ = nullptr;
        hasFile_ = false;
        midi_.clear();
        makePlayer();
        if (hadDriver)
            startDriver();
        if (!player_)
            return;
    }
    if (midi.isEmpty())
        return;
    hasFile_ = fluid_player_add_mem(player_, midi.constData(), static_cast<size_t>(midi.size())) == FLUID_OK;
    if (hasFile_)
        midi_ = midi;
}

QString MediaPlayer::fileName() const
{
    return fileName_;
}

void MediaPlayer::play()
{
    if (!player_ || !hasFile_)
        return;
    // A device that worked before and is away now is its server restarting: the owner
    // waits for it; only a device never found is named here.
    if (!driver_ && !startDriver() && options_.audioDriver && soundFontId_ >= 0 && !everOpened_)
        sayOnce(QStringLiteral("music device"),
                QStringLiteral("no audio device for the music (neither PulseAudio nor ALSA); "
                               "it plays silently"));
    fluid_synth_reverb_on(synth_, -1, 1);
    fluid_synth_chorus_on(synth_, -1, 1);
    fluid_player_play(player_);
}

void MediaPlayer::stop()
{
    if (!player_)
        return;
    fluid_player_stop(player_);
    silence();
    stopDriver();
}

void MediaPlayer::closeOutput()
{
    stop();
}

int MediaPlayer::playedTicks() const
{
    return player_ ? fluid_player_get_current_tick(player_) : 0;
}

void MediaPlayer::dropOutput()
{
    stopDriver();
}

bool MediaPlayer::reopenOutput()
{
    stopDriver();
    return playState() == kPlaying && startDriver();
}

void MediaPlayer::silence()
{
    // The player only releases its notes at its next tick, released notes ring on, and the
    // reverb and chorus echo what was played: all three would be heard after a halt.
    fluid_synth_all_sounds_off(synth_, -1);
    fluid_synth_reverb_on(synth_, -1, 0);
    fluid_synth_chorus_on(synth_, -1, 0);
}

int MediaPlayer::playState() const
{
    return player_ && fluid_player_get_status(player_) == FLUID_PLAYER_PLAYING ? kPlaying
                                                                                : kStopped;
}

int MediaPlayer::sampleRate() const
{
    double rate = 44100.0;
    if (settings_)
        fluid_settings_getnum(settings_, "synth.sample-rate", &rate);
    return static_cast<int>(rate);
}

bool MediaPlayer::render(float *left, float *right, int frames)
{
    if (driver_ || !synth_)
        return false;
    return fluid_synth_write_float(synth_, frames, left, 0, 1, right, 0, 1) == FLUID_OK;
}

} // namespace kruizel
