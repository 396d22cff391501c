// Drawing on a screen's own surface: kept, in its own units, scaled with the canvas, under the controls.
#include "platform/canvas/DesignCanvas.h"
#include "platform/canvas/Surface.h"

#include <QTest>

using namespace kruizel;

namespace {
const QColor kBackground(255, 255, 192);
const QColor kBlue(0, 0, 255);

// A surface of 200 x 100 units over 6000 x 3000 twips: one unit is 30 twips, 2 pixels at design size.
struct Fixture {
    Fixture()
    {
        canvas.surface().setScale(QRectF(0, 0, 6000, 3000), QSizeF(200, 100));
        canvas.surface().setDrawWidth(5);
    }
    QColor at(QPointF twips)
    {
        const QImage img = canvas.grab().toImage();
        const QPoint p = canvas.toPixels(twips).toPoint();
        return img.pixelColor(p);
    }
    DesignCanvas canvas{ kBackground };
};
} // namespace

class TestSurface : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void unitsFollowTheScale()
    {
        Fixture f;
        QCOMPARE(f.canvas.surface().toTwips({ 0, 0 }), QPointF(0, 0));
        QCOMPARE(f.canvas.surface().toTwips({ 100, 50 }), QPointF(3000, 1500));
        QCOMPARE(f.canvas.surface().toTwips({ 300, 200 }), QPointF(9000, 6000));
    }

    void keepsWhatIsDrawn()
    {
        Fixture f;
        Surface &s = f.canvas.surface();
        s.line({ 0, 50 }, { 200, 50 }, kBlue);
        s.point({ 20, 20 }, kBackground);
        s.print(QStringLiteral("7"));
        QCOMPARE(s.items().size(), std::size_t(3));
        QCOMPARE(s.items()[0].kind, Surface::Item::Kind::Line);
        QCOMPARE(s.items()[0].from, QPointF(0, 50));
        QCOMPARE(s.items()[0].to, QPointF(200, 50));
        QCOMPARE(s.items()[0].width, 5.0);
        QCOMPARE(s.items()[1].kind, Surface::Item::Kind::Point);
        // The text stands where the point moved the drawing position.
        QCOMPARE(s.items()[2].kind, Surface::Item::Kind::Text);
        QCOMPARE(s.items()[2].from, QPointF(20, 20));
        QCOMPARE(s.items()[2].text, QStringLiteral("7"));
        s.clear();
        QVERIFY(s.items().empty());
    }

    void paintedAtEverySize_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("design size") << QSize(800, 560);
        QTest::newRow("twice the size") << QSize(1600, 1120);
        QTest::newRow("wider than the design") << QSize(1920, 1080);
    }
    void paintedAtEverySize()
    {
        QFETCH(QSize, size);
        Fixture f;
        f.canvas.resize(size);
        f.canvas.surface().line({ 0, 50 }, { 200, 50 }, kBlue);
        // On the line, halfway, and well off it.
        QCOMPARE(f.at({ 3000, 1500 }), kBlue);
        QCOMPARE(f.at({ 3000, 1300 }), kBackground);
        // After a resize the drawing is still there, scaled.
        f.canvas.resize(size / 2);
        QCOMPARE(f.at({ 3000, 1500 }), kBlue);
    }

    void underTheControls()
    {
        Fixture f;
        f.canvas.resize(800, 560);
        auto *cover = new QWidget(&f.canvas);
        cover->setAutoFillBackground(true);
        QPalette pal = cover->palette();
        pal.setColor(QPalette::Window, Qt::red);
        cover->setPalette(pal);
        f.canvas.place(cover, QRect(2400, 1200, 1200, 600));
        f.canvas.surface().line({ 0, 50 }, { 200, 50 }, kBlue);
        QCOMPARE(f.at({ 3000, 1500 }), QColor(Qt::red));
        QCOMPARE(f.at({ 1500, 1500 }), kBlue);
    }
};

QTEST_MAIN(TestSurface)
#include "tst_surface.moc"
