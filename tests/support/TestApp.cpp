/*
 * Sets up the game on its test services and lets a test drive it by clicks, menu items and a clock
 * moved by hand. While a TestApp lives, the application uses its scheduler, and the former one is
 * put back at the end, so nested instances must end in reverse order. Actions that go through
 * settle return only after picture reads, pending events and deferred deletes are done.
 */
#include "support/TestApp.h"

#include "platform/desktop/Application.h"
#include "shell/Shell.h"

#include <QCoreApplication>
#include <QDir>
#include <QMenu>

namespace kruizel::test {

namespace {
QtMessageHandler previousHandler = nullptr;

// The offscreen platform cannot raise windows; that is not worth a warning line per test.
void quietOffscreen(QtMsgType type, const QMessageLogContext &context, const QString &msg)
{
    if (msg.startsWith(QStringLiteral("This plugin does not support")))
        return;
    if (previousHandler)
        previousHandler(type, context, msg);
}
} // namespace

QString gameFolder()
{
    return QCoreApplication::applicationDirPath();
}

TestApp::TestApp(Random *randomSource, Media *realMedia)
    : random(randomSource ? *randomSource : seeded)
    , announcer(scheduler)
    , pictures(gameFolder() + QStringLiteral("/Beeld"))
    , mediaInUse(realMedia ? *realMedia : media)
    , screens(shell::makeScreen, [this] { ended = true; })
    , ctx{ scheduler, messages, random, beeper, announcer, pictures, mediaInUse, screens }
{
    // Installed once per process, however many TestApps are made. A second install would return
    // quietOffscreen itself as the previous handler, and it would then call itself without end.
    static const bool installed = [] {
        previousHandler = qInstallMessageHandler(quietOffscreen);
        return true;
    }();
    Q_UNUSED(installed);
    messages.holds = &scheduler;
    beeper.clock = [this] { return scheduler.now(); };
    // The context refers to the screens and the screens need the context, so this link can only be
    // made once both exist.
    screens.setContext(ctx);
    // Clicks and keys sent by the test are stamped on this app's clock, as the game does.
    if (auto *application = dynamic_cast<Application *>(QCoreApplication::instance())) {
        stampedBefore_ = application->scheduler();
        application->setScheduler(&scheduler);
    }
}

TestApp::~TestApp()
{
    // Pending events and deletes run while the services are still alive; the members are destroyed
    // after this body.
    settle();
    if (auto *application = dynamic_cast<Application *>(QCoreApplication::instance()))
        application->setScheduler(stampedBefore_);
}

void TestApp::settle()
{
    // Pictures come from their own threads: a screen shows the same after every event.
    pictures.finishReads();
    // processEvents does not deliver deferred deletes by itself. The second call below catches
    // objects that were released while those events ran.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestApp::advance(std::int64_t ms)
{
    scheduler.advance(ms);
    settle();
}

int TestApp::loadedCount(ScreenId id) const
{
    int n = 0;
    for (Screen *s : screens.loaded())
        n += s->screenId() == id;
    return n;
}

Screen *TestApp::front() const
{
    Screen *last = nullptr;
    // The last visible screen in loaded order wins; with none visible the result is null.
    for (Screen *s : screens.loaded())
        if (s->isVisible())
            last = s;
    return last;
}

QAction *TestApp::menuItem(Screen &s, const QString &itemName)
{
    for (QAction *a : s.menuBar()->findChildren<QAction *>())
        if (a->objectName() == itemName)
            return a;
    // An action listed in a menu may have its parent elsewhere, so the search above can miss it.
    for (QMenu *m : s.menuBar()->findChildren<QMenu *>())
        for (QAction *a : m->actions())
            if (a->objectName() == itemName)
                return a;
    return nullptr;
}

QStringList menuTexts(Screen &s)
{
    QStringList out;
    const QMenu *menu = s.menuBar()->findChild<QMenu *>(QStringLiteral("mnuMenu"));
    if (!menu)
        return out;
    for (QAction *a : menu->actions())
        out << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return out;
}

void TestApp::trigger(Screen &s, const QString &itemName)
{
    QAction *a = menuItem(s, itemName);
    // A failed check marks the test as failed and returns from this function only, so nothing is
    // triggered but the calling test runs on.
    QVERIFY2(a, qPrintable(QStringLiteral("no menu item ") + itemName));
    QVERIFY2(a->isEnabled(), qPrintable(QStringLiteral("menu item disabled: ") + itemName));
    a->trigger();
    settle();
}

void click(QWidget *w)
{
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

Screen &showOnWindow(TestApp &app, ScreenId id, QSize size)
{
    Screen &s = app.screens.shared(id);
    app.screens.show(s);
    // A maximised window takes its size from the monitor, so that state is cleared before the
    // resize.
    s.setWindowState(Qt::WindowNoState);
    s.resize(size);
    s.activateWindow();
    QApplication::processEvents();
    return s;
}

} // namespace kruizel::test
