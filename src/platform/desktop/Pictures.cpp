#include "platform/desktop/Pictures.h"

#include "platform/canvas/Controls.h"
#include "platform/files/DataFolder.h"
#include "platform/files/FileCheck.h"
#include "platform/files/PictureFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QPointer>
#include <QScreen>
#include <QSet>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>
#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace kruizel {

namespace {

// The picture an image was asked to show last (Pictures::show).
constexpr const char *kWantedPicture = "kruizelPicture";

QString fileNameOf(const QString &name)
{
    // A picture name is a bare file name, written with or without a leading backslash:
    // nothing outside the picture folder is read.
    QString file = name;
    file.replace(u'\\', u'/');
    return QFileInfo(file).fileName();
}

QString pathIn(const QString &folder, const QString &fallback, const QString &file)
{
    const QString first = folder + u'/' + file;
    if (!fallback.isEmpty() && !QFileInfo::exists(first) && QFileInfo::exists(fallback + u'/' + file))
        return fallback + u'/' + file;
    return first;
}

// What the reading threads share with the interface thread.
struct Reads {
    struct Done {
        QString file;
        QString path;
        PictureRead read;
        bool preview = false; // the smaller copy read ahead for the first window
    };
    std::mutex lock;
    std::condition_variable changed;
    QObject *hub = nullptr; // told when a read ends; null once the pictures are gone
    int running = 0;
    std::vector<Done> done;
};

} // namespace

class Pictures::Hub : public QObject {
public:
    Hub(QString folder, QString fallback) : folder_(std::move(folder)), fallback_(std::move(fallback))
    {
        reads_->hub = this;
    }

    ~Hub() override
    {
        std::unique_lock<std::mutex> hold(reads_->lock);
        reads_->hub = nullptr;
        // A read that ends as the program does would meet the image readers half gone; a
        // file that never answers is not waited for long.
        reads_->changed.wait_for(hold, std::chrono::seconds(2), [this] { return reads_->running == 0; });
    }

    QString pathOf(const QString &file) const { return pathIn(folder_, fallback_, file); }

    QSize largestScreen() const
    {
        if (largestScreen_.isValid())
            return largestScreen_;
        QSize largest;
        for (const QScreen *screen : QGuiApplication::screens())
            largest = largest.expandedTo((QSizeF(screen->size()) * screen->devicePixelRatio()).toSize());
        return largest;
    }

    void read(const QString &file)
    {
        if (cache_.contains(file) || reading_.contains(file))
            return;
        reading_.insert(file);
        const QString folder = folder_, fallback = fallback_;
        const QSize screen = largestScreen();
        startThread(reads_, [folder, fallback, file, screen] {
            const QString path = pathIn(folder, fallback, file);
            return Reads::Done { file, path, readPicture(path, screen), false };
        });
    }

    void readCopy(const QString &file)
    {
        if (cache_.contains(file) || copying_.contains(file))
            return;
        copying_.insert(file);
        const QString folder = folder_, fallback = fallback_;
        startThread(reads_, [folder, fallback, file] {
            const QString small = smallCopyOf(pathIn(folder, fallback, file));
            PictureRead read;
            // Only this game's own copies are read so: a missing one is no fault.
            QFile copy(small);
            if (unreadableBecause(small).isEmpty() && copy.open(QIODevice::ReadOnly))
                read.image = QImageReader(&copy).read();
            return Reads::Done { file, small, read, true };
        });
    }

    void load(const QString &file, QObject *owner, std::function<void(const QPixmap &)> shown)
    {
        if (const auto found = cache_.constFind(file); found != cache_.constEnd()) {
            shown(*found);
            return;
        }
        if (const auto copy = copies_.constFind(file); copy != copies_.constEnd())
            shown(*copy);
        waiting_[file].push_back({ owner, std::move(shown) });
        read(file);
    }

    QPixmap loadNow(const QString &file)
    {
        read(file);
        take(true);
        return cache_.value(file);
    }

    // Hands over the reads that have ended; with wait, until none is under way.
    void take(bool wait)
    {
        for (;;) {
            std::vector<Reads::Done> done;
            {
                std::unique_lock<std::mutex> hold(reads_->lock);
                if (wait)
                    reads_->changed.wait(hold, [this] {
                        return !reads_->done.empty() || (reading_.isEmpty() && copying_.isEmpty());
                    });
                done.swap(reads_->done);
            }
            if (done.empty())
                return;
            for (Reads::Done &d : done)
                hand(d);
            done.clear();
#ifdef __GLIBC__
            // A picture is decoded whole on its reading thread before it is scaled: the
            // megabytes freed there stay with that thread's heap, which the C library would
            // otherwise keep for the whole run (a new one for every thread that read).
            malloc_trim(0);
#endif
            if (!wait)
                return;
        }
    }

