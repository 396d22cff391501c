#include "platform/Accessible.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace kruizel {

namespace {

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
        if (const AccessibleTexts *t = texts(); t && t->press && widget()->isEnabled())
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString &action) override
    {
        const AccessibleTexts *t = texts();
        if (action == pressAction() && t && t->press && widget()->isEnabled())
            t->press();
        else
            QAccessibleWidget::doAction(action);
    }
};

QAccessibleInterface *textsFactory(const QString &, QObject *o)
{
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

void setAccessibleTexts(QWidget *w, AccessibleTexts texts)
{
    static const bool installed = [] {
        QAccessible::installFactory(textsFactory);
        return true;
    }();
    Q_UNUSED(installed);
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

void describePicture(QWidget *w, const QString &whatItShows)
{
    setAccessibleTexts(w, { QAccessible::Graphic, [whatItShows] { return whatItShows; }, {}, {}, {} });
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
