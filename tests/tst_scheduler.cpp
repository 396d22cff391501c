// The timer rules every screen relies on, on the virtual clock and, for the order of
// ticks, on the real one.
#include "platform/desktop/Application.h"
#include "platform/services/Scheduler.h"
#include "platform/desktop/RealScheduler.h"
#include "platform/services/MessageBoxes.h"
#include "platform/desktop/QtMessageBoxes.h"

#include <QEventLoop>
#include <QMessageBox>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <map>
#include <memory>

using namespace kruizel;

namespace {

// Runs a little script of timer operations and returns the ticks as "A@100 B@100 ...".
// Script words, separated by ';':
//   new A 100        a disabled timer A with interval 100
//   on A / off A     enable / disable
//   iv A 0           set the interval
//   del A            destroy the timer
//   adv 250          advance the clock
//   work 5           the running handler works 5 ms: the clock moves, nothing ticks
//   ev <commands>    one event (a click) that runs the commands, separated by ','
//   box <command>    the command runs while a modal message box is open
//   A: <command>     what A's handler does on every tick (A! <command>: on its first tick only)
class Script {
public:
    QString run(const QString &script)
    {
        for (const QString &raw : script.split(u';', Qt::SkipEmptyParts))
            exec(raw.trimmed(), true);
        return log_.join(u' ');
    }

private:
    void exec(const QString &cmd, bool topLevel)
    {
        const QStringList w = cmd.split(u' ', Qt::SkipEmptyParts);
        if (topLevel && w[0].endsWith(u':')) {
            handlers_[w[0].chopped(1)] = { cmd.section(u':', 1).trimmed(), false };
        } else if (topLevel && w[0].endsWith(u'!')) {
            handlers_[w[0].chopped(1)] = { cmd.section(u'!', 1).trimmed(), true };
        } else if (w[0] == u"new") {
            const QString name = w[1];
            auto t = std::make_unique<Timer>(sched_, [this, name] { tick(name); });
            t->setInterval(w[2].toInt());
            timers_[name] = std::move(t);
        } else if (w[0] == u"on") {
            timers_.at(w[1])->setEnabled(true);
        } else if (w[0] == u"off") {
            timers_.at(w[1])->setEnabled(false);
        } else if (w[0] == u"iv") {
            timers_.at(w[1])->setInterval(w[2].toInt());
        } else if (w[0] == u"del") {
            timers_.erase(w[1]);
        } else if (w[0] == u"adv") {
            sched_.advance(w[1].toInt());
        } else if (w[0] == u"work") {
            sched_.spend(w[1].toInt());
        } else if (topLevel && w[0] == u"ev") {
            Scheduler::Event event(sched_);
            for (const QString &part : cmd.section(u' ', 1).split(u',', Qt::SkipEmptyParts))
                exec(part.trimmed(), false);
        } else if (w[0] == u"box") {
            Scheduler::ModalHold box(sched_);
            exec(cmd.section(u' ', 1), false);
        } else {
            QFAIL(qPrintable(QStringLiteral("unknown script word: ") + cmd));
        }
    }

    void tick(const QString &name)
    {
        log_ << QStringLiteral("%1@%2").arg(name).arg(sched_.now());
        auto it = handlers_.find(name);
        if (it == handlers_.end())
            return;
        const Handler h = it->second;
        if (h.once)
            handlers_.erase(it);
        for (const QString &part : h.commands.split(u',', Qt::SkipEmptyParts))
            exec(part.trimmed(), false);
    }

    struct Handler {
        QString commands;
        bool once;
    };
    VirtualScheduler sched_;
    std::map<QString, std::unique_ptr<Timer>> timers_;
    std::map<QString, Handler> handlers_;
    QStringList log_;
};

// The order traces of the turn-passing screens, run on either clock. Times in the log are
// written only on the virtual clock; on the real one the order is what must hold.
class Trace {
public:
    explicit Trace(bool real) : real_(real)
    {
        if (real_) {
            realSched_ = std::make_unique<RealScheduler>();
            if (auto *app = dynamic_cast<Application *>(QCoreApplication::instance()))
                app->setScheduler(realSched_.get());
        }
        start_ = sched().now();
    }
    ~Trace()
    {
        if (auto *app = dynamic_cast<Application *>(QCoreApplication::instance()))
            app->setScheduler(nullptr);
    }
    Scheduler &sched() { return real_ ? static_cast<Scheduler &>(*realSched_) : virtual_; }

