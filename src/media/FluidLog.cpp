/*
 * Installs one handler for every FluidSynth log level, passing messages to Qt's logging.
 */
#include "media/FluidLog.h"

#include <fluidsynth.h>

#include <QLoggingCategory>

#include <mutex>

namespace kruizel {

namespace {

Q_LOGGING_CATEGORY(lcFluid, "kruizel.fluidsynth", QtWarningMsg)

void logFluid(int level, const char *message, void *)
{
    // Even a panic goes out as debug; the number keeps its severity.
    qCDebug(lcFluid, "%d: %s", level, message);
}

} // namespace

void routeFluidSynthLog()
{
    static std::once_flag once;
    // A concurrent caller waits here until all levels are routed.
    std::call_once(once, [] {
        for (int level = FLUID_PANIC; level < LAST_LOG_LEVEL; ++level)
            fluid_set_log_function(level, logFluid, nullptr);
    });
}

} // namespace kruizel
