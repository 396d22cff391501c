// The music and the sound effects when their sound server goes away and comes back, as on a
// desktop whose PulseAudio or PipeWire restarts, and when it freezes (a stopped process, a
// stalled server): a private PulseAudio server of this test is ended and started again on the
// same socket, or stopped and continued. Skips when pulseaudio and pactl are not installed.
#include "media/RealMedia.h"
#include "media/SoundFont.h"
#include "media/SoundLog.h"
#include "media/MidiMusicPlayer.h"
#include "media/WavEffects.h"
#include "shell/Navigation.h"
#include "shell/Shell.h"
#include "support/MediaTestTools.h"
#include "support/TestApp.h"
#include "variant1/frmOxo1.h"
#include "variant6/frmOxo6.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include <signal.h>
#include <poll.h>
#include <unistd.h>

using namespace kruizel;
using namespace kruizel::test;

namespace {

// A limit for what the sound threads answer, far beyond what a loaded machine or a sanitized
// build needs (reading the SoundFont there takes seconds).
constexpr int kPatienceMs = 30000;
const QString kGone = QStringLiteral("the sound server is gone; music and sounds come back when it returns");

// The game itself in a process of its own, on the real sound (for the parent test to freeze
// its server): variant 1 with its music, or variant 6 with a move sound playing. It says
// "playing", then answers the parent's "frozen", "again" and "stop" with what it saw, and
// ends as the game ends after "Stoppen".
int frozenServerGame(int argc, char *argv[], int variant)
{
    Application app(argc, argv);
    const auto say = [](const char *line) {
        std::printf("%s\n", line);
        std::fflush(stdout);
    };
    // The game's event loop runs on while it waits for the parent.
    const auto heard = [](const char *expected) {
        pollfd in { STDIN_FILENO, POLLIN, 0 };
        while (poll(&in, 1, 0) == 0)
            QTest::qWait(20);
        char line[64];
        return std::fgets(line, sizeof line, stdin) && QByteArray(line).trimmed() == expected;
    };
    RealMedia media;
    TestApp game(nullptr, &media);
    shell::start(game.screens);
    if (variant == 6) {
        nav::openVariant(game.screens, 6, shell::hooks());
        game.settle();
        click(control(game.shared<frmOxo6>(), QStringLiteral("cmdStarten")));
        game.advance(16); // the computer's first move, with its sound
    }
    // Heard before the server freezes: the music, and in variant 6 the move sound too.
    auto &music = dynamic_cast<MidiMusicPlayer &>(game.shared<frmOxo1>().MediaPlayer1());
    if (!QTest::qWaitFor([&] { return music.playState() == MusicPlayer::kPlaying && music.lastReport().outputOpen; }, 60000))
        return 4;
    // On a loaded machine a fresh stream may take longer than the sounds give it: the move
    // sound is played again until its output is open.
    WavEffects &sounds = media.wavEffects();
    if (variant == 6 && !QTest::qWaitFor([&] {
            if (sounds.answered() && !sounds.lastReport().outputOpen)
                sounds.play(QStringLiteral(".\\Geluid\\harpo.wav"));
            return sounds.answered() && sounds.lastReport().outputOpen;
        }, 60000))
        return 4;
    say("playing");

    if (!heard("frozen"))
        return 2;
    bool landed = false;
    if (variant == 6) {
        auto &screen = game.shared<frmOxo6>();
        for (int k = 1; k <= 9 && !landed; ++k) {
            if (screen.bord()[std::size_t(k - 1)].open) {
                click(control(screen, QStringLiteral("imgVakje%1").arg(k)));
                game.advance(16);
                landed = screen.bord()[std::size_t(k - 1)].toont == Mark::X;
                break;
            }
        }
    } else {
        auto &screen = game.shared<frmOxo1>();
        click(control(screen, QStringLiteral("cmdStarten")));
        for (int i = 0; i < 9; ++i) {
            if (screen.bord().isEmpty(i)) {
                click(control(screen, QStringLiteral("Vakje%1").arg(i)));
                game.advance(16);
                landed = !screen.bord().isEmpty(i);
                break;
            }
        }
    }
    QTest::qWait(100);
    say(landed ? "click landed" : "click lost");

    if (!heard("again"))
        return 2;
    QPointer<Screen> before = game.front();
    game.trigger(*before, QStringLiteral("mnuOpnieuw"));
    game.advance(1000);
    QTest::qWait(100);
    Screen *now = game.front();
    say(before.isNull() && now && now->isVisible() && now->screenId() == (variant == 6 ? ScreenId::Oxo6 : ScreenId::Oxo1)
            ? "new screen"
            : "no new screen");

    if (!heard("stop"))
        return 2;
    game.trigger(*game.front(), QStringLiteral("mnuStoppen"));
    game.advance(5000); // past the closing screen
    say(game.ended ? "ended" : "not ended");
    return game.ended ? 0 : 3;
}

// Reads the next line a child process says; empty when none comes in time.
QByteArray nextLine(QProcess &child, int timeoutMs = 60000)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!child.canReadLine() && !deadline.hasExpired())
        child.waitForReadyRead(int(std::max<qint64>(1, deadline.remainingTime())));
    return child.canReadLine() ? child.readLine().trimmed() : QByteArray();
}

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
        thaw();
        server_.kill();
        server_.waitForFinished(5000);
    }

    // The server stops answering and stays connected, as a stopped or stalled one does.
    void freeze()
    {
        if (server_.state() == QProcess::Running && server_.processId() > 0)
            ::kill(pid_t(server_.processId()), SIGSTOP);
    }
    void thaw()
    {
        if (server_.state() == QProcess::Running && server_.processId() > 0)
            ::kill(pid_t(server_.processId()), SIGCONT);
    }

    // Continues the server whatever way a test function ends.
    struct Thaw {
        TestSoundServer *test;
        ~Thaw() { test->thaw(); }
    };

    void needSoundFont()
    {
        if (systemSoundFont().isEmpty())
            QSKIP("no General MIDI SoundFont installed (Debian: timgm6mb-soundfont)");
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

    // Tunes that cannot play as music, given to the player on a live server: each is named in
    // one line and never reaches an output, so nothing takes it for a lost server; a good tune
    // after it plays as ever. (First of the tests: the lost server is said once a run, and no
    // test before this one may have said it.)
    void hostileTuneNamedAndNoLostServer_data()
    {
        const QByteArray good = pianoArpeggio(2);
        QByteArray tempoZero = good;
        tempoZero.insert(22, QByteArray("\0\xff\x51\x03\0\0\0", 7));
        const quint32 length = quint32(tempoZero.size() - 22);
        tempoZero[18] = char(length >> 24);
        tempoZero[19] = char(length >> 16);
        tempoZero[20] = char(length >> 8);
        tempoZero[21] = char(length);
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QString>("why");
        QTest::newRow("tempo of 0") << QStringLiteral("tempo0.mid") << tempoZero << QStringLiteral("sets a tempo of 0");
        QTest::newRow("a track longer than the file")
            << QStringLiteral("lang.mid") << QByteArray("MThd\0\0\0\6\0\0\0\1\1\xe0MTrk\x10\0\0\0\0\xff\x2f\0", 26)
            << QStringLiteral("is damaged");
        QTest::newRow("system-exclusive claiming 256 MB")
            << QStringLiteral("sysex.mid")
            << QByteArray("MThd\0\0\0\6\0\0\0\1\1\xe0MTrk\0\0\0\x0a\0\xf0\xff\xff\xff\x7f\0\xff\x2f\0", 32)
            << QStringLiteral("is damaged");
    }

    void hostileTuneNamedAndNoLostServer()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, contents);
        QFETCH(QString, why);
        needSoundFont();
        QCOMPARE(saidSoFar().count(kGone), 0);
        const QString tune = dir_.filePath(name);
        QVERIFY(writeFile(tune, contents));
        const QString good = dir_.filePath(QStringLiteral("goed.mid"));
        QVERIFY(writeFile(good, pianoArpeggio(4)));

        MidiMusicPlayer player;
        player.setFileName(tune);
        player.play();
        QTRY_VERIFY_WITH_TIMEOUT(player.answered(), kPatienceMs);
        QCOMPARE(player.playState(), MusicPlayer::kStopped);
        QVERIFY(!player.lastReport().canPlay);
        QVERIFY(!player.lastReport().outputOpen);
        QCOMPARE(streams(), 0);
        const QString line = QStringLiteral("music file ") + tune + QStringLiteral(" ") + why + QStringLiteral("; no music");
        QCOMPARE(saidSoFar().count(line), 1);

        player.setFileName(good);
        player.play();
        QTRY_VERIFY_WITH_TIMEOUT(player.answered(), kPatienceMs);
        QCOMPARE(player.playState(), MusicPlayer::kPlaying);
        QTRY_COMPARE_WITH_TIMEOUT(streams(), 1, kPatienceMs);
        player.stop();
        QTRY_VERIFY_WITH_TIMEOUT(player.answered(), kPatienceMs);
        QTRY_COMPARE_WITH_TIMEOUT(streams(), 0, kPatienceMs);

        QCOMPARE(saidSoFar().count(line), 1);
        QCOMPARE(saidSoFar().count(kGone), 0);
    }

    // The server goes away while the music plays: the player says so once and waits; the
    // child's switch off and on while it is away still answers; once the server is back the
    // music plays again by itself.
    void musicComesBackWithItsServer()
    {
        const QString song = dir_.filePath(QStringLiteral("liedje.mid"));
        QVERIFY(writeFile(song, pianoArpeggio(4)));
        MidiMusicPlayer player;
        player.setFileName(song);
        player.play();
        QTRY_VERIFY_WITH_TIMEOUT(player.answered(), kPatienceMs);
        if (!player.lastReport().hasSoundFont)
            QSKIP("no General MIDI SoundFont installed (Debian: timgm6mb-soundfont)");
        QCOMPARE(player.playState(), MusicPlayer::kPlaying);
        QVERIFY(player.lastReport().outputOpen);
        QTRY_COMPARE_WITH_TIMEOUT(streams(), 1, kPatienceMs);

        stopServer();
        QTRY_COMPARE_WITH_TIMEOUT(player.playState(), MusicPlayer::kWaiting, 10000);
        QVERIFY(!player.lastReport().outputOpen);
        QCOMPARE(saidSoFar().count(kGone), 1);

        // "Muziek aan / uit" twice while the server is away.
        player.stop();
        QCOMPARE(player.playState(), MusicPlayer::kStopped);
        player.play();
        QTRY_VERIFY_WITH_TIMEOUT(player.answered(), kPatienceMs);
        QCOMPARE(player.playState(), MusicPlayer::kWaiting);

        QVERIFY(startServer());
        QTRY_COMPARE_WITH_TIMEOUT(player.playState(), MusicPlayer::kPlaying, 15000);
        QVERIFY(player.lastReport().outputOpen);
        QTRY_COMPARE_WITH_TIMEOUT(streams(), 1, kPatienceMs);
        QCOMPARE(saidSoFar().count(kGone), 1);

        // Switched off, the output is given back to the server that came back.
        player.stop();
        QTRY_VERIFY_WITH_TIMEOUT(player.answered(), kPatienceMs);
        QVERIFY(!player.lastReport().outputOpen);
        QTRY_COMPARE_WITH_TIMEOUT(streams(), 0, kPatienceMs);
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
        QTRY_VERIFY_WITH_TIMEOUT(effects.answered(), kPatienceMs);
        QVERIFY(effects.lastReport().outputOpen);
        QCOMPARE(effects.lastReport().driver, QStringLiteral("pulseaudio"));
        QVERIFY(effects.lastReport().sounding);
        QTRY_COMPARE_WITH_TIMEOUT(streams(), 1, kPatienceMs);

        stopServer();
        QTRY_VERIFY_WITH_TIMEOUT(!effects.lastReport().outputOpen, 10000);
        effects.play(tone);
        QTRY_VERIFY_WITH_TIMEOUT(effects.answered(), kPatienceMs);
        QVERIFY(!effects.lastReport().outputOpen);
        QVERIFY(!effects.lastReport().sounding);

        QVERIFY(startServer());
        effects.play(tone);
        QTRY_VERIFY_WITH_TIMEOUT(effects.answered(), kPatienceMs);
        QVERIFY(effects.lastReport().outputOpen);
        QVERIFY(effects.lastReport().sounding);
        QTRY_COMPARE_WITH_TIMEOUT(streams(), 1, kPatienceMs);
        QCOMPARE(saidSoFar().count(kGone), 1);
        QCOMPARE(saidSoFar().count(QStringLiteral("no audio device for the sound effects; they are not heard")), 0);
    }

    // The server freezes while the music plays: the output stops taking samples and is let
    // go without waiting on it; the player answers meanwhile, and once the server runs again
    // the music plays again by itself. A player ended while the server is frozen ends at once.
    void musicComesBackAfterAFreeze()
    {
        needSoundFont();
        Thaw thawAtTheEnd { this };
        const QString song = dir_.filePath(QStringLiteral("bevroren.mid"));
        QVERIFY(writeFile(song, pianoArpeggio(4)));
        MidiMusicPlayer player;
        player.setFileName(song);
        player.play();
        QTRY_COMPARE_WITH_TIMEOUT(player.playState(), MusicPlayer::kPlaying, 15000);
        QTRY_COMPARE_WITH_TIMEOUT(streams(), 1, kPatienceMs);

        freeze();
        QTRY_COMPARE_WITH_TIMEOUT(player.playState(), MusicPlayer::kWaiting, 15000);
        QVERIFY(!player.lastReport().outputOpen);
        player.stop();
        QTRY_VERIFY_WITH_TIMEOUT(player.answered(), kPatienceMs);
        QCOMPARE(player.playState(), MusicPlayer::kStopped);
        player.play();
        {
            // Made and ended while the server cannot answer.
            MidiMusicPlayer another;
            another.setFileName(song);
            another.play();
            QTest::qWait(200);
        }

        thaw();
        QTRY_COMPARE_WITH_TIMEOUT(player.playState(), MusicPlayer::kPlaying, 40000);
        QVERIFY(player.lastReport().outputOpen);
        // The frozen outputs are gone too, once their server could take them back.
        QTRY_COMPARE_WITH_TIMEOUT(streams(), 1, 15000);
        player.stop();
        QTRY_COMPARE_WITH_TIMEOUT(streams(), 0, 15000);
    }

    // The same for the sounds: a sound playing when the server freezes is let go; sounds
    // asked for meanwhile are answered for and not heard; after the server runs again the
    // next sound is heard.
    void soundsComeBackAfterAFreeze()
    {
        Thaw thawAtTheEnd { this };
        const QString tone = dir_.filePath(QStringLiteral("lang.wav"));
        QVERIFY(writeFile(tone, sineWav(20.0, 440)));
        WavEffects effects;
        effects.play(tone);
        QTRY_VERIFY_WITH_TIMEOUT(effects.answered() && effects.lastReport().outputOpen, 15000);
        QTRY_COMPARE_WITH_TIMEOUT(streams(), 1, kPatienceMs);

        freeze();
        QTRY_VERIFY_WITH_TIMEOUT(!effects.lastReport().outputOpen, 15000);
        QVERIFY(!effects.lastReport().sounding);
        for (int move = 0; move < 3; ++move)
            effects.play(tone);
        QTRY_VERIFY_WITH_TIMEOUT(effects.answered(), 15000);
        QVERIFY(!effects.lastReport().outputOpen);

        thaw();
        QTRY_COMPARE_WITH_TIMEOUT(streams(), 0, 40000);
        effects.play(tone);
        QTRY_VERIFY_WITH_TIMEOUT(effects.answered() && effects.lastReport().outputOpen, 40000);
        QVERIFY(effects.lastReport().sounding);
        QTRY_COMPARE_WITH_TIMEOUT(streams(), 1, kPatienceMs);
    }

    // The game itself, in a process of its own, while its server is frozen: a click on the
    // board still lands, "Opnieuw spelen" shows the new screen, and "Stoppen" ends the process.
    void frozenServerNeverHoldsTheGame_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<int>("streamsPlaying"); // the music, and in variant 6 its sound
        QTest::newRow("variant 1 with its music") << 1 << 1;
        QTest::newRow("variant 6 with a sound playing") << 6 << 2;
    }

    void frozenServerNeverHoldsTheGame()
    {
        QFETCH(int, variant);
        QFETCH(int, streamsPlaying);
        needSoundFont();
        Thaw thawAtTheEnd { this };
        // The game's sounds are looked for in its current folder: a move sound long enough to
        // be playing when the server freezes.
        QTemporaryDir here;
        QVERIFY(here.isValid());
        QVERIFY(writeFile(here.filePath(QStringLiteral("Geluid/daysof49.mid")), pianoArpeggio(8)));
        QVERIFY(writeFile(here.filePath(QStringLiteral("Geluid/harpo.wav")), sineWav(20.0, 440)));
        QVERIFY(writeFile(here.filePath(QStringLiteral("Geluid/fluito.wav")), sineWav(0.2, 880)));
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:") + socket());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        child.setProcessEnvironment(env);
        child.setWorkingDirectory(here.path());
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(),
                    { QStringLiteral("--frozen-server-game"), QString::number(variant) });
        QVERIFY(child.waitForStarted(10000));
        QCOMPARE(nextLine(child, 150000), QByteArray("playing"));
        QTRY_COMPARE_WITH_TIMEOUT(streams(), streamsPlaying, 60000);

        freeze();
        child.write("frozen\n");
        QCOMPARE(nextLine(child), QByteArray("click landed"));
        child.write("again\n");
        QCOMPARE(nextLine(child), QByteArray("new screen"));
        child.write("stop\n");
        QCOMPARE(nextLine(child), QByteArray("ended"));
        QVERIFY2(child.waitForFinished(60000), "the game did not end");
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);

        thaw();
        QTRY_COMPARE_WITH_TIMEOUT(streams(), 0, 15000);
    }
};

int main(int argc, char *argv[])
{
    if (argc == 3 && QByteArray(argv[1]) == "--frozen-server-game")
        return frozenServerGame(argc, argv, std::atoi(argv[2]));
    Application app(argc, argv);
    TestSoundServer test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_sound_server.moc"
