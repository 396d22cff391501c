// Random play on the real screens: a seeded stream of clicks, double-clicks, keys, menu commands,
// clock steps and answered message boxes, with the game's rules checked after every event: one
// screen shows, no timer of an unloaded screen ticks, every shown board is one the game can
// reach, every end-of-game box raises the one counter its text names, and every finished match
// shows its result once, by itself. Boards and counters are read from the controls, as a child
// reads them.
//
//   KRUIZEL_RANDOM_SEED=N     plays seed N only (every run prints its seed; a seed replays exactly)
//   KRUIZEL_RANDOM_EVENTS=N   events for that seed (the long run: bench/random-play)
//   KRUIZEL_RANDOM_VARIANT=N  the variant the player opens first (1, the start screen, unless given)
//   KRUIZEL_RANDOM_TRACE=1    prints every event as it is sent
#include "frame/VariantScreen.h"
#include "platform/canvas/Controls.h"
#include "shell/Shell.h"
#include "support/TestApp.h"
#include "variant2/GameCoreScreen.h"
#include "variant2/MarkCell.h"

#include <QAbstractButton>
#include <QDateTime>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QWindow>

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>

#include <sys/resource.h>
#include <unistd.h>

using namespace kruizel;
using namespace kruizel::test;

namespace {

std::uint64_t envNumber(const char *name, std::uint64_t otherwise)
{
    bool ok = false;
    const std::uint64_t v = qEnvironmentVariable(name).toULongLong(&ok);
    return ok ? v : otherwise;
}

// -- what a child sees: boards and scoreboards, read from the controls by name -------------------

// A board as the screen shows it: X the player's mark (variant 1: the letter X), O the
// computer's, '.' an empty cell.
struct SeenBoard {
    std::array<char, 9> cell{};
    std::array<bool, 9> open{}; // variant 6: the cell takes clicks

