// The small services a screen may use: message boxes, the beep, pictures.
#pragma once

#include <QHash>
#include <QImage>
#include <QObject>
#include <QPixmap>
#include <QString>

#include <functional>
#include <future>
#include <memory>
#include <vector>

namespace kruizel {

class Scheduler;

class MessageBoxes {
public:
    enum class Icon { None, Exclamation };
    static inline const QString kTitle = QStringLiteral("Kruizel");

    virtual ~MessageBoxes() = default;
    // Modal, one OK button; returns when the player has closed it. `spoken` is read by a screen
    // reader with the box, after its text, and never shown: what a game whose clock starts
    // again at OK must tell before it (how the game ended, the score).
    virtual void show(const QString &text, const QString &title = kTitle, Icon icon = Icon::None,
                      const QString &spoken = {}) = 0;
};

// The game's own short tones.
class Beeper {
public:
    virtual ~Beeper() = default;
    virtual void beep() = 0;
    // A short soft tick, as a clock that is running out makes (variant 2's last seconds).
    virtual void tick() = 0;
};

// A picture as read from its file, or why it could not be.
struct PictureRead {
    QImage image;
    QString error;
};

// Pictures read from the Beeld folder beside the program.
class Pictures {
public:
    explicit Pictures(QString folder) : folder_(std::move(folder)) {}
    // A file missing from folder is read from fallback (the installed game's pictures).
    Pictures(QString folder, QString fallback) : folder_(std::move(folder)), fallback_(std::move(fallback)) {}
    // Beeld/ beside the program, then Beeld/ in the installed data folder.
    static Pictures besideProgram();

    // name may start with a backslash ("\spook.gif"), as the screens write it.
    // A missing or unreadable file gives an empty picture and one warning line.
    // Each file is read once: every screen that shows it shares the one copy.
    // The files are made for a 3840 x 2160 screen; on smaller screens they are read at the
    // size the largest screen there can show, so that they stay sharp and cost no more memory
    // than they need.
    QPixmap load(const QString &name) const;
    QString pathOf(const QString &name) const;
    // Starts reading a picture on a thread of its own while the screen that shows it is being
    // built; load() then waits for it, if it has to, and takes it from there. Where the
    // largest screen needs the picture at its full size, its smaller copy is read beside it,
    // for loadSoon().
    void prefetch(const QString &name);
    // For the first screen: a prefetched picture that needs its full size is given at once as
    // its smaller copy (the same picture, drawn stretched to the same place), and the full
    // picture goes to `sharper`, on this thread, once it has been read, so that the first
    // window does not wait for the whole file. Otherwise it is load().
    QPixmap loadSoon(const QString &name, std::function<void(const QPixmap &)> sharper);
    // The largest screen in device pixels; by default the largest screen of the desktop.
    void setLargestScreen(QSize pixels) { largestScreen_ = pixels; }

private:
    QSize largestScreen() const;
    QPixmap loadPath(const QString &path) const;
    void fullPictureRead(const QString &path);

    QString folder_;
    QString fallback_;
    QSize largestScreen_;
    mutable QHash<QString, QPixmap> cache_;
    // Told on the interface thread when a prefetched picture has been read; declared before
    // the reads, which finish (their futures wait in their destructors) before it goes.
    std::unique_ptr<QObject> readNotices_;
    QHash<QString, std::vector<std::function<void(const QPixmap &)>>> sharper_;
    mutable QHash<QString, std::shared_future<PictureRead>> pending_;
    QHash<QString, std::shared_future<PictureRead>> previews_;
};

class QtMessageBoxes : public MessageBoxes {
public:
    // With a scheduler, no timer ticks while a box is open.
    explicit QtMessageBoxes(Scheduler *scheduler = nullptr) : scheduler_(scheduler) {}
    void show(const QString &text, const QString &title, Icon icon, const QString &spoken = {}) override;

private:
    Scheduler *scheduler_;
};

class QtBeeper : public Beeper {
public:
    void beep() override;
    // The window system has only its bell, which is no soft tick: a clock's last seconds are
    // heard through the game's own output or not at all.
    void tick() override {}
};

} // namespace kruizel
