#include "media/MidiSynth.h"

#include "media/FluidLibrary.h"
#include "media/MidiCheck.h"
#include "media/SoundFont.h"
#include "media/SoundLog.h"
#include "media/SoundPath.h"
#include "platform/files/FileCheck.h"

#include <fluidsynth.h>

#include <QFile>

#include <algorithm>

namespace kruizel {

namespace {

constexpr int kChannels = 16;
constexpr int kDrumChannel = 9;

void setCommonSettings(fluid_settings_t *settings)
{
    fluid_settings_setint(settings, "synth.lock-memory", 0);
    fluid_settings_setnum(settings, "synth.gain", MidiSynth::kGain);
    // Off: the loop goes round without resetting the synth, so without a break.
    fluid_settings_setint(settings, "player.reset-synth", 0);
    // The tune sounds 16 voices at most; FluidSynth's 256 cost 2 MB for nothing.
    fluid_settings_setint(settings, "synth.polyphony", MidiSynth::kPolyphony);
    // Only the samples of the instruments the tune chooses are read: a few hundred kilobytes
    // of the SoundFont's megabytes. They are read as the tune is set, on the music's thread,
    // never as it plays (MidiSynth::Synth::preload).
    fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
}

} // namespace

// The synthesiser, its SoundFont and the tune's player: what an audio output renders.
class MidiSynth::Synth : public AudioSource {
public:
    explicit Synth(const QString &soundFontOption)
    {
        routeSoundLibraryMessages();
        settings = new_fluid_settings();
        if (!settings)
            return;
        setCommonSettings(settings);
        synth = new_fluid_synth(settings);
        if (!synth)
            return;
        const QString soundFont = soundFontOption.isEmpty() ? systemSoundFont() : soundFontOption;
        // A pipe or a device given as the SoundFont would hold the music's thread up for ever.
        const QString unreadable = soundFont.isEmpty() ? QString() : unreadableBecause(soundFont);
        if (!soundFont.isEmpty() && unreadable.isEmpty())
            soundFontId = fluid_synth_sfload(synth, QFile::encodeName(soundFont).constData(), 1);
        if (soundFont.isEmpty())
            sayOnce(QStringLiteral("soundfont"),
                    QStringLiteral("no General MIDI SoundFont found (install timgm6mb-soundfont or "
                                   "fluid-soundfont-gm); the music stays silent"));
        else if (soundFontId < 0)
            sayOnce(QStringLiteral("soundfont ") + soundFont,
                    QStringLiteral("SoundFont %1 %2; the music stays silent")
                        .arg(soundFont, unreadable.isEmpty() ? QStringLiteral("is damaged") : unreadable));
        makePlayer();
    }

    ~Synth() override
    {
        if (player)
            delete_fluid_player(player);
        if (synth)
            delete_fluid_synth(synth);
        if (settings)
            delete_fluid_settings(settings);
    }

    void makePlayer()
    {
        if (!synth)
            return;
        player = new_fluid_player(synth);
        if (player)
            fluid_player_set_loop(player, -1);
    }

    // With dynamic sample loading a preset's samples are read from the SoundFont when a
    // channel first chooses it, and let go when no channel holds it. Each instrument of the
    // tune is chosen here on a channel the tune leaves alone, so that its samples are read now
    // and stay while the tune plays and loops: the audio thread reads no file.
    void preload(const QByteArray &tune)
    {
        if (!synth || soundFontId < 0)
            return;
        quint16 used = 0;
        const QList<TuneInstrument> instruments = tuneInstruments(tune, &used);
        int channel = 0;
        for (const TuneInstrument &i : instruments) {
            while (channel < kChannels && ((used >> channel) & 1u || channel == kDrumChannel))
                ++channel;
            if (channel == kChannels)
                break; // a tune of more instruments than a game's
            fluid_synth_set_channel_type(synth, channel, i.drums ? CHANNEL_TYPE_DRUM : CHANNEL_TYPE_MELODIC);
            fluid_synth_bank_select(synth, channel, i.bank);
            fluid_synth_program_change(synth, channel, i.program);
            ++channel;
        }
    }

    void render(float *left, float *right, int frames) override
    {
        if (!synth || fluid_synth_write_float(synth, frames, left, 0, 1, right, 0, 1) != FLUID_OK) {
            std::fill(left, left + frames, 0.0f);
            std::fill(right, right + frames, 0.0f);
        }
    }

    fluid_settings_t *settings = nullptr;
    fluid_synth_t *synth = nullptr;
    fluid_player_t *player = nullptr;
    int soundFontId = -1;
};

MidiSynth::MidiSynth() : MidiSynth(Options {}) {}

MidiSynth::MidiSynth(const Options &options) : options_(options)
{
    newSynth();
}

// The synthesiser may outlive the player: an output let go still holds it until it ends.
MidiSynth::~MidiSynth() = default;

void MidiSynth::newSynth()
{
    synth_ = std::make_shared<Synth>(options_.soundFont);
    handedOut_ = false;
}

bool MidiSynth::hasSoundFont() const
{
    return synth_->soundFontId >= 0;
}

std::shared_ptr<AudioSource> MidiSynth::source()
{
    handedOut_ = true;
    return synth_;
}

void MidiSynth::setFileName(const QString &path)
{
    fileName_ = path;
    if (!synth_->player)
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
        fluid_player_seek(synth_->player, 0);
        return;
    }
    if (hasFile_) {
        // FluidSynth cannot empty a playlist; a new player takes the new file. One an output
        // renders is never changed under it: the new tune gets a synthesiser of its own.
        hasFile_ = false;
        midi_.clear();
        if (handedOut_) {
            fluid_player_stop(synth_->player);
            silence();
            newSynth();
        } else {
            silence();
            delete_fluid_player(synth_->player);
            synth_->player = nullptr;
            synth_->makePlayer();
        }
        if (!synth_->player)
            return;
    }
    if (midi.isEmpty())
        return;
    hasFile_ = fluid_player_add_mem(synth_->player, midi.constData(), static_cast<size_t>(midi.size())) == FLUID_OK;
    if (hasFile_) {
        midi_ = midi;
        synth_->preload(midi);
    }
}

QString MidiSynth::fileName() const
{
    return fileName_;
}

void MidiSynth::play()
{
    if (!synth_->player || !hasFile_)
        return;
    fluid_synth_reverb_on(synth_->synth, -1, 1);
    fluid_synth_chorus_on(synth_->synth, -1, 1);
    fluid_player_play(synth_->player);
}

void MidiSynth::stop()
{
    if (!synth_->player)
        return;
    fluid_player_stop(synth_->player);
    silence();
}

void MidiSynth::silence()
{
    // The player only releases its notes at its next tick, released notes ring on, and the
    // reverb and chorus echo what was played: all three would be heard after a halt.
    fluid_synth_all_sounds_off(synth_->synth, -1);
    fluid_synth_reverb_on(synth_->synth, -1, 0);
    fluid_synth_chorus_on(synth_->synth, -1, 0);
}

int MidiSynth::playState() const
{
    return synth_->player && fluid_player_get_status(synth_->player) == FLUID_PLAYER_PLAYING ? kPlaying : kStopped;
}

int MidiSynth::sampleRate() const
{
    double rate = 44100.0;
    if (synth_->settings)
        fluid_settings_getnum(synth_->settings, "synth.sample-rate", &rate);
    return static_cast<int>(rate);
}

bool MidiSynth::render(float *left, float *right, int frames)
{
    if (!synth_->synth)
        return false;
    return fluid_synth_write_float(synth_->synth, frames, left, 0, 1, right, 0, 1) == FLUID_OK;
}

} // namespace kruizel
