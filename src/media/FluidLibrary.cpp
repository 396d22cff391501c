// FluidSynth opened when it is first needed. The game calls FluidSynth's functions as its
// header declares them; they are defined here and pass each call on to the library, which is
// opened on the first call. That call comes from the music's or the sounds' own thread, after
// the first screen is shown: the start of the program does not wait for the library and the
// thirty others it brings along. Without the library every call fails the way FluidSynth's
// own calls fail (no settings, no synthesiser), and the game plays on in silence.
#include "media/FluidLibrary.h"

#include "media/SoundLog.h"

#include <fluidsynth.h>

#include <dlfcn.h>

#include <mutex>

namespace kruizel {

namespace {

// The library as Debian installs it (package libfluidsynth3).
constexpr const char *kFluidSynthLibrary = "libfluidsynth.so.3";

void *library()
{
    static void *handle = nullptr;
    static std::once_flag once;
    std::call_once(once, [] {
        handle = dlopen(kFluidSynthLibrary, RTLD_NOW | RTLD_LOCAL);
        if (!handle)
            sayOnce(QStringLiteral("fluidsynth library"),
                    QStringLiteral("the sound library %1 cannot be opened (install libfluidsynth3); "
                                   "music and sounds stay silent")
                        .arg(QString::fromLatin1(kFluidSynthLibrary)));
    });
    return handle;
}

template <typename F> F symbol(const char *name)
{
    void *lib = library();
    return lib ? reinterpret_cast<F>(dlsym(lib, name)) : nullptr;
}

} // namespace

QString openAudioOutput(fluid_settings_t *settings, int periodFrames, int periods, const QString &pulseSink,
                        const std::function<bool()> &open)
{
    fluid_settings_setint(settings, "audio.period-size", periodFrames);
    fluid_settings_setint(settings, "audio.periods", periods);
    if (!pulseSink.isEmpty())
        fluid_settings_setstr(settings, "audio.pulseaudio.device", pulseSink.toUtf8().constData());
    // Both are asked every time: a sound card may come back (or be plugged in) as a server does.
    for (const char *name : { "pulseaudio", "alsa" }) {
        fluid_settings_setstr(settings, "audio.driver", name);
        if (open())
            return QString::fromLatin1(name);
    }
    return {};
}

} // namespace kruizel

// Each function as the header declares it (decltype keeps the two in step), and what it
// gives when the library is missing.
#define KRUIZEL_FLUID(ret, name, params, args, missing)                                             \
    extern "C" ret name params                                                                     \
    {                                                                                              \
        static const auto real = kruizel::symbol<decltype(&name)>(#name);                          \
        return real ? real args : missing;                                                         \
    }

KRUIZEL_FLUID(fluid_settings_t *, new_fluid_settings, (void), (), nullptr)
KRUIZEL_FLUID(void, delete_fluid_settings, (fluid_settings_t * s), (s), void())
KRUIZEL_FLUID(int, fluid_settings_setint, (fluid_settings_t * s, const char *n, int v), (s, n, v), FLUID_FAILED)
KRUIZEL_FLUID(int, fluid_settings_setnum, (fluid_settings_t * s, const char *n, double v), (s, n, v), FLUID_FAILED)
KRUIZEL_FLUID(int, fluid_settings_setstr, (fluid_settings_t * s, const char *n, const char *v), (s, n, v),
              FLUID_FAILED)
KRUIZEL_FLUID(int, fluid_settings_getnum, (fluid_settings_t * s, const char *n, double *v), (s, n, v),
              FLUID_FAILED)
KRUIZEL_FLUID(int, fluid_settings_dupstr, (fluid_settings_t * s, const char *n, char **v), (s, n, v),
              FLUID_FAILED)
KRUIZEL_FLUID(void, fluid_free, (void *p), (p), void())
KRUIZEL_FLUID(fluid_log_function_t, fluid_set_log_function, (int level, fluid_log_function_t f, void *data),
              (level, f, data), nullptr)
KRUIZEL_FLUID(int, fluid_is_soundfont, (const char *file), (file), 0)

KRUIZEL_FLUID(fluid_synth_t *, new_fluid_synth, (fluid_settings_t * s), (s), nullptr)
KRUIZEL_FLUID(void, delete_fluid_synth, (fluid_synth_t * s), (s), void())
KRUIZEL_FLUID(int, fluid_synth_sfload, (fluid_synth_t * s, const char *file, int reset), (s, file, reset),
              FLUID_FAILED)
KRUIZEL_FLUID(int, fluid_synth_reverb_on, (fluid_synth_t * s, int group, int on), (s, group, on), FLUID_FAILED)
KRUIZEL_FLUID(int, fluid_synth_chorus_on, (fluid_synth_t * s, int group, int on), (s, group, on), FLUID_FAILED)
KRUIZEL_FLUID(int, fluid_synth_set_channel_type, (fluid_synth_t * s, int chan, int type), (s, chan, type),
              FLUID_FAILED)
KRUIZEL_FLUID(int, fluid_synth_bank_select, (fluid_synth_t * s, int chan, int bank), (s, chan, bank), FLUID_FAILED)
KRUIZEL_FLUID(int, fluid_synth_program_change, (fluid_synth_t * s, int chan, int program), (s, chan, program),
              FLUID_FAILED)
KRUIZEL_FLUID(int, fluid_synth_all_sounds_off, (fluid_synth_t * s, int chan), (s, chan), FLUID_FAILED)
KRUIZEL_FLUID(int, fluid_synth_write_float,
              (fluid_synth_t * s, int len, void *l, int loff, int linc, void *r, int roff, int rinc),
              (s, len, l, loff, linc, r, roff, rinc), FLUID_FAILED)

KRUIZEL_FLUID(fluid_player_t *, new_fluid_player, (fluid_synth_t * s), (s), nullptr)
KRUIZEL_FLUID(void, delete_fluid_player, (fluid_player_t * p), (p), void())
KRUIZEL_FLUID(int, fluid_player_add_mem, (fluid_player_t * p, const void *b, size_t n), (p, b, n), FLUID_FAILED)
KRUIZEL_FLUID(int, fluid_player_play, (fluid_player_t * p), (p), FLUID_FAILED)
KRUIZEL_FLUID(int, fluid_player_stop, (fluid_player_t * p), (p), FLUID_FAILED)
KRUIZEL_FLUID(int, fluid_player_seek, (fluid_player_t * p, int ticks), (p, ticks), FLUID_FAILED)
KRUIZEL_FLUID(int, fluid_player_set_loop, (fluid_player_t * p, int loop), (p, loop), FLUID_FAILED)
KRUIZEL_FLUID(int, fluid_player_get_status, (fluid_player_t * p), (p), FLUID_PLAYER_DONE)
KRUIZEL_FLUID(int, fluid_player_get_total_ticks, (fluid_player_t * p), (p), 0)
KRUIZEL_FLUID(int, fluid_player_set_playback_callback, (fluid_player_t * p, handle_midi_event_func_t f, void *d),
              (p, f, d), FLUID_FAILED)

KRUIZEL_FLUID(fluid_audio_driver_t *, new_fluid_audio_driver2,
              (fluid_settings_t * s, fluid_audio_func_t f, void *data), (s, f, data), nullptr)
KRUIZEL_FLUID(void, delete_fluid_audio_driver, (fluid_audio_driver_t * d), (d), void())
