// Message boxes and menus take the scale of their screen: their text stands as large beside
// the board on a big screen as on a small one, and never smaller than the desktop's own.
#include "frame/VariantScreen.h"
#include "platform/canvas/DesignCanvas.h"
#include "platform/services/MessageBoxes.h"
#include "platform/desktop/QtMessageBoxes.h"
#include "support/TestApp.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QMenuBar>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>

#include <functional>

using namespace kruizel;
using namespace kruizel::test;

Q_DECLARE_METATYPE(kruizel::ScreenId)

namespace {

// What the player sees of a box while it is open.
struct SeenBox {
    bool seen = false;
    int textPixels = 0;
    QString text;
    QString title;
    QList<QAbstractButton *>::size_type buttons = 0;
    QString buttonText;
    Qt::WindowModality modality = Qt::NonModal;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int iconPixels = 0;
    int okHeight = 0;
    int width = 0;
    int titleAdvance = 0; // the title's width in the box's own font
    int lineHeight = 0;
};

// Shows a real box, reads it while it is open and presses its OK button.
SeenBox showRealBox(const QString &text, const QString &title, MessageBoxes::Icon icon)
{
    SeenBox seen;
    QTimer::singleShot(0, qApp, [&seen] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        seen.seen = true;
        seen.textPixels = QFontInfo(box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))->font()).pixelSize();
        seen.text = box->text();
        seen.title = box->windowTitle();
        seen.buttons = box->buttons().size();
        seen.buttonText = box->buttons().value(0) ? box->buttons().value(0)->text() : QString();
        seen.modality = box->windowModality();
        seen.icon = box->icon();
        if (const auto *iconLabel = box->findChild<QLabel *>(QStringLiteral("qt_msgboxex_icon_label")))
            seen.iconPixels = iconLabel->pixmap().deviceIndependentSize().toSize().width();
        seen.okHeight = box->button(QMessageBox::Ok)->height();
        seen.width = box->width();
        seen.titleAdvance = QFontMetrics(box->font()).horizontalAdvance(box->windowTitle());
        seen.lineHeight = QFontMetrics(box->font()).height();
        box->button(QMessageBox::Ok)->click();
    });
    // Should the box not be found, it is closed all the same, so the test fails instead of waiting.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, qApp, [] {
        if (QWidget *w = QApplication::activeModalWidget())
            w->close();
    });
    guard.start(10000);
    QtMessageBoxes boxes;
    boxes.show(text, title, icon);
    return seen;
}

int pixels(const QFont &f) { return QFontInfo(f).pixelSize(); }

// Shows a real box and runs `whileOpen` on it while it is open; then presses its OK button.
void withRealBox(const QString &text, const QString &title, const std::function<void(QMessageBox &)> &whileOpen)
{
    QTimer::singleShot(0, qApp, [&whileOpen] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        whileOpen(*box);
        box->button(QMessageBox::Ok)->click();
    });
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, qApp, [] {
        if (QWidget *w = QApplication::activeModalWidget())
            w->close();
    });
    guard.start(10000);
    QtMessageBoxes boxes;
    boxes.show(text, title, MessageBoxes::Icon::None);
}

// Counts the times a window is moved or resized.
class GeometryChanges : public QObject {
public:
    explicit GeometryChanges(QWidget &w) { w.installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Resize || e->type() == QEvent::Move)
            ++count;
        return false;
    }
};

// The box's OK button, in the box's own coordinates.
QRect okIn(QMessageBox &box)
{
    QAbstractButton *ok = box.button(QMessageBox::Ok);
    return QRect(ok->mapTo(&box, QPoint(0, 0)), ok->size());
}

// The board's size on a screen: pixels of one pixel of the design.
double boardScale(Screen &s) { return s.canvas().designScale(); }

} // namespace

