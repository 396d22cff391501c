// Random play on the real screens: a seeded stream of clicks, double-clicks, keys, menu commands,
// clock steps and answered message boxes, with the game's rules checked after every event.
//
//   KRUIZEL_RANDOM_SEED=N     plays seed N only (every run prints its seed; a seed replays exactly)
//   KRUIZEL_RANDOM_EVENTS=N   events for that seed (the long run: bench/random-play)
//   KRUIZEL_RANDOM_TRACE=1    prints every event as it is sent
#include "frame/VariantScreen.h"
#include "platform/Controls.h"
#include "shell/Shell.h"
#include "support/TestApp.h"

#include <QAbstractButton>
#include <QDateTime>
#include <QMenu>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <set>

using namespace kruizel;
using namespace kruizel::test;

namespace {

std::uint64_t envNumber(const char *name, std::uint64_t otherwise)
{
    bool ok = false;
    const std::uint64_t v = qEnvironmentVariable(name).toULongLong(&ok);
    return ok ? v : otherwise;
}

// The order in which screens were last shown: the one shown last stands in front.
class ShowOrder : public QObject {
public:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Show || e->type() == QEvent::Hide) {
            if (auto *s = dynamic_cast<Screen *>(o); s && s->isWindow()) {
                if (e->type() == QEvent::Show)
                    shown[s] = ++counter;
                if (onChange)
                    onChange(s, e->type() == QEvent::Show);
            }
        }
        return false;
    }
    std::map<const Screen *, std::uint64_t> shown;
    std::uint64_t counter = 0;
    std::function<void(Screen *, bool)> onChange;
};

struct Stats {
    long events = 0;
    long clicks = 0, doubleClicks = 0, keys = 0, menuCommands = 0, clockSteps = 0, closeRequests = 0;
    long boxes = 0, boxesAnsweredLater = 0;
    long runs = 0;          // programs that reached their end through the end screen
    long matchesOver = 0;   // screens seen with games played = games in match
    int mostGames = 0;      // most games played on one screen
    std::int64_t virtualMs = 0;
    std::size_t mostLoaded = 0;
    std::map<QString, long> commands; // menu items by name
};

class RandomPlay {
public:
    RandomPlay(std::uint64_t seed, bool trace) : rng_(seed), seed_(seed), trace_(trace)
    {
        qApp->installEventFilter(&order_);
        order_.onChange = [this](Screen *s, bool shown) { noteShowOrHide(s, shown); };
        startProgram();
    }
    ~RandomPlay() { qApp->removeEventFilter(&order_); }

    // Sends events until the count is reached or a rule breaks; returns what broke, or nothing.
    QString play(long events)
    {
        for (long i = 0; i < events; ++i) {
            try {
                step();
            } catch (const std::exception &e) {
                return failure(QStringLiteral("an exception escaped: ") + QString::fromUtf8(e.what()));
            } catch (...) {
                return failure(QStringLiteral("an exception escaped"));
            }
            ++stats.events;
            if (const QString broken = check(); !broken.isEmpty())
                return failure(broken);
            if (app_->ended) {
                ++stats.runs;
                startProgram(); // "Stoppen" ended the program: the next one starts afresh
            }
        }
        return {};
    }

    Stats stats;

private:
    QString failure(const QString &broken) const
    {
        return QStringLiteral("seed %1, event %2 (%3): %4\nreplay: KRUIZEL_RANDOM_SEED=%1 KRUIZEL_RANDOM_EVENTS=%5 "
                              "KRUIZEL_RANDOM_TRACE=1 tst_random_play")
            .arg(seed_)
            .arg(stats.events + 1)
            .arg(lastEvent_, broken)
            .arg(stats.events + 1);
    }

    void startProgram()
    {
        app_.reset(); // the previous program's screens go first
        gameRandom_ = std::make_unique<SeededRandom>(rng_());
        app_ = std::make_unique<TestApp>(gameRandom_.get());
        app_->messages.whileOpen = [this](const ShownBox &) { answerBox(); };
        underIntro_.clear();
        // Some players stay on a screen and play a match out, others wander through the menu.
        static constexpr std::uint64_t kRestlessness[] = { 50, 200, 700 };
        menuPerTenThousand_ = kRestlessness[below(3)];
        order_.shown.clear();
        shell::start(app_->screens);
        app_->settle();
    }

