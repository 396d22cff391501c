// The thread a sound engine runs on: the music's and the sounds' alike.
#pragma once

#include <functional>
#include <memory>
#include <mutex>

class QObject;

namespace kruizel {

// Hands a sound thread's answers to its owner, on the owner's thread, while the owner lives:
// a sound thread may finish its work after its owner has gone.
class OwnerLink {
public:
    explicit OwnerLink(QObject *owner) : owner_(owner) {}
    // From the owner's destructor: nothing is handed over after this.
    void cut();
    // Runs answer on the owner's thread, unless the owner is gone by then. Any thread.
    void send(std::function<void()> answer);

private:
    std::mutex lock_;
    QObject *owner_;
};

// Work posted here runs on a thread of its own, in order, with an event loop for its timers.
// Its owner never waits on it, not even at its end: a sound server that stops answering can
// hold up the sounds, never the screens or the quit. The thread starts with start() (or with
// the first post when started at once) and ends when its owner goes, after the work posted so
// far. At the very end of the program the application waits a few seconds at most for such
// threads to finish their last work.
class SoundThread {
public:
    // A way to post to the thread that stays safe after the thread has ended: what is posted
    // then is dropped. Any thread.
    class Mailbox;
    using Handle = std::shared_ptr<Mailbox>;

    explicit SoundThread(const char *name, bool startNow = true);
    ~SoundThread();
    SoundThread(const SoundThread &) = delete;
    SoundThread &operator=(const SoundThread &) = delete;

    // Starts the thread if it has not started; work posted before waits for it.
    void start();
    void post(std::function<void()> work);
    Handle handle() const { return mailbox_; }

    static void post(const Handle &to, std::function<void()> work);

    // Waits at most ms for every sound thread to end; true when none is left.
    static bool waitForAll(int ms);

private:
    Handle mailbox_;
    const char *name_;
    bool started_ = false;
};

} // namespace kruizel
