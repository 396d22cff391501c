/*
 * Plays out chance, message boxes and music as a test dictates, and keeps what happened for it to
 * check. Each music player shares a tracker with the FakeMedia that made it. The player enters
 * itself there when built and clears the entry when destroyed, so FakeMedia can find it without
 * owning it.
 */
#include "support/TestServices.h"

#include <optional>

namespace kruizel::test {

double ScriptedRandom::next()
{
    ++draws;
    if (!values_.empty()) {
        last_ = values_.front();
        values_.pop_front();
    }
    return last_;
}

void RecordingMessageBoxes::show(const QString &text, const QString &title, Icon icon, const QString &spoken)
{
    boxes.push_back({ text, title, icon, spoken });
    // Declared outside the if so that the hold lasts through whileOpen and the reading time, until
    // show() returns.
    std::optional<Scheduler::ModalHold> hold;
    if (holds)
        hold.emplace(*holds);
    if (whileOpen)
        whileOpen(boxes.back());
    if (holds)
        holds->spend(readingMs);
}

QStringList RecordingMessageBoxes::texts() const
{
    QStringList out;
    for (const auto &b : boxes)
        out << b.text;
    return out;
}

struct FakeMedia::Tracker {
    FakeMusicPlayer *player = nullptr;
};

namespace {
class TrackedPlayer : public FakeMusicPlayer {
public:
    explicit TrackedPlayer(std::shared_ptr<void> tracker, FakeMusicPlayer **slot)
        : tracker_(std::move(tracker)), slot_(slot) { *slot_ = this; }
    ~TrackedPlayer() override { *slot_ = nullptr; }

private:
    // Keeps the memory behind slot_ alive for the destructor's write, even when the FakeMedia is
    // destroyed first.
    std::shared_ptr<void> tracker_;
    FakeMusicPlayer **slot_;
};
} // namespace

std::unique_ptr<MusicPlayer> FakeMedia::makeMusicPlayer()
{
    auto tracker = std::make_shared<Tracker>();
    trackers_.push_back(tracker);
    ++made;
    return std::make_unique<TrackedPlayer>(tracker, &tracker->player);
}

FakeMusicPlayer *FakeMedia::lastPlayer() const
{
    // Only the newest tracker counts: with two players made and the second destroyed, this is null
    // though the first still lives.
    return trackers_.empty() ? nullptr : trackers_.back()->player;
}

} // namespace kruizel::test
