// Memory over a long afternoon: "Opnieuw spelen" on variant 1, "Ander spel" to variant 7 and
// back, many times, through the real screens and registry. Every cycle leaves one fresh
// variant 1 screen loaded and hidden until the end, as the game's rules want.
//
//   bench_memory_cycles [CYCLES] [--real-media] [--unload-hidden]
// --unload-hidden unloads each hidden fresh screen at once: the reference the kept screens
// are measured against.
#include "media/RealMedia.h"
#include "shell/Shell.h"
#include "support/TestApp.h"

#include <QApplication>
#include <QFile>

#include <cstdio>
#include <cstring>
#include <memory>

using namespace kruizel;
using namespace kruizel::test;

namespace {

double residentMiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return -1;
}

bool trigger(TestApp &app, const char *item)
{
    Screen *front = app.front();
    QAction *a = front ? app.menuItem(*front, QString::fromLatin1(item)) : nullptr;
    if (!a || !a->isEnabled()) {
        std::fprintf(stderr, "no menu item %s on the screen in front\n", item);
        return false;
    }
    a->trigger();
    app.settle();
    return true;
}

struct Result {
    double start = 0, afterFirst = 0, end = 0;
    std::size_t loaded = 0;
};

// One program: start-up, then the cycles.
bool run(int cycles, Media *media, bool unloadHidden, Result &r)
{
    TestApp app(nullptr, media);
    shell::start(app.screens);
    app.settle();
    r.start = residentMiB();
    for (int i = 0; i < cycles; ++i) {
        if (!trigger(app, "mnuOpnieuw"))
            return false;
        app.advance(1000); // the loading screen opens the fresh variant 1
        Screen *fresh = app.front();
        if (!trigger(app, "mnuSpel7") || !trigger(app, "mnuSpel1"))
            return false;
        if (unloadHidden && fresh && !fresh->isVisible()) {
            app.screens.unload(*fresh);
            app.settle();
        }
        if (i == 0)
            r.afterFirst = residentMiB();
    }
    r.end = residentMiB();
    r.loaded = app.screens.loaded().size();
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    int cycles = 500;
    bool realMedia = false;
    bool unloadHidden = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--real-media") == 0)
            realMedia = true;
        else if (std::strcmp(argv[i], "--unload-hidden") == 0)
            unloadHidden = true;
        else
            cycles = std::max(1, std::atoi(argv[i]));
    }
    std::unique_ptr<Media> media;
    if (realMedia)
        media = std::make_unique<RealMedia>();

    Result r;
    if (!run(cycles, media.get(), unloadHidden, r))
        return 1;
    const double growth = r.end - r.afterFirst;
    std::printf("%s: %d cycles (%s, %s media): resident %.1f MiB at start-up, %.1f after the first cycle, "
                "%.1f after the last: growth %.1f MiB (%.1f KiB a cycle), %zu screens loaded\n",
                unloadHidden ? "reference, hidden fresh screens unloaded at once" : "hidden fresh screens kept loaded",
                cycles, qPrintable(QGuiApplication::platformName()), realMedia ? "real" : "silent test", r.start,
                r.afterFirst, r.end, growth, growth * 1024.0 / std::max(1, cycles - 1), r.loaded);
    return 0;
}
