// Everything a screen reader is told or reads of the game is in words: no sentence, name or
// description carries a sign that a speech synthesiser at its usual punctuation level reads out
// by name ("dubbele punt", "slash", "min", "4 punt"). Every variant is played to the end of a
// match from the keyboard, with what else a child does there, and every screen is read.
#include "support/KeyboardTools.h"
#include "support/TestApp.h"

#include "frame/VariantScreen.h"
#include "platform/keys/BoardKeys.h"
#include "platform/services/MessageBoxes.h"
#include "platform/desktop/QtMessageBoxes.h"
#include "shell/AppScreens.h"
#include "variant5/frmOxo5.h"
#include "variant5/frmOxo5Score.h"
#include "variant6/Oxo6.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTimer>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

#include <set>

using namespace kruizel;
using namespace kruizel::test;

namespace {

// The signs read out by name: colon, semicolon, slash, backslash, dash (also the long ones),
// brackets, quotes, the signs of sums and code, and a run of dots.
QString signIn(const QString &text)
{
    static const QRegularExpression sign(QStringLiteral("[:;/\\\\\\-\\x{2013}\\x{2014}()\\[\\]{}\"=<>|*#_~^`\\x{2026}]|\\.\\."));
    const QRegularExpressionMatch m = sign.match(text);
    return m.hasMatch() ? m.captured() : QString();
}

QString holds(const BoardKeys &b, int k)
{
    return QAccessible::queryAccessibleInterface(b.cell(k))->text(QAccessible::Description);
}

// Every name and description a screen reader can read of a window: its controls in sight and
// every item of its menus, open or not.
void readAll(QAccessibleInterface *i, QStringList &out, int depth = 0)
{
    if (!i || !i->isValid() || depth > 12)
        return;
    QObject *o = i->object();
    const bool inSight = !o || !o->isWidgetType() || static_cast<QWidget *>(o)->isVisible()
                         || qobject_cast<QMenu *>(o);
    if (!inSight)
        return;
    for (QAccessible::Text t : { QAccessible::Name, QAccessible::Description })
        if (const QString s = i->text(t); !s.isEmpty())
            out << s;
    for (int c = 0; c < i->childCount(); ++c)
        readAll(i->child(c), out, depth + 1);
}

QStringList readWindow(QWidget *w)
{
    QStringList out;
    readAll(QAccessible::queryAccessibleInterface(w), out);
    if (auto *main = qobject_cast<QMainWindow *>(w); main && main->menuWidget())
        readAll(QAccessible::queryAccessibleInterface(main->menuWidget()), out);
    return out;
}

bool matchOver(const TestApp &app)
{
    for (const ShownBox &box : app.messages.boxes)
        if (box.text.contains(QStringLiteral("Kies in het menu voor 'Opnieuw spelen' of 'Stoppen'.")))
            return true;
    return false;
}

VariantScreen *frontVariant(const TestApp &app)
{
    return dynamic_cast<VariantScreen *>(app.front());
}

} // namespace

