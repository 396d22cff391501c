#include "platform/services/Announcer.h"

#include "platform/services/Scheduler.h"

#include <QTimer>

#include <algorithm>

namespace kruizel {

namespace {
// A screen reader's voice at its usual rate, as heard from Orca with Dutch espeak-ng: about 12
// letters a second, and a moment for the sentence's start and end (and the word "melding"
// that the screen reader puts before a notification).
constexpr std::int64_t kMsPerCharacter = 80;
constexpr std::int64_t kMsPerSentence = 600;
} // namespace

Announcer::Announcer(Scheduler &scheduler)
    : scheduler_(scheduler), free_(std::make_unique<Timer>(scheduler))
{
    scheduler_.setEventEndListener([this] { flush(); });
    free_->setHandler([this] { sendWaiting(); });
}

Announcer::~Announcer()
{
    scheduler_.setEventEndListener({});
}

std::int64_t Announcer::speakingMs(const QString &sentence)
{
    return kMsPerSentence + kMsPerCharacter * sentence.size();
}

void Announcer::announce(const QString &sentence, News news)
{
    const QString s = sentence.trimmed();
    if (s.isEmpty())
        return;
    parts_ << s;
    partsOvertaken_ = partsOvertaken_ && news == News::Overtaken;
    partsHoldMove_ = partsHoldMove_ || news == News::Overtaken;
    if (scheduler_.inEvent() || flushQueued_)
        return;
    flushQueued_ = true;
    QTimer::singleShot(0, &later_, [this] {
        flushQueued_ = false;
        flush();
    });
}

QString Announcer::withdraw()
{
    const QString all = parts_.join(u' ');
    parts_.clear();
    partsOvertaken_ = true;
    partsHoldMove_ = false;
    return all;
}

bool Announcer::amendLast(const QString &last, const QString &with)
{
    if (parts_.isEmpty() || parts_.constLast() != last.trimmed() || with.trimmed().isEmpty())
        return false;
    parts_.last() = with.trimmed();
    return true;
}

void Announcer::flush()
{
    if (parts_.isEmpty())
        return;
    Waiting next{ parts_.join(u' '), partsOvertaken_ };
    const bool tellsMove = partsHoldMove_;
    parts_.clear();
    partsOvertaken_ = true;
    partsHoldMove_ = false;
    // A move not yet spoken is old news once a newer move is told.
    if (!waiting_.empty() && waiting_.back().overtaken && tellsMove)
        waiting_.pop_back();
    const bool busy = scheduler_.now() < speakingUntil_;
    if (waiting_.empty() && (!busy || !next.overtaken)) {
        send(next.sentence);
        return;
    }
    waiting_.push_back(std::move(next));
    if (!free_->isEnabled()) {
        free_->setInterval(static_cast<int>(std::max<std::int64_t>(1, speakingUntil_ - scheduler_.now())));
        free_->setEnabled(true);
    }
}

void Announcer::send(const QString &sentence)
{
    speakingUntil_ = std::max(speakingUntil_, scheduler_.now()) + speakingMs(sentence);
    speak(sentence);
}

void Announcer::sendWaiting()
{
    free_->setEnabled(false);
    if (waiting_.empty())
        return;
    send(waiting_.front().sentence);
    waiting_.pop_front();
    if (waiting_.empty())
        return;
    free_->setInterval(static_cast<int>(std::max<std::int64_t>(1, speakingUntil_ - scheduler_.now())));
    free_->setEnabled(true);
}

} // namespace kruizel