class TestSizing : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The end of a game in a box on the smallest screen: the box is as wide as its title and
    // the title bar's buttons need, though its text is short.
    void boxIsNeverNarrowerThanItsTitle_data()
    {
        QTest::addColumn<QSize>("monitor");
        QTest::addColumn<QString>("text");
        QTest::newRow("800 x 600, a short text") << QSize(800, 600) << QStringLiteral("O wint !");
        QTest::newRow("1920 x 1080, a short text") << QSize(1920, 1080) << QStringLiteral("O wint !");
    }
    void boxIsNeverNarrowerThanItsTitle()
    {
        QFETCH(QSize, monitor);
        QFETCH(QString, text);
        TestApp app;
        Screen &s = showOnWindow(app, ScreenId::Oxo1, monitor);
        QVERIFY(QApplication::activeWindow() == &s);
        const SeenBox box = showRealBox(text, QStringLiteral("Kruizel"), MessageBoxes::Icon::None);
        QVERIFY(box.seen);
        QCOMPARE(box.title, QStringLiteral("Kruizel"));
        QVERIFY2(box.width >= box.titleAdvance + 4 * box.lineHeight,
                 qPrintable(QStringLiteral("a box %1 px wide for a title of %2 px").arg(box.width).arg(box.titleAdvance)));
    }

    void boxTextStandsAsLargeBesideTheBoard_data()
    {
        QTest::addColumn<QSize>("monitor");
        QTest::newRow("1920 x 1080") << QSize(1920, 1080);
        QTest::newRow("3840 x 2160") << QSize(3840, 2160);
    }
    void boxTextStandsAsLargeBesideTheBoard()
    {
        QFETCH(QSize, monitor);
        TestApp app;
        Screen &small = showOnWindow(app, ScreenId::Oxo1, QSize(800, 600));
        QVERIFY(QApplication::activeWindow() == &small);
        const SeenBox atDesign = showRealBox(QStringLiteral("Jij wint deze beurt !"), MessageBoxes::kTitle,
                                             MessageBoxes::Icon::None);
        QVERIFY(atDesign.seen);
        const double designShare = atDesign.textPixels / boardScale(small);

        Screen &big = showOnWindow(app, ScreenId::Oxo1, monitor);
        QVERIFY(boardScale(big) > 1.8);
        const SeenBox onMonitor = showRealBox(QStringLiteral("Jij wint deze beurt !"), MessageBoxes::kTitle,
                                              MessageBoxes::Icon::None);
        QVERIFY(onMonitor.seen);
        const double share = onMonitor.textPixels / boardScale(big);
        QVERIFY2(std::abs(share - designShare) <= designShare * 0.06,
                 qPrintable(QStringLiteral("text %1 px beside a board at %2, at the design size %3 px")
                                .arg(onMonitor.textPixels)
                                .arg(boardScale(big))
                                .arg(atDesign.textPixels)));
        // Still one modal box with one OK button and its own words.
        QCOMPARE(onMonitor.text, QStringLiteral("Jij wint deze beurt !"));
        QCOMPARE(onMonitor.title, QStringLiteral("Kruizel"));
        QCOMPARE(onMonitor.buttons, 1);
        QCOMPARE(onMonitor.buttonText, QStringLiteral("OK"));
        QCOMPARE(onMonitor.modality, Qt::ApplicationModal);
    }

    // The boxes of the game as a screen shows them: the help box and the match result.
    void everyBoxOfAScreenGrows_data()
    {
        QTest::addColumn<ScreenId>("id");
        QTest::addColumn<int>("variant");
        QTest::newRow("variant 1") << ScreenId::Oxo1 << 1;
        QTest::newRow("variant 5") << ScreenId::Oxo5 << 5;
        QTest::newRow("variant 7") << ScreenId::Oxo7 << 7;
    }
    void everyBoxOfAScreenGrows()
    {
        QFETCH(ScreenId, id);
        TestApp app;
        Screen &s = showOnWindow(app, id, QSize(3840, 2160));
        app.trigger(s, QStringLiteral("mnuHelp"));
        QCOMPARE(app.messages.boxes.size(), 1u);
        const ShownBox help = app.messages.boxes.front();
        const SeenBox helpBox = showRealBox(help.text, help.title, MessageBoxes::Icon::None);
        QVERIFY(helpBox.seen);
        QCOMPARE(helpBox.title, QStringLiteral("Hulp bij dit spel."));
        QCOMPARE(helpBox.text, help.text);
        const SeenBox result = showRealBox(
            QStringLiteral("Het spel eindigde onbeslist ! Kies in het menu voor 'Opnieuw spelen' of 'Stoppen'."),
            MessageBoxes::kTitle, MessageBoxes::Icon::Exclamation);
        QVERIFY(result.seen);
        QCOMPARE(result.icon, QMessageBox::Warning);
        const int desktop = pixels(QApplication::font("QMessageBox"));
        // At this scale the text is well over three times the desktop's.
        QVERIFY2(helpBox.textPixels >= desktop * 3, qPrintable(QString::number(helpBox.textPixels)));
        QCOMPARE(result.textPixels, helpBox.textPixels);
        // Its warning sign and its button grow with the text.
        const int sign = QApplication::style()->pixelMetric(QStyle::PM_MessageBoxIconSize);
        QVERIFY2(result.iconPixels >= sign * 3, qPrintable(QString::number(result.iconPixels)));
        QVERIFY2(result.okHeight >= result.textPixels, qPrintable(QString::number(result.okHeight)));
    }

    // Once shown, a box rests: it never sizes or moves itself again in answer to its own
    // layout (Qt's box and the game's fit once answered each other without end).
    void anOpenBoxStandsStill_data()
    {
        QTest::addColumn<QSize>("monitor");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::newRow("the end of a game, 800 x 600") << QSize(800, 600) << QStringLiteral("O wint !")
                                                     << QStringLiteral("Kruizel");
        QTest::newRow("the end of a game, 1280 x 800") << QSize(1280, 800) << QStringLiteral("Niemand wint !")
                                                      << QStringLiteral("Kruizel");
        QTest::newRow("a taken cell, 1920 x 1080")
            << QSize(1920, 1080) << QStringLiteral("Dit vakje werd reeds gebruikt !") << QStringLiteral("Kruizel");
        QTest::newRow("the match's end, 1920 x 1080")
            << QSize(1920, 1080)
            << QStringLiteral("Je werd verslagen door de computer ! Kies in het menu voor 'Opnieuw spelen' of 'Stoppen'.")
            << QStringLiteral("Kruizel");
    }
    void anOpenBoxStandsStill()
    {
        QFETCH(QSize, monitor);
        QFETCH(QString, text);
        QFETCH(QString, title);
        TestApp app;
        showOnWindow(app, ScreenId::Oxo1, monitor);
        bool seen = false;
        int changes = -1;
        QRect first, last;
        withRealBox(text, title, [&](QMessageBox &box) {
            seen = true;
            QApplication::processEvents();
            first = box.geometry();
            GeometryChanges watch(box);
            QTest::qWait(300);
            changes = watch.count;
            last = box.geometry();
        });
        QVERIFY(seen);
        QCOMPARE(last, first);
        QCOMPARE(changes, 0);
    }

    // The help text on a screen too low for it: the text scrolls inside the box, and the box
    // and its OK stay inside the screen.
    void aTallTextScrollsAboveItsOk()
    {
        TestApp app;
        Screen &s = showOnWindow(app, ScreenId::Oxo1, QSize(3840, 2160));
        app.trigger(s, QStringLiteral("mnuHelp"));
        QCOMPARE(app.messages.boxes.size(), 1u);
        const QString help = app.messages.boxes.front().text;
        bool seen = false;
        QRect box, ok, desktop;
        int range = -1, lastLineBottom = 0, viewportBottom = 0;
        withRealBox(help, QStringLiteral("Hulp bij dit spel."), [&](QMessageBox &b) {
            seen = true;
            QApplication::processEvents();
            box = b.frameGeometry();
            ok = okIn(b).translated(b.geometry().topLeft());
            desktop = b.screen()->availableGeometry();
            auto *scroller = b.findChild<QScrollArea *>();
            if (!scroller)
                return;
            range = scroller->verticalScrollBar()->maximum();
            scroller->verticalScrollBar()->setValue(range);
            QApplication::processEvents();
            // Scrolled to its end, the text's last line is in sight.
            const QWidget *text = scroller->widget();
            lastLineBottom = text->mapTo(&b, QPoint(0, text->height())).y();
            viewportBottom = scroller->viewport()->mapTo(&b, QPoint(0, scroller->viewport()->height())).y();
        });
        QVERIFY(seen);
        QVERIFY2(desktop.contains(box), qPrintable(QStringLiteral("a box at %1,%2 %3 x %4 on a desktop of %5 x %6")
                                                       .arg(box.x()).arg(box.y()).arg(box.width())
                                                       .arg(box.height()).arg(desktop.width()).arg(desktop.height())));
        QVERIFY(box.contains(ok));
        QVERIFY2(range > 0, "the text does not scroll");
        QVERIFY(lastLineBottom <= viewportBottom + 1);
    }

    // A short text on the same screen needs no scrolling.
    void aShortTextDoesNotScroll()
    {
        TestApp app;
        showOnWindow(app, ScreenId::Oxo1, QSize(3840, 2160));
        bool seen = false, scrolls = true;
        withRealBox(QStringLiteral("Een gelijk spel !"), MessageBoxes::kTitle, [&](QMessageBox &b) {
            seen = true;
            scrolls = b.findChild<QScrollArea *>() != nullptr;
        });
        QVERIFY(seen);
        QVERIFY(!scrolls);
    }

    // The screen below grows while the box is open (another resolution): the box takes the
    // new scale, and stays inside the desktop.
    void anOpenBoxFollowsTheScreenBelow()
    {
        TestApp app;
        Screen &s = showOnWindow(app, ScreenId::Oxo1, QSize(800, 600));
        bool seen = false;
        int before = 0, after = 0;
        double grown = 0;
        QRect box, desktop;
        withRealBox(QStringLiteral("X wint !"), MessageBoxes::kTitle, [&](QMessageBox &b) {
            seen = true;
            before = pixels(b.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))->font());
            s.resize(QSize(1920, 1080));
            QTest::qWait(50);
            grown = boardScale(s);
            after = pixels(b.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))->font());
            box = b.frameGeometry();
            desktop = b.screen()->availableGeometry();
        });
        QVERIFY(seen);
        QVERIFY(grown > 1.8);
        QVERIFY2(std::abs(after - before * grown) <= before * grown * 0.06,
                 qPrintable(QStringLiteral("%1 px, then %2 px beside a board at %3").arg(before).arg(after).arg(grown)));
        QVERIFY(desktop.contains(box));
    }

    void menusGrowWithTheBoard_data()
    {
        QTest::addColumn<QSize>("monitor");
        QTest::newRow("1920 x 1080") << QSize(1920, 1080);
        QTest::newRow("3840 x 2160") << QSize(3840, 2160);
    }
    void menusGrowWithTheBoard()
    {
        QFETCH(QSize, monitor);
        TestApp app;
        Screen &s = showOnWindow(app, ScreenId::Oxo2, QSize(800, 600));
        const auto fontsOf = [&s] {
            return std::array<int, 3>{ pixels(s.menuBar()->font()),
                                       pixels(control<QMenu>(s, QStringLiteral("mnuMenu"))->font()),
                                       pixels(control<QMenu>(s, QStringLiteral("mnuAnderMenu"))->font()) };
        };
        const auto atDesign = fontsOf();
        const double designScale = boardScale(s);
        QCOMPARE(atDesign[0], pixels(QApplication::font(s.menuBar())));
        showOnWindow(app, ScreenId::Oxo2, monitor);
        const auto onMonitor = fontsOf();
        for (std::size_t k = 0; k < onMonitor.size(); ++k) {
            const double designShare = atDesign[k] / designScale;
            const double share = onMonitor[k] / boardScale(s);
            QVERIFY2(std::abs(share - designShare) <= designShare * 0.06,
                     qPrintable(QStringLiteral("menu %1: %2 px beside a board at %3, at the design size %4 px")
                                    .arg(k)
                                    .arg(onMonitor[k])
                                    .arg(boardScale(s))
                                    .arg(atDesign[k])));
        }
        // Back on a small monitor the menu is small again.
        showOnWindow(app, ScreenId::Oxo2, QSize(800, 600));
        QCOMPARE(fontsOf(), atDesign);
    }

    void neverSmallerThanTheDesktop()
    {
        TestApp app;
        Screen &s = showOnWindow(app, ScreenId::Oxo3, QSize(400, 300));
        QVERIFY(boardScale(s) < 0.6);
        QCOMPARE(pixels(s.menuBar()->font()), pixels(QApplication::font(s.menuBar())));
        const QMenu *menu = control<QMenu>(s, QStringLiteral("mnuMenu"));
        QCOMPARE(pixels(menu->font()), pixels(QApplication::font(menu)));
        const SeenBox box = showRealBox(QStringLiteral("O wint !"), MessageBoxes::kTitle, MessageBoxes::Icon::None);
        QVERIFY(box.seen);
        QVERIFY(box.textPixels >= pixels(QApplication::font("QMessageBox")));
    }
};

KRUIZEL_TEST_MAIN(TestSizing)
#include "tst_sizing.moc"