    // -- the player's events ------------------------------------------------------------------

    std::uint64_t below(std::uint64_t n) { return std::uniform_int_distribution<std::uint64_t>(0, n - 1)(rng_); }
    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }

    QString step()
    {
        Screen *target = pickTarget();
        // Clock 30 %, clicks 40 %, double-clicks 8 %, keys, menu commands as restless as this
        // program's player, and now and then the window system's close request.
        const auto roll = below(10000);
        if (!target || roll < 3000)
            return advanceClock();
        if (roll < 7000)
            return click(*target, false);
        if (roll < 7800)
            return click(*target, true);
        if (roll < 9995 - menuPerTenThousand_)
            return key(*target);
        if (roll < 9995) {
            const QString what = menuCommand(*target);
            return what.isEmpty() ? advanceClock() : what;
        }
        // Alt+F4: as rare as a child finding it.
        ++stats.closeRequests;
        const QString what = describe(*target) + QStringLiteral(" close request");
        trace(what);
        target->close();
        app_->settle();
        return what;
    }

    // The screen in front, or the intro card standing over it: what the player sees.
    Screen *pickTarget()
    {
        const std::vector<Screen *> shown = visibleScreens();
        if (shown.empty())
            return nullptr;
        std::vector<Screen *> maximised;
        for (Screen *s : shown)
            if (s->windowKind() == Screen::WindowKind::Maximised)
                maximised.push_back(s);
        for (Screen *s : shown)
            if (s->windowKind() == Screen::WindowKind::SmallCentred && (maximised.empty() || chance(0.3)))
                return s;
        return frontOf(maximised);
    }

    QString advanceClock()
    {
        // Short steps let the quick timers run in small bites; long ones cross the screens' seconds.
        const std::int64_t ms = chance(0.5) ? static_cast<std::int64_t>(below(251))
                                            : static_cast<std::int64_t>(below(5001));
        ++stats.clockSteps;
        stats.virtualMs += ms;
        const QString what = QStringLiteral("clock +%1 ms").arg(ms);
        trace(what);
        app_->advance(ms);
        return what;
    }

    QString click(Screen &s, bool twice)
    {
        QWidget &canvas = s.canvas();
        QPoint at;
        // Some clicks anywhere on the canvas, most on a control (cells, buttons, pictures,
        // labels), the ones made to be clicked most of all, so that matches get played out.
        std::vector<QWidget *> controls;
        std::vector<double> weights;
        for (QWidget *w : canvas.findChildren<QWidget *>()) {
            if (!w->isVisible() || w->testAttribute(Qt::WA_TransparentForMouseEvents) || w->width() <= 0
                || w->height() <= 0)
                continue;
            controls.push_back(w);
            weights.push_back(qobject_cast<QAbstractButton *>(w) || dynamic_cast<ClickLabel *>(w) ? 6.0 : 1.0);
        }
        if (controls.empty() || chance(0.3)) {
            at = QPoint(static_cast<int>(below(static_cast<std::uint64_t>(std::max(1, canvas.width())))),
                        static_cast<int>(below(static_cast<std::uint64_t>(std::max(1, canvas.height())))));
        } else {
            QWidget *w = controls[std::discrete_distribution<std::size_t>(weights.begin(), weights.end())(rng_)];
            const QPoint inside(static_cast<int>(below(static_cast<std::uint64_t>(w->width()))),
                                static_cast<int>(below(static_cast<std::uint64_t>(w->height()))));
            at = w->mapTo(&canvas, inside);
        }
        // Only what lies inside the window can be clicked.
        QPoint inWindow = canvas.mapTo(&s, at);
        const QSize size = s.windowHandle() ? s.windowHandle()->size() : s.size();
        inWindow = QPoint(std::clamp(inWindow.x(), 0, size.width() - 1), std::clamp(inWindow.y(), 0, size.height() - 1));
        QWidget *hit = s.childAt(inWindow);
        const QString what = QStringLiteral("%1 %2 at %3,%4 (%5)")
                                 .arg(describe(s), twice ? QStringLiteral("double-click") : QStringLiteral("click"))
                                 .arg(inWindow.x())
                                 .arg(inWindow.y())
                                 .arg(hit ? hit->objectName() : QString());
        trace(what);
        ++(twice ? stats.doubleClicks : stats.clicks);
        QWindow *window = s.windowHandle();
        if (!window)
            return what + QStringLiteral(" (no window)");
        if (twice)
            QTest::mouseDClick(window, Qt::LeftButton, {}, inWindow);
        else
            QTest::mouseClick(window, Qt::LeftButton, {}, inWindow);
        app_->settle();
        return what;
    }

    QString key(Screen &s)
    {
        static const std::vector<std::pair<Qt::Key, const char *>> special{
            { Qt::Key_Return, "Return" }, { Qt::Key_Escape, "Escape" }, { Qt::Key_Left, "Left" },
            { Qt::Key_Right, "Right" },   { Qt::Key_Up, "Up" },         { Qt::Key_Down, "Down" },
            { Qt::Key_Space, "Space" },   { Qt::Key_Tab, "Tab" },       { Qt::Key_Enter, "Enter" },
        };
        Qt::Key k;
        QString name;
        const auto kind = below(3);
        if (kind == 0) {
            k = static_cast<Qt::Key>(Qt::Key_0 + below(10));
            name = QString(QChar(u'0' + static_cast<char16_t>(k - Qt::Key_0)));
        } else if (kind == 1) {
            k = static_cast<Qt::Key>(Qt::Key_A + below(26));
            name = QString(QChar(u'a' + static_cast<char16_t>(k - Qt::Key_A)));
        } else {
            const auto &p = special[below(special.size())];
            k = p.first;
            name = QString::fromLatin1(p.second);
        }
        const QString what = describe(s) + QStringLiteral(" key ") + name;
        trace(what);
        ++stats.keys;
        if (QWindow *window = s.windowHandle())
            QTest::keyClick(window, k);
        app_->settle();
        return what;
    }

    // Every enabled command of the screen's menu, found by walking it, so that new screens and
    // their own items take part without being named here.
    static void collect(const QList<QAction *> &actions, std::vector<QAction *> &out)
    {
        for (QAction *a : actions) {
            if (a->isSeparator() || !a->isEnabled() || !a->isVisible())
                continue;
            if (QMenu *sub = a->menu())
                collect(sub->actions(), out);
            else
                out.push_back(a);
        }
    }

    QString menuCommand(Screen &s)
    {
        std::vector<QAction *> items;
        collect(s.menuBar()->actions(), items);
        if (items.empty())
            return {};
        // "Stoppen" ends the program: rarer than the rest, so that matches get played out.
        std::vector<double> weights;
        for (QAction *a : items)
            weights.push_back(a->objectName() == QStringLiteral("mnuStoppen") ? 0.05 : 1.0);
        QAction *a = items[std::discrete_distribution<std::size_t>(weights.begin(), weights.end())(rng_)];
        const QString what = describe(s) + QStringLiteral(" menu ") + a->text();
        trace(what);
        ++stats.menuCommands;
        ++stats.commands[a->objectName()];
        a->trigger();
        app_->settle();
        return what;
    }

    // A message box is answered at once or after a while; its own timers wait, the others run
    // as the platform lets them.
    void answerBox()
    {
        ++stats.boxes;
        if (boxDepth_ >= 2 || chance(0.5))
            return;
        ++stats.boxesAnsweredLater;
        const std::int64_t ms = static_cast<std::int64_t>(below(5001));
        if (trace_)
            std::fprintf(stdout, "  box open for %lld ms\n", static_cast<long long>(ms));
        ++boxDepth_;
        app_->scheduler.advance(ms);
        --boxDepth_;
    }

    // Every event is named before it is sent, so that a failure can say which one it was.
    void trace(const QString &what)
    {
        lastEvent_ = what;
        if (trace_)
            std::fprintf(stdout, "%ld %s\n", stats.events + 1, qPrintable(what));
    }

    static QString describe(const Screen &s)
    {
        static const char *const names[] = { "frmOxo1", "frmOxo2",  "frmOxo3",  "frmOxo4",    "frmOxo5",   "frmOxo6",
                                             "frmOxo7", "frmOxo5Score", "frmLaden", "frmIntro", "frmGebruik", "frmEinde" };
        return QString::fromLatin1(names[static_cast<int>(s.screenId())]);
    }

    // -- the rules checked after every event ----------------------------------------------------

    std::vector<Screen *> visibleScreens() const
    {
        std::vector<Screen *> out;
        for (Screen *s : app_->screens.loaded())
            if (s->isVisible())
                out.push_back(s);
        return out;
    }

    Screen *frontOf(const std::vector<Screen *> &screens) const
    {
        Screen *front = nullptr;
        std::uint64_t latest = 0;
        for (Screen *s : screens) {
            const auto it = order_.shown.find(s);
            const std::uint64_t when = it == order_.shown.end() ? 0 : it->second;
            if (!front || when >= latest) {
                front = s;
                latest = when;
            }
        }
        return front;
    }

    bool introShown() const
    {
        for (Screen *s : visibleScreens())
            if (s->windowKind() == Screen::WindowKind::SmallCentred)
                return true;
        return false;
    }

    // The intro card stands over the variant screen without hiding it, and on its tick it
    // brings the shared variant 1 in front of whatever is shown then: every screen shown while
    // an intro was open may stay shown behind.
    void noteShowOrHide(Screen *s, bool shown)
    {
        if (!app_)
            return;
        if (!shown) {
            underIntro_.erase(s);
            return;
        }
        if (s->windowKind() == Screen::WindowKind::SmallCentred) {
            for (Screen *v : visibleScreens())
                underIntro_.insert(v);
        } else if (introShown()) {
            underIntro_.insert(s);
        }
    }

    QString check()
    {
        const std::vector<Screen *> &loaded = app_->screens.loaded();
        stats.mostLoaded = std::max(stats.mostLoaded, loaded.size());
        if (app_->screens.ticksAfterUnload() > 0)
            return QStringLiteral("a timer of an unloaded screen ticked");

        std::vector<Screen *> maximised;
        for (Screen *s : visibleScreens())
            if (s->windowKind() == Screen::WindowKind::Maximised)
                maximised.push_back(s);
        if (app_->ended) {
            if (!maximised.empty())
                return QStringLiteral("the program ended with a screen still shown");
        } else if (maximised.empty()) {
            return QStringLiteral("no screen is shown");
        } else {
            Screen *front = frontOf(maximised);
            QStringList extra;
            for (Screen *s : maximised)
                if (s != front && !underIntro_.count(s))
                    extra << describe(*s);
            if (!extra.isEmpty())
                return QStringLiteral("%1 shown together with %2").arg(describe(*front), extra.join(u','));
        }

        for (Screen *s : loaded) {
            if (!s->isVisible() && !app_->screens.isShared(*s) && s->hasRunningTimer())
                return describe(*s) + QStringLiteral(": a hidden fresh screen keeps a timer running");
            auto *v = dynamic_cast<VariantScreen *>(s);
            if (!v || !v->isVisible())
                continue;
            const Match &m = v->match();
            const QString counters = QStringLiteral("%1: won %2, lost %3, drawn %4, played %5 of %6")
                                         .arg(describe(*v))
                                         .arg(m.won)
                                         .arg(m.lost)
                                         .arg(m.drawn)
                                         .arg(m.gamesPlayed)
                                         .arg(m.gamesInMatch);
            if (m.won < 0 || m.lost < 0 || m.drawn < 0 || m.gamesPlayed < 0)
                return counters + QStringLiteral(": a counter below zero");
            if (m.won + m.lost + m.drawn != m.gamesPlayed)
                return counters + QStringLiteral(": the counters do not add up to the games played");
            // Variant 7 sets its match length to 0 once it has shown the result of a full match.
            const bool overAndClosed = m.gamesInMatch == 0 && (m.gamesPlayed == 20 || m.gamesPlayed == 50);
            if (!overAndClosed && m.gamesPlayed > m.gamesInMatch)
                return counters + QStringLiteral(": more games played than the match has");
            if (!overAndClosed && m.gamesInMatch != 20 && m.gamesInMatch != 50)
                return counters + QStringLiteral(": a match of neither 20 nor 50 games");
            stats.mostGames = std::max(stats.mostGames, m.gamesPlayed);
            if (m.isOver() && !matchesSeen_.count(v)) {
                matchesSeen_.insert(v);
                ++stats.matchesOver;
            }
        }
        return {};
    }

    std::mt19937_64 rng_;
    std::uint64_t seed_;
    bool trace_;
    ShowOrder order_;
    std::unique_ptr<SeededRandom> gameRandom_;
    std::unique_ptr<TestApp> app_;
    std::set<const Screen *> underIntro_;
    std::set<const void *> matchesSeen_;
    int boxDepth_ = 0;
    std::uint64_t menuPerTenThousand_ = 0;
    QString lastEvent_;
};

