// Played by a finger: targets a finger can hit, and a tap by any finger while another finger or
// a palm rests on the screen. A touch screen is among the input devices of this test.
#include "support/KeyboardTools.h"
#include "support/TestApp.h"

#include "frame/VariantScreen.h"
#include "platform/canvas/DesignCanvas.h"
#include "variant1/frmOxo1.h"
#include "platform/desktop/QtMessageBoxes.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointingDevice>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

Q_DECLARE_METATYPE(kruizel::ScreenId)

using namespace kruizel;
using namespace kruizel::test;

namespace {

QPointingDevice *touchScreen()
{
    static QPointingDevice *device = QTest::createTouchDevice(QInputDevice::DeviceType::TouchScreen);
    return device;
}

// 9 mm on the test platform's screen of 100 dots an inch, in pixels.
constexpr int kFinger = 36;

// Where a control answers a finger: itself and its touch area, on its canvas.
QRect touchTarget(DesignCanvas &canvas, QWidget *control)
{
    QRect target(control->mapTo(&canvas, QPoint(0, 0)), control->size());
    for (QWidget *w : canvas.findChildren<QWidget *>(QStringLiteral("touchArea")))
        if (w->isVisible() && w->geometry().contains(target.center()))
            target |= w->geometry();
    return target;
}

// Every other control of the canvas a finger may press.
std::vector<QRect> neighboursOf(DesignCanvas &canvas, QWidget *control)
{
    std::vector<QRect> out;
    for (QWidget *w : canvas.findChildren<QWidget *>()) {
        const bool presses = qobject_cast<QAbstractButton *>(w) || qobject_cast<QAbstractSlider *>(w)
                             || w->objectName().startsWith(u"Vakje");
        if (w != control && presses && w->isVisibleTo(&canvas) && !w->isAncestorOf(control))
            out.emplace_back(w->mapTo(&canvas, QPoint(0, 0)), w->size());
    }
    return out;
}

// Where on the window a point of a control lies.
QPoint onWindow(QWidget *control, QPoint at) { return control->mapTo(control->window(), at); }

} // namespace

