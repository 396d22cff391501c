#include "platform/Accessible.h"

#include "platform/BoardKeys.h"
#include "platform/DesignCanvas.h"
#include "platform/Touch.h"

#include <QAccessibleWidget>
#include <QFocusFrame>
#include <QMenu>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <limits>

namespace kruizel {

namespace {

const char *const kReadWithAnother = "kruizelReadWithAnother";

// Lives as a child of its control, so the texts go with it.
class TextsHolder : public QObject {
public:
    TextsHolder(QWidget *w, AccessibleTexts t) : QObject(w), texts(std::move(t)) {}
    AccessibleTexts texts;
};

const TextsHolder *holderOf(const QObject *o)
{
    for (const QObject *child : o->children())
        if (const auto *h = dynamic_cast<const TextsHolder *>(child))
            return h;
    return nullptr;
}

class TextsInterface : public QAccessibleWidget {
public:
    explicit TextsInterface(QWidget *w) : QAccessibleWidget(w) {}

    const AccessibleTexts *texts() const
    {
        const TextsHolder *h = holderOf(object());
        return h ? &h->texts : nullptr;
    }

    QAccessible::Role role() const override
    {
        const AccessibleTexts *t = texts();
        return t && t->role != QAccessible::NoRole ? t->role : QAccessibleWidget::role();
    }

    QString text(QAccessible::Text which) const override
    {
        if (const AccessibleTexts *t = texts()) {
            if (which == QAccessible::Name && t->name)
                return t->name();
            if (which == QAccessible::Description && t->description)
                return t->description();
        }
        return QAccessibleWidget::text(which);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        if (const AccessibleTexts *t = texts(); t && t->focused) {
            s.focusable = true;
            s.focused = t->focused();
        }
        return s;
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (const AccessibleTexts *t = texts(); canPress(t))
            names.prepend(pressAction());
        return names;
    }

    // Queued as Qt's own buttons queue a press: the screen reader's call returns first, and
    // the move (with any box it opens) runs after it.
    void doAction(const QString &action) override
    {
        const AccessibleTexts *t = texts();
        if (action != pressAction() || !t || !t->press) {
            QAccessibleWidget::doAction(action);
            return;
        }
        if (!canPress(t))
            return;
        QPointer<QWidget> w(widget());
        QMetaObject::invokeMethod(widget(), [w] {
            if (!w)
                return;
            const TextsHolder *h = holderOf(w);
            if (h && h->texts.press && w->isEnabled() && (!h->texts.pressable || h->texts.pressable()))
                h->texts.press();
        }, Qt::QueuedConnection);
    }

private:
    bool canPress(const AccessibleTexts *t) const
    {
        return t && t->press && widget()->isEnabled() && (!t->pressable || t->pressable());
    }
};

// A screen's canvas hands its controls to a screen reader in reading order, not in the order
// they lie on top of each other.
class CanvasInterface : public QAccessibleWidget {
public:
    explicit CanvasInterface(QWidget *w) : QAccessibleWidget(w) {}

