// Files in the places of the game's pictures and sounds that block, leak or lie: a pipe, a
// folder, a device, a file nobody may read, a damaged or cut-short file, a picture claiming
// more pixels than it holds. Each is named once with why, the game goes on, and none is opened
// twice; a pipe is never opened at all (a reader waiting on it would hold up the game).
#include "media/MidiSynth.h"
#include "media/SoundLog.h"
#include "media/WavEffects.h"
#include "platform/canvas/Controls.h"
#include "platform/desktop/Pictures.h"
#include "shell/Navigation.h"
#include "shell/Shell.h"
#include "support/MediaTestTools.h"
#include "support/TestApp.h"
#include "variant6/frmOxo6.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>

#include <memory>

#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

using namespace kruizel;
using namespace kruizel::test;

namespace {

enum class Kind { Pipe, Folder, Device, Unreadable, Empty, OggAsWav, HugeJpeg, CutGif, CutJpeg, ClaimsTooMuch, Damaged };

// Whoever opens the pipe for reading is let through at once and counted: code that waits on
// it fails this test in a few milliseconds instead of hanging it.
class PipeWatch {
public:
    explicit PipeWatch(const QString &path) : path_(QFile::encodeName(path))
    {
        made_ = ::mkfifo(path_.constData(), 0644) == 0;
        if (made_)
            watcher_ = std::thread([this] { watch(); });
    }
    ~PipeWatch()
    {
        stop_ = true;
        if (watcher_.joinable())
            watcher_.join();
    }
    bool made() const { return made_; }
    int readers() const { return readers_.load(); }

private:
    void watch()
    {
        while (!stop_) {
            // Succeeds only while a reader has it open or waits in its open().
            const int fd = ::open(path_.constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                ++readers_;
                ::close(fd); // the reader sees the end of the pipe and goes on
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    QByteArray path_;
    bool made_ = false;
    std::atomic<bool> stop_ { false };
    std::atomic<int> readers_ { 0 };
    std::thread watcher_;
};

// How often a file (or a folder itself) is opened, by anyone, as the kernel tells it.
class OpenCount {
public:
    explicit OpenCount(const QString &path)
    {
        fd_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (fd_ >= 0)
            // Closings too: the kernel merges an event with an equal one before it, so opening
            // after opening would show as one.
            watch_ = ::inotify_add_watch(fd_, QFile::encodeName(path).constData(), IN_OPEN | IN_CLOSE);
    }
    ~OpenCount()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    bool watching() const { return watch_ >= 0; }
    int count()
    {
        alignas(inotify_event) char buffer[4096];
        for (;;) {
            const ssize_t n = fd_ >= 0 ? ::read(fd_, buffer, sizeof buffer) : -1;
            if (n <= 0)
                break;
            for (ssize_t at = 0; at < n;) {
                const auto *e = reinterpret_cast<const inotify_event *>(buffer + at);
                // Of a folder, only the folder itself: not the files in it.
                if ((e->mask & IN_OPEN) && e->len == 0)
                    ++opened_;
                at += ssize_t(sizeof(inotify_event) + e->len);
            }
        }
        return opened_;
    }

private:
    int fd_ = -1;
    int watch_ = -1;
    int opened_ = 0;
};

// A small JPEG whose header claims another size: the few hundred bytes of a tiny picture.
QByteArray jpegClaiming(QSize claimed)
{
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(Qt::gray);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(50);
    if (!writer.write(image))
        return {};
    const qsizetype sof = bytes.indexOf(QByteArray("\xff\xc0", 2));
    if (sof < 0)
        return {};
    bytes[sof + 5] = char(claimed.height() >> 8);
    bytes[sof + 6] = char(claimed.height() & 0xff);
    bytes[sof + 7] = char(claimed.width() >> 8);
    bytes[sof + 8] = char(claimed.width() & 0xff);
    return bytes;
}

QByteArray firstHalfOf(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray all = f.readAll();
    return all.left(all.size() / 2);
}

// Puts the file of this kind at path; false (with a reason) where this machine cannot make it.
bool makeFile(Kind kind, const QString &path, QString *skip)
{
    switch (kind) {
    case Kind::Pipe:
        return true; // made by the PipeWatch
    case Kind::Folder:
        return QDir().mkpath(path);
    case Kind::Device:
        return QFile::link(QStringLiteral("/dev/zero"), path);
    case Kind::Unreadable:
        if (::geteuid() != 0)
            return writeFile(path, QByteArray("RIFF")) && QFile::setPermissions(path, {});
        // Root reads whatever its permissions say; a write-only kernel setting it cannot read.
        if (::access("/proc/sys/vm/compact_memory", F_OK) != 0 || ::access("/proc/sys/vm/compact_memory", R_OK) == 0) {
            *skip = QStringLiteral("running as root, with no file root cannot read");
            return false;
        }
        return QFile::link(QStringLiteral("/proc/sys/vm/compact_memory"), path);
    case Kind::Empty:
        return writeFile(path, QByteArray());
    case Kind::Damaged:
        // A JPEG's first marker, then bytes that are no picture at all.
        return writeFile(path, QByteArray("\xff\xd8\xff\xe0", 4) + QByteArray(300, '\x13'));
    case Kind::OggAsWav: {
        // An Ogg page's start and then nothing a reader can use.
        QByteArray ogg("OggS\0\x02\0\0\0\0\0\0\0\0\x12\x34\x56\x78\0\0\0\0\0\0\0\0\x01\x1e\x01vorbis", 35);
        ogg.append(200, '\x5a');
        return writeFile(path, ogg);
    }
    case Kind::HugeJpeg:
        return writeFile(path, jpegClaiming(QSize(8000, 8000)));
    case Kind::ClaimsTooMuch:
        return writeFile(path, jpegClaiming(QSize(20000, 20000)));
    case Kind::CutGif:
        return writeFile(path, firstHalfOf(gameFolder() + QStringLiteral("/Beeld/spook.gif")));
    case Kind::CutJpeg:
        return writeFile(path, firstHalfOf(gameFolder() + QStringLiteral("/Beeld/kruizel2.jpg")));
    }
    return false;
}

// The game's sounds played through the real sound effects, heard by nobody; the music is a
// stand-in.
class HeardByNobody : public Media {
public:
    HeardByNobody() : wav(WavEffects::Options { false, {} }) {}
    std::unique_ptr<MusicPlayer> makeMusicPlayer() override { return music.makeMusicPlayer(); }
    SoundEffects &effects() override { return wav; }
    WavEffects wav;
    FakeMedia music;
};

// The current folder for a while, as the game's sounds are looked for under it.
class InFolder {
public:
    explicit InFolder(const QString &path) : before_(QDir::currentPath()) { QDir::setCurrent(path); }
    ~InFolder() { QDir::setCurrent(before_); }

private:
    QString before_;
};

int timesSaid(const QString &line)
{
    return int(saidSoFar().count(line));
}

} // namespace

Q_DECLARE_METATYPE(Kind)

class TestHostileFiles : public QObject {
    Q_OBJECT

    // The row's file at path, watched: the pipe for readers, anything else for openings.
    struct Watched {
        std::unique_ptr<PipeWatch> pipe;
        std::unique_ptr<OpenCount> opens;
    };
    // Empty when made; otherwise why this machine cannot make it.
    static QString place(Kind kind, const QString &path, Watched &w)
    {
        QString skip;
        if (kind == Kind::Pipe) {
            w.pipe = std::make_unique<PipeWatch>(path);
            if (!w.pipe->made())
                return QStringLiteral("no pipe can be made here");
        } else if (!makeFile(kind, path, &skip)) {
            return skip.isEmpty() ? QStringLiteral("cannot make ") + path : skip;
        }
        // The device and the kernel setting are opened by others too: not counted.
        if (kind != Kind::Pipe && kind != Kind::Device && kind != Kind::Unreadable)
            w.opens = std::make_unique<OpenCount>(path);
        return {};
    }
    static void checkOpenings(Watched &w)
    {
        if (w.pipe)
            QCOMPARE(w.pipe->readers(), 0);
        if (w.opens && w.opens->watching())
            QVERIFY2(w.opens->count() <= 1, qPrintable(QStringLiteral("opened %1 times").arg(w.opens->count())));
    }

private Q_SLOTS:
    // Variant 6 plays its move sound at every mark; the file in its place is anything but a
    // sound. The whistle beside it is a good one.
    void moveSound_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("why");
        QTest::newRow("a pipe") << Kind::Pipe << "is not a file (a pipe, a device or a socket)";
        QTest::newRow("a folder") << Kind::Folder << "is a folder";
        QTest::newRow("a device") << Kind::Device << "is not a file (a pipe, a device or a socket)";
        QTest::newRow("no permission") << Kind::Unreadable << "cannot be read (no permission)";
        QTest::newRow("empty") << Kind::Empty << "is empty";
        QTest::newRow("a damaged Ogg file") << Kind::OggAsWav << "is not a WAV file";
    }
    void moveSound()
    {
        QFETCH(Kind, kind);
        QFETCH(QString, why);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Geluid")));
        QVERIFY(writeFile(dir.filePath(QStringLiteral("Geluid/fluito.wav")), sineWav(0.05, 880)));
        const QString harpo = dir.filePath(QStringLiteral("Geluid/harpo.wav"));
        Watched watched;
        if (const QString skip = place(kind, harpo, watched); !skip.isEmpty())
            QSKIP(qPrintable(skip));
        const InFolder here(dir.path());

        HeardByNobody media;
        TestApp app(nullptr, &media);
        nav::openVariant(app.screens, 6, shell::hooks());
        app.settle();
        auto &screen = app.shared<frmOxo6>();
        click(control(screen, QStringLiteral("cmdStarten")));
        // The child clicks the first open cell whenever it is its turn; every mark sounds.
        const auto played = [&screen] {
            return control<QLineEdit>(screen, QStringLiteral("txtScoreTotaal"))->text().toInt();
        };
        for (int step = 0; step < 800 && played() < 3; ++step) {
            app.advance(250);
            if (screen.aanDeBeurt() != 1)
                continue;
            for (int k = 1; k <= 9; ++k) {
                auto *cell = control<ImageControl>(screen, QStringLiteral("imgVakje%1").arg(k));
                if (cell->isEnabled()) {
                    click(cell);
                    break;
                }
            }
        }
        // The game went on: three games played, a dozen marks or more.
        QCOMPARE(played(), 3);
        QTRY_VERIFY(media.wav.answered());
        QCOMPARE(timesSaid(QStringLiteral("sound file %1 %2; it is not played").arg(harpo, why)), 1);
        QCOMPARE(media.wav.lastStarted(), dir.filePath(QStringLiteral("Geluid/fluito.wav")));
        checkOpenings(watched);
    }

    // The music is looked at on its own thread; a pipe or a folder in its place is named
    // without being opened, however often a new screen sets the tune again.
    void music_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("why");
        QTest::newRow("a pipe") << Kind::Pipe << "is not a file (a pipe, a device or a socket)";
        QTest::newRow("a folder") << Kind::Folder << "is a folder";
        QTest::newRow("a device") << Kind::Device << "is not a file (a pipe, a device or a socket)";
    }
    void music()
    {
        QFETCH(Kind, kind);
        QFETCH(QString, why);
        QTemporaryDir dir;
        const QString tune = dir.filePath(QStringLiteral("daysof49.mid"));
        Watched watched;
        if (const QString skip = place(kind, tune, watched); !skip.isEmpty())
            QSKIP(qPrintable(skip));
        MidiSynth::Options options;
        options.audioDriver = false;
        for (int screen = 0; screen < 3; ++screen) {
            MidiSynth player(options);
            player.setFileName(tune);
            player.play();
            QCOMPARE(player.hasTune(), false);
        }
        QCOMPARE(timesSaid(QStringLiteral("music file %1 %2; no music").arg(tune, why)), 1);
        checkOpenings(watched);
    }

