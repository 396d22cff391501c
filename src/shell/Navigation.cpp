#include "shell/Navigation.h"

#include "frame/Muziek.h"
#include "frame/VariantScreen.h"
#include "platform/keys/Accessible.h"
#include "platform/keys/Keys.h"
#include "platform/services/Announcer.h"

#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

#include <array>

namespace kruizel {

namespace {

// How each variant screen leaves: the command table of the menu in one place.
struct Exits {
    bool hidesOnSwitch;           // "Ander spel" only hides (variant 1) instead of unloading
    bool restartsInPlace;         // "Opnieuw spelen" without the loading screen (variant 7)
    bool unloadsScoreScreen;      // also unloads the shared bookkeeping screen (variant 5)
    bool unloadsSharedOxo1OnStop; // "Stoppen" also unloads the shared variant 1 (music stops)
};

constexpr std::array<Exits, 7> kExits{ {
    { true, false, false, false },  // 1
    { false, false, false, true },  // 2
    { false, false, false, true },  // 3
    { false, false, false, true },  // 4
    { false, false, true, true },   // 5
    { false, false, false, true },  // 6
    { false, true, false, true },   // 7
} };

const Exits &exitsOf(const VariantScreen &s)
{
    return kExits.at(static_cast<std::size_t>(s.variantNumber() - 1));
}

void unloadSharedIfLoaded(ScreenRegistry &screens, ScreenId id)
{
    if (screens.isSharedLoaded(id))
        screens.unload(screens.shared(id));
}

} // namespace

ScreenId variantScreenId(int variant)
{
    static constexpr std::array<ScreenId, 7> ids{ ScreenId::Oxo1, ScreenId::Oxo2, ScreenId::Oxo3, ScreenId::Oxo4,
                                                  ScreenId::Oxo5, ScreenId::Oxo6, ScreenId::Oxo7 };
    return ids.at(static_cast<std::size_t>(variant - 1));
}

void nav::openVariant(ScreenRegistry &screens, int variant, const ShellHooks &hooks)
{
    if (variant == 1) {
        screens.show(screens.shared(ScreenId::Oxo1));
    } else if (variant == 6) {
        if (hooks.prepareOxo6)
            hooks.prepareOxo6(screens);
        screens.show(screens.shared(ScreenId::Oxo6));
    } else {
        screens.show(screens.fresh(variantScreenId(variant)));
    }
}

void nav::opnieuwSpelen(VariantScreen &from, const ShellHooks &)
{
    ScreenRegistry &screens = from.context().screens;
    const Exits &e = exitsOf(from);
    if (e.restartsInPlace) {
        from.restartInPlace();
        return;
    }
    Screen &laden = screens.fresh(ScreenId::Laden);
    laden.setTextField(QStringLiteral("txtForm"), QString::number(from.variantNumber()));
    screens.show(laden);
    if (e.unloadsScoreScreen)
        unloadSharedIfLoaded(screens, ScreenId::Oxo5Score);
    screens.unload(from);
}

void nav::anderSpel(VariantScreen &from, int variant, const ShellHooks &hooks)
{
    ScreenRegistry &screens = from.context().screens;
    openVariant(screens, variant, hooks);
    if (exitsOf(from).hidesOnSwitch)
        screens.hide(from);
    else
        screens.unload(from);
}

void nav::stoppen(Screen &from)
{
    ScreenRegistry &screens = from.context().screens;
    if (from.screenId() == ScreenId::Einde) {
        screens.endProgram();
        return;
    }
    screens.show(screens.fresh(ScreenId::Einde));
    // The end screen leads only to the program's end: a game left playing behind it (a clock
    // that runs out, a move on its way) shows nothing more over it.
    for (Screen *s : screens.loaded())
        if (dynamic_cast<VariantScreen *>(s))
            s->stopTimers();
    const auto *variant = dynamic_cast<const VariantScreen *>(&from);
    const bool isSharedOxo1 = screens.isSharedLoaded(ScreenId::Oxo1) && &screens.shared(ScreenId::Oxo1) == &from;
    if (variant && exitsOf(*variant).unloadsScoreScreen)
        unloadSharedIfLoaded(screens, ScreenId::Oxo5Score);
    // Leaving from anywhere but variant 1 takes the music down at once.
    if (!isSharedOxo1 && (!variant || exitsOf(*variant).unloadsSharedOxo1OnStop))
        unloadSharedIfLoaded(screens, ScreenId::Oxo1);
    screens.unload(from);
}

void nav::intro(VariantScreen &from)
{
    ScreenRegistry &screens = from.context().screens;
    Screen &intro = screens.fresh(ScreenId::Intro);
    intro.setShownOver(&from);
    screens.show(intro);
}

void nav::info(VariantScreen &from)
{
    ScreenRegistry &screens = from.context().screens;
    screens.show(screens.fresh(ScreenId::Gebruik));
    screens.hide(from);
}

void attachVariantMenu(VariantScreen &screen, const ShellHooks &hooks)
{
    const int v = screen.variantNumber();
    QMenu *menu = screen.menuBar()->addMenu(QStringLiteral("Menu : dit spel gebruiken"));
    menu->setObjectName(QStringLiteral("mnuMenu"));
    const auto item = [&](QMenu *in, const QString &name, const QString &text, auto handler) {
        QAction *a = in->addAction(text);
        a->setObjectName(name);
        QObject::connect(a, &QAction::triggered, &screen, handler);
        return a;
    };
    const auto separator = [&](QMenu *in, const QString &name) { in->addSeparator()->setObjectName(name); };

    item(menu, QStringLiteral("mnuOpnieuw"), QStringLiteral("Opnieuw spelen"),
         [&screen, hooks] { nav::opnieuwSpelen(screen, hooks); });
    separator(menu, QStringLiteral("tussenlijn1"));

    QMenu *ander = menu->addMenu(QStringLiteral("Ander spel"));
    ander->menuAction()->setObjectName(QStringLiteral("mnuAnder"));
    ander->setObjectName(QStringLiteral("mnuAnderMenu"));
    for (int n = 1; n <= 7; ++n) {
        QString name = QStringLiteral("mnuSpel%1").arg(n);
        QString text = spelNaam(n);
        if (n == 4 && v == 2)
            name = QStringLiteral("mnuSpel14");
        if (n == 5 && v == 7)
            text = QStringLiteral("Kruizel 5 - Zeerovers");
        QAction *a = item(ander, name, text, [&screen, n, hooks] { nav::anderSpel(screen, n, hooks); });
        a->setEnabled(n != v);
    }
    // A screen reader reads this item as any other: the child is told that it opens the games.
    QObject::connect(menu, &QMenu::hovered, &screen, [&screen, ander](QAction *a) {
        if (a == ander->menuAction())
            screen.context().announcer.announce(
                QStringLiteral("Dit is een menu met de andere spellen. Pijl naar rechts opent het."));
    });
    screen.addVariantMenuItems(menu); // the variant's own items ("Geluid aan/uit")

    separator(menu, v == 7 ? QStringLiteral("tussenlijn2") : QStringLiteral("tussenlijn4"));
    item(menu, QStringLiteral("mnuHelp"), screen.helpMenuCaption(), [&screen] { screen.mnuHelp_Click(); });
    item(menu, QStringLiteral("mnuMuziek"), QStringLiteral("Muziek aan / uit"),
         [&screen] {
             Muziek::MuziekAanUit(screen.context().screens);
             // The switch shows nothing: the child who cannot hear the music yet is told.
             screen.context().announcer.announce(Muziek::MuziekStand(screen.context().screens));
         });
    separator(menu, QStringLiteral("tussenlijn5"));
    if (v == 1) {
        item(menu, QStringLiteral("mnuIntro"), QStringLiteral("Intro"), [&screen] { nav::intro(screen); });
        item(menu, QStringLiteral("mnuInfo"), QStringLiteral("Info Torvel"), [&screen] { nav::info(screen); });
        separator(menu, QStringLiteral("tussenlijn6"));
    }
    item(menu, QStringLiteral("mnuStoppen"), QStringLiteral("Stoppen"), [&screen] { nav::stoppen(screen); });

    // The caption has no access key of its own; F10, Alt+M and Alt on its own open the menu
    // from the keyboard.
    // The first item is lit at once, so a screen reader reads where the keys are.
    const auto openMenu = [&screen, menu] {
        screen.menuBar()->setActiveAction(menu->menuAction());
        if (menu->isVisible() && !menu->actions().isEmpty())
            menu->setActiveAction(menu->actions().constFirst());
    };
    for (const QKeySequence &keys : { QKeySequence(Qt::Key_F10), QKeySequence(Qt::ALT | Qt::Key_M) }) {
        auto *shortcut = new QShortcut(keys, &screen);
        QObject::connect(shortcut, &QShortcut::activated, &screen, openMenu);
    }
    new AltTap(screen, openMenu);
    // The menus are read in words ("Menu, dit spel gebruiken"), as their items are.
    for (QMenu *m : screen.menuBar()->findChildren<QMenu *>())
        if (const QString words = spokenForm(m->title()); words != m->title())
            m->setAccessibleName(words);
}

} // namespace kruizel
