#include "media/MidiCheck.h"

#include "media/SoundLog.h"

#include <fluidsynth.h>

#include <QFile>

#include <memory>

namespace kruizel {

namespace {

int ignoreEvent(void *, fluid_midi_event_t *)
{
    return FLUID_OK;
}

// Lets FluidSynth's own reader load the file once, without a SoundFont or an audio driver
// and played once only: a file it cannot load then ends the player instead of retrying.
bool fluidLoadsOnce(const QByteArray &bytes, QString *why)
{
    const auto fail = [why](const char *text) {
        if (why)
            *why = QString::fromLatin1(text);
        return false;
    };
    std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings(new_fluid_settings(),
                                                                                  &delete_fluid_settings);
    if (!settings)
        return fail("no memory to check it");
    fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
    fluid_settings_setint(settings.get(), "synth.polyphony", 1);
    std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth(new_fluid_synth(settings.get()),
                                                                        &delete_fluid_synth);
    if (!synth)
        return fail("no memory to check it");
    std::unique_ptr<fluid_player_t, decltype(&delete_fluid_player)> player(new_fluid_player(synth.get()),
                                                                           &delete_fluid_player);
    if (!player)
        return fail("no memory to check it");
    fluid_player_set_playback_callback(player.get(), ignoreEvent, nullptr);
    fluid_player_set_loop(player.get(), 1);
    if (fluid_player_add_mem(player.get(), bytes.constData(), static_cast<size_t>(bytes.size())) != FLUID_OK
        || fluid_player_play(player.get()) != FLUID_OK)
        return fail("cannot be queued");
    // The player loads its file on the first block the synth renders.
    float left[64];
    float right[64];
    fluid_synth_write_float(synth.get(), 64, left, 0, 1, right, 0, 1);
    if (fluid_player_get_status(player.get()) != FLUID_PLAYER_PLAYING)
        return fail("is damaged");
    if (fluid_player_get_total_ticks(player.get()) <= 0)
        return fail("holds no music");
    fluid_player_stop(player.get());
    return true;
}

} // namespace

QByteArray playableMidi(const QByteArray &bytes, QString *why)
{
    routeSoundLibraryMessages();
    if (bytes.size() > kMaxMidiBytes) {
        if (why)
            *why = QStringLiteral("is too large");
        return {};
    }
    if (!bytes.startsWith("MThd")) {
        if (why)
            *why = QStringLiteral("is not a MIDI file");
        return {};
    }
    return fluidLoadsOnce(bytes, why) ? bytes : QByteArray();
}

QByteArray readPlayableMidi(const QString &localPath, QString *why)
{
    QFile file(localPath);
    if (!file.exists()) {
        if (why)
            *why = QStringLiteral("not found");
        return {};
    }
    if (file.size() > kMaxMidiBytes) {
        if (why)
            *why = QStringLiteral("is too large");
        return {};
    }
    if (!file.open(QIODevice::ReadOnly)) {
        if (why)
            *why = QStringLiteral("cannot be read");
        return {};
    }
    return playableMidi(file.read(kMaxMidiBytes + 1), why);
}

} // namespace kruizel
