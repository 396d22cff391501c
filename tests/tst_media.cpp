// The music player rendered by hand and on its own thread, the SoundFont search, and the
// sound effects' paths and files.
#include "media/GameBeeper.h"
#include "media/MidiSynth.h"
#include "media/MidiCheck.h"
#include "media/SoundFont.h"
#include "media/SoundLog.h"
#include "media/SoundPath.h"
#include "media/SoundThread.h"
#include "media/MidiMusicPlayer.h"
#include "media/WavCheck.h"
#include "media/WavEffects.h"
#include "shell/Shell.h"
#include "support/MediaTestTools.h"
#include "support/TestApp.h"
#include "variant1/frmOxo1.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>
#include <thread>
#include <vector>

using namespace kruizel;
using namespace kruizel::test;

namespace {

// The program ends while a sound thread is still at its last work (as when the child quits
// while a sound is being set up): that work runs to its end with the application object
// whole, its loop delivering through it, and then the program ends. Says what the work saw.
int endWhileASoundThreadWorks(int argc, char *argv[])
{
    static std::atomic<int> seen { 0 }; // 1: the application whole, 2: already going
    {
        Application app(argc, argv);
        SoundThread thread("kruizel-test");
        thread.post([] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            QObject here;
            bool delivered = false;
            QMetaObject::invokeMethod(&here, [&delivered] { delivered = true; }, Qt::QueuedConnection);
            QCoreApplication::sendPostedEvents(&here);
            seen = delivered && dynamic_cast<Application *>(QCoreApplication::instance()) ? 1 : 2;
        });
    } // the thread's owner goes, then at once the application
    std::printf("%s\n", seen == 1 ? "whole" : seen == 2 ? "going" : "not run");
    return 0;
}

// Quieter than this is silence; a note of the test files is far louder.
constexpr float kSilence = 1e-4f;
constexpr float kAudible = 0.01f;

// Small blocks by default, as an audio driver would ask for them.
std::vector<float> render(MidiSynth &player, double seconds, int block = 512)
{
    const int frames = int(seconds * player.sampleRate());
    std::vector<float> left(frames), right(frames);
    for (int done = 0; done < frames; done += block) {
        const int n = std::min(block, frames - done);
        if (!player.render(left.data() + done, right.data() + done, n))
            return {};
    }
    left.insert(left.end(), right.begin(), right.end());
    return left;
}

MidiSynth::Options byHand()
{
    MidiSynth::Options o;
    o.audioDriver = false;
    return o;
}

const QByteArray kSoundFontHeader("RIFF\x10\0\0\0sfbkLIST", 16);

// The game's players as they run, with the music on its own thread but rendered by no
// audio driver, and sounds only recorded.
class ThreadedMedia : public Media {
public:
    std::unique_ptr<MusicPlayer> makeMusicPlayer() override
    {
        return std::make_unique<MidiMusicPlayer>(byHand());
    }
    SoundEffects &effects() override { return sounds; }
    RecordingSoundEffects sounds;
};

// Lets the music thread answer every request made so far; the play state meanwhile must
// never claim music that does not play.
void answerAll(MidiMusicPlayer &player)
{
    QTRY_VERIFY(player.answered());
}

int timesSaid(const QString &line)
{
    return int(saidSoFar().count(line));
}

void patch32(QByteArray &bytes, int at, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = char((value >> (8 * i)) & 0xff);
}

void patch16(QByteArray &bytes, int at, quint16 value)
{
    bytes[at] = char(value & 0xff);
    bytes[at + 1] = char(value >> 8);
}

// A 16-bit PCM WAV file of exactly these samples (channels interleaved).
QByteArray pcmWav(const QList<qint16> &samples, int channels, int rate)
{
    QByteArray wav = sineWav(0.0, 440, 0.5, rate);
    patch16(wav, 22, quint16(channels));
    patch32(wav, 28, quint32(rate * channels * 2));
    patch16(wav, 32, quint16(channels * 2));
    for (const qint16 sample : samples) {
        wav.append(char(sample & 0xff));
        wav.append(char((sample >> 8) & 0xff));
    }
    patch32(wav, 40, quint32(samples.size() * 2));
    patch32(wav, 4, quint32(wav.size() - 8));
    return wav;
}

// A WAV file of any header (format 1 PCM, 3 float) around these sample bytes, its sizes true
// to them.
QByteArray wavOf(quint16 format, quint16 bits, quint16 channels, quint32 rate, const QByteArray &data)
{
    QByteArray wav = sineWav(0.0, 440);
    patch16(wav, 20, format);
    patch16(wav, 22, channels);
    patch32(wav, 24, rate);
    patch32(wav, 28, quint32(quint64(rate) * channels * bits / 8));
    patch16(wav, 32, quint16(channels * bits / 8));
    patch16(wav, 34, bits);
    wav.append(data);
    patch32(wav, 40, quint32(data.size()));
    patch32(wav, 4, quint32(wav.size() - 8));
    return wav;
}

WavEffects::Options unheard()
{
    WavEffects::Options o;
    o.audioDriver = false;
    return o;
}

} // namespace

