// The music and the sound effects heard for real: played through a PulseAudio server into a
// null sink of their own and recorded from its monitor. Skips when no server is reachable;
// scripts/with-null-sink provides one.
#include "media/GameBeeper.h"
#include "media/MidiSynth.h"
#include "media/RealMedia.h"
#include "media/MidiMusicPlayer.h"
#include "media/WavEffects.h"
#include "support/MediaTestTools.h"
#include "support/TestApp.h"
#include "shell/Shell.h"
#include "variant1/frmOxo1.h"
#include "variant6/SpeelGeluid.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace kruizel;
using namespace kruizel::test;

namespace {

constexpr int kRate = 44100;
// The null sink passes samples unchanged: silence is zeros (a few steps of 1/32768 at most),
// and even the tail of a reverb is far above this.
constexpr float kSilence = 0.0001f;
constexpr float kAudible = 0.01f;
// A limit for what the sound threads answer, far beyond what a loaded machine or a sanitized
// build needs (reading the SoundFont there takes seconds).
constexpr int kPatienceMs = 30000;

// Runs pactl; null when it fails.
QByteArray pactl(const QStringList &args)
{
    QProcess p;
    p.start(QStringLiteral("pactl"), args);
    if (!p.waitForFinished(5000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return {};
    const QByteArray out = p.readAllStandardOutput();
    return out.isNull() ? QByteArray("") : out;
}

bool serverHasSink(const QString &name)
{
    for (const QByteArray &line : pactl({ QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("sinks") }).split('\n')) {
        const QList<QByteArray> fields = line.split('\t');
        if (fields.size() > 1 && QString::fromUtf8(fields[1]) == name)
            return true;
    }
    return false;
}

struct Heard {
    float peak = 0.0f;
    double seconds = 0.0; // of sound actually recorded
};

// Records a sink's monitor for as long as it lives.
class Recorder {
public:
    explicit Recorder(const QString &sink)
    {
        parec_.start(QStringLiteral("parec"),
                     { QStringLiteral("--device=%1.monitor").arg(sink), QStringLiteral("--raw"),
                       QStringLiteral("--format=s16le"), QStringLiteral("--rate=%1").arg(kRate),
                       QStringLiteral("--channels=1"), QStringLiteral("--latency-msec=20") });
    }
    ~Recorder()
    {
        parec_.kill();
        parec_.waitForFinished(3000);
    }
    // The null sink works in blocks of two seconds until a recorder asks for less, so the
    // first samples can take that long; from then on they come every few milliseconds.
    bool started() { return parec_.waitForStarted(3000) && parec_.waitForReadyRead(5000); }

    // What comes out during the next ms milliseconds.
    Heard listen(int ms)
    {
        parec_.readAllStandardOutput();
        QTest::qWait(ms);
        const QByteArray samples = parec_.readAllStandardOutput();
        return { peakS16(samples), double(samples.size()) / 2 / kRate };
    }

    // Listens until a stretch of a quarter second is heard (or, with silent, is silence); gives
    // up after timeoutMs, a limit far beyond what a busy machine needs. The last stretch.
    Heard until(bool silent, int timeoutMs = 15000)
    {
        QDeadlineTimer deadline(timeoutMs);
        Heard h;
        do {
            h = listen(250);
            if (h.seconds > 0.1 && (silent ? h.peak < kSilence : h.peak > kAudible))
                break;
        } while (!deadline.hasExpired());
        return h;
    }

private:
    QProcess parec_;
};

#define VERIFY_AUDIBLE(heard, what)                                                            \
    do {                                                                                       \
        const Heard h_ = (heard);                                                              \
        QVERIFY2(h_.seconds > 0.1, qPrintable(QStringLiteral("nothing recorded (%1 s)")        \
                                                  .arg(h_.seconds)));                          \
        QVERIFY2(h_.peak > kAudible,                                                           \
                 qPrintable(QStringLiteral("%1: not heard (peak %2)").arg(what).arg(h_.peak))); \
    } while (false)

#define VERIFY_SILENT(heard, what)                                                             \
    do {                                                                                       \
        const Heard h_ = (heard);                                                              \
        QVERIFY2(h_.seconds > 0.1, qPrintable(QStringLiteral("nothing recorded (%1 s)")        \
                                                  .arg(h_.seconds)));                          \
        QVERIFY2(h_.peak < kSilence,                                                           \
                 qPrintable(QStringLiteral("%1: still heard (peak %2)").arg(what).arg(h_.peak))); \
    } while (false)

} // namespace

class TestMediaAudible : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString sink_;
    QByteArray module_;
    std::unique_ptr<Recorder> recorder_;

    // The streams of the given role ("music", or "game" for the sound effects) this test
    // program has open on its sink.
    int streams(const QString &role) const
    {
        QString sinkIndex;
        for (const QByteArray &line : pactl({ QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("sinks") })
                                          .split('\n')) {
            const QList<QByteArray> fields = line.split('\t');
            if (fields.size() > 1 && QString::fromUtf8(fields[1]) == sink_)
                sinkIndex = QString::fromUtf8(fields[0]);
        }
        if (sinkIndex.isEmpty())
            return -1;
        const QString pid = QString::number(QCoreApplication::applicationPid());
        int count = 0;
        bool onSink = false, ours = false, ofRole = false;
        const auto close = [&] {
            count += onSink && ours && ofRole ? 1 : 0;
            onSink = ours = ofRole = false;
        };
        for (const QByteArray &raw : pactl({ QStringLiteral("list"), QStringLiteral("sink-inputs") }).split('\n')) {
            const QString line = QString::fromUtf8(raw).trimmed();
            if (line.startsWith(QStringLiteral("Sink Input #")))
                close();
            else if (line == QStringLiteral("Sink: %1").arg(sinkIndex))
                onSink = true;
            else if (line == QStringLiteral("application.process.id = \"%1\"").arg(pid))
                ours = true;
            else if (line == QStringLiteral("media.role = \"%1\"").arg(role))
                ofRole = true;
        }
        close();
        return count;
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pactl")).isEmpty()
            || QStandardPaths::findExecutable(QStringLiteral("parec")).isEmpty())
            QSKIP("pactl and parec are not installed (Debian: pulseaudio-utils); "
                  "the sound cannot be recorded");
        if (pactl({ QStringLiteral("info") }).isNull())
            QSKIP("no PulseAudio server reachable; run the tests under scripts/with-null-sink "
                  "to hear the music and the sounds");
        QVERIFY(dir_.isValid());
        // A sink of this test's own, so that other programs on the same server are not heard.
        sink_ = QStringLiteral("kruizel_check_%1").arg(QCoreApplication::applicationPid());
        module_ = pactl({ QStringLiteral("load-module"), QStringLiteral("module-null-sink"),
                          QStringLiteral("sink_name=%1").arg(sink_),
                          QStringLiteral("rate=%1").arg(kRate), QStringLiteral("channels=2") })
                      .trimmed();
        QVERIFY2(!module_.isEmpty(), "pactl could not make a null sink");
        QTRY_VERIFY_WITH_TIMEOUT(serverHasSink(sink_), 5000);
        recorder_ = std::make_unique<Recorder>(sink_);
        QVERIFY2(recorder_->started(), "parec records nothing");
    }