    Timer &timer(const QString &name, int interval, std::function<void()> then = {})
    {
        timers_.push_back(std::make_unique<Timer>(sched(), [this, name, then] {
            log(name);
            if (then)
                then();
        }));
        timers_.back()->setInterval(interval);
        return *timers_.back();
    }
    void log(const QString &name)
    {
        ticks_ << (real_ ? name : QStringLiteral("%1@%2").arg(name).arg(sched().now() - start_));
    }
    // An event of its own (a click) at ms after the start; on the real clock it is a real
    // mouse click through the application, so the program's own stamping is what counts.
    void at(std::int64_t ms, std::function<void()> what)
    {
        if (!real_) {
            pending_.push_back({ ms, std::move(what) });
            return;
        }
        auto target = std::make_unique<ClickTarget>(std::move(what));
        ClickTarget *t = target.get();
        targets_.push_back(std::move(target));
        QTimer::singleShot(static_cast<int>(ms), Qt::PreciseTimer, t, [t] { QTest::mouseClick(t, Qt::LeftButton); });
    }
    // The running handler works ms milliseconds.
    void work(std::int64_t ms)
    {
        if (real_)
            QThread::msleep(static_cast<unsigned long>(ms));
        else
            virtual_.spend(ms);
    }
    void run(std::int64_t ms)
    {
        if (real_) {
            QEventLoop loop;
            QTimer::singleShot(static_cast<int>(ms), Qt::PreciseTimer, &loop, &QEventLoop::quit);
            loop.exec();
            return;
        }
        std::stable_sort(pending_.begin(), pending_.end(),
                         [](const Pending &a, const Pending &b) { return a.at < b.at; });
        for (Pending &p : pending_) {
            virtual_.advance(p.at - virtual_.now());
            Scheduler::Event click(virtual_);
            p.what();
        }
        pending_.clear();
        virtual_.advance(start_ + ms - virtual_.now());
    }
    const QStringList &ticks() const { return ticks_; }

private:
    class ClickTarget : public QWidget {
    public:
        explicit ClickTarget(std::function<void()> onPress) : onPress_(std::move(onPress)) {}

    protected:
        void mousePressEvent(QMouseEvent *) override { onPress_(); }

    private:
        std::function<void()> onPress_;
    };
    struct Pending {
        std::int64_t at;
        std::function<void()> what;
    };
    bool real_;
    VirtualScheduler virtual_;
    std::unique_ptr<RealScheduler> realSched_;
    std::int64_t start_ = 0;
    std::vector<std::unique_ptr<Timer>> timers_;
    std::vector<std::unique_ptr<ClickTarget>> targets_;
    std::vector<Pending> pending_;
    QStringList ticks_;
};

// (A) one event starts C, works 5 ms, then starts T, both 2000 ms.
QString traceA(Trace &tr)
{
    Timer &c = tr.timer(QStringLiteral("C"), 2000);
    Timer &t = tr.timer(QStringLiteral("T"), 2000);
    tr.at(0, [&] {
        c.setEnabled(true);
        tr.work(5);
        t.setEnabled(true);
    });
    tr.run(2200);
    return tr.ticks().join(u' ');
}

// (B) P (1 ms) runs from the start and, once a flag is set, starts C (2000 ms); a click
// starts K (1 ms), whose tick starts T (2000 ms) and sets the flag. One such set for each
// phase of the click against P's frames.
QString traceB(Trace &tr)
{
    constexpr int kPhases = 32;
    struct Set {
        Timer *p, *c, *k, *t;
        bool flag = false;
        QString first;
    };
    std::vector<Set> sets(kPhases);
    std::vector<Timer *> ps;
    for (int phase = 0; phase < kPhases; ++phase) {
        Set &s = sets[static_cast<std::size_t>(phase)];
        const auto note = [&s](const QString &who) {
            if (s.first.isEmpty())
                s.first = who;
        };
        s.c = &tr.timer(QStringLiteral("C"), 2000, [&s, note] { note(QStringLiteral("C")); s.c->setEnabled(false); });
        s.t = &tr.timer(QStringLiteral("T"), 2000, [&s, note] { note(QStringLiteral("T")); s.t->setEnabled(false); });
        s.k = &tr.timer(QStringLiteral("K"), 1, [&s] { s.t->setEnabled(true); s.flag = true; s.k->setEnabled(false); });
        s.p = &tr.timer(QStringLiteral("P"), 1, [&s] {
            if (s.flag)
                s.c->setEnabled(true);
        });
        ps.push_back(s.p);
        tr.at(100 + phase, [&s] { s.k->setEnabled(true); });
    }
    for (Timer *p : ps)
        p->setEnabled(true);
    tr.run(2300);
    int tFirst = 0;
    for (const Set &s : sets)
        tFirst += s.first == u"T" ? 1 : 0;
    return QStringLiteral("T before C in %1 of %2 phases").arg(tFirst).arg(kPhases);
}

// (C) one event starts C (2000 ms) then D (1000 ms); C is started again at 1500.
QString traceC(Trace &tr)
{
    Timer &c = tr.timer(QStringLiteral("C"), 2000);
    Timer &d = tr.timer(QStringLiteral("D"), 1000);
    tr.at(0, [&] {
        c.setEnabled(true);
        d.setEnabled(true);
    });
    tr.at(1500, [&] { c.setEnabled(true); });
    tr.run(3800);
    return tr.ticks().join(u' ');
}

// (D) a 1 ms timer kept alive for 2 s: once a frame on the virtual clock; on the real one it
// must keep ticking (how often is the benchmark's business).
QString traceD(Trace &tr, bool real)
{
    int ticks = 0;
    Timer k(tr.sched(), [&] { ++ticks; });
    k.setInterval(1);
    k.setEnabled(true);
    tr.run(2000);
    if (real)
        return ticks > 0 ? QStringLiteral("ticking") : QStringLiteral("no tick");
    return QStringLiteral("%1 ticks").arg(ticks);
}

} // namespace

