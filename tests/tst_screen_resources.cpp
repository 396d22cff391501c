// What a screen holds while it waits: hidden fresh screens at rest, pictures read once and
// shared (the first screen's read ahead), timers that never reach a screen once it is
// unloaded, and the work that waits for the first window.
#include "platform/canvas/Controls.h"
#include "platform/desktop/FirstFrame.h"
#include "shell/Shell.h"
#include "support/TestApp.h"
#include "variant1/frmOxo1.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWidget>
#include <QWindow>

using namespace kruizel;
using namespace kruizel::test;

namespace {

// A screen with one timer of its own, to unload and hide at will.
class Probe : public Screen {
public:
    explicit Probe(Context &ctx) : Screen(ctx, ScreenId::Laden, QStringLiteral("probe"), Qt::white)
    {
        timer = &addTimer(100, true, [this] { ++ticks; });
    }
    Timer *timer;
    int ticks = 0;
};

// A registry of probes on the test services of app.
struct Probes {
    explicit Probes(TestApp &app)
        : screens([](ScreenId, Context &ctx) { return new Probe(ctx); }, {})
        , ctx{ app.scheduler, app.messages, app.random, app.beeper, app.announcer, app.pictures, app.media, screens }
    {
        screens.setContext(ctx);
    }
    AppScreens screens;
    Context ctx;
};

void writePicture(const QString &path, QColor colour, QSize size = QSize(8, 8))
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QVERIFY(image.save(path, "PNG"));
}

// Windows an earlier test left shown would count as the first window.
void hideEveryWindow()
{
    const auto windows = QGuiApplication::topLevelWindows();
    for (QWindow *w : windows)
        w->hide();
}

} // namespace

