// The screens on a real Wayland compositor (run by install/wayland.sh under weston's headless
// back end): the Intro tied to the screen it stands over and centred on it, and a maximised
// screen that still fits the screen once it is restored.
#include "shell/Shell.h"
#include "support/TestApp.h"
#include "variant1/frmOxo1.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QWindow>

using namespace kruizel;
using namespace kruizel::test;

namespace {

// What the compositor shows, through weston's screenshooter (weston runs with --debug).
QImage screenshot()
{
    QTemporaryDir dir;
    QProcess shooter;
    shooter.setWorkingDirectory(dir.path());
    shooter.start(QStringLiteral("weston-screenshooter"), {});
    if (!shooter.waitForFinished(20000) || shooter.exitCode() != 0)
        return {};
    const QStringList shots = QDir(dir.path()).entryList({ QStringLiteral("*.png") }, QDir::Files);
    return shots.isEmpty() ? QImage() : QImage(dir.filePath(shots.first()));
}

// The box around the rows and columns where a colour covers a stretch of at least `run` pixels.
QRect boxOf(const QImage &shot, QRgb colour, int run)
{
    QRect box;
    const QImage img = shot.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(img.constScanLine(y));
        int count = 0;
        for (int x = 0; x < img.width(); ++x) {
            count = (line[x] & 0xffffff) == (colour & 0xffffff) ? count + 1 : 0;
            if (count >= run)
                box |= QRect(x - run + 1, y, run, 1);
        }
    }
    return box;
}

const QRgb kLichtgeel = qRgb(0xff, 0xff, 0xc0); // the variant screens' background
const QRgb kLichtgrijs = qRgb(0xe0, 0xe0, 0xe0); // the Intro's

} // namespace

class WaylandScreens : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void runsAsAWaylandClient()
    {
        QVERIFY2(QGuiApplication::platformName().startsWith(u"wayland"), qPrintable(QGuiApplication::platformName()));
    }

    // Three times in a row on the same compositor: a compositor that places new windows where
    // it likes would put one of them off the centre or outside the game.
    void theIntroStandsCentredOverTheGame()
    {
        TestApp app;
        shell::start(app.screens);
        auto &v1 = app.shared<frmOxo1>();
        QVERIFY(QTest::qWaitForWindowExposed(&v1));
        QTRY_VERIFY(v1.isMaximized());
        for (int time = 1; time <= 3; ++time) {
            app.trigger(v1, QStringLiteral("mnuIntro"));
            Screen *intro = app.front();
            QVERIFY(intro && intro->screenId() == ScreenId::Intro);
            QVERIFY(QTest::qWaitForWindowExposed(intro));
            QCOMPARE(intro->windowHandle()->transientParent(), v1.windowHandle());

            QImage shot;
            QRect game, small;
            // The compositor shows the window in its own time: look until both are there.
            QTRY_VERIFY_WITH_TIMEOUT((shot = screenshot(), game = boxOf(shot, kLichtgeel, 200),
                                      small = boxOf(shot, kLichtgrijs, 200), !game.isEmpty() && !small.isEmpty()),
                                     10000);
            if (qEnvironmentVariableIsSet("KRUIZEL_WAYLAND_SHOT"))
                shot.save(qEnvironmentVariable("KRUIZEL_WAYLAND_SHOT"));
            const QString where = QStringLiteral("time %9: game %1,%2 %3x%4, intro %5,%6 %7x%8")
                                      .arg(game.x()).arg(game.y()).arg(game.width()).arg(game.height())
                                      .arg(small.x()).arg(small.y()).arg(small.width()).arg(small.height())
                                      .arg(time);
            QVERIFY2(game.contains(small), qPrintable(where));
            // Centred on the game's window, give or take its menu bar.
            const QPoint off = small.center() - game.center();
            QVERIFY2(std::abs(off.x()) <= game.width() / 40 && std::abs(off.y()) <= game.height() / 20,
                     qPrintable(where + QStringLiteral(": %1,%2 off the game's centre").arg(off.x()).arg(off.y())));

            // Its three seconds over, the game is in front again.
            QPointer<Screen> gone = intro;
            app.advance(3000);
            QTRY_VERIFY(gone.isNull() || !gone->isVisible());
            QCOMPARE(app.front(), static_cast<Screen *>(&v1));
        }
    }

    void aRestoredScreenFitsTheScreen()
    {
        TestApp app;
        shell::start(app.screens);
        auto &v1 = app.shared<frmOxo1>();
        QVERIFY(QTest::qWaitForWindowExposed(&v1));
        QTRY_VERIFY(v1.isMaximized());
        const QSize maximised = v1.frameGeometry().size();
        v1.showNormal();
        QTRY_VERIFY(!v1.isMaximized());
        // The compositor answers in its own time: wait for the window to leave its maximised
        // size. A compositor whose available area is the whole output (one without a panel)
        // may give the restored window that very size, which fits as well.
        const bool resized = QTest::qWaitFor([&] { return v1.frameGeometry().size() != maximised; }, 5000);
        Q_UNUSED(resized);
        const QSize area = v1.screen()->availableGeometry().size();
        const auto fits = [&] {
            const QSize outer = v1.frameGeometry().size();
            return outer.width() <= area.width() && outer.height() <= area.height();
        };
        QTRY_VERIFY2(fits(), qPrintable(QStringLiteral("%1x%2 on %3x%4")
                                            .arg(v1.frameGeometry().width()).arg(v1.frameGeometry().height())
                                            .arg(area.width()).arg(area.height())));
        QTest::qWait(300);
        QVERIFY(fits()); // and it stays so
        // And it is still the large window it was, not one shrunk to nothing.
        QVERIFY(v1.width() >= area.width() * 9 / 10);
        QVERIFY(v1.height() >= area.height() * 8 / 10);
    }
};

KRUIZEL_TEST_MAIN(WaylandScreens)
#include "wayland_screens.moc"