class TestScheduler : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void rules_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("ticks");
        QTest::newRow("periodic") << "new A 100; on A; adv 350" << "A@100 A@200 A@300";
        QTest::newRow("disabled timer never ticks") << "new A 100; adv 500" << "";
        QTest::newRow("enabling a running timer keeps its schedule")
            << "new A 100; on A; adv 50; on A; adv 100" << "A@100";
        QTest::newRow("disabling drops the pending tick")
            << "new A 100; on A; adv 50; off A; on A; adv 100" << "A@150";
        QTest::newRow("interval 0 disables") << "new A 100; on A; adv 50; iv A 0; adv 300; iv A 100; adv 300"
                                             << "";
        QTest::newRow("new interval counts from now") << "new A 100; on A; adv 50; iv A 30; adv 100"
                                                      << "A@80 A@110 A@140";
        QTest::newRow("ties: the timer enabled last ticks first")
            << "new A 100; new B 100; on A; on B; adv 200" << "B@100 A@100 B@200 A@200";
        QTest::newRow("earliest due first") << "new A 100; new B 70; on A; on B; adv 150" << "B@70 A@100 B@140";
        QTest::newRow("a 1 ms timer ticks once a frame") << "new A 1; on A; adv 50" << "A@16 A@32 A@48";
        QTest::newRow("a 5 ms timer ticks once a frame") << "new A 5; on A; adv 40" << "A@16 A@32";
        QTest::newRow("disabled in another's handler never ticks")
            << "new A 100; new B 100; B: off A; on A; on B; adv 250" << "B@100 B@200";
        QTest::newRow("destroyed in another's handler never ticks")
            << "new A 100; new B 100; B: del A; on A; on B; adv 250" << "B@100 B@200";
        QTest::newRow("re-enabled in its own handler starts afresh")
            << "new A 100; A! off A, on A; on A; adv 50; adv 260" << "A@100 A@200 A@300";
        QTest::newRow("a late timer ticks once, then keeps its beat without catching up")
            << "new A 100; A! adv 350; on A; adv 600" << "A@100 A@450 A@500 A@600";
        QTest::newRow("no drift: a slow handler does not push the next tick")
            << "new A 100; A: work 30; on A; adv 350" << "A@100 A@200 A@300";
        QTest::newRow("a 1 ms timer started in a tick ticks within one frame")
            << "new A 100; new K 1; A! on K; K: off K; on A; adv 130" << "A@100 K@116";
        QTest::newRow("due from the start of the event that started it")
            << "new C 2000; ev work 5, on C; adv 2100" << "C@2000";
        QTest::newRow("a timer started in a later event ticks after one started earlier")
            << "new C 2000; new T 2000; ev on C; ev on T; adv 2100" << "C@2000 T@2000";
        QTest::newRow("a tick is an event of its own: later ticks come later")
            << "new P 16; new C 2000; new T 2000; P! on C, off P; new K 1; K: on T, off K; ev on K, on P; adv 2100"
            << "P@16 K@16 C@2016 T@2016";
        QTest::newRow("no tick while a message box is open, then each due timer once")
            << "new A 100; new B 250; on A; on B; adv 50; box adv 400; adv 100"
            << "A@450 B@450 B@500 A@500";
        QTest::newRow("a box opened in a handler holds the others too")
            << "new A 100; new B 100; A! box adv 300; on B; on A; adv 450"
            << "A@100 B@400 A@400";
        QTest::newRow("a box splits its event: a timer started after it falls due from its close")
            << "new T 1000; ev box work 3000, on T; adv 2100" << "T@4000 T@5000";
        QTest::newRow("a timer started before the box keeps the event's start")
            << "new T 1000; ev on T, box work 300; adv 1100" << "T@1000";
        QTest::newRow("after a box the event keeps its place: started last, ticks first")
            << "new A 3000; new B 2000; ev on A, box work 1000, on B; adv 3100" << "B@3000 A@3000";
        QTest::newRow("a box in a tick: the rest of the tick counts from its close")
            << "new A 100; new B 500; A! box work 2000, on B; on A; adv 2700"
            << "A@100 A@2100 A@2200 A@2300 A@2400 A@2500 A@2600 B@2600 A@2700";
        QTest::newRow("no tick inside its own handler, others go on")
            << "new A 100; new B 100; A! adv 250; on B; on A; adv 300" << "A@100 B@100 B@200 B@300 A@350";
    }
    void rules()
    {
        QFETCH(QString, script);
        QFETCH(QString, ticks);
        Script s;
        QCOMPARE(s.run(script), ticks);
    }

    void traces_data()
    {
        QTest::addColumn<QString>("trace");
        QTest::addColumn<bool>("real");
        QTest::addColumn<QString>("ticks");
        QTest::newRow("A virtual") << "A" << false << "T@2000 C@2000";
        QTest::newRow("A real") << "A" << true << "T C";
        QTest::newRow("B virtual") << "B" << false << "T before C in 32 of 32 phases";
        QTest::newRow("B real") << "B" << true << "T before C in 32 of 32 phases";
        QTest::newRow("C virtual") << "C" << false << "D@1000 D@2000 C@2000 D@3000";
        QTest::newRow("C real") << "C" << true << "D D C D";
        QTest::newRow("D virtual") << "D" << false << "125 ticks";
        QTest::newRow("D real") << "D" << true << "ticking";
    }
    void traces()
    {
        QFETCH(QString, trace);
        QFETCH(bool, real);
        QFETCH(QString, ticks);
        Trace tr(real);
        const QString got = trace == u"A" ? traceA(tr) : trace == u"B" ? traceB(tr) : trace == u"C" ? traceC(tr) : traceD(tr, real);
        QCOMPARE(got, ticks);
    }

    void realBoxHoldsEveryTimer()
    {
        // A 300 ms timer and a message box open for 650 ms: nothing ticks behind the box, and
        // once it is closed the timer ticks again.
        RealScheduler sched;
        QtMessageBoxes boxes(&sched);
        QStringList log;
        bool boxOpen = false;
        bool closed = false;
        QEventLoop loop;
        Timer t(sched, [&] {
            log << (boxOpen ? QStringLiteral("behind the box") : QStringLiteral("tick"));
            if (closed)
                loop.quit();
        });
        t.setInterval(300);
        t.setEnabled(true);
        QTimer::singleShot(50, [&] {
            QTimer::singleShot(650, [&] {
                if (QWidget *box = QApplication::activeModalWidget())
                    box->close();
                boxOpen = false;
            });
            boxOpen = true;
            boxes.show(QStringLiteral("Even wachten"), MessageBoxes::kTitle, MessageBoxes::Icon::None);
            log << QStringLiteral("closed");
            closed = true;
        });
        QTimer::singleShot(20000, &loop, &QEventLoop::quit); // only if it never ticks again
        loop.exec();
        QCOMPARE(log.join(u' '), QStringLiteral("closed tick"));
    }

    void timerDestroyedInsideItsOwnHandlerIsSafe()
    {
        VirtualScheduler sched;
        int ticks = 0;
        auto t = std::make_unique<Timer>(sched);
        t->setHandler([&] { ++ticks; t.reset(); });
        t->setInterval(10);
        t->setEnabled(true);
        sched.advance(100);
        QCOMPARE(ticks, 1);
    }

    void realSchedulerWakesOnlyWhenATimerIsDue()
    {
        // With one 100 ms timer the scheduler sleeps between ticks: every wake is a tick.
        // (What that costs the processor is measured by bench/cpu-at-rest.)
        RealScheduler sched;
        int ticks = 0;
        Timer t(sched, [&] { ++ticks; });
        t.setInterval(100);
        t.setEnabled(true);
        QEventLoop loop;
        QTimer::singleShot(550, &loop, &QEventLoop::quit);
        loop.exec();
        QVERIFY(ticks > 0);
        QCOMPARE(sched.wakeCount(), std::int64_t(ticks));
    }
};

// The game's own application object, so that real clicks get their stamps as in the game.
int main(int argc, char *argv[])
{
    kruizel::Application app(argc, argv);
    TestScheduler tc;
    return QTest::qExec(&tc, argc, argv);
}
#include "tst_scheduler.moc"
