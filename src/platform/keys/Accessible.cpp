/*
 * Gives screen readers words, states and an order that the widgets do not supply by themselves. A
 * factory registered with Qt chooses an interface by the kind of object: a menu item whose caption
 * holds signs, the board, a canvas, or a widget that carries a holder of texts among its children.
 * The interface for such a widget keeps no copy of the texts but looks them up at each question.
 * Captions become speech through an ordered list of replacements, and a canvas lists its controls
 * by their place on the screen. Presses are queued and checked again when they run.
 */
#include "platform/keys/Accessible.h"

#include "platform/canvas/DesignCanvas.h"
#include "platform/canvas/Touch.h"
#include "platform/keys/BoardKeys.h"

#include <QAccessibleWidget>
#include <QAction>
#include <QFocusFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QRegularExpression>
#include <QStyle>
#include <QWidget>

#include <algorithm>
#include <limits>

namespace kruizel {

namespace {

// Dynamic property set by readWithAnother; a canvas leaves a widget that has it out of its list of
// children.
const char *const kReadWithAnother = "kruizelReadWithAnother";

// Lives as a child of its control, so the texts go with it.
class TextsHolder : public QObject {
public:
    TextsHolder(QWidget *w, AccessibleTexts t) : QObject(w), texts(std::move(t)) {}
    AccessibleTexts texts;
};

// Searches direct children only and gives null when no texts were set; o itself must not be null.
// The holder declares no Q_OBJECT, so it is told apart by dynamic_cast.
const TextsHolder *holderOf(const QObject *o)
{
    for (const QObject *child : o->children())
        if (const auto *h = dynamic_cast<const TextsHolder *>(child))
            return h;
    return nullptr;
}

// Falls back to Qt's own answer field by field: texts with only a name leave the role, the
// description and the state as Qt reports them.
class TextsInterface : public QAccessibleWidget {
public:
    explicit TextsInterface(QWidget *w) : QAccessibleWidget(w) {}

    // The pointer leads into the holder, which setAccessibleTexts deletes and replaces, so it is
    // fetched for each question and must not be kept.
    const AccessibleTexts *texts() const
    {
        const TextsHolder *h = holderOf(object());
        return h ? &h->texts : nullptr;
    }

