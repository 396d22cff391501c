#include "platform/keys/AccessibleAnnouncer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <functional>
#include <utility>

namespace kruizel {

namespace {

// The notification a screen reader speaks when it appears: its name is the sentence.
class NotificationWidget : public QWidget {
public:
    explicit NotificationWidget(QWidget *parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("Melding"));
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
    }
    QString sentence;
};

class NotificationInterface : public QAccessibleWidget {
public:
    explicit NotificationInterface(NotificationWidget *w) : QAccessibleWidget(w, QAccessible::Notification) {}
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? static_cast<NotificationWidget *>(widget())->sentence
                                      : QAccessibleWidget::text(t);
    }
};

[[maybe_unused]] QAccessibleInterface *notificationFactory(const QString &, QObject *o)
{
    auto *n = o && o->isWidgetType() ? dynamic_cast<NotificationWidget *>(static_cast<QWidget *>(o)) : nullptr;
    return n ? new NotificationInterface(n) : nullptr;
}

// Where the sentence is told: the window the child plays in, once it has the keys.
QWidget *windowInFront()
{
    if (QWidget *w = QApplication::activeWindow(); w && w->isVisible())
        return w;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && !w->isMinimized() && w->isWindow() && !(w->windowFlags() & Qt::Popup))
            return w;
    return nullptr;
}

// Tells its announcer when the box it watches has closed.
class BoxWatcher : public QObject {
public:
    std::function<void()> closed;

protected:
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        if (e->type() == QEvent::Hide || e->type() == QEvent::Destroy) {
            watched->removeEventFilter(this);
            if (closed)
                closed();
        }
        return false;
    }
};

// After a box or a menu has closed, or a new screen has been shown, a window gets the keys a
// moment later; the screen reader reads that window and the control with the keys first, then
// the sentence (said before, it would be broken off). A window system that never tells is
// waited for this long at most.
constexpr int kFocusBackMs = 1500;
constexpr int kAfterFocusMs = 100;
// Sentences this close together are one.
constexpr int kJoinWithinMs = 80;

} // namespace

AccessibleAnnouncer::AccessibleAnnouncer(Scheduler &scheduler) : Announcer(scheduler)
{
    pause_.setSingleShot(true);
    pause_.setInterval(kJoinWithinMs);
    QObject::connect(&pause_, &QTimer::timeout, &watcher_, [this] { speakWhenFree(); });
    sinceFocus_.start();
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, &watcher_, [this] { sinceFocus_.restart(); });
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    static const bool installed = [] {
        QAccessible::installFactory(notificationFactory);
        return true;
    }();
    Q_UNUSED(installed);
#endif
}

AccessibleAnnouncer::~AccessibleAnnouncer() = default;

void AccessibleAnnouncer::speak(const QString &sentence)
{
    waiting_ << sentence;
    if (!watching_ && !pause_.isActive())
        pause_.start();
}

void AccessibleAnnouncer::speakWhenFree()
{
    if (watching_)
        return;
    // An open box is read first; the sentence follows when it has closed.
    if (QWidget *open = QApplication::activeModalWidget()) {
        watching_ = true;
        auto *watcher = new BoxWatcher;
        watcher->setParent(&watcher_);
        watcher->closed = [this, watcher] {
            watcher->deleteLater();
            waitForKeys();
        };
        open->installEventFilter(watcher);
        return;
    }
    // A screen just shown, or one whose window system has not yet handed it the keys.
    QWidget *front = windowInFront();
    if (front && QGuiApplication::focusWindow() != front->windowHandle() && !front->isActiveWindow()
        && !waitedForKeys_) {
        watching_ = true;
        waitForKeys();
        return;
    }
    if (sinceFocus_.elapsed() < kAfterFocusMs) {
        watching_ = true;
        QTimer::singleShot(static_cast<int>(kAfterFocusMs - sinceFocus_.elapsed()), &watcher_, [this] {
            watching_ = false;
            speakWhenFree();
        });
        return;
    }
    waitedForKeys_ = false;
    const QStringList all = std::exchange(waiting_, {});
    // Sentences that waited for the same box are one sentence: the last would silence the rest.
    if (!all.isEmpty())
        send(all.join(u' '));
}

void AccessibleAnnouncer::waitForKeys()
{
    // The keys come back to a window of the game; the sentence follows them.
    auto *done = new QObject(&watcher_);
    const auto go = [this, done] {
        if (!done->parent())
            return;
        done->setParent(nullptr);
        done->deleteLater();
        watching_ = false;
        waitedForKeys_ = true;
        // After the screen reader has been told where the keys are, so that it does not break
        // off the sentence to say so.
        QTimer::singleShot(kAfterFocusMs, &watcher_, [this] { speakWhenFree(); });
    };
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, done, [go](QWindow *w) {
        if (w && w->isVisible() && !(w->flags() & Qt::Popup))
            go();
    });
    QTimer::singleShot(kFocusBackMs, done, go);
}

void AccessibleAnnouncer::send(const QString &sentence)
{
    if (!QAccessible::isActive())
        return;
    QWidget *window = windowInFront();
    if (!window)
        return;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent e(window, sentence);
    QAccessible::updateAccessibility(&e);
#else
    NotificationWidget *n = nullptr;
    for (QObject *child : window->children())
        if (auto *found = dynamic_cast<NotificationWidget *>(child))
            n = found;
    if (!n)
        n = new NotificationWidget(window);
    n->sentence = sentence;
    QAccessibleEvent e(n, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&e);
#endif
}

} // namespace kruizel
