// The timer rules every screen relies on, on the virtual clock.
#include "platform/Scheduler.h"

#include <QEventLoop>
#include <QTest>
#include <QTimer>

#include <ctime>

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
        QTest::newRow("a late timer ticks once and does not catch up")
            << "new A 100; A! adv 350; on A; adv 600" << "A@100 A@450 A@550";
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

    void realSchedulerWaitsWithoutSpinning()
    {
        // Over half a second with one 100 ms timer the program sleeps between ticks:
        // it uses a few milliseconds of processor time, not the whole half second.
        RealScheduler sched;
        int ticks = 0;
        Timer t(sched, [&] { ++ticks; });
        t.setInterval(100);
        t.setEnabled(true);
        QEventLoop loop;
        QTimer::singleShot(550, &loop, &QEventLoop::quit);
        const std::clock_t before = std::clock();
        loop.exec();
        const double cpuMs = 1000.0 * double(std::clock() - before) / CLOCKS_PER_SEC;
        QVERIFY2(ticks >= 4 && ticks <= 6, qPrintable(QString::number(ticks)));
        QVERIFY2(cpuMs < 50, qPrintable(QString::number(cpuMs)));
    }
};

QTEST_GUILESS_MAIN(TestScheduler)
#include "tst_scheduler.moc"