    QAccessible::Role role() const override
    {
        const AccessibleTexts *t = texts();
        // NoRole stands for "not given" and leaves the widget's own role in place.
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
        // With a focused callback the control counts as focusable even while the callback says no,
        // and the callback's answer replaces Qt's own focus state.
        if (const AccessibleTexts *t = texts(); t && t->focused) {
            s.focusable = true;
            s.focused = t->focused();
        }
        return s;
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        // Press is offered only while it would work, and then ahead of the actions Qt offers for
        // the widget.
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
        // A press that is not possible now is dropped here and not passed on to Qt.
        if (!canPress(t))
            return;
        // Before the queued call runs, the control may be destroyed or disabled, or its texts
        // replaced. The watched pointer turns null in the first case; for the others the holder is
        // looked up afresh and the conditions of canPress are tested again.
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
    // Without a pressable callback, an enabled widget with a press callback can be pressed.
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

    // The count, the child at an index and the index of a child each build the list anew, so they
    // agree with one another only while no control is added, removed or moved between the calls.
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
        // A null child is searched for as a null pointer, which the list does not hold, and so
        // gives -1 like a stranger.
        const auto it = std::find(all.begin(), all.end(), child ? child->object() : nullptr);
        return it == all.end() ? -1 : static_cast<int>(it - all.begin());
    }

private:
    // Takes direct children only. Hidden controls stay in the list, as visibility is not tested.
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
        // The fixed name wins over an accessible name set on the widget; other texts come from Qt.
        return t == QAccessible::Name ? kBordNaam : QAccessibleWidget::text(t);
    }
    QAccessibleInterface *focusChild() const override
    {
        // Without keyboard focus on the board there is no focused cell, even though the board
        // still has a current one.
        return board()->hasFocus() ? QAccessible::queryAccessibleInterface(board()->cell(board()->current()))
                                   : nullptr;
    }
};

QString strippedAmpersands(QString text)
{
    // "&&" is a shown "&"; a lone "&" marks the access key.
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    // The doubled signs were parked as a control character, or this would remove them too: "Aan &&
    // &Uit" loses the lone one here and ends as "Aan & Uit".
    text.remove(u'&');
    text.replace(u'\x01', u'&');
    return text;
}

// The menu or menu bar an item stands in.
QWidget *ownerOf(QAction *a)
{
    // The first menu or menu bar in the list counts when an item stands in several; an item in
    // none gives null.
    for (QObject *o : a->associatedObjects())
        if (qobject_cast<QMenu *>(o) || qobject_cast<QMenuBar *>(o))
            return static_cast<QWidget *>(o);
    return nullptr;
}

// A menu item whose caption carries signs a speech synthesiser reads aloud ("Muziek aan / uit"):
// read in words, otherwise as Qt reads its own items. A press is queued, as the game's controls
// queue theirs.
class SpokenMenuItem : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    SpokenMenuItem(QWidget *owner, QAction *action) : owner_(owner), action_(action) {}

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        // The cast picks the action base before the pointer loses its type. With two base classes,
        // the plain address of this object could be read as the wrong one.
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
    }
    bool isValid() const override { return action_ && owner_; }
    QObject *object() const override { return action_; }
    QWindow *window() const override
    {
        QWidget *w = owner_ ? owner_->window() : nullptr;
        return w ? w->windowHandle() : nullptr;
    }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(owner_); }
    // A submenu is the item's single child; an item without one has none.
    int childCount() const override { return action_ && action_->menu() ? 1 : 0; }
    QAccessibleInterface *child(int index) const override
    {
        return index == 0 && childCount() == 1 ? QAccessible::queryAccessibleInterface(action_->menu()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child && childCount() == 1 && child->object() == action_->menu() ? 0 : -1;
    }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

    QRect rect() const override
    {
        if (!isValid())
            return {};
        QRect r;
        if (auto *bar = qobject_cast<QMenuBar *>(owner_))
            r = bar->actionGeometry(action_);
        else if (auto *menu = qobject_cast<QMenu *>(owner_))
            r = menu->actionGeometry(action_);
        // The geometry is relative to the menu or bar, while a screen reader expects screen
        // coordinates.
        return r.translated(owner_->mapToGlobal(QPoint()));
    }
    QAccessible::Role role() const override
    {
        return action_ && action_->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
    }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid())
            return s;
        if (!owner_->isVisible() || !action_->isVisible())
            s.invisible = true;
        const QAction *active = nullptr;
        if (auto *bar = qobject_cast<QMenuBar *>(owner_))
            active = bar->activeAction();
        else if (auto *menu = qobject_cast<QMenu *>(owner_))
            active = menu->activeAction();
        // The focused item is the one highlighted in its menu or bar, whichever widget has the
        // keyboard focus.
        s.focused = active == action_;
        s.focusable = true;
        if (owner_->style()->styleHint(QStyle::SH_Menu_MouseTracking))
            s.hotTracked = true;
        if (action_->isSeparator() || !action_->isEnabled())
            s.disabled = true;
        s.checkable = action_->isCheckable();
        s.checked = action_->isChecked();
        s.hasPopup = action_->menu() != nullptr;
        return s;
    }
    QString text(QAccessible::Text t) const override
    {
        if (!action_)
            return {};
        // Access key marks go first, so that they do not stand between the characters the spoken
        // rules look at.
        if (t == QAccessible::Name)
            return spokenForm(strippedAmpersands(action_->text()));
        if (t == QAccessible::Accelerator)
            return action_->shortcut().toString(QKeySequence::NativeText);
        return {};
    }
    void setText(QAccessible::Text, const QString &) override {}

    QStringList actionNames() const override
    {
        if (!action_ || !action_->isEnabled() || action_->isSeparator())
            return {};
        // An item offers one action: opening its submenu if it has one, otherwise a press.
        return { action_->menu() ? showMenuAction() : pressAction() };
    }
    void doAction(const QString &name) override
    {
        if (!isValid() || !action_->isEnabled())
            return;
        // The queued calls hold these watched pointers and not this object, which may be gone when
        // they run.
        QPointer<QAction> a(action_);
        QPointer<QWidget> owner(owner_);
        if (name == pressAction() && !action_->menu()) {
            QMetaObject::invokeMethod(action_, [a] {
                if (a && a->isEnabled())
                    a->trigger();
            }, Qt::QueuedConnection);
        } else if (name == showMenuAction() || name == pressAction()) {
            // A press on an item with a submenu lands here as well. The call works as a switch: a
            // submenu already showing is hidden, otherwise the item is made the active one of its
            // bar or menu.
            QMetaObject::invokeMethod(owner_, [a, owner] {
                if (!a || !owner)
                    return;
                if (a->menu() && a->menu()->isVisible())
                    a->menu()->hide();
                else if (auto *bar = qobject_cast<QMenuBar *>(owner))
                    bar->setActiveAction(a);
                else if (auto *menu = qobject_cast<QMenu *>(owner))
                    menu->setActiveAction(a);
            }, Qt::QueuedConnection);
        }
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    // Both are watched: when the menu or the item is destroyed, the pointer turns null and isValid
    // says no.
    QPointer<QWidget> owner_;
    QPointer<QAction> action_;
};