class TestMedia : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString piano_; // one second of piano eighth notes

    void needSoundFont()
    {
        if (systemSoundFont().isEmpty())
            QSKIP("no General MIDI SoundFont installed (Debian: timgm6mb-soundfont); "
                  "the music cannot be heard");
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        piano_ = dir_.filePath(QStringLiteral("piano.mid"));
        QVERIFY(writeFile(piano_, pianoArpeggio(2)));
    }

    void soundPath_data()
    {
        QTest::addColumn<QString>("gamePath");
        QTest::addColumn<QString>("relative"); // to the current folder; null: empty result
        QTest::newRow("dot backslash") << ".\\Geluid\\harpo.wav" << "Geluid/harpo.wav";
        QTest::newRow("plain relative") << "Geluid/fluito.wav" << "Geluid/fluito.wav";
        QTest::newRow("folder then backslashes") << QStringLiteral("%1\\Geluid\\daysof49.mid")
                                                 << "Geluid/daysof49.mid";
        QTest::newRow("empty") << "" << QString();
    }

    void soundPath()
    {
        QFETCH(QString, gamePath);
        QFETCH(QString, relative);
        const QString previous = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir_.path()));
        // The music path is built from the current folder, as the game asks it of the system.
        const QString built = gamePath.contains(QLatin1String("%1"))
            ? gamePath.arg(QDir::currentPath())
            : gamePath;
        const QString local = localSoundPath(built);
        QDir::setCurrent(previous);
        QCOMPARE(local, relative.isNull() ? QString() : QDir(dir_.path()).filePath(relative));
    }

    void findSoundFont_data()
    {
        QTest::addColumn<QStringList>("files");  // "path" a SoundFont, "path=junk", "path->target"
        QTest::addColumn<QString>("fluidDefault");
        QTest::addColumn<QString>("expected"); // empty: none found
        const QString gm2 = QStringLiteral("usr/share/sounds/sf2/default-GM.sf2");
        const QString gm3 = QStringLiteral("usr/share/sounds/sf3/default-GM.sf3");
        QTest::newRow("FluidSynth's default first")
            << QStringList { "opt/mine.sf2", gm2 } << "opt/mine.sf2" << "opt/mine.sf2";
        QTest::newRow("default-GM when FluidSynth's default is missing")
            << QStringList { gm2, gm3 } << "opt/gone.sf2" << gm2;
        QTest::newRow("sf3 without sf2") << QStringList { gm3 } << "" << gm3;
        QTest::newRow("dangling default-GM link passed over")
            << QStringList { gm2 + "->/nowhere/removed.sf2", "usr/share/sounds/sf2/FluidR3_GM.sf2" }
            << "" << "usr/share/sounds/sf2/FluidR3_GM.sf2";
        QTest::newRow("not a SoundFont passed over")
            << QStringList { gm2 + "=junk", "usr/share/sounds/sf2/TimGM6mb.sf2" } << ""
            << "usr/share/sounds/sf2/TimGM6mb.sf2";
        QTest::newRow("soundfonts folder")
            << QStringList { "usr/share/soundfonts/default.sf2" } << ""
            << "usr/share/soundfonts/default.sf2";
        QTest::newRow("unusual name not taken")
            << QStringList { "usr/share/soundfonts/harp-only.sf2" } << "" << "";
        QTest::newRow("nothing installed") << QStringList {} << "" << "";
    }

    void findSoundFont()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, fluidDefault);
        QFETCH(QString, expected);
        QTemporaryDir root;
        QVERIFY(root.isValid());
        const QDir base(root.path());
        for (const QString &entry : files) {
            if (entry.contains(QLatin1String("->"))) {
                const QStringList parts = entry.split(QStringLiteral("->"));
                QDir().mkpath(QFileInfo(base.filePath(parts[0])).absolutePath());
                QVERIFY(QFile::link(parts[1], base.filePath(parts[0])));
            } else if (entry.endsWith(QLatin1String("=junk"))) {
                QVERIFY(writeFile(base.filePath(entry.chopped(5)), "not a SoundFont at all"));
            } else {
                QVERIFY(writeFile(base.filePath(entry), kSoundFontHeader));
            }
        }
        const QString found = kruizel::findSoundFont(
            fluidDefault.isEmpty() ? QString() : base.filePath(fluidDefault), root.path());
        QCOMPARE(found, expected.isEmpty() ? QString() : base.filePath(expected));
    }

    // What "Muziek aan / uit" relies on: stop() halts at once and reports 0, play() plays again.
    void soundsWhilePlayingOnly()
    {
        needSoundFont();
        MidiSynth player(byHand());
        QVERIFY(player.hasSoundFont());
        player.setFileName(piano_);
        QCOMPARE(player.fileName(), piano_);
        QCOMPARE(player.playState(), MusicPlayer::kStopped);
        QVERIFY(peak(render(player, 0.5)) < kSilence);

        player.play();
        QCOMPARE(player.playState(), MusicPlayer::kPlaying);
        QVERIFY(peak(render(player, 0.5)) > kAudible);

        player.stop();
        QCOMPARE(player.playState(), MusicPlayer::kStopped);
        // Silent within one block of the synth; not even a fading note or an echo after it.
        render(player, 0.002);
        const float afterStop = peak(render(player, 0.5));
        QVERIFY2(afterStop < kSilence, qPrintable(QString::number(afterStop)));

        player.play();
        QCOMPARE(player.playState(), MusicPlayer::kPlaying);
        QVERIFY(peak(render(player, 0.5)) > kAudible);
        player.stop();
        player.play();
        QCOMPARE(player.playState(), MusicPlayer::kPlaying);
    }

    // The game's audio periods save the processor, not a note: the tune comes out sample for
    // sample as it does in FluidSynth's own small periods of 64 frames.
    void largePeriodsSoundTheSame()
    {
        needSoundFont();
        std::vector<float> heard[2];
        const int blocks[2] = { 64, MidiSynth::kPeriodFrames };
        for (int i = 0; i < 2; ++i) {
            MidiSynth player(byHand());
            player.setFileName(piano_);
            player.play();
            heard[i] = render(player, 1.5, blocks[i]);
        }
        QCOMPARE(heard[0].size(), heard[1].size());
        QVERIFY(peak(heard[0]) > kAudible);
        float difference = 0.0f;
        for (std::size_t k = 0; k < heard[0].size(); ++k)
            difference = std::max(difference, std::abs(heard[0][k] - heard[1][k]));
        QVERIFY2(difference < 1e-6f, qPrintable(QString::number(difference)));
    }

    void loopsWithoutEnd()
    {
        needSoundFont();
        MidiSynth player(byHand());
        player.setFileName(piano_);
        player.play();
        // The file lasts one second; long after, it still plays and still sounds.
        render(player, 4.0);
        QCOMPARE(player.playState(), MusicPlayer::kPlaying);
        QVERIFY(peak(render(player, 1.2)) > kAudible);
    }

    void nothingToPlay_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("contents"); // null: no file is written
        QTest::newRow("missing file") << "Geluid/nergens.mid" << QByteArray();
        QTest::newRow("empty name") << "" << QByteArray();
        QTest::newRow("not a MIDI file") << "Geluid/tekst.mid" << QByteArray("geen muziek");
    }

    void nothingToPlay()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, contents);
        if (!contents.isNull())
            QVERIFY(writeFile(dir_.filePath(path), contents));
        MidiSynth player(byHand());
        player.setFileName(path.isEmpty() ? path : dir_.filePath(path));
        player.play();
        QCOMPARE(player.playState(), MusicPlayer::kStopped);
        QVERIFY(peak(render(player, 0.5)) < kSilence);
        player.stop();
        QCOMPARE(player.playState(), MusicPlayer::kStopped);
    }

    // A damaged tune plays nothing and the game goes on: no player that tries again and again
    // on the audio thread (rendering would never return), nothing that blocks its end.
    void damagedMusicPlaysNothing_data()
    {
        const QByteArray good = pianoArpeggio(2);
        QCOMPARE(good.left(4), QByteArray("MThd"));
        QCOMPARE(good.mid(14, 4), QByteArray("MTrk"));
        const QByteArray header = good.left(14);
        QByteArray absurdLength = good;
        absurdLength.replace(18, 4, QByteArray("\x7f\xff\xff\xf0", 4));
        QByteArray junk = header;
        quint32 x = 2463534242u; // xorshift: the same bytes every run
        for (int i = 0; i < 400; ++i) {
            x ^= x << 13;
            x ^= x >> 17;
            x ^= x << 5;
            junk.append(char(x & 0xff));
        }
        QByteArray noTrackChunk = header + QByteArray("XXXX\0\0\0\4abcd", 12);
        QByteArray twoTracksOneThere = good;
        twoTracksOneThere[11] = 2;

        QTest::addColumn<QByteArray>("contents");
        QTest::newRow("header only") << header;
        QTest::newRow("truncated track") << good.left(good.size() / 2);
        QTest::newRow("absurd track length") << absurdLength;
        QTest::newRow("random bytes after a valid header") << junk;
        QTest::newRow("no track chunk") << noTrackChunk;
        QTest::newRow("second track missing") << twoTracksOneThere;
        QTest::newRow("empty file") << QByteArray("");
    }

    void damagedMusicPlaysNothing()
    {
        QFETCH(QByteArray, contents);
        const QString path = dir_.filePath(QStringLiteral("Geluid/kapot.mid"));
        QVERIFY(writeFile(path, contents));
        QVERIFY(kruizel::readPlayableMidi(path).isEmpty());
        // A player that retried for ever on the audio thread would never return from render().
        {
            MidiSynth player(byHand());
            player.setFileName(path);
            player.play();
            QCOMPARE(player.playState(), MusicPlayer::kStopped);
            QVERIFY(peak(render(player, 0.5)) < kSilence);
            // The good tune after it plays as ever.
            player.setFileName(piano_);
            player.play();
            QCOMPARE(player.playState(), MusicPlayer::kPlaying);
            if (player.hasSoundFont())
                QVERIFY(peak(render(player, 0.5)) > kAudible);
        }
    }

    // What cannot play as music is refused by its shape, before the synthesiser reads it: a
    // tempo of 0 (the tune would never move on, and every note would start at once) and
    // events or chunks that claim more bytes than the file holds.
    void musicCheckNamesWhatIsWrong_data()
    {
        const QByteArray good = pianoArpeggio(2);
        const auto withFirstEvent = [&good](const QByteArray &event) {
            QByteArray bytes = good;
            bytes.insert(22, event);
            const quint32 length = quint32(good.size() - 22 + event.size());
            bytes[18] = char(length >> 24);
            bytes[19] = char(length >> 16);
            bytes[20] = char(length >> 8);
            bytes[21] = char(length);
            return bytes;
        };
        const auto trackOf = [](const QByteArray &events) {
            QByteArray file("MThd\0\0\0\6\0\0\0\1\1\xe0MTrk", 18);
            const quint32 length = quint32(events.size());
            file.append(char(length >> 24)).append(char(length >> 16)).append(char(length >> 8)).append(char(length));
            return file + events;
        };
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QString>("why");
        QTest::newRow("tempo of 0") << withFirstEvent(QByteArray("\0\xff\x51\x03\0\0\0", 7)) << "sets a tempo of 0";
        QTest::newRow("a tempo of 3 bytes said in 2") << withFirstEvent(QByteArray("\0\xff\x51\x02\x07\xa1", 6))
                                                    << "is damaged";
        QTest::newRow("system-exclusive claiming 256 MB")
            << trackOf(QByteArray("\0\xf0\xff\xff\xff\x7f\0\xff\x2f\0", 10)) << "is damaged";
        QTest::newRow("a track longer than the file")
            << QByteArray("MThd\0\0\0\6\0\0\0\1\1\xe0MTrk\x10\0\0\0\0\xff\x2f\0", 26) << "is damaged";
        QTest::newRow("text claiming 256 MB") << trackOf(QByteArray("\0\xff\x01\xff\xff\xff\x7f", 7)) << "is damaged";
        QTest::newRow("a note cut off") << trackOf(QByteArray("\0\x90\x3c", 3)) << "is damaged";
        QTest::newRow("data before any status") << trackOf(QByteArray("\0\x3c\x40\0\xff\x2f\0", 7)) << "is damaged";
        QTest::newRow("a tempo that moves") << withFirstEvent(QByteArray("\0\xff\x51\x03\x07\xa1\x20", 7)) << "";
        QTest::newRow("the arpeggio") << good << "";
    }

    void musicCheckNamesWhatIsWrong()
    {
        QFETCH(QByteArray, contents);
        QFETCH(QString, why);
        QString said;
        const QByteArray playable = playableMidi(contents, &said);
        QCOMPARE(said, why);
        QCOMPARE(playable.isEmpty(), !why.isEmpty());
    }

    // The instruments a tune chooses are read before it plays: each once, the percussion
    // channel's as drums, a bank chosen before the program taken with it, and a channel that
    // plays before it chooses anything counted with its first instrument.
    void tuneInstrumentsFound_data()
    {
        QTest::addColumn<QByteArray>("tune");
        QTest::addColumn<QList<TuneInstrument>>("instruments");
        QTest::newRow("the piano arpeggio") << pianoArpeggio(2) << QList<TuneInstrument> { { 0, 0, false } };
        QTest::newRow("a band") << midiFile({ { 0, 40 }, { 1, 33 }, { 9, 0 }, { 2, 40 } },
                                            { { 0, 60, 0, 480, 100 }, { 1, 40, 0, 480, 100 }, { 9, 36, 0, 480, 100 } })
                                << QList<TuneInstrument> { { 0, 40, false }, { 0, 33, false }, { 0, 0, true } };
        QTest::newRow("a note before any program") << midiFile({}, { { 3, 60, 0, 480, 100 }, { 9, 38, 0, 480, 100 } })
                                                   << QList<TuneInstrument> { { 0, 0, false }, { 0, 0, true } };
        // Bank 8, program 4 on channel 1: controller 0 then program change.
        const QByteArray track("\0\xb0\x00\x08\0\xc0\x04\0\x90\x3c\x40\x83\x60\x80\x3c\0\0\xff\x2f\0", 20);
        QByteArray banked("MThd\0\0\0\6\0\0\0\1\1\xe0MTrk\0\0\0", 21);
        banked.append(char(track.size())).append(track);
        QTest::newRow("a bank chosen first") << banked << QList<TuneInstrument> { { 8, 4, false } };
        QTest::newRow("not a tune") << QByteArray("geen muziek") << QList<TuneInstrument> {};
    }

    void tuneInstrumentsFound()
    {
        QFETCH(QByteArray, tune);
        QFETCH(QList<TuneInstrument>, instruments);
        QCOMPARE(tuneInstruments(tune), instruments);
    }

    // The test tunes themselves pass the check, and so does the game's own.
    void goodMusicPasses_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("piano") << QString();
        QTest::newRow("the game's tune") << QStringLiteral("Geluid/daysof49.mid");
    }

    void goodMusicPasses()
    {
        QFETCH(QString, path);
        const QString file = path.isEmpty() ? piano_ : QDir::current().filePath(path);
        if (!QFile::exists(file))
            QSKIP("the game's music is not in Geluid/ of the current folder");
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(kruizel::readPlayableMidi(file), f.readAll());
    }

    void newFileReplacesTheOld()
    {
        needSoundFont();
        MidiSynth player(byHand());
        player.setFileName(piano_);
        player.play();
        QVERIFY(peak(render(player, 0.3)) > kAudible);
        player.setFileName(dir_.filePath(QStringLiteral("weg.mid")));
        player.play();
        QCOMPARE(player.playState(), MusicPlayer::kStopped);
        render(player, 0.002);
        QVERIFY(peak(render(player, 0.5)) < kSilence);
    }

    void withoutSoundFontSilentButStatesKept()
    {
        MidiSynth::Options options = byHand();
        options.soundFont = dir_.filePath(QStringLiteral("geen.sf2"));
        MidiSynth player(options);
        QVERIFY(!player.hasSoundFont());
        player.setFileName(piano_);
        player.play();
        QCOMPARE(player.playState(), MusicPlayer::kPlaying);
        QVERIFY(peak(render(player, 0.5)) < kSilence);
        player.stop();
        QCOMPARE(player.playState(), MusicPlayer::kStopped);
        player.play();
        QCOMPARE(player.playState(), MusicPlayer::kPlaying);
    }

    // A full band at full strength does not clip.
    void loudestMusicDoesNotClip()
    {
        needSoundFont();
        const QString band = dir_.filePath(QStringLiteral("band.mid"));
        QList<MidiNote> notes;
        const QList<QPair<int, QList<int>>> chords { { 0, { 48, 60, 64, 67, 72 } },
                                                     { 1, { 48, 55, 60, 64, 67 } },
                                                     { 2, { 60, 64, 67 } },
                                                     { 3, { 36 } },
                                                     { 9, { 36, 38, 42, 49 } } };
        for (const auto &[channel, keys] : chords)
            for (int key : keys)
                notes.append({ channel, key, 0, 4 * kTicksPerBeat, 127 });
        QVERIFY(writeFile(band, midiFile({ { 0, 0 }, { 1, 48 }, { 2, 61 }, { 3, 33 } }, notes)));
        MidiSynth player(byHand());
        player.setFileName(band);
        player.play();
        const float loudest = peak(render(player, 2.0));
        QVERIFY2(loudest > kAudible, qPrintable(QString::number(loudest)));
        QVERIFY2(loudest < 1.0f, qPrintable(QStringLiteral("peak %1").arg(loudest)));
    }

    // The samples stay loaded for the next player, which must sound just the same.
    void playersOneAfterAnother()
    {
        needSoundFont();
        for (int round = 0; round < 2; ++round) {
            MidiSynth player(byHand());
            player.setFileName(piano_);
            player.play();
            QVERIFY(peak(render(player, 0.3)) > kAudible);
        }
    }

    // The game's player runs on a thread of its own: waiting (3) until the music plays, then
    // playing; stopped at once when halted, and its output closed.
    void threadedPlayerStatesAcrossItsStart()
    {
        MidiMusicPlayer player(byHand());
        QCOMPARE(player.playState(), MusicPlayer::kStopped);
        player.setFileName(piano_);
        player.play();
        QCOMPARE(player.playState(), MusicPlayer::kWaiting);
        while (!player.answered()) {
            QCOMPARE(player.playState(), MusicPlayer::kWaiting);
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        QCOMPARE(player.playState(), MusicPlayer::kPlaying);
        QCOMPARE(player.fileName(), piano_);

        player.stop();
        QCOMPARE(player.playState(), MusicPlayer::kStopped);
        answerAll(player);
        QCOMPARE(player.playState(), MusicPlayer::kStopped);
        QVERIFY(!player.lastReport().outputOpen);
        player.play();
        QCOMPARE(player.playState(), MusicPlayer::kWaiting);
        answerAll(player);
        QCOMPARE(player.playState(), MusicPlayer::kPlaying);
    }

    // A tune that cannot be played is never "playing", not even for a moment, and the player
    // answers all the same.
    void threadedPlayerWithoutTuneNeverPlays_data()
    {
        QTest::addColumn<QByteArray>("contents"); // null: no file is written
        QTest::newRow("missing file") << QByteArray();
        QTest::newRow("damaged file") << pianoArpeggio(2).left(30);
    }

    void threadedPlayerWithoutTuneNeverPlays()
    {
        QFETCH(QByteArray, contents);
        const QString path = dir_.filePath(QStringLiteral("Geluid/draad-%1.mid").arg(QTest::currentDataTag()));
        if (!contents.isNull())
            QVERIFY(writeFile(path, contents));
        MidiMusicPlayer player(byHand());
        player.setFileName(path);
        player.play();
        while (!player.answered()) {
            QVERIFY(player.playState() != MusicPlayer::kPlaying);
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        QCOMPARE(player.playState(), MusicPlayer::kStopped);
        QVERIFY(!player.lastReport().canPlay);
        QVERIFY(!player.lastReport().outputOpen);
    }

    // The start of the game: the load handler's "play, switch, switch" leaves the music on its
    // way, and the child's switch before it is heard turns it off; the next one on again.
    void switchBeforeTheMusicIsReady()
    {
        const QString previous = QDir::currentPath();
        QVERIFY(writeFile(dir_.filePath(QStringLiteral("Geluid/daysof49.mid")), pianoArpeggio(2)));
        QVERIFY(QDir::setCurrent(dir_.path()));
        ThreadedMedia media;
        {
            TestApp app(nullptr, &media);
            shell::start(app.screens);
            auto &v1 = app.shared<frmOxo1>();
            auto &player = dynamic_cast<MidiMusicPlayer &>(v1.MediaPlayer1());
            QCOMPARE(player.playState(), MusicPlayer::kWaiting);
            app.trigger(v1, QStringLiteral("mnuMuziek"));
            QCOMPARE(player.playState(), MusicPlayer::kStopped);
            answerAll(player);
            QCOMPARE(player.playState(), MusicPlayer::kStopped);
            QVERIFY(!player.lastReport().outputOpen);
            // Switched on again, the music waits for its thread's answer. The item is triggered
            // without letting events run, or that answer may already have come.
            QAction *onOff = app.menuItem(v1, QStringLiteral("mnuMuziek"));
            QVERIFY(onOff);
            onOff->trigger();
            QCOMPARE(player.playState(), MusicPlayer::kWaiting);
            answerAll(player);
            QCOMPARE(player.playState(), MusicPlayer::kPlaying);
            QCOMPARE(player.fileName(), QDir::current().filePath(QStringLiteral("Geluid/daysof49.mid")));
        }
        {
            // Left alone, the music plays once it is ready.
            TestApp app(nullptr, &media);
            shell::start(app.screens);
            auto &player = dynamic_cast<MidiMusicPlayer &>(app.shared<frmOxo1>().MediaPlayer1());
            answerAll(player);
            QCOMPARE(player.playState(), MusicPlayer::kPlaying);
        }
        QDir::setCurrent(previous);
    }

    // A damaged tune is named once a run, however often it is set again.
    void damagedTuneNamedOnce()
    {
        const QString path = dir_.filePath(QStringLiteral("Geluid/eenmaal.mid"));
        QVERIFY(writeFile(path, QByteArray("MThd kapot")));
        for (int round = 0; round < 3; ++round) {
            MidiSynth player(byHand());
            player.setFileName(path);
            player.play();
        }
        QCOMPARE(timesSaid(QStringLiteral("music file %1 is damaged; no music").arg(path)), 1);
    }

    // Hostile and odd WAV files: each either plays or is named once, with what is wrong with
    // it; none ends the program or makes it allocate what the header claims.
    void damagedWav_data()
    {
        const QByteArray good = sineWav(0.1, 440);
        QCOMPARE(good.size(), 44 + 2 * 4410);
        const QByteArray tenth = good.mid(44); // a tenth of a second of 16-bit mono samples
        QByteArray noSamples = good.left(44);
        patch32(noSamples, 4, 36);
        patch32(noSamples, 40, 0);
        QByteArray huge = good;
        patch32(huge, 4, 0xfffffff0u);
        patch32(huge, 40, 0xffffffc0u);
        QByteArray oddChunkFirst = good.left(12) + QByteArray("LIST\3\0\0\0abc\0", 12) + good.mid(12);
        patch32(oddChunkFirst, 4, quint32(oddChunkFirst.size() - 8));
        // 32-bit float and 24-bit PCM of the same tenth of a second, and 8-bit of its top bytes.
        QByteArray floats, pcm24, pcm8;
        for (qsizetype i = 0; i + 1 < tenth.size(); i += 2) {
            const auto v = qint16(quint8(tenth[i]) | (quint8(tenth[i + 1]) << 8));
            const float f = v / 32768.0f;
            floats.append(reinterpret_cast<const char *>(&f), 4);
            pcm24.append('\0').append(tenth[i]).append(tenth[i + 1]);
            pcm8.append(char(quint8((v >> 8) + 128)));
        }

        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QString>("why"); // empty: it plays
        QTest::newRow("16-bit") << good << "";
        QTest::newRow("24-bit") << wavOf(1, 24, 1, 44100, pcm24) << "";
        QTest::newRow("32-bit float") << wavOf(3, 32, 1, 44100, floats) << "";
        QTest::newRow("8-bit") << wavOf(1, 8, 1, 44100, pcm8) << "";
        QTest::newRow("a list chunk of odd size first") << oddChunkFirst << "";
        // Cut short: what it holds is played.
        QTest::newRow("samples cut off halfway") << good.left(44 + 4410) << "";
        QTest::newRow("a data chunk claiming 4 GB") << huge << "";
        QTest::newRow("header cut at 20 bytes") << good.left(20) << "is damaged";
        QTest::newRow("44-byte header, no samples") << noSamples << "holds no sound";
        QTest::newRow("44-byte header, samples missing") << good.left(44) << "holds no sound";
        QTest::newRow("empty file") << QByteArray("") << "is empty";
        QTest::newRow("text") << QByteArray("geen geluid, maar tekst") << "is not a WAV file";
        QTest::newRow("64-bit float") << wavOf(3, 64, 1, 44100, floats + floats)
                                      << "is not PCM of 8, 16 or 24 bits or float";
        // A header may claim what would stretch a small file into gigabytes or squeeze it
        // into one frame.
        QTest::newRow("1 Hz") << wavOf(1, 16, 1, 1, tenth) << "has a rate of 1 Hz; a sound effect's is 8000 to 96000 Hz";
        QTest::newRow("10 MHz") << wavOf(1, 16, 1, 10000000, tenth)
                                << "has a rate of 10000000 Hz; a sound effect's is 8000 to 96000 Hz";
        QTest::newRow("2^31 Hz") << wavOf(1, 16, 1, 0x80000000u, tenth) << "is damaged";
        QTest::newRow("0 channels") << wavOf(1, 16, 0, 44100, tenth) << "is damaged";
        QTest::newRow("9 channels") << wavOf(1, 16, 9, 44100, tenth.left(9 * 2 * 490))
                                    << "has 9 channels; a sound effect has 1 or 2";
        QTest::newRow("31 seconds") << sineWav(31.0, 440, 0.5, 8000) << "lasts 31 seconds; a sound effect lasts at most 30";
        QTest::newRow("30 seconds") << sineWav(30.0, 440, 0.5, 8000) << "";
    }

    void damagedWav()
    {
        QFETCH(QByteArray, contents);
        QFETCH(QString, why);
        const QString name = QStringLiteral("Geluid/wav-%1.wav").arg(QString::number(qHash(QTest::currentDataTag())));
        const QString path = dir_.filePath(name);
        QVERIFY(writeFile(path, contents));
        QCOMPARE(wavProblem(path), why);

        const QString previous = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir_.path()));
        WavEffects effects(unheard());
        effects.play(QStringLiteral(".\\") + name);
        effects.play(QStringLiteral(".\\") + name);
        QDir::setCurrent(previous);
        QTRY_VERIFY(effects.answered());
        if (why.isEmpty()) {
            QCOMPARE(effects.lastStarted(), path);
            QVERIFY(effects.lastReport().sounding);
        } else {
            QCOMPARE(effects.lastStarted(), QString());
            QVERIFY(!effects.lastReport().sounding);
            QCOMPARE(timesSaid(QStringLiteral("sound file %1 %2; it is not played").arg(path, why)), 1);
        }
    }

    // A sound file found bad is not read again while it stays as it is; once it changes (a good
    // file copied over it) it is read and played.
    void aBadSoundIsReadAgainOnceItChanges()
    {
        const QString path = dir_.filePath(QStringLiteral("Geluid/eerst-kapot.wav"));
        QVERIFY(writeFile(path, QByteArray("geen geluid")));
        WavEffects effects(unheard());
        for (int move = 0; move < 3; ++move)
            effects.play(path);
        QTRY_VERIFY(effects.answered());
        QCOMPARE(effects.lastStarted(), QString());
        QVERIFY(writeFile(path, sineWav(0.1, 440)));
        effects.play(path);
        QTRY_VERIFY(effects.answered());
        QCOMPARE(effects.lastStarted(), path);
        QVERIFY(effects.lastReport().sounding);
        QCOMPARE(timesSaid(QStringLiteral("sound file %1 is not a WAV file; it is not played").arg(path)), 1);
    }

    // Every encoding a sound effect may have comes out at the same loudness, and a file cut
    // short plays the frames it holds.
    void wavEncodingsReadAlike_data()
    {
        QTest::addColumn<QByteArray>("wav");
        QTest::addColumn<qint64>("frames");
        QTest::addColumn<QList<float>>("first");
        const QByteArray s16("\x00\x40\x00\xc0\xff\x7f", 6); // 0.5, -0.5, 32767/32768
        QTest::newRow("16-bit") << wavOf(1, 16, 1, 8000, s16) << qint64(3) << QList<float> { 0.5f, -0.5f, 0.999969f };
        QTest::newRow("24-bit") << wavOf(1, 24, 1, 8000, QByteArray("\0\x00\x40\0\x00\xc0", 6)) << qint64(2)
                                << QList<float> { 0.5f, -0.5f };
        const float f[2] = { 0.25f, -1.0f };
        QTest::newRow("float") << wavOf(3, 32, 1, 8000, QByteArray(reinterpret_cast<const char *>(f), 8)) << qint64(2)
                               << QList<float> { 0.25f, -1.0f };
        const float loud[2] = { 7.0f, std::numeric_limits<float>::quiet_NaN() };
        QTest::newRow("float beyond full scale") << wavOf(3, 32, 1, 8000, QByteArray(reinterpret_cast<const char *>(loud), 8))
                                                 << qint64(2) << QList<float> { 1.0f, 0.0f };
        QTest::newRow("8-bit") << wavOf(1, 8, 1, 8000, QByteArray("\xc0\x40\x80", 3)) << qint64(3)
                               << QList<float> { 0.5f, -0.5f, 0.0f };
        QByteArray cut = wavOf(1, 16, 1, 8000, s16);
        patch32(cut, 40, 600);
        QTest::newRow("data chunk claiming more") << cut << qint64(3) << QList<float> { 0.5f, -0.5f, 0.999969f };
    }

    void wavEncodingsReadAlike()
    {
        QFETCH(QByteArray, wav);
        QFETCH(qint64, frames);
        QFETCH(QList<float>, first);
        WavSound sound;
        QCOMPARE(readWavBytes(wav, &sound), QString());
        QCOMPARE(sound.rate, 8000);
        QCOMPARE(sound.channels, 1);
        QCOMPARE(sound.frames, frames);
        QCOMPARE(qsizetype(sound.samples.size()), qsizetype(frames));
        for (qsizetype i = 0; i < first.size(); ++i)
            QVERIFY2(std::abs(sound.samples[std::size_t(i)] - first[i]) < 1e-4f,
                     qPrintable(QStringLiteral("%1: %2").arg(i).arg(sound.samples[std::size_t(i)])));
    }

    // Without an audio output the sounds are skipped, and that is said once, not per sound.
    void effectsWithoutOutputNamedOnce()
    {
        const QString harpo = dir_.filePath(QStringLiteral("Geluid/stil.wav"));
        QVERIFY(writeFile(harpo, sineWav(0.1, 440)));
        // A sound server that is not there.
        const QByteArray server = qgetenv("PULSE_SERVER");
        qputenv("PULSE_SERVER", "unix:/nonexistent/kruizel/native");
        {
            WavEffects effects;
            for (int move = 0; move < 5; ++move)
                effects.play(harpo);
            QTRY_VERIFY(effects.answered());
            if (effects.lastReport().outputOpen) {
                qputenv("PULSE_SERVER", server);
                QSKIP("this machine has a sound card of its own besides its sound server");
            }
            QVERIFY(!effects.lastReport().sounding);
        }
        if (server.isNull())
            qunsetenv("PULSE_SERVER");
        else
            qputenv("PULSE_SERVER", server);
        QCOMPARE(timesSaid(QStringLiteral("no audio device for the sound effects; they are not heard")), 1);
    }

    // A SoundFont that cannot be loaded is named by its file, once.
    void damagedSoundFontNamed()
    {
        const QString cut = dir_.filePath(QStringLiteral("kapot.sf2"));
        QByteArray bytes = kSoundFontHeader;
        bytes.append(4096 - bytes.size(), '\0');
        QVERIFY(writeFile(cut, bytes));
        MidiSynth::Options options = byHand();
        options.soundFont = cut;
        for (int round = 0; round < 2; ++round) {
            MidiSynth player(options);
            QVERIFY(!player.hasSoundFont());
        }
        QCOMPARE(timesSaid(QStringLiteral("SoundFont %1 is damaged; the music stays silent").arg(cut)), 1);
    }

    // ".\Geluid\x.wav" is found under the current folder; an empty path or a missing file
    // plays nothing.
    void effectsFindTheirFiles()
    {
        QVERIFY(writeFile(dir_.filePath(QStringLiteral("Geluid/harpo.wav")), sineWav(0.2, 440)));
        const QString previous = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir_.path()));
        WavEffects effects(unheard());
        effects.play(QString());
        effects.play(QStringLiteral(".\\Geluid\\bestaatniet.wav"));
        QTRY_VERIFY(effects.answered());
        QCOMPARE(effects.lastStarted(), QString());
        effects.play(QStringLiteral(".\\Geluid\\harpo.wav"));
        // The current folder of the moment of the call counts, not that of the sounds' thread.
        QDir::setCurrent(previous);
        QTRY_VERIFY(effects.answered());
        QCOMPARE(effects.lastStarted(), dir_.filePath(QStringLiteral("Geluid/harpo.wav")));
        QVERIFY(effects.lastReport().sounding);
    }

    // The beep: 0.15 s of 880 Hz at 0.3 of full scale, the same on both sides, rising from
    // silence and falling back to it so that neither edge clicks.
    void beepIsAShortSoftTone()
    {
        const EffectMixer::Frames tone = beepFrames(44100);
        QVERIFY(tone);
        QCOMPARE(tone->size(), std::size_t(2 * 6615));
        float peak = 0.0f;
        int crossings = 0;
        for (std::size_t i = 0; i < tone->size(); i += 2) {
            QCOMPARE((*tone)[i], (*tone)[i + 1]);
            peak = std::max(peak, std::abs((*tone)[i]));
            if (i >= 2 && ((*tone)[i - 2] < 0.0f) != ((*tone)[i] < 0.0f))
                ++crossings;
        }
        QVERIFY2(peak > 0.29f && peak <= 0.3f, qPrintable(QString::number(peak)));
        // 132 periods, two crossings each.
        QVERIFY2(crossings >= 262 && crossings <= 266, qPrintable(QString::number(crossings)));
        QVERIFY(std::abs(tone->front()) < 0.001f);
        QVERIFY(std::abs((*tone)[tone->size() - 2]) < 0.01f);
        QVERIFY(std::abs((*tone)[2 * 110]) < 0.3f * 0.5f); // still fading in after 2.5 ms
    }

    // The clock's tick: 40 ms of 1600 Hz dying away fast, far softer than the beep, the same
    // on both sides, from silence to silence; then silence to the second's end, so that the
    // next tick finds its output open.
    void tickIsAShortSoftKnock()
    {
        const EffectMixer::Frames tick = tickFrames(44100);
        QVERIFY(tick);
        QCOMPARE(tick->size(), std::size_t(2 * 44100));
        for (std::size_t i = 2 * 1764; i < tick->size(); ++i)
            QCOMPARE((*tick)[i], 0.0f);
        float peak = 0.0f;
        double early = 0, late = 0;
        int crossings = 0;
        for (std::size_t i = 0; i < 2 * 1764; i += 2) {
            const float v = (*tick)[i];
            QCOMPARE(v, (*tick)[i + 1]);
            peak = std::max(peak, std::abs(v));
            (i < 1764 ? early : late) += double(v) * v;
            if (i >= 2 && i < 2 * 441 && ((*tick)[i - 2] < 0.0f) != (v < 0.0f))
                ++crossings;
        }
        QVERIFY2(peak > 0.05f && peak <= 0.1f, qPrintable(QString::number(peak)));
        // It knocks: nearly all of it in its first 20 ms.
        QVERIFY2(late < early / 100, qPrintable(QStringLiteral("%1 %2").arg(early).arg(late)));
        // 16 periods in its first 10 ms, two crossings each.
        QVERIFY2(crossings >= 30 && crossings <= 34, qPrintable(QString::number(crossings)));
        QVERIFY(std::abs(tick->front()) < 0.001f);
        QVERIFY(std::abs((*tick)[2 * 1763]) < 0.001f);
    }

    // Where the game has no audio output the window system's bell rings in the beep's place,
    // once for every beep; the sounds' report names no output.
    void beepWithoutOutputRingsTheBell()
    {
        CountingBeeper bell;
        WavEffects effects(unheard());
        {
            GameBeeper beeper(effects, bell);
            beeper.beep();
            beeper.beep();
            QTRY_VERIFY(effects.answered());
            QTRY_COMPARE(bell.count, 2);
            QVERIFY(!effects.lastReport().outputOpen);
        }
        // The beeper gone, the sounds ring nothing of its own.
        effects.beep();
        QTRY_VERIFY(effects.answered());
        QTest::qWait(50);
        QCOMPARE(bell.count, 2);
    }

    // A tick is no case for the window system's bell: without an output it is not heard.
    void tickWithoutOutputRingsNothing()
    {
        CountingBeeper bell;
        WavEffects effects(unheard());
        GameBeeper beeper(effects, bell);
        beeper.tick();
        QTRY_VERIFY(effects.answered());
        QVERIFY(!effects.lastReport().outputOpen);
        QTest::qWait(50);
        QCOMPARE(bell.count, 0);
    }

    // A file's samples as the mixer plays them: full scale is 1, a mono sound sounds on both
    // sides, and a file at half the output's rate is stretched between its samples.
    void mixerFramesOfAFile_data()
    {
        QTest::addColumn<QByteArray>("wav");
        QTest::addColumn<QList<float>>("left");
        QTest::addColumn<QList<float>>("right");
        QTest::newRow("mono") << pcmWav({ 0, 16384, -16384, 32767 }, 1, 44100)
                              << QList<float> { 0.0f, 0.5f, -0.5f, 0.999969482f }
                              << QList<float> { 0.0f, 0.5f, -0.5f, 0.999969482f };
        QTest::newRow("stereo") << pcmWav({ 8192, -8192, -32768, 0 }, 2, 44100)
                                << QList<float> { 0.25f, -1.0f } << QList<float> { -0.25f, 0.0f };
        QTest::newRow("mono at 22050 Hz") << pcmWav({ 0, 16384, -16384 }, 1, 22050)
                                          << QList<float> { 0.0f, 0.25f, 0.5f, 0.0f, -0.5f }
                                          << QList<float> { 0.0f, 0.25f, 0.5f, 0.0f, -0.5f };
    }

    void mixerFramesOfAFile()
    {
        QFETCH(QByteArray, wav);
        QFETCH(QList<float>, left);
        QFETCH(QList<float>, right);
        const QString path = dir_.filePath(QStringLiteral("Geluid/mix-%1.wav").arg(QString::number(qHash(QTest::currentDataTag()))));
        QVERIFY(writeFile(path, wav));
        QString why;
        const EffectMixer::Frames frames = mixerFrames(path, 44100, &why);
        QCOMPARE(why, QString());
        QVERIFY(frames);
        QCOMPARE(qsizetype(frames->size()), 2 * left.size());
        for (qsizetype i = 0; i < left.size(); ++i) {
            QVERIFY2(std::abs((*frames)[2 * i] - left[i]) < 1e-6f, qPrintable(QString::number(i)));
            QVERIFY2(std::abs((*frames)[2 * i + 1] - right[i]) < 1e-6f, qPrintable(QString::number(i)));
        }
    }

    // One sound at a time: a new one cuts off the one before and starts from its beginning;
    // after the end comes silence, and every frame asked for is filled.
    void mixerPlaysOneSoundAtATime()
    {
        const auto sound = [](std::initializer_list<float> left) {
            auto frames = std::make_shared<std::vector<float>>();
            for (const float v : left) {
                frames->push_back(v);
                frames->push_back(-v);
            }
            return EffectMixer::Frames(frames);
        };
        EffectMixer mixer;
        std::vector<float> l(3, 9.0f), r(3, 9.0f);
        mixer.render(l.data(), r.data(), 3);
        QCOMPARE(l, (std::vector<float> { 0, 0, 0 }));
        QVERIFY(!mixer.sounding());

        mixer.start(sound({ 0.1f, 0.2f, 0.3f, 0.4f, 0.5f }));
        QVERIFY(mixer.sounding());
        mixer.render(l.data(), r.data(), 2);
        QCOMPARE(l, (std::vector<float> { 0.1f, 0.2f, 0 }));
        QCOMPARE(r, (std::vector<float> { -0.1f, -0.2f, 0 }));
        mixer.start(sound({ 0.7f, 0.8f }));
        mixer.render(l.data(), r.data(), 3);
        QCOMPARE(l, (std::vector<float> { 0.7f, 0.8f, 0 }));
        QCOMPARE(r, (std::vector<float> { -0.7f, -0.8f, 0 }));
        QVERIFY(!mixer.sounding());
        mixer.start(sound({ 0.6f }));
        mixer.stop();
        mixer.render(l.data(), r.data(), 3);
        QCOMPARE(l, (std::vector<float> { 0, 0, 0 }));
        QCOMPARE(mixer.framesTaken(), quint64(11));
    }

    // The application waits for a sound thread's last work while it is still whole.
    void theEndWaitsForTheSoundThreadsWork()
    {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), { QStringLiteral("--end-while-a-sound-thread-works") });
        QVERIFY(child.waitForFinished(60000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        QCOMPARE(child.readAllStandardOutput().trimmed(), QByteArray("whole"));
    }
};

int main(int argc, char *argv[])
{
    if (argc == 2 && QByteArray(argv[1]) == "--end-while-a-sound-thread-works")
        return endWhileASoundThreadWorks(argc, argv);
    Application app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestMedia tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}
#include "tst_media.moc"
