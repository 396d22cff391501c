// The music and the sound effects when their sound server goes away and comes back, as on a desktop whose PulseAudio
// or PipeWire restarts: a private PulseAudio server of this test is ended and started again on
// the same socket. Skips when pulseaudio and pactl are not installed.
#include "media/SoundLog.h"
#include "media/ThreadedMusicPlayer.h"
#include "media/WavEffects.h"
#include "support/MediaTestTools.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using namespace kruizel;
using namespace kruizel::test;

namespace {

const QString kGone = QStringLiteral("the sound server is gone; music and sounds come back when it returns");

} // namespace

class TestSoundServer : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QProcess server_;

    QString socket() const { return dir_.filePath(QStringLiteral("native")); }

    QProcessEnvironment serverEnvironment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char *name : { "HOME", "XDG_CONFIG_HOME", "XDG_STATE_HOME", "PULSE_STATE_PATH" })
            env.insert(QString::fromLatin1(name), dir_.filePath(QStringLiteral("home")));
        for (const char *name : { "XDG_RUNTIME_DIR", "PULSE_RUNTIME_PATH" })
            env.insert(QString::fromLatin1(name), dir_.filePath(QStringLiteral("runtime")));
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("disabled:"));
        env.remove(QStringLiteral("PULSE_SERVER"));
        return env;
    }

    // Streams of any client on the private server.
    int streams() const
    {
        QProcess pactl;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:") + socket());
        pactl.setProcessEnvironment(env);
        pactl.start(QStringLiteral("pactl"), { QStringLiteral("list"), QStringLiteral("short"),
                                               QStringLiteral("sink-inputs") });
        if (!pactl.waitForFinished(5000) || pactl.exitCode() != 0)
            return -1;
        return int(pactl.readAllStandardOutput().count('\n'));
    }

    bool startServer()
    {
        QDir().mkpath(dir_.filePath(QStringLiteral("home")));
        QDir().mkpath(dir_.filePath(QStringLiteral("runtime")));
        QFile::setPermissions(dir_.filePath(QStringLiteral("runtime")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QStringList args { QStringLiteral("--daemonize=no"), QStringLiteral("-n"),
                           QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--disallow-exit"),
                           QStringLiteral("--use-pid-file=no"), QStringLiteral("--disable-shm=yes"),
                           QStringLiteral("--log-target=file:%1").arg(dir_.filePath(QStringLiteral("server.log"))),
                           QStringLiteral("--load=module-null-sink sink_name=weg rate=44100 channels=2"),
                           QStringLiteral("--load=module-native-protocol-unix socket=%1 auth-anonymous=1").arg(socket()) };
        if (getuid() == 0)
            args << QStringLiteral("--system=false");
        server_.setProcessEnvironment(serverEnvironment());
        server_.start(QStringLiteral("pulseaudio"), args);
        if (!server_.waitForStarted(5000))
            return false;
        for (int i = 0; i < 100; ++i) {
            if (streams() >= 0)
                return true;
            QTest::qWait(100);
        }
        return false;
    }

    void stopServer()
    {
        server_.kill();
        server_.waitForFinished(5000);
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pulseaudio")).isEmpty()
            || QStandardPaths::findExecutable(QStringLiteral("pactl")).isEmpty())
            QSKIP("pulseaudio and pactl are not installed (Debian: pulseaudio, pulseaudio-utils)");
        QVERIFY(dir_.isValid());
        if (!startServer())
            QSKIP("no private PulseAudio server could be started here");
        // The music's audio output finds its server here.
        qputenv("PULSE_SERVER", (QStringLiteral("unix:") + socket()).toLocal8Bit());
    }

    void cleanupTestCase() { stopServer(); }

    // The server goes away while the music plays: the player says so once and waits; the
    // child's switch off and on while it is away still answers; once the server is back the
    // music plays again by itself.
    void musicComesBackWithItsServer()
    {
        const QString song = dir_.filePath(QStringLiteral("liedje.mid"));
        QVERIFY(writeFile(song, pianoArpeggio(4)));
        ThreadedMusicPlayer player;
        player.setFileName(song);
        player.play();
        QTRY_VERIFY(player.answered());
        if (!player.lastReport().hasSoundFont)
            QSKIP("no General MIDI SoundFont installed (Debian: timgm6mb-soundfont)");
        QCOMPARE(player.playState(), MusicPlayer::kPlaying);
        QVERIFY(player.lastReport().outputOpen);
        QTRY_COMPARE(streams(), 1);

        stopServer();
        QTRY_COMPARE_WITH_TIMEOUT(player.playState(), MusicPlayer::kWaiting, 10000);
        QVERIFY(!player.lastReport().outputOpen);
        QCOMPARE(saidSoFar().count(kGone), 1);

        // "Muziek aan / uit" twice while the server is away.
        player.stop();
        QCOMPARE(player.playState(), MusicPlayer::kStopped);
        player.play();
        QTRY_VERIFY(player.answered());
        QCOMPARE(player.playState(), MusicPlayer::kWaiting);

        QVERIFY(startServer());
        QTRY_COMPARE_WITH_TIMEOUT(player.playState(), MusicPlayer::kPlaying, 15000);
        QVERIFY(player.lastReport().outputOpen);
        QTRY_COMPARE(streams(), 1);
        QCOMPARE(saidSoFar().count(kGone), 1);

        // Switched off, the output is given back to the server that came back.
        player.stop();
        QTRY_VERIFY(player.answered());
        QVERIFY(!player.lastReport().outputOpen);
        QTRY_COMPARE(streams(), 0);
    }

    // The sounds of variant 6 across a restart of their server: the sound that was playing
    // is let go, one played while the server is away is not heard (and said no more than the
    // once), and the first one after its return is heard again.
    void soundsComeBackWithTheirServer()
    {
        const QString tone = dir_.filePath(QStringLiteral("toon.wav"));
        QVERIFY(writeFile(tone, sineWav(2.0, 440)));
        WavEffects effects;
        effects.play(tone);
        QTRY_VERIFY(effects.answered());
        QVERIFY(effects.lastReport().outputOpen);
        QCOMPARE(effects.lastReport().driver, QStringLiteral("pulseaudio"));
        QVERIFY(effects.lastReport().sounding);
        QTRY_COMPARE(streams(), 1);

        stopServer();
        QTRY_VERIFY_WITH_TIMEOUT(!effects.lastReport().outputOpen, 10000);
        effects.play(tone);
        QTRY_VERIFY(effects.answered());
        QVERIFY(!effects.lastReport().outputOpen);
        QVERIFY(!effects.lastReport().sounding);

        QVERIFY(startServer());
        effects.play(tone);
        QTRY_VERIFY(effects.answered());
        QVERIFY(effects.lastReport().outputOpen);
        QVERIFY(effects.lastReport().sounding);
        QTRY_COMPARE(streams(), 1);
        QCOMPARE(saidSoFar().count(kGone), 1);
        QCOMPARE(saidSoFar().count(QStringLiteral("no audio device for the sound effects; they are not heard")), 0);
    }
};

QTEST_MAIN(TestSoundServer)
#include "tst_sound_server.moc"
