// Pictures stay sharp on the largest screen: no picture control on any screen draws its
// picture larger than the pixels it holds, on a 3840 x 2160 monitor at twice the desktop's
// pixel ratio (1920 x 1080 of the desktop's points), before and after "Starten".
#include "frame/VariantScreen.h"
#include "platform/canvas/Controls.h"
#include "support/TestApp.h"

#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>

using namespace kruizel;
using namespace kruizel::test;

Q_DECLARE_METATYPE(kruizel::ScreenId)

namespace {

constexpr QSize kMonitorPoints(1920, 1080);
constexpr double kPixelRatio = 2.0;

// Every picture control of the screen with a picture, and the faults found in it.
QStringList blurredPictures(const Screen &s)
{
    QStringList faults;
    const auto widgets = s.findChildren<QWidget *>();
    for (QWidget *w : widgets) {
        const auto *img = dynamic_cast<const ImageControl *>(w);
        if (!img || img->picture().isNull())
            continue;
        const QSizeF drawn = QSizeF(img->drawnRect().size()) * img->devicePixelRatioF();
        const QPixmap held = img->drawnPixels();
        if (held.width() < std::floor(drawn.width()) || held.height() < std::floor(drawn.height()))
            faults << QStringLiteral("%1: %2 x %3 pixels drawn at %4 x %5")
                          .arg(img->objectName())
                          .arg(held.width())
                          .arg(held.height())
                          .arg(drawn.width())
                          .arg(drawn.height());
    }
    return faults;
}

int picturesOn(const Screen &s)
{
    int n = 0;
    for (QWidget *w : s.findChildren<QWidget *>()) {
        const auto *img = dynamic_cast<const ImageControl *>(w);
        n += img && !img->picture().isNull();
    }
    return n;
}

} // namespace

class TestSharpPictures : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theMonitorIsHighDpi()
    {
        QCOMPARE(qApp->devicePixelRatio(), kPixelRatio);
    }

    void noPictureIsDrawnLargerThanItHolds_data()
    {
        QTest::addColumn<ScreenId>("id");
        QTest::newRow("variant 1") << ScreenId::Oxo1;
        QTest::newRow("variant 2") << ScreenId::Oxo2;
        QTest::newRow("variant 3") << ScreenId::Oxo3;
        QTest::newRow("variant 4") << ScreenId::Oxo4;
        QTest::newRow("variant 5") << ScreenId::Oxo5;
        QTest::newRow("variant 5 bookkeeping") << ScreenId::Oxo5Score;
        QTest::newRow("variant 6") << ScreenId::Oxo6;
        QTest::newRow("variant 7") << ScreenId::Oxo7;
        QTest::newRow("intro") << ScreenId::Intro;
        QTest::newRow("info") << ScreenId::Gebruik;
        QTest::newRow("end") << ScreenId::Einde;
    }
    void noPictureIsDrawnLargerThanItHolds()
    {
        QFETCH(ScreenId, id);
        TestApp app;
        // The test's own screen is small: the pictures are read for the 4K monitor.
        app.pictures.setLargestScreen(QSize(3840, 2160));
        Screen &s = app.screens.shared(id);
        app.screens.show(s);
        s.setWindowState(Qt::WindowNoState);
        s.resize(kMonitorPoints);
        app.settle(); // the pictures come from their own threads
        QCOMPARE(s.devicePixelRatioF(), kPixelRatio);
        QVERIFY(picturesOn(s) > 0);
        QStringList faults = blurredPictures(s);
        // Pictures change place and size once a match starts.
        if (auto *starten = s.findChild<QPushButton *>(QStringLiteral("cmdStarten")); starten && starten->isVisible()) {
            starten->click();
            app.settle();
            faults += blurredPictures(s);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    }

    // Pictures are read at the size the largest screen can show, never larger than the file.
    void picturesAreReadForTheLargestScreen_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QSize>("read");
        QTest::newRow("3840 x 2160: the whole file") << QSize(3840, 2160) << QSize(1688, 1842);
        QTest::newRow("5120 x 2880: still the whole file") << QSize(5120, 2880) << QSize(1688, 1842);
        QTest::newRow("1280 x 800: its height decides") << QSize(1280, 800) << QSize(656, 716);
        QTest::newRow("1920 x 1080") << QSize(1920, 1080) << QSize(886, 967);
    }
    void picturesAreReadForTheLargestScreen()
    {
        QFETCH(QSize, screen);
        QFETCH(QSize, read);
        Pictures pictures(gameFolder() + QStringLiteral("/Beeld"));
        pictures.setLargestScreen(screen);
        QCOMPARE(pictures.loadNow(QStringLiteral("\\kruizel.gif")).size(), read);
    }

    // A file larger than the game's own, in any format, is read no larger than the largest
    // screen: no place on any screen shows more of it.
    void aLargerFileIsReadNoLargerThanTheScreen_data()
    {
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<QSize>("file");
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QSize>("read");
        QTest::newRow("JPEG on 1280 x 800") << QByteArray("jpeg") << QSize(4000, 1000) << QSize(1280, 800)
                                           << QSize(1344, 336);
        QTest::newRow("PNG on 1280 x 800") << QByteArray("png") << QSize(4000, 1000) << QSize(1280, 800)
                                          << QSize(1344, 336);
        QTest::newRow("JPEG on 3840 x 2160, within it") << QByteArray("jpeg") << QSize(4000, 1000) << QSize(3840, 2160)
                                                       << QSize(4000, 1000);
        QTest::newRow("PNG on 3840 x 2160, beyond it") << QByteArray("png") << QSize(8000, 1000) << QSize(3840, 2160)
                                                      << QSize(4032, 504);
    }
    void aLargerFileIsReadNoLargerThanTheScreen()
    {
        QFETCH(QByteArray, format);
        QFETCH(QSize, file);
        QFETCH(QSize, screen);
        QFETCH(QSize, read);
        QTemporaryDir dir;
        QImage image(file, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        QVERIFY(image.save(dir.filePath(QStringLiteral("spook.gif")), format.constData()));
        Pictures pictures(dir.path());
        pictures.setLargestScreen(screen);
        QCOMPARE(pictures.loadNow(QStringLiteral("\\spook.gif")).size(), read);
        QCOMPARE(pictures.said(), QStringList());
    }

    // A design picture copied into a cell is drawn afresh at the cell's size, not stretched.
    void aCopiedDesignPictureIsDrawnAtTheCellsSize()
    {
        const QPixmap mark = designPicture(QStringLiteral("v3_x.svg"), QSize(100, 100));
        QCOMPARE(designSourceOf(mark), QStringLiteral("v3_x.svg"));
        QCOMPARE(designSourceOf(QPixmap::fromImage(mark.toImage())), QString());
        ImageControl cell;
        cell.resize(300, 300);
        cell.setPicture(QPixmap(mark));
        QCOMPARE(cell.drawnPixels().size(), QSize(600, 600));
        QCOMPARE(cell.drawnPixels().devicePixelRatio(), kPixelRatio);
        // A file's picture is drawn from its own pixels.
        QPixmap file(100, 100);
        file.fill(Qt::red);
        cell.setPicture(file);
        QCOMPARE(cell.drawnPixels().cacheKey(), file.cacheKey());
    }
};

int main(int argc, char **argv)
{
    // The whole desktop at twice the pixel ratio, as a 3840 x 2160 monitor at 200 %.
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestSharpPictures test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_sharp_pictures.moc"
