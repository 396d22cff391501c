/*
 * Keeps two streams apart: what the sound libraries report goes through callbacks to a debug
 * logging category, while the game's own lines go to stderr, one per key. The callbacks are
 * installed once for the process. The keys and lines already said are shared by all threads and
 * touched only under saidLock.
 */
#include "media/SoundLog.h"

#include <fluidsynth.h>

#ifdef KRUIZEL_HAVE_ALSA
#include <alsa/asoundlib.h>
#endif
#ifdef KRUIZEL_HAVE_GLIB
#include <glib.h>
#endif

#include <QLoggingCategory>
#include <QSet>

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
    // A longer message is cut to 511 characters and the closing zero.
    char text[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    qCDebug(lcSound, "alsa %s:%d (%s): %s", file, line, function, text);
}
#endif

std::mutex saidLock;
QSet<QString> saidKeys;
QStringList saidLines;

#ifdef KRUIZEL_HAVE_GLIB
// FluidSynth's SoundFont reader complains through GLib ("CRITICAL **: ipatch_...") about a
// damaged SoundFont, several lines for the one file the game already names.
void logGlib(const gchar *domain, GLogLevelFlags level, const gchar *message, gpointer)
{
    qCDebug(lcSound, "glib %s %d: %s", domain ? domain : "-", int(level), message);
}
#endif

} // namespace

bool sayOnce(const QString &key, const QString &text)
{
    // Held from the lookup to the print, so two threads bringing the same key cannot both speak,
    // and stderr shows the lines in the order of saidLines. The key alone decides: a different
    // text under a known key is dropped.
    const std::lock_guard<std::mutex> hold(saidLock);
    if (saidKeys.contains(key))
        return false;
    saidKeys.insert(key);
    saidLines << text;
    std::fprintf(stderr, "kruizel: %s\n", text.toLocal8Bit().constData());
    return true;
}

void saySoundServerGone()
{
    sayOnce(QStringLiteral("sound server gone"),
            QStringLiteral("the sound server is gone; music and sounds come back when it returns"));
}

QStringList saidSoFar()
{
    const std::lock_guard<std::mutex> hold(saidLock);
    return saidLines;
}

void routeSoundLibraryMessages()
{
    static std::once_flag once;
    // A thread calling during the first run waits until the handlers are in place.
    std::call_once(once, [] {
        // FluidSynth keeps one log function per level, so each level is set in turn.
        for (int level = FLUID_PANIC; level < LAST_LOG_LEVEL; ++level)
            fluid_set_log_function(level, logFluid, nullptr);
#ifdef KRUIZEL_HAVE_ALSA
        snd_lib_error_set_handler(logAlsa);
#endif
#ifdef KRUIZEL_HAVE_GLIB
        // The game itself logs nothing through GLib: what comes without a domain is theirs.
        const auto levels = GLogLevelFlags(G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING
                                           | G_LOG_LEVEL_MESSAGE);
        // GLib handlers belong to one domain, and null stands for messages without one. The cast
        // gives both list entries the same type, which the loop needs to compile.
        for (const char *domain : { static_cast<const char *>(nullptr), "libInstPatch" })
            g_log_set_handler(domain, levels, logGlib, nullptr);
#endif
    });
}

} // namespace kruizel
