// Kruizel: seven games of noughts and crosses for children, against the computer.
#include "board/Random.h"
#include "frame/Context.h"
#include "media/GameBeeper.h"
#include "media/RealMedia.h"
#include "platform/desktop/Application.h"
#include "platform/desktop/FirstFrame.h"
#include "platform/desktop/Pictures.h"
#include "platform/desktop/QtBeeper.h"
#include "platform/desktop/QtMessageBoxes.h"
#include "platform/desktop/RealScheduler.h"
#include "platform/keys/AccessibleAnnouncer.h"
#include "platform/services/Announcer.h"
#include "platform/services/Beeper.h"
#include "platform/services/MessageBoxes.h"
#include "platform/services/Scheduler.h"
#include "shell/AppScreens.h"
#include "shell/Shell.h"

#include <QApplication>
#include <QIcon>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {
bool haveDisplay()
{
    const char *platform = std::getenv("QT_QPA_PLATFORM");
    if (platform && *platform)
        return true; // the user chose a platform (offscreen, wayland, ...) on purpose
    const char *x = std::getenv("DISPLAY");
    const char *wl = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wl && *wl);
}
} // namespace

int main(int argc, char *argv[])
{
    if (!haveDisplay()) {
        std::fprintf(stderr, "kruizel: no display found (DISPLAY is not set); start it on a desktop\n");
        return 1;
    }
    kruizel::Application app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kruizel"));
    // Ties the windows to the installed desktop entry (task bar icon, grouping).
    QApplication::setDesktopFileName(QStringLiteral("example.vlinketazen.Kruizel"));
    // Screens close through the menu; hiding the last one must not end the program.
    QApplication::setQuitOnLastWindowClosed(false);

    using namespace kruizel;
    RealScheduler scheduler;
    app.setScheduler(&scheduler);
    QtMessageBoxes messages(&scheduler);
    ClockRandom random(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    random.randomize();
    Pictures pictures = Pictures::besideProgram();
    // The first screen's picture is read while the screens are being built.
    pictures.prefetch(QStringLiteral("kruizel.gif"));
    RealMedia media;
    QtBeeper windowSystemBell;
    GameBeeper beeper(media.wavEffects(), windowSystemBell);
    AppScreens screens(shell::makeScreen, [] { QCoreApplication::exit(0); });
    AccessibleAnnouncer announcer(scheduler);
    Context ctx{ scheduler, messages, random, beeper, announcer, pictures, media, screens };
    screens.setContext(ctx);

    shell::start(screens);
    // The icon is drawn from its SVG by a plug-in of its own: once the first screen is up.
    afterFirstFrame(&app, [] { QApplication::setWindowIcon(QIcon(QStringLiteral(":/design/kruizel.svg"))); });
    return QApplication::exec();
}
