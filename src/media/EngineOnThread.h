// How a player on the interface thread talks to its engine on a sound thread: the music's and
// the sounds' alike.
#pragma once

#include "media/AudioOutput.h"
#include "media/SoundThread.h"

#include <QObject>
#include <QtGlobal>

#include <functional>
#include <memory>
#include <utility>

namespace kruizel {

// The engine's way back to its player. Every request is answered with a report of what the
// engine made of it, on the player's thread and in the order of the requests, while the player
// lives. A Report has a `request` member: the number of the request it answers.
template <typename Report> class Answers {
public:
    Answers(std::shared_ptr<OwnerLink> owner, std::function<void(const Report &)> take)
        : owner_(std::move(owner)), take_(std::move(take))
    {
    }

    // Answers request with the report fill writes. An output still opening holds the answer
    // back: its keeper answers for it once it is open or has failed (answerAgain()).
    template <typename Fill> void answer(quint64 request, const OutputKeeper *output, Fill &&fill)
    {
        done_ = request;
        if (output && output->status() == OutputKeeper::Status::Opening)
            return;
        Report r;
        r.request = done_;
        fill(r);
        owner_->send([take = take_, r] { take(r); });
    }
    // Answers the last request again, now that its output has changed.
    template <typename Fill> void answerAgain(const OutputKeeper *output, Fill &&fill)
    {
        answer(done_, output, std::forward<Fill>(fill));
    }

private:
    std::shared_ptr<OwnerLink> owner_;
    std::function<void(const Report &)> take_; // runs on the player's thread
    quint64 done_ = 0;
};

// The player's side: the engine, made here and living on a sound thread of its own, numbered
// requests to it, and the last report that came back. The engine is made with its Answers and
// the thread's handle after the arguments given; it ends on its own thread after what was asked
// of it, and the player never waits for that.
template <typename Engine, typename Report> class EngineOnThread {
public:
    // arrived sees every report as it comes, before the last report is brought up to date.
    template <typename... Args>
    EngineOnThread(QObject *player, const char *threadName, bool startNow, std::function<void(const Report &)> arrived,
                   Args &&...engineArgs)
        : thread_(threadName, startNow), link_(std::make_shared<OwnerLink>(player)), arrived_(std::move(arrived))
    {
        engine_ = std::make_shared<Engine>(std::forward<Args>(engineArgs)...,
                                           Answers<Report>(link_, [this](const Report &r) { take(r); }),
                                           thread_.handle());
    }
    ~EngineOnThread()
    {
        link_->cut();
        thread_.post([engine = std::move(engine_)]() mutable { engine.reset(); });
    }
    EngineOnThread(const EngineOnThread &) = delete;
    EngineOnThread &operator=(const EngineOnThread &) = delete;

    // Starts the thread if it has not started; requests made before wait for it.
    void start() { thread_.start(); }
    // Runs what(engine, request number) on the engine's thread.
    template <typename F> void ask(F &&what)
    {
        const quint64 request = ++sent_;
        thread_.post([engine = engine_, request, what = std::forward<F>(what)] { what(*engine, request); });
    }

    // True once every request made so far has been answered; the report is then current.
    bool answered() const { return last_.request == sent_; }
    const Report &lastReport() const { return last_; }

private:
    void take(const Report &report)
    {
        if (arrived_)
            arrived_(report);
        // Reports come in the order of the requests.
        if (report.request >= last_.request)
            last_ = report;
    }

    SoundThread thread_;
    std::shared_ptr<OwnerLink> link_;
    std::function<void(const Report &)> arrived_;
    std::shared_ptr<Engine> engine_;
    quint64 sent_ = 0;
    Report last_;
};

} // namespace kruizel