    int count(char m) const { return static_cast<int>(std::count(cell.begin(), cell.end(), m)); }
    bool full() const { return count('.') == 0; }
    bool holdsLine(char m) const
    {
        static constexpr int kLines[8][3] = { { 0, 1, 2 }, { 3, 4, 5 }, { 6, 7, 8 }, { 0, 3, 6 },
                                              { 1, 4, 7 }, { 2, 5, 8 }, { 0, 4, 8 }, { 2, 4, 6 } };
        for (const auto &l : kLines)
            if (cell[static_cast<std::size_t>(l[0])] == m && cell[static_cast<std::size_t>(l[1])] == m
                && cell[static_cast<std::size_t>(l[2])] == m)
                return true;
        return false;
    }
    bool finished() const { return holdsLine('X') || holdsLine('O') || full(); }
    // Every mark of other is still here, and there is at least one more.
    bool grewFrom(const SeenBoard &other) const
    {
        for (std::size_t i = 0; i < 9; ++i)
            if (other.cell[i] != '.' && other.cell[i] != cell[i])
                return false;
        return count('.') < other.count('.');
    }
    QString text() const
    {
        QString s;
        for (std::size_t i = 0; i < 9; ++i) {
            s += QChar::fromLatin1(open[i] && cell[i] == '.' ? '.' : cell[i]);
            if (i == 2 || i == 5)
                s += u'/';
        }
        return s;
    }
};

char markOf(const QPixmap &shown, const QPixmap &x, const QPixmap &o)
{
    if (shown.isNull())
        return '.';
    if (shown.cacheKey() == x.cacheKey())
        return 'X';
    if (shown.cacheKey() == o.cacheKey())
        return 'O';
    return '.'; // variant 5: the digit of an empty cell
}

SeenBoard readBoard(const VariantScreen &v)
{
    SeenBoard b;
    for (int i = 0; i < 9; ++i) {
        const auto k = static_cast<std::size_t>(i);
        switch (v.variantNumber()) {
        case 1: {
            const QString t = control<QLabel>(v, QStringLiteral("Vakje%1").arg(i))->text();
            b.cell[k] = t == u"X" ? 'X' : t == u"O" ? 'O' : '.';
            break;
        }
        case 2:
        case 4: {
            const auto &core = static_cast<const GameCoreScreen &>(v);
            const QSvgRenderer *shown = control<MarkCell>(v, QStringLiteral("picVakje%1").arg(i))->mark();
            b.cell[k] = !shown ? '.' : shown == core.markPicture(Mark::X) ? 'X' : 'O';
            break;
        }
        case 3:
        case 5: {
            // Variant 5 names its cells 1 to 9.
            const int n = v.variantNumber() == 5 ? i + 1 : i;
            b.cell[k] = markOf(control<ImageControl>(v, QStringLiteral("imgVakje%1").arg(n))->picture(),
                               control<ImageControl>(v, QStringLiteral("imgX"))->picture(),
                               control<ImageControl>(v, QStringLiteral("imgO"))->picture());
            break;
        }
        case 6: {
            const auto *cellImage = control<ImageControl>(v, QStringLiteral("imgVakje%1").arg(i + 1));
            b.cell[k] = markOf(cellImage->picture(), control<QLabel>(v, QStringLiteral("picX"))->pixmap(),
                               control<QLabel>(v, QStringLiteral("picO"))->pixmap());
            b.open[k] = cellImage->isEnabled();
            break;
        }
        case 7: {
            const QString t = control<QPushButton>(v, QStringLiteral("cmdVakje%1").arg(i))->text();
            b.cell[k] = t == u"JIJ" ? 'X' : t == u"PC" ? 'O' : '.';
            break;
        }
        default:
            break;
        }
    }
    return b;
}

// Why a board cannot be one the game reaches, or nothing. before is the same screen's board
// after the previous event, when there was one.
QString unreachable(int variant, const SeenBoard &b, const std::optional<SeenBoard> &before, char player)
{
    if (variant == 6) {
        // The turn passes from side to side through timers, and the computer's fallback move may
        // put its O on any cell, also on the player's X or on a finished board; what always holds
        // is what a cell shows against whether it takes clicks: an X is placed and closed at
        // once, and a closed empty cell is part of a finished board, all nine cells closed.
        bool allClosed = true;
        for (std::size_t i = 0; i < 9; ++i)
            allClosed = allClosed && !b.open[i];
        for (std::size_t i = 0; i < 9; ++i) {
            if (b.open[i] && b.cell[i] == 'X')
                return QStringLiteral("cell %1 shows X and still takes clicks").arg(i + 1);
            if (!b.open[i] && b.cell[i] == '.' && !allClosed)
                return QStringLiteral("cell %1 is closed and empty on a board still in play").arg(i + 1);
        }
        return {};
    }
    const int x = b.count('X'), o = b.count('O');
    if (std::abs(x - o) > 1)
        return QStringLiteral("%1 X and %2 O: the sides do not take turns").arg(x).arg(o);
    if (b.holdsLine('X') && b.holdsLine('O'))
        return QStringLiteral("both sides hold a line");
    // The side that completed a line made the last move.
    if (b.holdsLine('X') && x < o)
        return QStringLiteral("X holds a line but O moved after it");
    if (b.holdsLine('O') && o < x)
        return QStringLiteral("O holds a line but X moved after it");
    if (before && before->finished() && b.grewFrom(*before))
        return QStringLiteral("a mark placed on the finished board %1").arg(before->text());
    // The computer answers inside the player's own click or key: between two events a game
    // in play always waits for the player.
    const char computer = player == 'X' ? 'O' : 'X';
    if (!b.finished() && b.count(player) > b.count(computer))
        return QStringLiteral("the computer has not answered the player's %1").arg(QChar::fromLatin1(player));
    return {};
}

// A scoreboard as the screen shows it, and the match length it plays to.
struct Tally {
    int won = 0, lost = 0, drawn = 0, played = 0, length = 20;
    bool operator==(const Tally &) const = default;
    bool zero() const { return won == 0 && lost == 0 && drawn == 0 && played == 0; }
    QString text() const
    {
        return QStringLiteral("won %1, lost %2, drawn %3, played %4 of %5").arg(won).arg(lost).arg(drawn).arg(played).arg(length);
    }
};

// A counter as a child reads it; -1 when the label shows no number.
int shownNumber(const QWidget &screen, const QString &name)
{
    QString t;
    if (auto *l = screen.findChild<QLabel *>(name))
        t = l->text();
    else
        t = control<QLineEdit>(screen, name)->text();
    bool ok = false;
    const int n = t.toInt(&ok);
    return ok ? n : -1;
}

Tally readTally(const Screen &s)
{
    Tally t;
    auto *v = dynamic_cast<const VariantScreen *>(&s);
    // A hidden fresh screen gives back its controls and keeps only its match.
    if (v && !s.findChild<QLabel *>(QStringLiteral("lblScore1"))) {
        const Match &m = v->match();
        return { m.won, m.lost, m.drawn, m.gamesPlayed, m.gamesInMatch };
    }
    t.won = shownNumber(s, QStringLiteral("lblScore1"));
    t.lost = shownNumber(s, QStringLiteral("lblScore2"));
    t.drawn = shownNumber(s, QStringLiteral("lblScore3"));
    t.played = shownNumber(s, QStringLiteral("txtScoreTotaal"));
    if (v && v->variantNumber() != 6)
        t.length = v->match().gamesInMatch;
    else
        t.length = shownNumber(s, QStringLiteral("txtAantalBeurten"));
    return t;
}

// The end-of-game boxes and the counter each one raises: 1 won (variant 1: X), 2 lost
// (variant 1: O), 3 drawn. Variant 6 shows its results on the screen, not in boxes.
int counterOfBox(const QString &text)
{
    static const std::map<QString, int> kCounters{
        { QStringLiteral("X wint !"), 1 },
        { QStringLiteral("O wint !"), 2 },
        { QStringLiteral("Een gelijk spel !"), 3 },
        { QStringLiteral("Jij wint deze beurt !"), 1 },
        { QStringLiteral("De computer wint !"), 2 },
        { QStringLiteral("Niemand wint !"), 3 },
        { QStringLiteral("Gelijk spel ! Niemand wint !"), 3 },
        { QStringLiteral("Jij bent de winnaar !"), 1 },
        { QStringLiteral("De computer heeft gewonnen !"), 2 },
    };
    const auto it = kCounters.find(text);
    return it == kCounters.end() ? 0 : it->second;
}

const QString kMatchWon =
    QStringLiteral("Je hebt gewonnen van de computer ! Kies in het menu voor 'Opnieuw spelen' of 'Stoppen'.");
const QString kMatchLost =
    QStringLiteral("Je werd verslagen door de computer ! Kies in het menu voor 'Opnieuw spelen' of 'Stoppen'.");
const QString kMatchDrawn =
    QStringLiteral("Het spel eindigde onbeslist ! Kies in het menu voor 'Opnieuw spelen' of 'Stoppen'.");
const QString kMatchSolo =
    QStringLiteral("Alle beurten werden gespeeld ! Kies in het menu voor 'Opnieuw spelen' of 'Stoppen'.");

bool isMatchBox(const QString &text)
{
    return text == kMatchWon || text == kMatchLost || text == kMatchDrawn || text == kMatchSolo;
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
    // Games counted on each variant's scoreboard: won, lost, drawn.
    std::map<int, std::array<long, 3>> results;
    long matchBoxes = 0; // end-of-match boxes
    // Resident memory after the first thousand events (the reference), at the end, and at most.
    long residentEarlyKb = 0, residentEndKb = 0, residentPeakKb = 0;
};

// This process's resident memory now and at most, in kB.
long residentKb()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLong() * (sysconf(_SC_PAGESIZE) / 1024) : 0;
}

long peakResidentKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

class RandomPlay {
public:
    // firstVariant: the variant the player opens first through the menu (1 stays on the start screen).
    RandomPlay(std::uint64_t seed, bool trace, int firstVariant = 1)
        : rng_(seed), seed_(seed), trace_(trace), firstVariant_(firstVariant)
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
            raisedByBoxes_ = {};
            endOfGameBoxes_ = 0;
            boxBroken_.clear();
            try {
                step();
            } catch (const std::exception &e) {
                return failure(QStringLiteral("an exception escaped: ") + QString::fromUtf8(e.what()));
            } catch (...) {
                return failure(QStringLiteral("an exception escaped"));
            }
            ++stats.events;
            if (stats.events == 1000)
                stats.residentEarlyKb = residentKb();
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
                              "KRUIZEL_RANDOM_VARIANT=%6 KRUIZEL_RANDOM_TRACE=1 tst_random_play")
            .arg(seed_)
            .arg(stats.events + 1)
            .arg(lastEvent_, broken)
            .arg(stats.events + 1)
            .arg(firstVariant_);
    }

    void startProgram()
    {
        app_.reset(); // the previous program's screens go first
        gameRandom_ = std::make_unique<SeededRandom>(rng_());
        app_ = std::make_unique<TestApp>(gameRandom_.get());
        app_->messages.whileOpen = [this](const ShownBox &box) {
            noteBox(box);
            answerBox();
        };
        mayStayBehind_.clear();
        tallies_.clear();
        matchEnds_.clear();
        boards_.clear();
        menuPerTenThousand_ = kRestlessness[below(3)];
        order_.shown.clear();
        shell::start(app_->screens);
        app_->settle();
        if (firstVariant_ > 1) {
            // The player who came for one variant opens it first and stays with it a while.
            menuPerTenThousand_ = 20;
            Screen *start = app_->front();
            lastEvent_ = describe(*start) + QStringLiteral(" menu Ander spel %1").arg(firstVariant_);
            trace(lastEvent_);
            app_->trigger(*start, QStringLiteral("mnuSpel%1").arg(firstVariant_));
            app_->settle();
        }
    }

    // -- the player's events ------------------------------------------------------------------

    std::uint64_t below(std::uint64_t n) { return std::uniform_int_distribution<std::uint64_t>(0, n - 1)(rng_); }
    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }

    QString step()
    {
        Screen *target = pickTarget();
        // Clock 30 %, clicks 37 %, double-clicks 7 %, keys, menu commands as restless as this
        // program's player, and now and then the window system's close request.
        const auto roll = below(10000);
        if (!target || roll < 3000)
            return advanceClock();
        if (roll < 6700)
            return click(*target, false);
        if (roll < 7400)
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
            auto *picture = dynamic_cast<ImageControl *>(w);
            const bool madeToClick = qobject_cast<QAbstractButton *>(w) || dynamic_cast<ClickLabel *>(w)
                                     || (picture && picture->onClick && picture->isEnabled());
            weights.push_back(madeToClick ? 6.0 : 1.0);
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
        // Digits half of the time: variant 5 is played with them.
        const auto roll = below(4);
        const auto kind = roll < 2 ? 0 : roll - 1; // digits, letters, special keys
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

    // Three screens open a screen by themselves, on their timer, in front of whatever is shown
    // then. The intro card stands over the variant screen without hiding it, and on its tick it
    // brings the shared variant 1 forward: every screen shown while an intro was open may stay
    // shown behind. A loading screen shows its fresh variant on its tick, and variant 5's
    // bookkeeping screen its next game screen; left counting while the player went on elsewhere
    // (the intro's variant 1 came in front of them), they leave the screens shown at that moment
    // shown behind the one they open.
    void noteShowOrHide(Screen *s, bool shown)
    {
        if (!app_)
            return;
        if (!shown) {
            mayStayBehind_.erase(s);
            return;
        }
        if (s->windowKind() == Screen::WindowKind::SmallCentred) {
            for (Screen *v : visibleScreens())
                mayStayBehind_.insert(v);
        } else if (introShown()) {
            mayStayBehind_.insert(s);
        }
        if (openerTicking()) {
            for (Screen *v : visibleScreens())
                if (v != s)
                    mayStayBehind_.insert(v);
        }
    }

    bool openerTicking() const
    {
        for (Screen *s : app_->screens.loaded())
            if ((s->screenId() == ScreenId::Laden || s->screenId() == ScreenId::Oxo5Score) && s->isTicking())
                return true;
        return false;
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
                if (s != front && !mayStayBehind_.count(s))
                    extra << describe(*s);
            if (!extra.isEmpty())
                return QStringLiteral("%1 shown together with %2").arg(describe(*front), extra.join(u','));
        }

        for (Screen *s : loaded)
            if (!s->isVisible() && !app_->screens.isShared(*s) && s->hasRunningTimer())
                return describe(*s) + QStringLiteral(": a hidden fresh screen keeps a timer running");
        if (!boxBroken_.isEmpty())
            return boxBroken_;
        if (const QString broken = checkScoreboards(); !broken.isEmpty())
            return broken;
        if (const QString broken = checkMatchEnds(); !broken.isEmpty())
            return broken;
        return checkBoards();
    }

    // -- scoreboards and the boxes that count on them ---------------------------------------------

    // The screens that keep a match: every variant screen, but for variant 5 its bookkeeping
    // screen, which carries the match from one game screen to the next.
    std::vector<Screen *> matchKeepers() const
    {
        std::vector<Screen *> out;
        for (Screen *s : app_->screens.loaded()) {
            if (s->screenId() == ScreenId::Oxo5Score)
                out.push_back(s);
            else if (auto *v = dynamic_cast<VariantScreen *>(s); v && v->variantNumber() != 5)
                out.push_back(s);
        }
        return out;
    }

    static int variantOf(const Screen &s)
    {
        if (s.screenId() == ScreenId::Oxo5Score)
            return 5;
        auto *v = dynamic_cast<const VariantScreen *>(&s);
        return v ? v->variantNumber() : 0;
    }

    static bool complete(const Tally &t) { return t.length > 0 && t.played >= t.length; }

    // What is remembered of a screen between events; the pointer tells whether it still lives,
    // so that a new screen made where an unloaded one stood is not taken for it.
    template <class T> struct Remembered {
        QPointer<Screen> screen;
        T value;
    };
    template <class T> static T *recall(std::map<const Screen *, Remembered<T>> &m, const Screen *s)
    {
        const auto it = m.find(s);
        return it != m.end() && it->second.screen == s ? &it->second.value : nullptr;
    }

    struct MatchEnd {
        int boxes = 0;                  // end-of-match boxes shown for the current match
        std::int64_t completeSince = -1; // virtual time since which the match waits for its box
    };

    MatchEnd &matchEndOf(Screen *s, const Tally &t)
    {
        MatchEnd *m = recall(matchEnds_, s);
        if (!m) {
            matchEnds_[s] = { s, {} };
            m = &matchEnds_[s].value;
        }
        if (!complete(t) && t.played == 0) // a new match on the same screen (variant 7 restarts in place)
            *m = {};
        return *m;
    }

    // The results a match of these counts may announce.
    QStringList matchResults(Screen &s, const Tally &t) const
    {
        QStringList out;
        const int variant = variantOf(s);
        if (variant == 6 && control<QRadioButton>(s, QStringLiteral("optComputerSolo"))->isChecked()) {
            out << kMatchSolo;
            return out;
        }
        int won = t.won, lost = t.lost;
        // Variant 1 counts X and O; the player may play O.
        if (variant == 1 && control<QLineEdit>(s, QStringLiteral("txtSpeler"))->text() == u"2")
            std::swap(won, lost);
        out << (won > lost ? kMatchWon : lost > won ? kMatchLost : kMatchDrawn);
        // Variant 6 also calls a match drawn when its drawn games alone reach the match length.
        if (variant == 6 && won != lost && t.drawn == t.length)
            out << kMatchDrawn;
        return out;
    }

    void noteBox(const ShownBox &box)
    {
        if (trace_) {
            Screen *front = app_->front();
            QStringList loaded;
            for (Screen *s : app_->screens.loaded())
                loaded << describe(*s) + (s->isVisible() ? QString() : QStringLiteral(" (hidden)"))
                              + (variantOf(*s) ? QStringLiteral(" ") + readTally(*s).text() : QString());
            std::fprintf(stdout, "  box \"%s\" over %s; loaded: %s\n", qPrintable(box.text),
                         front ? qPrintable(describe(*front)) : "no screen", qPrintable(loaded.join(u' ')));
        }
        if (const int counter = counterOfBox(box.text)) {
            ++raisedByBoxes_[static_cast<std::size_t>(counter - 1)];
            ++endOfGameBoxes_;
        } else if (isMatchBox(box.text)) {
            ++stats.matchBoxes;
            if (boxBroken_.isEmpty())
                boxBroken_ = checkMatchBox(box.text);
        }
    }

    // An end-of-match box belongs to a match that has reached its length and has not yet had
    // its result; its text is the result of that match's counts.
    QString checkMatchBox(const QString &text)
    {
        QStringList seen;
        // The screen in front first: a finished match may also wait on a hidden screen.
        std::vector<Screen *> keepers = matchKeepers();
        std::stable_partition(keepers.begin(), keepers.end(), [](Screen *s) { return s->isVisible(); });
        for (Screen *s : keepers) {
            // A hidden fresh screen that gave its controls back runs no handler: no box is its.
            if (s->isRetired())
                continue;
            const Tally t = readTally(*s);
            const int variant = variantOf(*s);
            // Variant 7 sets its match length to 0 once it has shown the result.
            const bool shownBefore = variant == 7 && t.length == 0 && t.played > 0;
            if (!complete(t) && !shownBefore)
                continue;
            seen << describe(*s) + QStringLiteral(" ") + t.text();
            MatchEnd &end = matchEndOf(s, t);
            const QStringList results = matchResults(*s, t);
            if (!results.contains(text))
                continue;
            // Variant 5 repeats the result when the player comes back to a finished match, variant 7
            // at every click on a cell once the match is over.
            if (end.boxes >= results.size() && variant != 5 && variant != 7) {
                seen.last() += QStringLiteral(" (its result was shown)");
                continue;
            }
            ++end.boxes;
            return {};
        }
        if (seen.isEmpty())
            return QStringLiteral("the end-of-match box \"%1\" while no match has reached its length").arg(text);
        return QStringLiteral("the end-of-match box \"%1\" matches no finished match that still waits for its "
                              "result: %2")
            .arg(text, seen.join(QStringLiteral("; ")));
    }

    // Every end-of-game box raised exactly one counter by one, the one its text names, and
    // counted one game; no counter moved without a box, except on variant 6, which shows its
    // results on the screen. The counters add up to the games played.
    QString checkScoreboards()
    {
        std::array<int, 3> raised{};
        int played = 0;
        std::map<const Screen *, Remembered<Tally>> now;
        QStringList moved;
        for (Screen *s : matchKeepers()) {
            const Tally t = readTally(*s);
            const int variant = variantOf(*s);
            const QString counters = describe(*s) + QStringLiteral(": ") + t.text();
            if (t.won < 0 || t.lost < 0 || t.drawn < 0 || t.played < 0 || t.length < 0)
                return counters + QStringLiteral(": a counter below zero or not a number");
            if (t.won + t.lost + t.drawn != t.played)
                return counters + QStringLiteral(": the counters do not add up to the games played");
            // Variant 7 sets its match length to 0 once it has shown the result of a full match;
            // variant 6 may count the last game twice.
            const bool overAndClosed = variant == 7 && t.length == 0 && (t.played == 20 || t.played == 50);
            const int most = t.length + (variant == 6 ? 1 : 0);
            if (!overAndClosed && t.played > most)
                return counters + QStringLiteral(": more games played than the match has");
            if (!overAndClosed && t.length != 20 && t.length != 50)
                return counters + QStringLiteral(": a match of neither 20 nor 50 games");
            stats.mostGames = std::max(stats.mostGames, t.played);

            Tally before;
            if (const Tally *b = recall(tallies_, s); b && !t.zero())
                before = *b;
            if (t.won < before.won || t.lost < before.lost || t.drawn < before.drawn || t.played < before.played)
                return counters + QStringLiteral(": a counter went down from ") + before.text();
            const std::array<int, 3> up{ t.won - before.won, t.lost - before.lost, t.drawn - before.drawn };
            auto &results = stats.results[variant];
            for (std::size_t c = 0; c < 3; ++c)
                results[c] += up[c];
            if (variant != 6) {
                for (std::size_t c = 0; c < 3; ++c)
                    raised[c] += up[c];
                played += t.played - before.played;
                if (!(t == before))
                    moved << counters;
            }
            now[s] = { s, t };
            if (complete(t) && !matchesSeen_.count(s)) {
                matchesSeen_.insert(s);
                ++stats.matchesOver;
            }
        }
        tallies_ = std::move(now);
        if (raised != raisedByBoxes_ || played != endOfGameBoxes_)
            return QStringLiteral("end-of-game boxes named %1 won, %2 lost, %3 drawn (%4 games); the counters rose by "
                                  "%5, %6, %7 and the games played by %8 (%9)")
                .arg(raisedByBoxes_[0])
                .arg(raisedByBoxes_[1])
                .arg(raisedByBoxes_[2])
                .arg(endOfGameBoxes_)
                .arg(raised[0])
                .arg(raised[1])
                .arg(raised[2])
                .arg(played)
                .arg(moved.join(QStringLiteral("; ")));
        return {};
    }

    // A match that has reached its length shows its result by itself, within a few seconds,
    // while its screen is shown. Variant 7 alone waits for the next click on a cell.
    QString checkMatchEnds()
    {
        bool variant5Shown = false;
        for (Screen *s : visibleScreens())
            variant5Shown = variant5Shown || variantOf(*s) == 5;
        const std::int64_t now = app_->scheduler.now();
        for (Screen *s : matchKeepers()) {
            const Tally t = readTally(*s);
            MatchEnd &end = matchEndOf(s, t);
            const int variant = variantOf(*s);
            if (!complete(t) || end.boxes > 0 || variant == 7)
                continue;
            if (!(variant == 5 ? variant5Shown : s->isVisible())) {
                end.completeSince = -1;
                continue;
            }
            if (end.completeSince < 0)
                end.completeSince = now;
            else if (now - end.completeSince > kMatchEndWithinMs)
                return QStringLiteral("%1: %2, and no end-of-match box in %3 s")
                    .arg(describe(*s), t.text())
                    .arg(static_cast<double>(now - end.completeSince) / 1000.0);
        }
        return {};
    }

    // -- boards ----------------------------------------------------------------------------------

    struct BoardSeen {
        SeenBoard board;
        bool matchOver = false;
    };

    QString checkBoards()
    {
        std::map<const Screen *, Remembered<BoardSeen>> now;
        const Tally *bookkeeping = nullptr;
        for (Screen *s : app_->screens.loaded())
            if (s->screenId() == ScreenId::Oxo5Score)
                bookkeeping = recall(tallies_, s);
        for (Screen *s : visibleScreens()) {
            auto *v = dynamic_cast<VariantScreen *>(s);
            if (!v)
                continue;
            const int variant = v->variantNumber();
            BoardSeen seen{ readBoard(*v), false };
            if (variant == 5) {
                seen.matchOver = bookkeeping && complete(*bookkeeping);
            } else if (const Tally *t = recall(tallies_, s)) {
                // Variant 6 plays on until its controller finds the match over and says so.
                const MatchEnd *end = recall(matchEnds_, s);
                const bool told = end && end->boxes > 0;
                seen.matchOver = (complete(*t) && (variant != 6 || told)) || (variant == 7 && t->length == 0);
            }
            std::optional<SeenBoard> before;
            bool overBefore = false;
            if (const BoardSeen *b = recall(boards_, s)) {
                before = b->board;
                overBefore = b->matchOver;
            }
            const QString where = QStringLiteral("%1 shows %2").arg(describe(*s), seen.board.text());
            // Variant 1's player may play O.
            const char player =
                variant == 1 && control<QLineEdit>(*s, QStringLiteral("txtSpeler"))->text() == u"2" ? 'O' : 'X';
            if (const QString broken = unreachable(variant, seen.board, before, player); !broken.isEmpty())
                return where + QStringLiteral(": ") + broken;
            if (overBefore && before && seen.board.grewFrom(*before))
                return where + QStringLiteral(": a mark placed after the match was over, on ") + before->text();
            now[s] = { s, seen };
        }
        boards_ = std::move(now);
        return {};
    }

    static constexpr std::int64_t kMatchEndWithinMs = 10000;

    // Some players stay on a screen and play a match out, others wander through the menu.
    static constexpr std::uint64_t kRestlessness[] = { 50, 200, 700 };

    std::mt19937_64 rng_;
    std::uint64_t seed_;
    bool trace_;
    int firstVariant_;
    ShowOrder order_;
    std::unique_ptr<SeededRandom> gameRandom_;
    std::unique_ptr<TestApp> app_;
    std::set<const Screen *> mayStayBehind_;
    std::set<const void *> matchesSeen_;
    std::map<const Screen *, Remembered<Tally>> tallies_;
    std::map<const Screen *, Remembered<MatchEnd>> matchEnds_;
    std::map<const Screen *, Remembered<BoardSeen>> boards_;
    std::array<int, 3> raisedByBoxes_{}; // this event's end-of-game boxes, by the counter they name
    int endOfGameBoxes_ = 0;
    QString boxBroken_;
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
    QStringList results;
    for (const auto &[variant, r] : s.results)
        results << QStringLiteral("variant %1: %2 won, %3 lost, %4 drawn").arg(variant).arg(r[0]).arg(r[1]).arg(r[2]);
    std::fprintf(stdout, "  games counted: %s; %ld end-of-match boxes\n", qPrintable(results.join(QStringLiteral("; "))),
                 s.matchBoxes);
    std::fprintf(stdout, "  resident memory: %.1f MB after 1000 events (reference), %.1f MB at the end, %.1f MB at most\n",
                 static_cast<double>(s.residentEarlyKb) / 1024.0, static_cast<double>(s.residentEndKb) / 1024.0,
                 static_cast<double>(s.residentPeakKb) / 1024.0);
    std::fflush(stdout);
}

} // namespace