    void cleanupTestCase()
    {
        recorder_.reset();
        if (!module_.isEmpty())
            pactl({ QStringLiteral("unload-module"), QString::fromLatin1(module_) });
    }

    // "Muziek aan / uit" twice: silent, then playing again; unloading the screen silences it.
    void musicHeardUntilStopped()
    {
        const QString song = dir_.filePath(QStringLiteral("Geluid/liedje.mid"));
        QVERIFY(writeFile(song, pianoArpeggio(8)));
        MidiSynth::Options options;
        options.pulseSink = sink_;
        auto player = std::make_unique<MidiMusicPlayer>(options);
        Recorder &recorder = *recorder_;
        player->setFileName(song);
        QTRY_VERIFY_WITH_TIMEOUT(player->answered(), kPatienceMs);
        if (!player->lastReport().hasSoundFont)
            QSKIP("no General MIDI SoundFont installed (Debian: timgm6mb-soundfont)");
        // No stream of the sound server until the music first plays.
        QVERIFY(!player->lastReport().outputOpen);
        QCOMPARE(streams(QStringLiteral("music")), 0);
        player->play();
        QTRY_COMPARE_WITH_TIMEOUT(player->playState(), MusicPlayer::kPlaying, 15000);
        QVERIFY(player->lastReport().outputOpen);
        QCOMPARE(streams(QStringLiteral("music")), 1);
        VERIFY_AUDIBLE(recorder.until(false), "music after play()");

        player->stop();
        QCOMPARE(player->playState(), MusicPlayer::kStopped);
        // Music that is off holds no output: nothing runs while nothing sounds.
        QTRY_VERIFY_WITH_TIMEOUT(player->answered(), kPatienceMs);
        QVERIFY(!player->lastReport().outputOpen);
        QTRY_COMPARE_WITH_TIMEOUT(streams(QStringLiteral("music")), 0, kPatienceMs);
        VERIFY_SILENT(recorder.until(true), "music after stop()");
        // No note or echo rings on after what the server had buffered.
        VERIFY_SILENT(recorder.listen(700), "music after stop()");

        player->play();
        QTRY_COMPARE_WITH_TIMEOUT(player->playState(), MusicPlayer::kPlaying, 15000);
        VERIFY_AUDIBLE(recorder.until(false), "music after play() again");

        player->closeOutput();
        QCOMPARE(player->playState(), MusicPlayer::kStopped);
        QTRY_VERIFY_WITH_TIMEOUT(player->answered(), kPatienceMs);
        QVERIFY(!player->lastReport().outputOpen);
        QTRY_COMPARE_WITH_TIMEOUT(streams(QStringLiteral("music")), 0, kPatienceMs);
        player->play();
        VERIFY_AUDIBLE(recorder.until(false), "music after the output was opened again");
        player.reset();
        VERIFY_SILENT(recorder.until(true), "music after its player is gone");
        VERIFY_SILENT(recorder.listen(700), "music after its player is gone");
        QTRY_COMPARE_WITH_TIMEOUT(streams(QStringLiteral("music")), 0, kPatienceMs);
    }