class TestScreenResources : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aTimerOfAnUnloadedScreenNeverRuns()
    {
        TestApp app;
        Probes probes(app);
        auto &probe = static_cast<Probe &>(probes.screens.fresh(ScreenId::Laden));
        app.scheduler.advance(100);
        QCOMPARE(probe.ticks, 1);
        probes.screens.unload(probe);
        QVERIFY(!probe.timer->isEnabled());
        // Started again before the screen is gone (a handler that goes on after unloading it).
        probe.timer->setEnabled(true);
        app.scheduler.advance(300);
        QCOMPARE(probe.ticks, 1);
        QCOMPARE(probes.screens.ticksAfterUnload(), 3);
        app.settle();
    }

    void hidingAFreshScreenStopsItsTimersAndASharedOneKeepsThem()
    {
        TestApp app;
        Probes probes(app);
        auto &shared = static_cast<Probe &>(probes.screens.shared(ScreenId::Laden));
        auto &fresh = static_cast<Probe &>(probes.screens.fresh(ScreenId::Laden));
        probes.screens.show(shared);
        probes.screens.show(fresh);
        probes.screens.hide(shared);
        probes.screens.hide(fresh);
        QVERIFY(shared.hasRunningTimer());
        QVERIFY(!fresh.hasRunningTimer());
        app.scheduler.advance(250);
        QCOMPARE(shared.ticks, 2);
        QCOMPARE(fresh.ticks, 0);
        // The shared screen, shown again, goes on where it was.
        probes.screens.show(shared);
        app.scheduler.advance(100);
        QCOMPARE(shared.ticks, 3);
    }

    // "Opnieuw spelen", then "Ander spel": the fresh variant 1 stays loaded and hidden for
    // the rest of the run. It must cost as little as possible there.
    void aHiddenFreshVariantOneRestsAndSharesItsPicture()
    {
        TestApp app;
        shell::start(app.screens);
        app.trigger(app.shared<frmOxo1>(), QStringLiteral("mnuOpnieuw"));
        app.advance(1000);
        auto *fresh = dynamic_cast<frmOxo1 *>(app.front());
        QVERIFY(fresh && fresh != &app.shared<frmOxo1>());
        click(control<QPushButton>(*fresh, QStringLiteral("cmdStarten")));
        QWidget *cell = control(*fresh, QStringLiteral("Vakje4"));
        click(cell);
        click(cell); // taken: a beep, and the cells flicker for a few frames
        QVERIFY(fresh->isFlickering());
        QVERIFY(fresh->hasRunningTimer());

        // Both screens show one picture read once.
        const QPixmap own = control<ImageControl>(*fresh, QStringLiteral("imgOxo"))->picture();
        const QPixmap shared = control<ImageControl>(app.shared<frmOxo1>(), QStringLiteral("imgOxo"))->picture();
        QVERIFY(!own.isNull());
        QCOMPARE(own.cacheKey(), shared.cacheKey());

        app.trigger(*fresh, QStringLiteral("mnuSpel7"));
        QVERIFY(!fresh->isVisible());
        QVERIFY(!app.screens.isShared(*fresh));
        QVERIFY(!fresh->hasRunningTimer());

        // Two music players in all: the first shared screen's and the one of the shared screen
        // loaded again for the music; the fresh screen never made one.
        QCOMPARE(app.media.made, 2);

        // Once the event that hid it is over, it keeps its match but no control, menu or window.
        app.settle();
        QVERIFY(fresh->isRetired());
        QCOMPARE(app.loadedCount(ScreenId::Oxo1), 2);
        QVERIFY(!fresh->findChild<QWidget *>(QStringLiteral("imgOxo")));
        QVERIFY(!fresh->findChild<QMenu *>());
        QVERIFY(!fresh->testAttribute(Qt::WA_WState_Created));
        QCOMPARE(fresh->match().gamesPlayed, 0);
    }

    void aPictureIsReadOnceForEveryScreen()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("spook.gif"));
        writePicture(path, Qt::red);
        Pictures pictures(dir.path());
        const QPixmap first = pictures.loadNow(QStringLiteral("\\spook.gif"));
        QVERIFY(QFile::remove(path));
        const QPixmap second = pictures.loadNow(QStringLiteral("spook.gif"));
        QVERIFY(!second.isNull());
        QCOMPARE(second.cacheKey(), first.cacheKey());
    }

    // On a smaller screen a picture is read from its small copy when that copy holds enough
    // pixels; what the screen gets has the same size either way.
    void smallerScreensReadTheSmallCopy_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QByteArray>("small"); // "none", "damaged", or a size "WxH"
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QSize>("size");
        QTest::newRow("4K screen") << QSize(3840, 2160) << QByteArray("220x110") << QColor(Qt::red) << QSize(400, 200);
        QTest::newRow("1920x1080") << QSize(1920, 1080) << QByteArray("220x110") << QColor(Qt::blue) << QSize(210, 105);
        QTest::newRow("1280x800") << QSize(1280, 800) << QByteArray("220x110") << QColor(Qt::blue) << QSize(156, 78);
        QTest::newRow("copy too small") << QSize(1920, 1080) << QByteArray("200x100") << QColor(Qt::red) << QSize(210, 105);
        QTest::newRow("no copy") << QSize(1280, 800) << QByteArray("none") << QColor(Qt::red) << QSize(156, 78);
        QTest::newRow("damaged copy") << QSize(1280, 800) << QByteArray("damaged") << QColor(Qt::red) << QSize(156, 78);
    }
    void smallerScreensReadTheSmallCopy()
    {
        QFETCH(QSize, screen);
        QFETCH(QByteArray, small);
        QFETCH(QColor, colour);
        QFETCH(QSize, size);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("klein")));
        writePicture(dir.filePath(QStringLiteral("kruizel.gif")), Qt::red, QSize(400, 200));
        const QString copy = dir.filePath(QStringLiteral("klein/kruizel.gif"));
        if (small == "damaged") {
            QFile f(copy);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("GIF89a, maar niet echt");
        } else if (small != "none") {
            const QList<QByteArray> wh = small.split('x');
            writePicture(copy, Qt::blue, QSize(wh[0].toInt(), wh[1].toInt()));
        }
        Pictures pictures(dir.path());
        pictures.setLargestScreen(screen);
        const QPixmap p = pictures.loadNow(QStringLiteral("\\kruizel.gif"));
        QCOMPARE(p.size(), size);
        QCOMPARE(p.toImage().pixelColor(p.width() / 2, p.height() / 2), colour);
    }

    // A picture comes from its own thread after the call: to the image that asked for it last,
    // never over a picture asked for later, and never to an image that is gone.
    void aPictureComesLaterToTheImageThatStillWantsIt()
    {
        QTemporaryDir dir;
        writePicture(dir.filePath(QStringLiteral("spook.gif")), Qt::red);
        writePicture(dir.filePath(QStringLiteral("clown.gif")), Qt::blue);
        Pictures pictures(dir.path());
        pictures.setLargestScreen(QSize(3840, 2160)); // the files as they are
        const QPixmap clown = pictures.loadNow(QStringLiteral("clown.gif"));
        ImageControl image;
        pictures.show(QStringLiteral("\\spook.gif"), &image);
        QVERIFY(image.picture().isNull()); // not read inside the call
        pictures.finishReads();
        QCOMPARE(image.picture().toImage().pixelColor(4, 4), QColor(Qt::red));

        writePicture(dir.filePath(QStringLiteral("kruizel.gif")), Qt::green);
        pictures.show(QStringLiteral("kruizel.gif"), &image); // still to be read
        pictures.show(QStringLiteral("clown.gif"), &image);  // read before: shown at once
        QCOMPARE(image.picture().cacheKey(), clown.cacheKey());
        pictures.finishReads();
        QCOMPARE(image.picture().cacheKey(), clown.cacheKey());

        int handed = 0;
        writePicture(dir.filePath(QStringLiteral("jongen.gif")), Qt::yellow);
        {
            QObject owner;
            pictures.load(QStringLiteral("jongen.gif"), &owner, [&handed](const QPixmap &) { ++handed; });
        }
        pictures.finishReads();
        QCOMPARE(handed, 0);
        QVERIFY(!pictures.loadNow(QStringLiteral("jongen.gif")).isNull());
    }

    // A picture read ahead on its own thread is the picture load() would have read, and a
    // missing one is as missing as ever.
    void aPictureReadAheadIsTheSamePicture()
    {
        QTemporaryDir dir;
        writePicture(dir.filePath(QStringLiteral("kruizel.gif")), Qt::green, QSize(400, 200));
        Pictures ahead(dir.path());
        ahead.setLargestScreen(QSize(1280, 800));
        ahead.prefetch(QStringLiteral("kruizel.gif"));
        ahead.prefetch(QStringLiteral("weg.gif"));
        const QPixmap read = ahead.loadNow(QStringLiteral("\\kruizel.gif"));
        QCOMPARE(read.size(), QSize(156, 78));
        QCOMPARE(read.toImage().pixelColor(78, 39), QColor(Qt::green));
        QVERIFY(ahead.loadNow(QStringLiteral("weg.gif")).isNull());
        // Read once: a second load is the same copy.
        QCOMPARE(ahead.loadNow(QStringLiteral("kruizel.gif")).cacheKey(), read.cacheKey());
    }

    // The first window on a screen that needs a picture's full size comes up with its smaller
    // copy and gets the whole picture once it has been read (unless the whole came first); on
    // a smaller screen, or without a copy, it gets the one picture load() reads. Nothing is
    // handed over inside the call: the screen is shown without the picture until it is there.
    void theFirstWindowDoesNotWaitForTheWholePicture_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<bool>("copy");
        QTest::addColumn<QSize>("now");
        QTest::addColumn<QColor>("nowColour");
        QTest::addColumn<QSize>("later"); // empty: nothing follows
        QTest::newRow("3840 x 2160: the copy, then the whole")
            << QSize(3840, 2160) << true << QSize(220, 110) << QColor(Qt::red) << QSize(400, 200);
        QTest::newRow("2560 x 1440: the copy, then the whole")
            << QSize(2560, 1440) << true << QSize(220, 110) << QColor(Qt::red) << QSize(280, 140);
        QTest::newRow("1280 x 800: the copy is the picture") << QSize(1280, 800) << true << QSize(156, 78)
                                                            << QColor(Qt::red) << QSize();
        QTest::newRow("3840 x 2160 without a copy: the whole at once")
            << QSize(3840, 2160) << false << QSize(400, 200) << QColor(Qt::green) << QSize();
    }
    void theFirstWindowDoesNotWaitForTheWholePicture()
    {
        QFETCH(QSize, screen);
        QFETCH(bool, copy);
        QFETCH(QSize, now);
        QFETCH(QColor, nowColour);
        QFETCH(QSize, later);
        QTemporaryDir dir;
        writePicture(dir.filePath(QStringLiteral("kruizel.gif")), Qt::green, QSize(400, 200));
        if (copy) {
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("klein")));
            writePicture(dir.filePath(QStringLiteral("klein/kruizel.gif")), Qt::red, QSize(220, 110));
        }
        Pictures ahead(dir.path());
        ahead.setLargestScreen(screen);
        ahead.prefetch(QStringLiteral("kruizel.gif"));
        QObject owner;
        QList<QPixmap> given;
        ahead.load(QStringLiteral("\\kruizel.gif"), &owner, [&](const QPixmap &p) { given << p; });
        QCOMPARE(given.size(), 0); // never inside the call
        const auto colour = [](const QPixmap &p) { return p.toImage().pixelColor(p.width() / 2, p.height() / 2); };
        const QSize last = later.isValid() ? later : now;
        QTRY_VERIFY(!given.isEmpty() && given.last().size() == last);
        if (later.isValid()) {
            QVERIFY(given.size() <= 2);
            if (given.size() == 2) {
                QCOMPARE(given.first().size(), now);
                QCOMPARE(colour(given.first()), nowColour);
            }
            QCOMPARE(colour(given.last()), QColor(Qt::green));
            // The whole picture is the one every later screen shares.
            QCOMPARE(ahead.loadNow(QStringLiteral("kruizel.gif")).cacheKey(), given.last().cacheKey());
        } else {
            QTest::qWait(100);
            QCOMPARE(given.size(), 1);
            QCOMPARE(colour(given.first()), nowColour);
        }
    }

    // What waits for the first window runs once that window is painted, not before; later
    // it runs at the next turn of the event loop; never once its owner is gone.
    void workWaitsForTheFirstWindow()
    {
        hideEveryWindow();
        QObject owner;
        int before = 0, after = 0, orphan = 0;
        afterFirstFrame(&owner, [&] { ++before; }, 60000);
        {
            QObject gone;
            afterFirstFrame(&gone, [&] { ++orphan; }, 60000);
        }
        QTest::qWait(50);
        QCOMPARE(before, 0);
        QWidget window;
        window.resize(200, 100);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_COMPARE(before, 1);
        afterFirstFrame(&owner, [&] { ++after; }, 60000);
        QCOMPARE(after, 0);
        QTRY_COMPARE(after, 1);
        QTest::qWait(50);
        QCOMPARE(before, 1);
        QCOMPARE(after, 1);
        QCOMPARE(orphan, 0);
    }

    // With no window at all (no display), it runs after the fallback time.
    void workRunsWithoutAWindowAfterAWhile()
    {
        hideEveryWindow();
        QObject owner;
        int ran = 0;
        afterFirstFrame(&owner, [&] { ++ran; }, 200);
        QCOMPARE(ran, 0);
        QTRY_COMPARE_WITH_TIMEOUT(ran, 1, 5000);
    }

    void picturesBesideTheProgramComeBeforeTheInstalledOnes_data()
    {
        QTest::addColumn<bool>("beside");
        QTest::addColumn<bool>("installed");
        QTest::addColumn<QString>("readFrom");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("both") << true << true << "beside" << QColor(Qt::red);
        QTest::newRow("only installed") << false << true << "installed" << QColor(Qt::blue);
        QTest::newRow("only beside") << true << false << "beside" << QColor(Qt::red);
        QTest::newRow("neither") << false << false << "beside" << QColor();
    }
    void picturesBesideTheProgramComeBeforeTheInstalledOnes()
    {
        QFETCH(bool, beside);
        QFETCH(bool, installed);
        QFETCH(QString, readFrom);
        QFETCH(QColor, colour);
        QTemporaryDir dir;
        QDir(dir.path()).mkpath(QStringLiteral("beside"));
        QDir(dir.path()).mkpath(QStringLiteral("installed"));
        if (beside)
            writePicture(dir.filePath(QStringLiteral("beside/clown.gif")), Qt::red);
        if (installed)
            writePicture(dir.filePath(QStringLiteral("installed/clown.gif")), Qt::blue);
        Pictures pictures(dir.filePath(QStringLiteral("beside")), dir.filePath(QStringLiteral("installed")));
        QCOMPARE(pictures.pathOf(QStringLiteral("\\clown.gif")), dir.filePath(readFrom + QStringLiteral("/clown.gif")));
        const QPixmap p = pictures.loadNow(QStringLiteral("\\clown.gif"));
        QCOMPARE(p.isNull() ? QColor() : p.toImage().pixelColor(0, 0), colour);
    }
};

KRUIZEL_TEST_MAIN(TestScreenResources)
#include "tst_screen_resources.moc"