void printStats(std::uint64_t seed, const Stats &s)
{
    std::fprintf(stdout,
                 "random play, seed %llu: %ld events (%ld clicks, %ld double-clicks, %ld keys, %ld menu commands, "
                 "%ld clock steps, %ld close requests) over %.1f virtual minutes; %ld message boxes (%ld answered "
                 "later); %ld programs ended by the end screen; %ld matches played out, at most %d games on one screen; "
                 "at most %zu screens loaded\n",
                 static_cast<unsigned long long>(seed), s.events, s.clicks, s.doubleClicks, s.keys, s.menuCommands,
                 s.clockSteps, s.closeRequests, static_cast<double>(s.virtualMs) / 60000.0, s.boxes,
                 s.boxesAnsweredLater, s.runs, s.matchesOver, s.mostGames, s.mostLoaded);
    QStringList commands;
    for (const auto &[name, n] : s.commands)
        commands << QStringLiteral("%1 %2").arg(name).arg(n);
    std::fprintf(stdout, "  menu commands: %s\n", qPrintable(commands.join(QStringLiteral(", "))));
    std::fflush(stdout);
}

} // namespace

class TestRandomPlay : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void randomPlay_data()
    {
        QTest::addColumn<quint64>("seed");
        QTest::addColumn<qint64>("events");
        if (qEnvironmentVariableIsSet("KRUIZEL_RANDOM_SEED") || qEnvironmentVariableIsSet("KRUIZEL_RANDOM_EVENTS")) {
            const auto clockSeed = static_cast<std::uint64_t>(std::random_device{}()) << 16
                                   ^ static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch());
            const quint64 seed = envNumber("KRUIZEL_RANDOM_SEED", clockSeed);
            const auto events = static_cast<qint64>(envNumber("KRUIZEL_RANDOM_EVENTS", 100000));
            QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed << events;
            return;
        }
        // The suite's short run: fixed seeds, so that it is the same every time.
        for (quint64 seed : { 1, 2, 3 })
            QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed << qint64(3000);
    }

    void randomPlay()
    {
        QFETCH(quint64, seed);
        QFETCH(qint64, events);
        std::fprintf(stdout, "random play: seed %llu, %lld events\n", static_cast<unsigned long long>(seed),
                     static_cast<long long>(events));
        std::fflush(stdout);
        RandomPlay play(seed, qEnvironmentVariableIntValue("KRUIZEL_RANDOM_TRACE") != 0);
        const QString broken = play.play(events);
        printStats(seed, play.stats);
        QVERIFY2(broken.isEmpty(), qPrintable(broken));
        // The stream reached the places it is meant to test.
        QVERIFY(play.stats.menuCommands > 0);
        QVERIFY(play.stats.boxes > 0);
    }
};

KRUIZEL_TEST_MAIN(TestRandomPlay)
#include "tst_random_play.moc"