    QSize largestScreen_;
    QStringList said_;

private:
    // Reads on a thread of its own, which nobody waits on: a file on a share that stops
    // answering holds up that thread only.
    static void startThread(const std::shared_ptr<Reads> &reads, std::function<Reads::Done()> work)
    {
        {
            const std::lock_guard<std::mutex> hold(reads->lock);
            ++reads->running;
        }
        std::thread([reads, work = std::move(work)] {
            Reads::Done done = work();
            const std::lock_guard<std::mutex> hold(reads->lock);
            reads->done.push_back(std::move(done));
            --reads->running;
            reads->changed.notify_all();
            if (auto *hub = static_cast<Hub *>(reads->hub))
                QMetaObject::invokeMethod(hub, [hub] { hub->take(false); }, Qt::QueuedConnection);
        }).detach();
    }

    struct Waiter {
        QPointer<QObject> owner;
        std::function<void(const QPixmap &)> shown;
    };

    void hand(Reads::Done &d)
    {
        if (d.preview) {
            copying_.remove(d.file);
            if (cache_.contains(d.file) || d.read.image.isNull())
                return;
            const QPixmap copy = QPixmap::fromImage(d.read.image);
            copies_.insert(d.file, copy);
            // They wait on for the whole picture.
            const std::vector<Waiter> waiting = waiting_.value(d.file);
            for (const Waiter &w : waiting)
                if (w.owner)
                    w.shown(copy);
            return;
        }
        reading_.remove(d.file);
        copies_.remove(d.file);
        QPixmap picture;
        if (d.read.image.isNull()) {
            say(QStringLiteral("picture %1 %2; the screen goes on without it").arg(d.path, d.read.error));
        } else {
            picture = QPixmap::fromImage(d.read.image);
            if (d.read.cutShort)
                say(QStringLiteral("picture %1 is cut short; the screen shows the part there is").arg(d.path));
        }
        // Screens that stay loaded for the whole run (hidden fresh ones) then hold no copy
        // of their own, and a file that cannot be read is read and named once.
        cache_.insert(d.file, picture);
        const std::vector<Waiter> waiting = waiting_.take(d.file);
        for (const Waiter &w : waiting)
            if (w.owner)
                w.shown(picture);
    }

    void say(const QString &line)
    {
        said_ << line;
        std::fprintf(stderr, "kruizel: %s\n", qPrintable(line));
    }

    QString folder_;
    QString fallback_;
    std::shared_ptr<Reads> reads_ = std::make_shared<Reads>();
    QHash<QString, QPixmap> cache_; // by file name; an empty picture for a file that cannot be read
    QHash<QString, QPixmap> copies_; // smaller copies shown until the whole picture is there
    QSet<QString> reading_;
    QSet<QString> copying_;
    QHash<QString, std::vector<Waiter>> waiting_;
};

Pictures::Pictures(QString folder) : Pictures(std::move(folder), QString()) {}

Pictures::Pictures(QString folder, QString fallback)
    : hub_(std::make_unique<Hub>(std::move(folder), std::move(fallback)))
{
}

Pictures::~Pictures() = default;
Pictures::Pictures(Pictures &&) noexcept = default;
Pictures &Pictures::operator=(Pictures &&) noexcept = default;

Pictures Pictures::besideProgram()
{
    return Pictures(QCoreApplication::applicationDirPath() + QStringLiteral("/Beeld"),
                    installedDataFolder() + QStringLiteral("/Beeld"));
}

QString Pictures::pathOf(const QString &name) const
{
    return hub_->pathOf(fileNameOf(name));
}

void Pictures::setLargestScreen(QSize pixels)
{
    hub_->largestScreen_ = pixels;
}

QStringList Pictures::said() const
{
    return hub_->said_;
}

void Pictures::prefetch(const QString &name)
{
    const QString file = fileNameOf(name);
    hub_->read(file);
    // A screen that shows the picture at its full size may start with its smaller copy.
    const QSize screen = hub_->largestScreen();
    if (!screen.isValid() || shareFor(screen) > 0.55)
        hub_->readCopy(file);
}

void Pictures::load(const QString &name, QObject *owner, std::function<void(const QPixmap &)> shown)
{
    hub_->load(fileNameOf(name), owner, std::move(shown));
}

void Pictures::show(const QString &name, ImageControl *image)
{
    const QString file = fileNameOf(name);
    image->setProperty(kWantedPicture, file);
    const QPointer<ImageControl> target(image);
    hub_->load(file, image, [target, file](const QPixmap &picture) {
        if (target && target->property(kWantedPicture).toString() == file)
            target->setPicture(picture);
    });
}

QPixmap Pictures::loadNow(const QString &name)
{
    return hub_->loadNow(fileNameOf(name));
}

void Pictures::finishReads()
{
    hub_->take(true);
}

} // namespace kruizel