// Null leaves the object to Qt's own interfaces. The order decides: a board or a canvas gets its
// own interface even if texts were set on it, so those texts are not read.
QAccessibleInterface *textsFactory(const QString &, QObject *o)
{
    if (auto *a = qobject_cast<QAction *>(o)) {
        const QString shown = strippedAmpersands(a->text());
        QWidget *owner = ownerOf(a);
        // "Muziek aan / uit" turns into "Muziek aan of uit", which differs, so the item gets the
        // spoken interface. A caption such as "Help" comes out unchanged and stays with Qt.
        return owner && spokenForm(shown) != shown ? new SpokenMenuItem(owner, a) : nullptr;
    }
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
    // The static is initialised on the first call alone, so the factory is registered once however
    // many controls set texts.
    static const bool installed = [] {
        QAccessible::installFactory(textsFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

// Groups the controls into lines by their tops, then orders each line from left to right. Each
// control must lie inside the given widget, or its position cannot be mapped. The list is
// rewritten in place with the same controls.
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
    // Lines can only be told apart going downwards, so the tops are sorted first. Being stable,
    // the sort keeps the given order for equal tops.
    std::stable_sort(spots.begin(), spots.end(), [](const Spot &a, const Spot &b) { return a.r.top() < b.r.top(); });
    // A line ends at the bottom of its shortest control, so a tall one (a frame round the
    // board) does not draw everything beside it onto its line.
    int line = 0;
    // The largest value means that the line has no control yet, so the next one cannot fall below
    // it.
    int bottom = std::numeric_limits<int>::max();
    for (Spot &s : spots) {
        if (s.r.top() > bottom) {
            ++line;
            bottom = std::numeric_limits<int>::max();
        }
        bottom = std::min(bottom, s.r.bottom());
        s.line = line;
    }
    // Controls of one line with the same left edge keep their order from top to bottom.
    std::stable_sort(spots.begin(), spots.end(), [](const Spot &a, const Spot &b) {
        return std::pair(a.line, a.r.left()) < std::pair(b.line, b.r.left());
    });
    for (std::size_t i = 0; i < spots.size(); ++i)
        controls[i] = spots[i].w;
}

// Turns signs into words or pauses. Text without such signs comes back as it was, apart from spare
// white space, which textsFactory relies on to leave plain menu items to Qt.
QString spokenForm(const QString &shown)
{
    struct Rule {
        QRegularExpression sign;
        QString words;
    };
    // Built once, as compiling the patterns for each caption would be wasteful.
    static const std::vector<Rule> rules = [] {
        // Some patterns hold characters beyond ASCII, such as the long dash, hence the decoding
        // from UTF-8.
        const auto re = [](const char *p) { return QRegularExpression(QString::fromUtf8(p)); };
        return std::vector<Rule>{
            { re("https?://"), QString() },
            { re("->"), QStringLiteral(" ") },
            // A line of its own is a sentence of its own (the help's lines, a goodbye).
            { re("[ \\t]*[\\r\\n]+\\s*"), QStringLiteral("\n") },
            { re("(?<=[.!?])\n"), QStringLiteral(" ") },
            { re("\n"), QStringLiteral(". ") },
            { re("\\.{2,}|\u2026"), QStringLiteral(" ") },         // a run of dots
            { re("\\s*/\\s*"), QStringLiteral(" of ") },          // aan / uit, aan/uit
            { re("\\s+[-\u2013]\\s+"), QStringLiteral(", ") },  // a dash between words
            { re("(?<=\\w)-(?=\\s)"), QString() },              // in- en uitschakelen
            { re("(?<=\\w)-(?=\\w)"), QStringLiteral(" ") },      // E-mail
            { re("\\s*[:;]\\s*"), QStringLiteral(", ") },
            { re("\\s*=\\s*"), QStringLiteral(" is ") },
            { re("[()\\[\\]]"), QStringLiteral(", ") },
            { re("[\"\u201C\u201D]"), QStringLiteral(" ") },
            { re("\\s+"), QStringLiteral(" ") },
            { re(" (?=,)"), QString() },
            { re(",( ?,)+"), QStringLiteral(",") },
            { re("^[ ,]+"), QString() },
            { re(",\\s*(?=[.!?]|$)"), QString() },                // no comma before the end
        };
    }();
    QString s = shown;
    // Each rule works on the result of the one before, so order matters: the web prefix goes
    // before the slash and colon rules can break it up, and the comma rules tidy up last. "Geluid
    // (aan / uit): ja" becomes "Geluid (aan of uit), ja", then "Geluid , aan of uit, , ja" and at
    // last "Geluid, aan of uit, ja".
    for (const Rule &r : rules)
        s.replace(r.sign, r.words);
    return s.trimmed();
}

void readInWords(QLabel *label)
{
    setAccessibleTexts(label, { QAccessible::StaticText,
                                [label] {
                                    // Worked out at each question, so later changes to the label
                                    // are heard; an accessible name set on it goes before its
                                    // text. The callback may hold the bare pointer because it
                                    // lives in a child of the label.
                                    return label->accessibleName().isEmpty() ? spokenForm(label->text())
                                                                             : label->accessibleName();
                                },
                                {}, {}, {}, {} });
}

// Texts set earlier are replaced whole, not merged. The factory is installed first, so that an
// interface asked for below can already come from it.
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
    // A TextsInterface may stay, since it looks up the new holder by itself. Any other is removed
    // from Qt's cache, and the next query goes through the factory again.
    if (iface && !dynamic_cast<TextsInterface *>(iface))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
}

// Keeps a caption from being read twice; it works only for direct children of a canvas, where the
// mark is looked at.
void readWithAnother(QWidget *caption)
{
    caption->setProperty(kReadWithAnother, true);
}

// The words are copied into the callback, so a picture that changes needs another call.
void describePicture(QWidget *w, const QString &whatItShows)
{
    setAccessibleTexts(w, { QAccessible::Graphic, [whatItShows] { return whatItShows; }, {}, {}, {}, {} });
}

// Names come from callbacks that run only when asked, so a screen reader learns of a new answer
// only if the caller reports it here.
void tellNameChanged(QWidget *w)
{
    tell(w, QAccessible::NameChanged);
}

void tellDescriptionChanged(QWidget *w)
{
    tell(w, QAccessible::DescriptionChanged);
}

} // namespace kruizel
