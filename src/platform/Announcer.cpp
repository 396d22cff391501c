#include "platform/Announcer.h"

#include "platform/Scheduler.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <functional>
#include <utility>

namespace kruizel {

Announcer::Announcer(Scheduler &scheduler) : scheduler_(scheduler)
{
    scheduler_.setEventEndListener([this] { flush(); });
}

Announcer::~Announcer()
{
    scheduler_.setEventEndListener({});
}

void Announcer::announce(const QString &sentence)
{
    const QString s = sentence.trimmed();
    if (s.isEmpty())
        return;
    parts_ << s;
    if (scheduler_.inEvent() || flushQueued_)
        return;
    flushQueued_ = true;
    QTimer::singleShot(0, &later_, [this] {
        flushQueued_ = false;
        flush();
    });
}

void Announcer::flush()
{
    if (parts_.isEmpty())
        return;
    const QString sentence = parts_.join(u' ');
    parts_.clear();
    speak(sentence);
}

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

// Where the sentence is told: the window the child plays in.
QWidget *windowInFront()
{
    if (QWidget *w = QApplication::activeWindow())
        return w;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && !w->isMinimized())
            return w;
    return nullptr;
}

// Tells its announcer when the message box it watches has closed.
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

// After a box has closed, the window under it gets the keys back a moment later; the screen
// reader reads that cell first, then the sentence. Without a window system to give them back,
// the sentence goes after this long.
constexpr int kFocusBackMs = 500;
constexpr int kAfterFocusMs = 100;
// Sentences this close together are one.
constexpr int kJoinWithinMs = 80;

} // namespace

AccessibleAnnouncer::AccessibleAnnouncer(Scheduler &scheduler) : Announcer(scheduler)
{
    pause_.setSingleShot(true);
    pause_.setInterval(kJoinWithinMs);
    QObject::connect(&pause_, &QTimer::timeout, &watcher_, [this] { speakWhenFree(); });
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
    if (QWidget *box = QApplication::activeModalWidget()) {
        watching_ = true;
        auto *watcher = new BoxWatcher;
        watcher->setParent(&watcher_);
        watcher->closed = [this, watcher] {
            watcher->deleteLater();
            // The keys come back to the game's window; the sentence follows them.
            auto *done = new QObject(&watcher_);
            const auto go = [this, done] {
                if (!done->parent())
                    return;
                done->setParent(nullptr);
                done->deleteLater();
                watching_ = false;
                // After the screen reader has been told where the keys are, so that it does
                // not break off the sentence to say so.
                QTimer::singleShot(kAfterFocusMs, &watcher_, [this] { speakWhenFree(); });
            };
            QObject::connect(qApp, &QGuiApplication::focusWindowChanged, done, [go](QWindow *w) {
                if (w)
                    go();
            });
            QTimer::singleShot(kFocusBackMs, done, go);
        };
        box->installEventFilter(watcher);
        return;
    }
    const QStringList all = std::exchange(waiting_, {});
    // Sentences that waited for the same box are one sentence: the last would silence the rest.
    if (!all.isEmpty())
        send(all.join(u' '));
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
