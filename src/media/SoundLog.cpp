#include "media/SoundLog.h"

#include <fluidsynth.h>

#ifdef KRUIZEL_HAVE_ALSA
#include <alsa/asoundlib.h>
#endif

#include <QLoggingCategory>

#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace kruizel {

namespace {

Q_LOGGING_CATEGORY(lcSound, "kruizel.sound", QtWarningMsg)

void logFluid(int level, const char *message, void *)
{
    qCDebug(lcSound, "fluidsynth %d: %s", level, message);
}

#ifdef KRUIZEL_HAVE_ALSA
void logAlsa(const char *file, int line, const char *function, int, const char *format, ...)
{
    char text[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    qCDebug(lcSound, "alsa %s:%d (%s): %s", file, line, function, text);
}
#endif

} // namespace

void routeSoundLibraryMessages()
{
    static std::once_flag once;
    std::call_once(once, [] {
        for (int level = FLUID_PANIC; level < LAST_LOG_LEVEL; ++level)
            fluid_set_log_function(level, logFluid, nullptr);
#ifdef KRUIZEL_HAVE_ALSA
        snd_lib_error_set_handler(logAlsa);
#endif
    });
}

} // namespace kruizel
