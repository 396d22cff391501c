// The pictures of the screens, read from the Beeld folder.
#pragma once

#include <QObject>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace kruizel {

class ImageControl;

// Pictures read from the Beeld folder beside the program. A file is never opened on the
// interface's thread: it is read on a thread of its own, and the screen that shows it is
// shown without it until it is there (a slow network share, a pipe in the picture's place).
// Each file is read once: every screen that shows it shares the one copy, and a file that
// cannot be read is named once, with why.
class Pictures {
public:
    explicit Pictures(QString folder);
    // A file missing from folder is read from fallback (the installed game's pictures).
    Pictures(QString folder, QString fallback);
    // Beeld/ beside the program, then Beeld/ in the installed data folder.
    static Pictures besideProgram();
    ~Pictures();
    Pictures(Pictures &&) noexcept;
    Pictures &operator=(Pictures &&) noexcept;

    // name may start with a backslash ("\spook.gif"), as the screens write it.
    // Shows the picture in image: at once when it has been read before, otherwise once it
    // has been read; meanwhile the image keeps what it shows. A picture that cannot be read
    // leaves the image empty. Of two pictures asked for one image, the one asked for last
    // stays, whichever is read first.
    void show(const QString &name, ImageControl *image);
    // The same for anything: shown gets the picture on this thread, at once when it has
    // been read before, else once it has; never once owner is gone. A screen that needs the
    // picture at its full size, where its smaller copy was read ahead (prefetch), gets that
    // copy first and then the whole picture.
    void load(const QString &name, QObject *owner, std::function<void(const QPixmap &)> shown);
    // Reads the picture now and waits for it: for tests and tools, never for a screen.
    QPixmap loadNow(const QString &name);
    // Waits for every read under way and hands the pictures to those waiting for them (tests:
    // what a screen shows is then the same at every run).
    void finishReads();

    // Where the picture of this name is read from. Looks at the folder: any thread.
    QString pathOf(const QString &name) const;
    // Starts reading a picture while the screen that shows it is being built. Where the
    // largest screen needs the picture at its full size, its smaller copy is read beside it,
    // for the first window (load()).
    void prefetch(const QString &name);
    // The files are made for a 3840 x 2160 screen; they are read at the size the largest
    // screen in device pixels can show (by default the largest screen of the desktop).
    void setLargestScreen(QSize pixels);
    // The lines said so far about files that could not be read whole, oldest first.
    QStringList said() const;

private:
    class Hub;
    std::unique_ptr<Hub> hub_;
};

} // namespace kruizel