class TestRandomPlay : public QObject {
    Q_OBJECT
    static constexpr qint64 kShortRunEvents = 3000;
private Q_SLOTS:
    void randomPlay_data()
    {
        QTest::addColumn<quint64>("seed");
        QTest::addColumn<qint64>("events");
        QTest::addColumn<int>("firstVariant");
        QTest::addColumn<bool>("shortRun");
        if (qEnvironmentVariableIsSet("KRUIZEL_RANDOM_SEED") || qEnvironmentVariableIsSet("KRUIZEL_RANDOM_EVENTS")
            || qEnvironmentVariableIsSet("KRUIZEL_RANDOM_VARIANT")) {
            const auto clockSeed = static_cast<std::uint64_t>(std::random_device{}()) << 16
                                   ^ static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch());
            const quint64 seed = envNumber("KRUIZEL_RANDOM_SEED", clockSeed);
            const auto events = static_cast<qint64>(envNumber("KRUIZEL_RANDOM_EVENTS", 100000));
            const int variant = std::clamp(static_cast<int>(envNumber("KRUIZEL_RANDOM_VARIANT", 1)), 1, 7);
            QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed << events << variant << false;
            return;
        }
        // The suite's short run: fixed seeds, so that it is the same every time; each begins on
        // another variant, so that every variant plays games to each of their ends before the
        // player wanders off.
        // The seeds are chosen so that each player meets every result on its own variant.
        constexpr std::array<quint64, 7> kSeeds{ 1, 8, 3, 4, 5, 6, 7 };
        for (int variant = 1; variant <= 7; ++variant) {
            const auto seed = kSeeds[static_cast<std::size_t>(variant - 1)];
            QTest::newRow(qPrintable(QStringLiteral("seed %1, variant %2 first").arg(seed).arg(variant)))
                << seed << kShortRunEvents << variant << true;
        }
    }

    void randomPlay()
    {
        QFETCH(quint64, seed);
        QFETCH(qint64, events);
        QFETCH(int, firstVariant);
        QFETCH(bool, shortRun);
        std::fprintf(stdout, "random play: seed %llu, %lld events\n", static_cast<unsigned long long>(seed),
                     static_cast<long long>(events));
        std::fflush(stdout);
        RandomPlay play(seed, qEnvironmentVariableIntValue("KRUIZEL_RANDOM_TRACE") != 0, firstVariant);
        const QString broken = play.play(events);
        play.stats.residentEndKb = residentKb();
        play.stats.residentPeakKb = peakResidentKb();
        printStats(seed, play.stats);
        QVERIFY2(broken.isEmpty(), qPrintable(broken));
        // The stream reached the places it is meant to test.
        QVERIFY(play.stats.menuCommands > 0);
        QVERIFY(play.stats.boxes > 0);
        // Each player of the short run lost and drew games on the variant it came for, so that a
        // counter dropped there cannot pass unseen.
        if (shortRun) {
            const auto &results = play.stats.results[firstVariant];
            QVERIFY2(results[1] > 0 && results[2] > 0,
                     qPrintable(QStringLiteral("variant %1: no lost or no drawn game").arg(firstVariant)));
        }
    }
};

KRUIZEL_TEST_MAIN(TestRandomPlay)
#include "tst_random_play.moc"
