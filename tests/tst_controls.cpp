// The small controls: one click per click, however fast a child clicks, and filled shapes.
#include "platform/canvas/Controls.h"
#include "platform/canvas/DesignCanvas.h"

#include <QHBoxLayout>
#include <QImage>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

using namespace kruizel;

namespace {

// Sends one mouse event at a given time, as the window system delivers it.
void send(QWidget *w, QEvent::Type type, Qt::MouseButton button, quint64 ms, QPoint at = QPoint(50, 50))
{
    // Qt reports the buttons held after the event, so a release carries none, while a press or
    // double-click event includes its own button.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent e(type, at, w->mapToGlobal(at), button, held, {});
    // A QMouseEvent built by hand has timestamp 0. Without this line the times written in the
    // gesture would never reach the control.
    e.setTimestamp(ms);
    // Delivery is direct and finishes before the call returns, so the event can live on the stack.
    // It also skips the step where Qt makes double clicks out of quick presses, which is why a
    // gesture must spell out its own 'd'.
    QCoreApplication::sendEvent(w, &e);
}

// A gesture as steps "at time: what": p press, r release, d double-click event, o release outside.
void play(QWidget *w, const QString &gesture, Qt::MouseButton button)
{
    for (const QString &step : gesture.split(u' ', Qt::SkipEmptyParts)) {
        // The last character is the action and the rest is the time: "1080r" gives 1080 and 'r'.
        const quint64 ms = step.chopped(1).toULongLong();
        switch (step.back().toLatin1()) {
        case 'p': send(w, QEvent::MouseButtonPress, button, ms); break;
        case 'd': send(w, QEvent::MouseButtonDblClick, button, ms); break;
        case 'r': send(w, QEvent::MouseButtonRelease, button, ms); break;
        // The point lies outside because the caller makes each control 100 x 100. The event still
        // goes to the control that was pressed, as it does when a press holds the mouse.
        case 'o': send(w, QEvent::MouseButtonRelease, button, ms, QPoint(150, 50)); break;
        default: qFatal("bad step");
        }
    }
}

} // namespace

