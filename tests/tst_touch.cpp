// Played by a finger: a tap by any finger while another finger or a palm rests on the screen.
#include "support/KeyboardTools.h"
#include "support/TestApp.h"

#include "frame/VariantScreen.h"
#include "platform/DesignCanvas.h"
#include "variant1/frmOxo1.h"

#include <QMenu>
#include <QPointingDevice>
#include <QTest>

using namespace kruizel;
using namespace kruizel::test;

namespace {

QPointingDevice *touchScreen()
{
    static QPointingDevice *device = QTest::createTouchDevice(QInputDevice::DeviceType::TouchScreen);
    return device;
}

// Where on the window a point of a control lies.
QPoint onWindow(QWidget *control, QPoint at) { return control->mapTo(control->window(), at); }

} // namespace

class TestTouch : public QObject {
    Q_OBJECT
private Q_SLOTS:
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