    // Variant 2's picture, replaced: the screen comes up and plays without it (or with the part
    // there is), the file is named once, and a second screen showing it reads nothing again.
    void picture_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("said"); // %1: the file
        QTest::addColumn<bool>("shown");   // a picture is shown, of no more than the screen
        const QString without = QStringLiteral("; the screen goes on without it");
        const QString part = QStringLiteral("picture %1 is cut short; the screen shows the part there is");
        QTest::newRow("a pipe") << Kind::Pipe
                                << "picture %1 is not a file (a pipe, a device or a socket)" + without << false;
        QTest::newRow("a folder") << Kind::Folder << "picture %1 is a folder" + without << false;
        QTest::newRow("a device") << Kind::Device
                                  << "picture %1 is not a file (a pipe, a device or a socket)" + without << false;
        QTest::newRow("no permission") << Kind::Unreadable << "picture %1 cannot be read (no permission)" + without
                                       << false;
        QTest::newRow("empty") << Kind::Empty << "picture %1 is empty" + without << false;
        QTest::newRow("damaged") << Kind::Damaged << "picture %1 is damaged" + without << false;
        QTest::newRow("8000 x 8000 in a few hundred bytes") << Kind::HugeJpeg << part << true;
        QTest::newRow("a GIF cut short") << Kind::CutGif << part << true;
        QTest::newRow("a JPEG cut short") << Kind::CutJpeg << part << true;
        QTest::newRow("20000 x 20000") << Kind::ClaimsTooMuch
                                       << "picture %1 claims 20000 x 20000 pixels, more than any screen shows" + without
                                       << false;
    }
    void picture()
    {
        QFETCH(Kind, kind);
        QFETCH(QString, said);
        QFETCH(bool, shown);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Beeld")));
        const QString path = dir.filePath(QStringLiteral("Beeld/kruizel2.jpg"));
        Watched watched;
        if (const QString skip = place(kind, path, watched); !skip.isEmpty())
            QSKIP(qPrintable(skip));

        TestApp app;
        app.pictures = Pictures(dir.filePath(QStringLiteral("Beeld")));
        const QSize screen(1280, 800);
        app.pictures.setLargestScreen(screen);
        for (int opened = 0; opened < 2; ++opened) {
            nav::openVariant(app.screens, 2, shell::hooks());
            app.settle();
            Screen *v2 = app.front();
            QVERIFY(v2 && v2->screenId() == ScreenId::Oxo2 && v2->isVisible());
            const QPixmap p = control<ImageControl>(*v2, QStringLiteral("imgXO"))->picture();
            QCOMPARE(!p.isNull(), shown);
            QVERIFY(p.width() <= screen.width() * 1.05 && p.height() <= screen.height() * 1.05);
            // The game goes on: the match starts.
            click(control(*v2, QStringLiteral("cmdStarten")));
            app.settle();
            QVERIFY(control(*v2, QStringLiteral("lblScore1"))->isVisible());
        }
        QStringList about;
        for (const QString &line : app.pictures.said())
            if (line.contains(path))
                about << line;
        QCOMPARE(about, QStringList { said.arg(path) });
        checkOpenings(watched);
    }

    // The game's own pictures are whole: none of them is named.
    void theGamesOwnPicturesAreWhole()
    {
        Pictures pictures(gameFolder() + QStringLiteral("/Beeld"));
        pictures.setLargestScreen(QSize(3840, 2160));
        const QStringList files = QDir(gameFolder() + QStringLiteral("/Beeld")).entryList(QDir::Files);
        QVERIFY(files.size() >= 20);
        for (const QString &file : files)
            QVERIFY2(!pictures.loadNow(file).isNull(), qPrintable(file));
        QCOMPARE(pictures.said(), QStringList());
    }
};

KRUIZEL_TEST_MAIN(TestHostileFiles)
#include "tst_hostile_files.moc"