class TestWords : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        // Switched on as a screen reader switches it on: the offscreen platform has no bus.
        QPlatformIntegration *platform = QGuiApplicationPrivate::platformIntegration();
        QVERIFY(platform && platform->accessibility());
        platform->accessibility()->setActive(true);
    }

    // One row a variant (variant 6 twice: against the child and against itself): every
    // sentence said and every text read while a whole match is played from the keyboard,
    // with the menu, the music switch, a taken cell, the help box and the variant's own keys.
    void everySentenceAndNameInWords_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<bool>("computerAlone");
        for (int v = 1; v <= 7; ++v)
            QTest::addRow("variant %d", v) << v << false;
        QTest::newRow("variant 6, the computer against itself") << 6 << true;
    }
    void everySentenceAndNameInWords()
    {
        QFETCH(int, variant);
        QFETCH(bool, computerAlone);
        TestApp app;
        if (variant == 6)
            Oxo6::ControleerBord(app.screens); // as the menu opens it
        VariantScreen &screen = openVariant(app, variant);
        QVERIFY(showInFront(app, screen));
        QStringList read = readWindow(&screen);

        // The menu, with "Ander spel" lit; the music off and on; the help box.
        press(Qt::Key_F10);
        press(Qt::Key_Down);
        press(Qt::Key_Escape);
        press(Qt::Key_Escape);
        app.trigger(screen, QStringLiteral("mnuMuziek"));
        app.trigger(screen, QStringLiteral("mnuMuziek"));
        app.trigger(screen, QStringLiteral("mnuHelp"));
        app.settle();
        if (variant == 1) {
            // Every strength is said as the slider moves.
            QVERIFY(tabTo(QStringLiteral("scrNiveau")));
            for (Qt::Key k : { Qt::Key_Left, Qt::Key_Left, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right })
                press(k);
        }
        if (variant == 7)
            control<QCheckBox>(screen, QStringLiteral("chkTips"))->setChecked(true);
        if (variant == 2) {
            press(Qt::Key_T); // before "Starten"
            app.settle();
        }
        if (computerAlone) {
            QVERIFY(tabTo(QStringLiteral("optComputerSolo")));
            press(Qt::Key_Space);
            QVERIFY(tabTo(QStringLiteral("cmdStarten2")));
        } else {
            QVERIFY(tabTo(QStringLiteral("cmdStarten")));
        }
        press(Qt::Key_Space);
        app.settle();
        if (variant == 2)
            app.advance(6100); // a game lost on time
        if (frontVariant(app))
            read << readWindow(frontVariant(app));

        bool pauseRead = false;
        for (int step = 0; step < 40000 && !matchOver(app); ++step) {
            VariantScreen *s = frontVariant(app);
            if (!s && !pauseRead && app.front()) {
                read << readWindow(app.front()); // variant 5's pause between games
                pauseRead = true;
            }
            BoardKeys *b = s ? s->bordToetsen() : nullptr;
            const bool turn = b && b->hasFocus() && !computerAlone
                              && (variant != 6
                                  || control<QLabel>(*s, QStringLiteral("lblBericht"))->text()
                                         == QStringLiteral("jouw beurt !"));
            int k = -1, taken = -1;
            for (int i = 0; turn && i < 9; ++i) {
                if (!b->reachable(i))
                    continue;
                if (holds(*b, i) == QStringLiteral("leeg")) {
                    if (k < 0)
                        k = i;
                } else if (taken < 0) {
                    taken = i;
                }
            }
            if (k < 0) {
                app.advance(100);
                continue;
            }
            // Now and then a cell that is taken, and on variant 2 the time left.
            if (taken >= 0 && step % 7 == 0) {
                arrowTo(*b, taken);
                press(Qt::Key_Return);
            }
            if (variant == 2 && step % 5 == 0)
                press(Qt::Key_T);
            arrowTo(*b, k);
            press(Qt::Key_Return);
            app.advance(50);
        }
        QVERIFY2(matchOver(app), qPrintable(app.messages.texts().join(u'|')));
        app.advance(5000);
        if (frontVariant(app))
            read << readWindow(frontVariant(app));
        if (variant == 2) {
            press(Qt::Key_T); // after the match
            app.settle();
        }

        QStringList said = app.announcer.take();
        for (const ShownBox &box : app.messages.boxes)
            if (!box.spoken.isEmpty())
                said << box.spoken;
        QVERIFY(said.size() > 20);
        for (const QString &sentence : said)
            QVERIFY2(signIn(sentence).isEmpty(), qPrintable(QStringLiteral("[%1] in: %2").arg(signIn(sentence), sentence)));
        for (const QString &text : read)
            QVERIFY2(signIn(text).isEmpty(), qPrintable(QStringLiteral("[%1] in: %2").arg(signIn(text), text)));
    }

    // The small screens are read by what they show, in words.
    void smallScreensInWords_data()
    {
        QTest::addColumn<int>("screen");
        QTest::newRow("loading") << int(ScreenId::Laden);
        QTest::newRow("intro") << int(ScreenId::Intro);
        QTest::newRow("info") << int(ScreenId::Gebruik);
        QTest::newRow("end") << int(ScreenId::Einde);
        QTest::newRow("variant 5's pause") << int(ScreenId::Oxo5Score);
    }
    void smallScreensInWords()
    {
        QFETCH(int, screen);
        TestApp app;
        Screen &s = app.screens.fresh(ScreenId(screen));
        app.screens.show(s);
        app.settle();
        const QStringList read = readWindow(&s);
        QVERIFY(!read.isEmpty());
        for (const QString &text : read)
            QVERIFY2(signIn(text).isEmpty(), qPrintable(QStringLiteral("[%1] in: %2").arg(signIn(text), text)));
    }

    // A box is read by the words of its text: the help's arrows, brackets and colons stay on
    // screen, the screen reader gets words; what a game tells with its box comes after them.
    void boxesAreReadInWords_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("spoken");
        QTest::addColumn<QString>("heard");
        QTest::newRow("a help line")
            << "1. De bedoeling van het spel is als eerste 3 dezelfde tekens (X of O) op een rij te hebben.\r\n"
               "     -> je begint met het spel in te stellen :"
            << ""
            << "1. De bedoeling van het spel is als eerste 3 dezelfde tekens, X of O, op een rij te hebben. je begint "
               "met het spel in te stellen";
        QTest::newRow("a game's end with what is read after it")
            << "De computer wint !" << "Tijd om. Verloren. Jij 0, computer 1, gelijk 0."
            << "De computer wint ! Tijd om. Verloren. Jij 0, computer 1, gelijk 0.";
    }
    void boxesAreReadInWords()
    {
        QFETCH(QString, text);
        QFETCH(QString, spoken);
        QFETCH(QString, heard);
        QtMessageBoxes boxes;
        QString read, shown;
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
            QVERIFY(label);
            read = QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name);
            shown = label->text();
            box->accept();
        });
        boxes.show(text, MessageBoxes::kTitle, MessageBoxes::Icon::None, spoken);
        QCOMPARE(shown, text);
        QCOMPARE(read, heard);
    }
};

KRUIZEL_TEST_MAIN(TestWords)
#include "tst_words.moc"