class TestTouch : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { touchScreen(); }

    // The small controls of the settings: their drawn size stays; a finger hits them over a
    // finger's square that covers no neighbour, and a tap at its edge works the control.
    void smallControlsHaveATouchArea_data()
    {
        QTest::addColumn<ScreenId>("id");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("monitor");
        for (const QSize monitor : { QSize(1024, 768), QSize(1280, 800) }) {
            const QByteArray size = QByteArray::number(monitor.width()) + " x " + QByteArray::number(monitor.height());
            QTest::addRow("variant 1, X, %s", size.constData()) << ScreenId::Oxo1 << "optX" << monitor;
            QTest::addRow("variant 1, O, %s", size.constData()) << ScreenId::Oxo1 << "optO" << monitor;
            QTest::addRow("variant 1, de computer, %s", size.constData())
                << ScreenId::Oxo1 << "optComputerBegint" << monitor;
            QTest::addRow("variant 1, 50, %s", size.constData()) << ScreenId::Oxo1 << "optBeurt50" << monitor;
            QTest::addRow("variant 1, the strength slider, %s", size.constData())
                << ScreenId::Oxo1 << "scrNiveau" << monitor;
            QTest::addRow("variant 2, the time slider, %s", size.constData()) << ScreenId::Oxo2 << "scrNiveau" << monitor;
            QTest::addRow("variant 6, computer against computer, %s", size.constData())
                << ScreenId::Oxo6 << "optComputerSolo" << monitor;
            QTest::addRow("variant 7, the tips, %s", size.constData()) << ScreenId::Oxo7 << "chkTips" << monitor;
        }
    }
    void smallControlsHaveATouchArea()
    {
        QFETCH(ScreenId, id);
        QFETCH(QString, name);
        QFETCH(QSize, monitor);
        TestApp app;
        Screen &s = showOnWindow(app, id, monitor);
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        app.settle();
        QApplication::processEvents();
        DesignCanvas &canvas = s.canvas();
        QWidget *c = control(s, name);
        const QRect drawn(c->mapTo(&canvas, QPoint(0, 0)), c->size());
        const QRect target = touchTarget(canvas, c);
        QVERIFY(target.contains(drawn));
        QVERIFY2(target.width() >= kFinger && target.height() >= kFinger,
                 qPrintable(QStringLiteral("%1 x %2 around a control of %3 x %4")
                                .arg(target.width()).arg(target.height()).arg(drawn.width()).arg(drawn.height())));
        for (const QRect &n : neighboursOf(canvas, c))
            QVERIFY2(!target.intersects(n), qPrintable(QStringLiteral("covers a neighbour at %1,%2").arg(n.x()).arg(n.y())));
        // A tap just below the drawn control, inside its touch area, works it.
        if (target.bottom() <= drawn.bottom())
            return;
        const QPoint below(drawn.center().x() + (qobject_cast<QAbstractSlider *>(c) ? drawn.width() / 2 - 2 : 0),
                           drawn.bottom() + 1 + (target.bottom() - drawn.bottom()) / 2);
        QWidget *under = canvas.childAt(below);
        QVERIFY(under && under != c);
        auto *option = qobject_cast<QAbstractButton *>(c);
        auto *slider = qobject_cast<QAbstractSlider *>(c);
        const bool wasChecked = option && option->isChecked();
        const int value = slider ? slider->value() : 0;
        QTest::touchEvent(&s, touchScreen()).press(0, canvas.mapTo(&s, below));
        QTest::touchEvent(&s, touchScreen()).release(0, canvas.mapTo(&s, below));
        app.settle();
        if (slider)
            QCOMPARE(slider->value(), std::min(slider->maximum(), value + 1));
        else if (qobject_cast<QRadioButton *>(c))
            QVERIFY(option->isChecked());
        else
            QCOMPARE(option->isChecked(), !wasChecked);
    }

    // Outside the canvas the menu bar, its menus and a box's OK are drawn a finger large.
    void menusAndTheBoxAreAFingerLarge()
    {
        TestApp app;
        Screen &s = showOnWindow(app, ScreenId::Oxo1, QSize(1024, 768));
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        QMenuBar *bar = s.menuBar();
        QAction *menuItem = bar->actions().constFirst();
        QVERIFY(bar->actionGeometry(menuItem).height() >= kFinger);
        QVERIFY(bar->actionGeometry(menuItem).width() >= kFinger);
        auto *menu = bar->findChild<QMenu *>(QStringLiteral("mnuMenu"));
        menu->popup(bar->mapToGlobal(QPoint(0, bar->height())));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        for (QAction *a : menu->actions())
            if (!a->isSeparator())
                QVERIFY2(menu->actionGeometry(a).height() >= kFinger, qPrintable(a->text()));
        menu->close();
        QSize ok;
        QTimer::singleShot(0, qApp, [&ok] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                ok = box->button(QMessageBox::Ok)->size();
                box->button(QMessageBox::Ok)->click();
            }
        });
        QtMessageBoxes boxes;
        boxes.show(QStringLiteral("O wint !"), MessageBoxes::kTitle, MessageBoxes::Icon::None);
        QVERIFY2(ok.width() >= kFinger && ok.height() >= kFinger,
                 qPrintable(QStringLiteral("%1 x %2").arg(ok.width()).arg(ok.height())));
    }

    // A palm rests on the free space below the board (Qt makes it the mouse); a second finger
    // plays a cell, unless it swipes or stays down as a finger that rests does.
    void aSecondFingerPlaysWhileThePalmRests_data()
    {
        QTest::addColumn<int>("slide");  // how far the second finger slides, in pixels
        QTest::addColumn<int>("holdMs"); // how long it stays down
        QTest::addColumn<QString>("board");
        QTest::newRow("a tap") << 0 << 0 << "X../.O./...";
        QTest::newRow("a tap that slides a little") << 2 << 0 << "X../.O./...";
        QTest::newRow("a swipe") << 60 << 0 << ".../.../...";
        QTest::newRow("a finger that rests") << 0 << 900 << ".../.../...";
    }
    void aSecondFingerPlaysWhileThePalmRests()
    {
        QFETCH(int, slide);
        QFETCH(int, holdMs);
        QFETCH(QString, board);
        TestApp app;
        auto &v1 = app.shared<frmOxo1>();
        QVERIFY(showInFront(app, v1));
        QTest::mouseClick(control(v1, QStringLiteral("cmdStarten")), Qt::LeftButton);
        app.settle();
        QCOMPARE(QString::fromStdString(v1.bord().toString()), QStringLiteral(".../.../..."));

        QWidget *canvas = &v1.canvas();
        const QPoint palm = onWindow(canvas, QPoint(canvas->width() - 4, canvas->height() - 4));
        QWidget *cell = control(v1, QStringLiteral("Vakje0"));
        const QPoint finger = onWindow(cell, cell->rect().center());
        QTest::touchEvent(&v1, touchScreen()).press(0, palm);
        QTest::touchEvent(&v1, touchScreen()).stationary(0).press(1, finger);
        if (slide > 0)
            QTest::touchEvent(&v1, touchScreen()).stationary(0).move(1, finger + QPoint(slide, 0));
        if (holdMs > 0)
            QTest::qWait(holdMs);
        QTest::touchEvent(&v1, touchScreen()).stationary(0).release(1, finger + QPoint(slide, 0));
        app.settle();
        QTest::touchEvent(&v1, touchScreen()).release(0, palm);
        app.settle();
        QCOMPARE(QString::fromStdString(v1.bord().toString()), board);
    }

    // A button answers the second finger as a cell does.
    void aSecondFingerPressesStarten()
    {
        TestApp app;
        auto &v1 = app.shared<frmOxo1>();
        QVERIFY(showInFront(app, v1));
        QWidget *starten = control(v1, QStringLiteral("cmdStarten"));
        QWidget *canvas = &v1.canvas();
        const QPoint palm = onWindow(canvas, QPoint(canvas->width() - 4, canvas->height() - 4));
        const QPoint finger = onWindow(starten, starten->rect().center());
        QTest::touchEvent(&v1, touchScreen()).press(0, palm);
        QTest::touchEvent(&v1, touchScreen()).stationary(0).press(1, finger);
        QTest::touchEvent(&v1, touchScreen()).stationary(0).release(1, finger);
        QTest::touchEvent(&v1, touchScreen()).release(0, palm);
        app.settle();
        QVERIFY(!starten->isVisible());
        QVERIFY(control(v1, QStringLiteral("lblScore1"))->isVisible());
    }
};

KRUIZEL_TEST_MAIN(TestTouch)
#include "tst_touch.moc"