    // A sound starts at once from a ".\Geluid\..." path, and a new one cuts it off.
    void soundEffectHeardAndReplaced()
    {
        QVERIFY(writeFile(dir_.filePath(QStringLiteral("Geluid/lang.wav")), sineWav(25.0, 440)));
        QVERIFY(writeFile(dir_.filePath(QStringLiteral("Geluid/kort.wav")), sineWav(0.3, 880)));
        const QString previous = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir_.path()));
        RealMedia media(sink_);
        Recorder &recorder = *recorder_;

        Oxo6::SpeelGeluid(media, QStringLiteral(".\\Geluid\\lang.wav"));
        const Heard longTone = recorder.until(false);
        const int streamsWhileSounding = streams(QStringLiteral("game"));

        // The long tone would go on for twenty seconds more, longer than silence is waited for.
        Oxo6::SpeelGeluid(media, QStringLiteral(".\\Geluid\\kort.wav"));
        const Heard afterShortTone = recorder.until(true);

        Oxo6::SpeelGeluid(media, QString());
        Oxo6::SpeelGeluid(media, QStringLiteral(".\\Geluid\\nergens.wav"));
        const Heard nothing = recorder.listen(600);
        QDir::setCurrent(previous);

        VERIFY_AUDIBLE(longTone, "the first sound");
        VERIFY_SILENT(afterShortTone, "the first sound after a second one");
        VERIFY_SILENT(nothing, "an empty path and a missing file");
        // Quiet for a while, the sounds give their output back: at rest nothing runs.
        auto &effects = static_cast<WavEffects &>(media.effects());
        QCOMPARE(streamsWhileSounding, 1);
        QTRY_COMPARE_WITH_TIMEOUT(streams(QStringLiteral("game")), 0, WavEffects::kLingerMs + 3000);
        QTRY_VERIFY_WITH_TIMEOUT(effects.answered() && !effects.lastReport().outputOpen, kPatienceMs);
        QCOMPARE(streams(QStringLiteral("music")), 0);
    }

    // The beep is the game's own tone through its sound output, not the window system's bell
    // (silent on Wayland and on many desktops).
    void beepHeardThroughTheGamesOutput()
    {
        RealMedia media(sink_);
        CountingBeeper bell;
        GameBeeper beeper(media.wavEffects(), bell);
        Recorder &recorder = *recorder_;
        beeper.beep();
        QTRY_VERIFY_WITH_TIMEOUT(media.wavEffects().answered(), kPatienceMs);
        const bool opened = media.wavEffects().lastReport().outputOpen;
        Heard heard;
        // A fresh stream may take a moment to start: the beep is played until it is heard.
        for (int tries = 0; tries < 50 && heard.peak <= kAudible; ++tries) {
            heard = recorder.listen(300);
            if (heard.peak <= kAudible)
                beeper.beep();
        }
        QVERIFY(opened);
        QCOMPARE(media.wavEffects().lastReport().driver, QStringLiteral("pulseaudio"));
        VERIFY_AUDIBLE(heard, "the beep");
        QCOMPARE(bell.count, 0);
    }

    // The clock's last seconds tick through the game's output, a second apart; each tick
    // sounds until the next, so the output stays open between them and none waits for one.
    void ticksHeardThroughTheGamesOutput()
    {
        RealMedia media(sink_);
        CountingBeeper bell;
        GameBeeper beeper(media.wavEffects(), bell);
        Recorder &recorder = *recorder_;
        // A fresh stream may take a moment to start: the first tick is ticked until heard.
        Heard heard;
        for (int tries = 0; tries < 50 && heard.peak <= kAudible; ++tries) {
            beeper.tick();
            heard = recorder.listen(300);
        }
        VERIFY_AUDIBLE(heard, "the first tick");
        for (int second = 0; second < 3; ++second) {
            QTest::qWait(600);
            // Nearly a second after the last tick, its output is still open.
            QCOMPARE(streams(QStringLiteral("game")), 1);
            beeper.tick();
            VERIFY_AUDIBLE(recorder.listen(300), "a tick a second after the last");
        }
        QCOMPARE(bell.count, 0);
    }

    // Fresh variant 1 screens hold no stream of their own, however the player wanders, and
    // "Stoppen" gives the last one back.
    void oneMusicStreamWhileWandering()
    {
        if (!QFile::exists(QStringLiteral("Geluid/daysof49.mid")))
            QSKIP("the game's music is not in Geluid/ of the current folder");
        RealMedia media(sink_);
        TestApp app(nullptr, &media);
        shell::start(app.screens);
        auto *real = dynamic_cast<MidiMusicPlayer *>(&app.shared<frmOxo1>().MediaPlayer1());
        QVERIFY(real);
        QTRY_VERIFY_WITH_TIMEOUT(real->answered(), kPatienceMs);
        if (!real->lastReport().hasSoundFont)
            QSKIP("no General MIDI SoundFont installed (Debian: timgm6mb-soundfont)");
        QCOMPARE(streams(QStringLiteral("music")), 1);
        for (int round = 1; round <= 3; ++round) {
            app.trigger(*app.front(), QStringLiteral("mnuOpnieuw"));
            app.advance(1000);
            QCOMPARE(app.front()->screenId(), ScreenId::Oxo1);
            app.trigger(*app.front(), QStringLiteral("mnuSpel7"));
            QCOMPARE(app.front()->screenId(), ScreenId::Oxo7);
            app.trigger(*app.front(), QStringLiteral("mnuSpel1"));
            QCOMPARE(app.front(), static_cast<Screen *>(&app.shared<frmOxo1>()));
            auto &now = dynamic_cast<MidiMusicPlayer &>(app.shared<frmOxo1>().MediaPlayer1());
            QTRY_VERIFY_WITH_TIMEOUT(now.answered(), kPatienceMs);
            QCOMPARE(now.playState(), MusicPlayer::kPlaying);
            QTRY_COMPARE_WITH_TIMEOUT(streams(QStringLiteral("music")), 1, kPatienceMs);
        }
        QVERIFY(app.screens.loaded().size() > 2); // the fresh screens are hidden, not gone
        app.trigger(*app.front(), QStringLiteral("mnuStoppen"));
        app.settle();
        QTRY_COMPARE_WITH_TIMEOUT(streams(QStringLiteral("music")), 0, kPatienceMs);
    }

    // The game itself: the music starts with the shared variant 1 screen, and its menu item
    // "Muziek aan / uit" switches it off and on; leaving with "Stoppen" silences it.
    void gameMusicSwitchedFromTheMenu()
    {
        if (!QFile::exists(QStringLiteral("Geluid/daysof49.mid")))
            QSKIP("the game's music is not in Geluid/ of the current folder");
        RealMedia media(sink_);
        TestApp app(nullptr, &media);
        shell::start(app.screens);
        auto &screen = app.shared<frmOxo1>();
        auto *real = dynamic_cast<MidiMusicPlayer *>(&screen.MediaPlayer1());
        QVERIFY(real);
        QTRY_VERIFY_WITH_TIMEOUT(real->answered(), kPatienceMs);
        if (!real->lastReport().hasSoundFont)
            QSKIP("no General MIDI SoundFont installed (Debian: timgm6mb-soundfont)");
        Recorder &recorder = *recorder_;

        QCOMPARE(real->playState(), MusicPlayer::kPlaying);
        VERIFY_AUDIBLE(recorder.until(false), "the music at start-up");
        app.trigger(screen, QStringLiteral("mnuMuziek"));
        QCOMPARE(real->playState(), MusicPlayer::kStopped);
        QTRY_VERIFY_WITH_TIMEOUT(real->answered(), kPatienceMs);
        // Off means closed: no stream of the server, no audio thread.
        QVERIFY(!real->lastReport().outputOpen);
        QTRY_COMPARE_WITH_TIMEOUT(streams(QStringLiteral("music")), 0, kPatienceMs);
        VERIFY_SILENT(recorder.until(true), "the music switched off");
        VERIFY_SILENT(recorder.listen(700), "the music switched off");
        app.trigger(screen, QStringLiteral("mnuMuziek"));
        QTRY_COMPARE_WITH_TIMEOUT(real->playState(), MusicPlayer::kPlaying, 15000);
        VERIFY_AUDIBLE(recorder.until(false), "the music switched on again");

        // One sound effect of the game, while the music is off.
        app.trigger(screen, QStringLiteral("mnuMuziek"));
        VERIFY_SILENT(recorder.until(true), "the music switched off");
        Oxo6::SpeelGeluid(media, QStringLiteral(".\\Geluid\\harpo.wav"));
        VERIFY_AUDIBLE(recorder.until(false), "harpo.wav");

        app.trigger(screen, QStringLiteral("mnuMuziek"));
        QTRY_COMPARE_WITH_TIMEOUT(real->playState(), MusicPlayer::kPlaying, 15000);
        app.trigger(screen, QStringLiteral("mnuStoppen"));
        VERIFY_SILENT(recorder.until(true), "the music after \"Stoppen\"");
        VERIFY_SILENT(recorder.listen(700), "the music after \"Stoppen\"");
    }
};

KRUIZEL_TEST_MAIN(TestMediaAudible)
#include "tst_media_audible.moc"