    int childCount() const override { return static_cast<int>(controls().size()); }
    QAccessibleInterface *child(int index) const override
    {
        const std::vector<QWidget *> all = controls();
        return index >= 0 && index < static_cast<int>(all.size())
                   ? QAccessible::queryAccessibleInterface(all[static_cast<std::size_t>(index)])
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        const std::vector<QWidget *> all = controls();
        const auto it = std::find(all.begin(), all.end(), child ? child->object() : nullptr);
        return it == all.end() ? -1 : static_cast<int>(it - all.begin());
    }

private:
    std::vector<QWidget *> controls() const
    {
        std::vector<QWidget *> all;
        for (QObject *o : widget()->children()) {
            auto *w = qobject_cast<QWidget *>(o);
            // As Qt leaves them out: windows, menus and focus frames are no controls here.
            // Lines and shapes are drawing, not controls: a screen reader has nothing to say of them.
            if (w && !w->isWindow() && !qobject_cast<QFocusFrame *>(w) && !qobject_cast<QMenu *>(w)
                && !w->property(kReadWithAnother).toBool() && !w->property(kTouchArea).toBool()
                && !dynamic_cast<CanvasItem *>(w))
                all.push_back(w);
        }
        inReadingOrder(all, *widget());
        return all;
    }
};

const QString kBordNaam = QStringLiteral("Speelbord");

// The board as a screen reader sees it: where the keys go on to the cell they are on, which
// is then the focused one. The cells stay where they stand on the screen, read once.
class BoardInterface : public QAccessibleWidget {
public:
    explicit BoardInterface(BoardKeys *b) : QAccessibleWidget(b, QAccessible::Grouping) {}
    BoardKeys *board() const { return static_cast<BoardKeys *>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? kBordNaam : QAccessibleWidget::text(t);
    }
    QAccessibleInterface *focusChild() const override
    {
        return board()->hasFocus() ? QAccessible::queryAccessibleInterface(board()->cell(board()->current()))
                                   : nullptr;
    }
};

QAccessibleInterface *textsFactory(const QString &, QObject *o)
{
    if (auto *b = o && o->isWidgetType() ? dynamic_cast<BoardKeys *>(static_cast<QWidget *>(o)) : nullptr)
        return new BoardInterface(b);
    if (o && o->isWidgetType() && dynamic_cast<DesignCanvas *>(static_cast<QWidget *>(o)))
        return new CanvasInterface(static_cast<QWidget *>(o));
    if (!o || !o->isWidgetType() || !holderOf(o))
        return nullptr;
    return new TextsInterface(static_cast<QWidget *>(o));
}

void tell(QWidget *w, QAccessible::Event what)
{
    QAccessibleEvent e(w, what);
    QAccessible::updateAccessibility(&e);
}

} // namespace

void installTextsFactory()
{
    static const bool installed = [] {
        QAccessible::installFactory(textsFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

void inReadingOrder(std::vector<QWidget *> &controls, const QWidget &within)
{
    struct Spot {
        QWidget *w;
        QRect r;
        int line = 0;
    };
    std::vector<Spot> spots;
    for (QWidget *w : controls)
        spots.push_back({ w, QRect(w->mapTo(&within, QPoint()), w->size()) });
    std::stable_sort(spots.begin(), spots.end(), [](const Spot &a, const Spot &b) { return a.r.top() < b.r.top(); });
    // A line ends at the bottom of its shortest control, so a tall one (a frame round the
    // board) does not draw everything beside it onto its line.
    int line = 0;
    int bottom = std::numeric_limits<int>::max();
    for (Spot &s : spots) {
        if (s.r.top() > bottom) {
            ++line;
            bottom = std::numeric_limits<int>::max();
        }
        bottom = std::min(bottom, s.r.bottom());
        s.line = line;
    }
    std::stable_sort(spots.begin(), spots.end(), [](const Spot &a, const Spot &b) {
        return std::pair(a.line, a.r.left()) < std::pair(b.line, b.r.left());
    });
    for (std::size_t i = 0; i < spots.size(); ++i)
        controls[i] = spots[i].w;
}

void setAccessibleTexts(QWidget *w, AccessibleTexts texts)
{
    installTextsFactory();
    for (QObject *child : w->children())
        if (auto *old = dynamic_cast<TextsHolder *>(child))
            delete old;
    new TextsHolder(w, std::move(texts));
    // An interface made before (a label tells of its text while it is built) would go on
    // reading the control's own texts: it makes way for one that reads these.
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
    if (iface && !dynamic_cast<TextsInterface *>(iface))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
}

void readWithAnother(QWidget *caption)
{
    caption->setProperty(kReadWithAnother, true);
}

void describePicture(QWidget *w, const QString &whatItShows)
{
    setAccessibleTexts(w, { QAccessible::Graphic, [whatItShows] { return whatItShows; }, {}, {}, {}, {} });
}

void tellNameChanged(QWidget *w)
{
    tell(w, QAccessible::NameChanged);
}

void tellDescriptionChanged(QWidget *w)
{
    tell(w, QAccessible::DescriptionChanged);
}

} // namespace kruizel
