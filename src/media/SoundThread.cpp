#include "media/SoundThread.h"

#include "media/SoundLog.h"
#include "platform/desktop/Application.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QObject>

#include <pthread.h>

#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace kruizel {

class SoundThread::Mailbox {
public:
    std::mutex lock;
    QObject *worker = nullptr; // lives on the thread while its loop runs
    QEventLoop *loop = nullptr;
    std::vector<std::function<void()>> queued; // posted before the thread runs
    bool ended = false;                        // nothing more is taken
};

namespace {

std::mutex runningLock;
std::condition_variable runningChanged;
int running = 0;

void waitAtTheEnd()
{
    // Before Qt itself goes: a sound thread still finishing its last work uses it.
    SoundThread::waitForAll(3000);
}

// Nothing thrown by the work ends the thread (and with it the program).
void runSafely(const std::function<void()> &work)
{
    try {
        work();
    } catch (const std::exception &e) {
        sayOnce(QStringLiteral("sound thread error"),
                QStringLiteral("a sound could not be handled (%1); the game goes on").arg(QString::fromLocal8Bit(e.what())));
    } catch (...) {
        sayOnce(QStringLiteral("sound thread error"), QStringLiteral("a sound could not be handled; the game goes on"));
    }
}

void run(const SoundThread::Handle &mailbox, const char *name)
{
    pthread_setname_np(pthread_self(), name);
    {
        QEventLoop loop;
        QObject worker;
        {
            const std::lock_guard<std::mutex> hold(mailbox->lock);
            mailbox->worker = &worker;
            mailbox->loop = &loop;
            for (auto &work : mailbox->queued)
                QMetaObject::invokeMethod(&worker, [work = std::move(work)] { runSafely(work); }, Qt::QueuedConnection);
            mailbox->queued.clear();
        }
        loop.exec();
        const std::lock_guard<std::mutex> hold(mailbox->lock);
        mailbox->worker = nullptr;
        mailbox->loop = nullptr;
        mailbox->ended = true;
        // Work still queued for the worker is dropped with it, here on its own thread.
    }
    const std::lock_guard<std::mutex> hold(runningLock);
    --running;
    runningChanged.notify_all();
}

} // namespace

SoundThread::SoundThread(const char *name, bool startNow) : mailbox_(std::make_shared<Mailbox>()), name_(name)
{
    if (startNow)
        start();
}

SoundThread::~SoundThread()
{
    // What was posted runs first, on the thread; then its loop ends. Nobody waits for that here.
    if (!started_) {
        const std::lock_guard<std::mutex> hold(mailbox_->lock);
        if (mailbox_->queued.empty()) {
            mailbox_->ended = true; // never needed: no thread to start
            return;
        }
    }
    start();
    post([mailbox = mailbox_] {
        if (mailbox->loop)
            mailbox->loop->quit();
    });
    const std::lock_guard<std::mutex> hold(mailbox_->lock);
    mailbox_->ended = true;
}

void SoundThread::start()
{
    if (started_)
        return;
    started_ = true;
    static std::once_flag atTheEnd;
    std::call_once(atTheEnd, [] {
        // While the application object is still whole: the threads' event loops deliver
        // through it until they end.
        if (dynamic_cast<Application *>(QCoreApplication::instance()))
            Application::beforeItsEnd(waitAtTheEnd);
        else
            qAddPostRoutine(waitAtTheEnd);
    });
    {
        const std::lock_guard<std::mutex> hold(runningLock);
        ++running;
    }
    try {
        std::thread(run, mailbox_, name_).detach();
    } catch (const std::system_error &) {
        // No thread to be had: the sounds stay silent.
        const std::lock_guard<std::mutex> hold(runningLock);
        --running;
        runningChanged.notify_all();
        sayOnce(QStringLiteral("sound thread"), QStringLiteral("no thread could be started for the sound; it stays silent"));
        const std::lock_guard<std::mutex> box(mailbox_->lock);
        mailbox_->ended = true;
        mailbox_->queued.clear();
    }
}

void SoundThread::post(std::function<void()> work)
{
    post(mailbox_, std::move(work));
}

void SoundThread::post(const Handle &to, std::function<void()> work)
{
    if (!to)
        return;
    const std::lock_guard<std::mutex> hold(to->lock);
    if (to->ended)
        return;
    if (to->worker)
        QMetaObject::invokeMethod(to->worker, [work = std::move(work)] { runSafely(work); }, Qt::QueuedConnection);
    else
        to->queued.push_back(std::move(work));
}

void OwnerLink::cut()
{
    const std::lock_guard<std::mutex> hold(lock_);
    owner_ = nullptr;
}

void OwnerLink::send(std::function<void()> answer)
{
    // A queued call to an object deleted before it comes is dropped by Qt.
    const std::lock_guard<std::mutex> hold(lock_);
    if (owner_)
        QMetaObject::invokeMethod(owner_, std::move(answer), Qt::QueuedConnection);
}

bool SoundThread::waitForAll(int ms)
{
    std::unique_lock<std::mutex> hold(runningLock);
    return runningChanged.wait_for(hold, std::chrono::milliseconds(ms), [] { return running == 0; });
}

} // namespace kruizel