// Checks the controls from the outside: gestures go in, and click counts, slider values or pixels
// of a grabbed picture come out. The click tests use two routes: play() hands ready-made events to
// one widget, while the split double-click test feeds presses to the window, so that Qt itself
// picks the widget and decides what is a double click. Tests with a _data method run once for each
// of its rows. The drawing tests give sizes in design units, 15 to a pixel at 800 x 560, and read
// single pixels back.
class TestControls : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void clicksAreCounted_data()
    {
        QTest::addColumn<QString>("gesture");
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("clicks");
        // The column holds int and QTest demands exactly that type, so the enum value is converted
        // first.
        const int left = Qt::LeftButton;
        QTest::newRow("one click") << "1000p 1080r" << left << 1;
        // The second press arrives here as two events, 1200p and 1200d, with one release. Counting
        // presses would give three, and counting releases two; the answer must be one.
        QTest::newRow("double-click with a press and a double-click event")
            << "1000p 1080r 1200p 1200d 1280r" << left << 1;
        QTest::newRow("double-click with the double-click event only") << "1000p 1080r 1200d 1280r" << left << 1;
        QTest::newRow("two clicks a second apart") << "1000p 1080r 2100p 2180r" << left << 2;
        QTest::newRow("double-click, then a click a second later")
            << "1000p 1080r 1200p 1200d 1280r 2400p 2480r" << left << 2;
        // A double-click event with no earlier click on this control is a first click for it, so
        // it must not be swallowed.
        QTest::newRow("a double-click event whose first click went to another control")
            << "1200d 1280r" << left << 1;
        // The time decides, not the event's type: 5000 is 3920 ms after the release at 1080, so
        // this is a new click.
        QTest::newRow("a double-click event long after the last click") << "1000p 1080r 5000d 5080r" << left << 2;
        QTest::newRow("press inside, release outside") << "1000p 1080o" << left << 0;
        QTest::newRow("right button") << "1000p 1080r" << int(Qt::RightButton) << 0;
    }
    void clicksAreCounted()
    {
        QFETCH(QString, gesture);
        QFETCH(int, button);
        QFETCH(int, clicks);
        ClickLabel label;
        ImageControl image;
        QPushButton cell; // a cell that is a button
        // A plain QPushButton has to be given the counting rule, and before the first event is
        // sent. The other two controls are used as they are.
        countDoubleClickOnce(&cell);
        int labelClicks = 0, imageClicks = 0, cellClicks = 0;
        label.onClick = [&] { ++labelClicks; };
        image.onClick = [&] { ++imageClicks; };
        QObject::connect(&cell, &QPushButton::clicked, [&] { ++cellClicks; });
        // The list type is written out because the three pointers have different types. Each
        // control plays the whole gesture from its own start, so the times begin again at 1000 for
        // each.
        for (QWidget *w : std::initializer_list<QWidget *>{ &label, &image, &cell }) {
            w->resize(100, 100);
            w->show();
            play(w, gesture, static_cast<Qt::MouseButton>(button));
        }
        QCOMPARE(labelClicks, clicks);
        QCOMPARE(imageClicks, clicks);
        QCOMPARE(cellClicks, clicks);
    }

    // Clicks as the window system delivers them, with their times: two quick clicks on one
    // cell are a double click and count once, unless the child pressed elsewhere between
    // (the OK of a box), which makes them two.
    void aPressElsewhereSplitsADoubleClick_data()
    {
        QTest::addColumn<QString>("gesture"); // "at ms: a or b" clicks
        QTest::addColumn<int>("onA");
        QTest::newRow("a twice in 200 ms: a double click") << "1000a 1200a" << 1;
        // The two presses on a are only 250 ms apart, close to the 200 ms of the row above. The
        // press on b at 1100 is what makes them count as two.
        QTest::newRow("a, b, a within 400 ms") << "1000a 1100b 1250a" << 2;
        QTest::newRow("a twice a second apart") << "1000a 2000a" << 2;
    }
    void aPressElsewhereSplitsADoubleClick()
    {
        QFETCH(QString, gesture);
        QFETCH(int, onA);
        QWidget window;
        auto *row = new QHBoxLayout(&window);
        auto *a = new ClickLabel(QStringLiteral("a"));
        auto *b = new ClickLabel(QStringLiteral("b"));
        row->addWidget(a);
        row->addWidget(b);
        int clicksOnA = 0;
        // Only a is counted; b serves just to receive the press in between.
        a->onClick = [&] { ++clicksOnA; };
        window.resize(200, 100);
        window.show();
        // The native window must exist before windowHandle() and the global positions below can be
        // used.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QWindow *w = window.windowHandle();
        for (const QString &step : gesture.split(u' ')) {
            const quint64 ms = step.chopped(1).toULongLong();
            QWidget *on = step.endsWith(u'a') ? a : b;
            // Events enter at the window, so the label's centre is converted to window coordinates
            // and Qt finds the label under that point.
            const QPointF at = on->mapTo(&window, on->rect().center());
            const QPointF global = window.mapToGlobal(at);
            // Synchronous delivery handles each event before the next is sent, with no event loop
            // needed. The time passed in is what Qt compares to recognise a double click, so the
            // test does not depend on the machine's speed.
            QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::SynchronousDelivery>(
                w, ms, at, global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress);
            // The release comes 50 ms after its press, so a click at 1000 ends at 1050, before the
            // next one in the table begins.
            QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::SynchronousDelivery>(
                w, ms + 50, at, global, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease);
        }
        QCOMPARE(clicksOnA, onA);
    }

    // A setting slider held by a child: one step at once, then a pause, then slow steps. Held
    // for a second it moves at most three steps (a desktop's scroll bar runs to its end).
    void aSliderHeldMovesAtAChildsPace_data()
    {
        QTest::addColumn<bool>("byTap");
        QTest::addColumn<int>("holdMs");
        QTest::addColumn<int>("fewest");
        QTest::addColumn<int>("most");
        // The slider starts at 6, so a single step gives exactly 7.
        QTest::newRow("mouse, a click") << false << 0 << 7 << 7;
        // One step at once and at most two more: 7 to 9. A slider that ran to its end would stand
        // at 10 and fail.
        QTest::newRow("mouse, held 1 s") << false << 1000 << 7 << 9;
        QTest::newRow("finger, a tap") << true << 0 << 7 << 7;
        QTest::newRow("finger, held 1 s") << true << 1000 << 7 << 9;
    }
    void aSliderHeldMovesAtAChildsPace()
    {
        QFETCH(bool, byTap);
        QFETCH(int, holdMs);
        QFETCH(int, fewest);
        QFETCH(int, most);
        QWidget window;
        window.resize(400, 100);
        auto *bar = new SettingSlider(Qt::Horizontal, &window);
        bar->setGeometry(10, 10, 300, 30);
        bar->setRange(2, 10);
        bar->setSingleStep(1);
        bar->setPageStep(1);
        bar->setValue(6);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QStyleOptionSlider option;
        // This fills in only what every widget has, such as its rectangle and state. The range,
        // value and direction must be set by hand before the style can lay out the bar's parts.
        option.initFrom(bar);
        option.orientation = Qt::Horizontal;
        option.minimum = bar->minimum();
        option.maximum = bar->maximum();
        option.sliderPosition = option.sliderValue = bar->value();
        option.singleStep = 1;
        option.pageStep = 1;
        // The style is asked where the arrow that raises the value lies, since its place and size
        // differ between styles.
        const QPoint arrow = bar->style()
                                 ->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarAddLine, bar)
                                 .center();
        // Static, so that one touch device is registered and serves all rows.
        static QPointingDevice *finger = QTest::createTouchDevice();
        // The touch is sent when the temporary sequence is destroyed at the end of the statement.
        // Press and release both use point 0, which makes them the same finger.
        if (byTap)
            QTest::touchEvent(bar, finger).press(0, arrow, bar);
        else
            QTest::mousePress(bar, Qt::LeftButton, {}, arrow);
        // qWait keeps the event loop running, so repeat timers can fire during the hold; a plain
        // sleep would stop them.
        if (holdMs > 0)
            QTest::qWait(holdMs);
        if (byTap)
            QTest::touchEvent(bar, finger).release(0, arrow, bar);
        else
            QTest::mouseRelease(bar, Qt::LeftButton, {}, arrow);
        QVERIFY2(bar->value() >= fewest && bar->value() <= most, qPrintable(QString::number(bar->value())));
    }

    // Two shapes differ only in place and fill. At x 100 and x 400 the outline must be black on
    // both; in the middle the first shows its yellow and the second the white canvas behind it.
    void filledShapeFillsInsideItsOutline()
    {
        DesignCanvas canvas(Qt::white);
        canvas.resize(800, 560);
        ShapeControl filled(canvas, Qt::black, 1);
        filled.setRect(QRectF(1500, 1500, 3000, 3000)); // pixels 100..300
        filled.setFill(QColor(255, 255, 0));
        ShapeControl hollow(canvas, Qt::black, 1);
        hollow.setRect(QRectF(6000, 1500, 3000, 3000)); // pixels 400..600
        canvas.show();
        const QImage shot = canvas.grab().toImage();
        QCOMPARE(shot.pixelColor(200, 200), QColor(255, 255, 0));
        QCOMPARE(shot.pixelColor(100, 200), QColor(Qt::black));
        QCOMPARE(shot.pixelColor(500, 200), QColor(Qt::white));
        QCOMPARE(shot.pixelColor(400, 200), QColor(Qt::black));
    }

    // A pen of 10 reaches 5 pixels to each side of 200, so 203 and 197 must be red while 207 and
    // 193 stay white. Both directions are read, because a dot drawn as a short flat stroke could
    // be right in one and missing in the other.
    void lineOfNoLengthIsADotAsWideAsItsPen()
    {
        DesignCanvas canvas(Qt::white);
        canvas.resize(800, 560);
        LineControl dot(canvas, QColor(255, 0, 0), 10);
        dot.setPoints({ 3000, 3000 }, { 3000, 3000 }); // pixel 200,200; 10 pixels wide
        LineControl line(canvas, QColor(0, 0, 255), 10);
        line.setPoints({ 6000, 3000 }, { 7500, 3000 }); // pixels 400..500 at y 200
        canvas.show();
        const QImage shot = canvas.grab().toImage();
        QCOMPARE(shot.pixelColor(200, 200), QColor(255, 0, 0));
        QCOMPARE(shot.pixelColor(203, 200), QColor(255, 0, 0));
        QCOMPARE(shot.pixelColor(200, 197), QColor(255, 0, 0));
        QCOMPARE(shot.pixelColor(207, 200), QColor(Qt::white));
        QCOMPARE(shot.pixelColor(200, 193), QColor(Qt::white));
        // A line with length keeps its flat ends.
        QCOMPARE(shot.pixelColor(450, 203), QColor(0, 0, 255));
        // Three pixels before the line's start at 400. A round or square end would reach back to
        // 395 and colour this pixel.
        QCOMPARE(shot.pixelColor(397, 200), QColor(Qt::white));
    }
};

// Supplies main() with the application object that widgets need. The moc code is included after it
// because the Q_OBJECT class is declared in this source.
QTEST_MAIN(TestControls)
#include "tst_controls.moc"
