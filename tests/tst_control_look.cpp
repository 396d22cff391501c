// Every control a child reaches with the keyboard shows where the focus is, by a thick ring
// at its edge, at every screen size; the sliders' buttons and the option circles grow with
// the text.
#include "frame/VariantScreen.h"
#include "platform/canvas/ControlLook.h"
#include "platform/canvas/DesignCanvas.h"
#include "platform/services/MessageBoxes.h"
#include "platform/desktop/QtMessageBoxes.h"
#include "support/TestApp.h"
#include "support/TestMain.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFontInfo>
#include <QImage>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionSlider>
#include <QTimer>

using namespace kruizel;
using namespace kruizel::test;

Q_DECLARE_METATYPE(kruizel::ScreenId)

namespace {

// What the canvas shows around a control, the control in the middle of it.
QImage around(DesignCanvas &canvas, QWidget *control, int margin)
{
    const QRect at(control->mapTo(&canvas, QPoint(0, 0)), control->size());
    return canvas.grab(at.adjusted(-margin, -margin, margin, margin)).toImage().convertToFormat(QImage::Format_RGB32);
}

bool isBlack(QRgb c) { return qRed(c) < 40 && qGreen(c) < 40 && qBlue(c) < 40; }

// The dark pixels' bounding box inside r of a picture.
QRect darkBox(const QImage &img, QRect r)
{
    QRect box;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (qGray(img.pixel(x, y)) < 80)
                box |= QRect(x, y, 1, 1);
    return box;
}

} // namespace

class TestControlLook : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void focusShowsAsARing_data()
    {
        QTest::addColumn<ScreenId>("screen");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QSize>("monitor");
        const struct {
            const char *kind;
            ScreenId screen;
            const char *name;
        } kinds[] = {
            { "strength slider", ScreenId::Oxo1, "scrNiveau" },
            { "time slider", ScreenId::Oxo2, "scrNiveau" },
            { "option button", ScreenId::Oxo1, "optX" },
            { "check box", ScreenId::Oxo7, "chkTips" },
            { "Starten", ScreenId::Oxo1, "cmdStarten" },
            { "green Starten", ScreenId::Oxo6, "cmdStarten2" },
            { "agreement text", ScreenId::Gebruik, "Text2" },
        };
        for (const auto &k : kinds) {
            QTest::addRow("%s at 800 x 600", k.kind) << k.screen << QString::fromLatin1(k.name) << QSize(800, 600);
            QTest::addRow("%s at 1920 x 1080", k.kind) << k.screen << QString::fromLatin1(k.name) << QSize(1920, 1080);
        }
    }

    // The control with the focus and without it: black all around it just outside its edge
    // with the focus, none of that without; the control itself is the same size.
    void focusShowsAsARing()
    {
        QFETCH(ScreenId, screen);
        QFETCH(QString, control);
        QFETCH(QSize, monitor);
        TestApp app;
        Screen &s = showOnWindow(app, screen, monitor);
        QTRY_VERIFY(QApplication::activeWindow() == &s);
        auto *w = s.findChild<QWidget *>(control);
        QVERIFY2(w, qPrintable(control));
        // Variant 6's second "Starten" stands in for the first one in a game of its own.
        w->show();
        w->setEnabled(true);
        QApplication::processEvents();
        DesignCanvas &canvas = s.canvas();
        const int ring = focusRingWidth(canvas.designScale());
        const int margin = 2 * ring;

        if (QWidget *f = s.focusWidget())
            f->clearFocus();
        QApplication::processEvents();
        const QImage without = around(canvas, w, margin);
        w->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(w->hasFocus());
        QApplication::processEvents();
        const QImage with = around(canvas, w, margin);
        QCOMPARE(with.size(), without.size());

        // The middle of the black band on each side, and a step along it either way.
        const int c = margin - ring / 2 - std::max(1, ring / 2) - 1; // into the black band
        const int midX = with.width() / 2, midY = with.height() / 2;
        const QPoint probes[] = { { midX, c }, { midX + w->width() / 4, c },
                                  { midX, with.height() - 1 - c }, { midX - w->width() / 4, with.height() - 1 - c },
                                  { c, midY }, { with.width() - 1 - c, midY } };
        for (const QPoint p : probes) {
            QVERIFY2(isBlack(with.pixel(p)), qPrintable(QStringLiteral("no ring at %1,%2 (ring %3 px)")
                                                            .arg(p.x()).arg(p.y()).arg(ring)));
            QVERIFY2(with.pixel(p) != without.pixel(p), qPrintable(QStringLiteral("%1,%2 looks the same").arg(p.x()).arg(p.y())));
        }
        // A ring as wide as the text grows: a screen twice the size, twice the ring.
        QVERIFY(ring >= 3);
        QVERIFY(ring >= qRound(3 * canvas.designScale()) - 1);
        // Focus elsewhere, the ring goes.
        w->clearFocus();
        QApplication::processEvents();
        QCOMPARE(around(canvas, w, margin), without);
    }

    // From the moment a variant opens, the control with the focus shows the ring: no key has
    // to be pressed first.
    void theFirstFocusShowsAtOnce()
    {
        TestApp app;
        Screen &s = showOnWindow(app, ScreenId::Oxo1, QSize(800, 600));
        QTRY_VERIFY(QApplication::activeWindow() == &s);
        QWidget *first = s.focusWidget();
        QVERIFY(first);
        QCOMPARE(first->objectName(), QStringLiteral("optX"));
        auto *ring = s.canvas().findChild<QWidget *>(QStringLiteral("focusRing"));
        QVERIFY(ring);
        QTRY_VERIFY(ring->isVisible());
        const QRect at(first->mapTo(&s.canvas(), QPoint(0, 0)), first->size());
        QVERIFY(ring->geometry().contains(at));
        QVERIFY(!at.contains(ring->geometry()));
    }

    // The board shows the focus with its own double frame: no ring around it.
    void theBoardKeepsItsOwnFrame()
    {
        TestApp app;
        Screen &s = showOnWindow(app, ScreenId::Oxo1, QSize(800, 600));
        QTRY_VERIFY(QApplication::activeWindow() == &s);
        auto *board = s.findChild<QWidget *>(QStringLiteral("Bord"));
        QVERIFY(board);
        board->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(board->hasFocus());
        auto *ring = s.canvas().findChild<QWidget *>(QStringLiteral("focusRing"));
        QVERIFY(ring);
        QTRY_VERIFY(!ring->isVisible());
    }

    // Variant 6's levels stand close together: the ring of one never covers the next one.
    void theRingLeavesItsNeighboursFree_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QStringList>("neighbours");
        QTest::addColumn<QSize>("monitor");
        for (const QSize monitor : { QSize(800, 600), QSize(1920, 1080), QSize(3840, 2160) }) {
            QTest::addRow("Gemakkelijk at %d x %d", monitor.width(), monitor.height())
                << QStringLiteral("optNiveau1") << QStringList { QStringLiteral("optNiveau2") } << monitor;
            QTest::addRow("Normaal at %d x %d", monitor.width(), monitor.height())
                << QStringLiteral("optNiveau2")
                << QStringList { QStringLiteral("optNiveau1"), QStringLiteral("optNiveau3") } << monitor;
        }
    }

    void theRingLeavesItsNeighboursFree()
    {
        QFETCH(QString, control);
        QFETCH(QStringList, neighbours);
        QFETCH(QSize, monitor);
        TestApp app;
        Screen &s = showOnWindow(app, ScreenId::Oxo6, monitor);
        QTRY_VERIFY(QApplication::activeWindow() == &s);
        DesignCanvas &canvas = s.canvas();
        auto *w = s.findChild<QWidget *>(control);
        QVERIFY(w);
        const auto looks = [&canvas](QWidget *n) {
            return canvas.grab(QRect(n->mapTo(&canvas, QPoint(0, 0)), n->size())).toImage();
        };
        std::vector<std::pair<QWidget *, QImage>> without;
        for (const QString &name : neighbours) {
            auto *n = s.findChild<QWidget *>(name);
            QVERIFY(n);
            without.emplace_back(n, QImage());
        }
        if (QWidget *f = s.focusWidget())
            f->clearFocus();
        QApplication::processEvents();
        for (auto &[n, img] : without)
            img = looks(n);
        w->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(w->hasFocus());
        QApplication::processEvents();
        auto *ring = canvas.findChild<QWidget *>(QStringLiteral("focusRing"));
        QVERIFY(ring);
        QTRY_VERIFY(ring->isVisible());
        for (const auto &[n, img] : without)
            QVERIFY2(looks(n) == img, qPrintable(n->objectName() + QStringLiteral(" is covered by the ring")));
        // Still a ring above and below it, just outside its edge.
        const QRect at(w->mapTo(&canvas, QPoint(0, 0)), w->size());
        QVERIFY(ring->geometry().top() < at.top());
        QVERIFY(ring->geometry().bottom() > at.bottom());
        const QImage drawn = canvas.grab(ring->geometry()).toImage();
        QVERIFY(isBlack(drawn.pixel(drawn.width() / 2, 0)));
        QVERIFY(isBlack(drawn.pixel(drawn.width() / 2, drawn.height() - 1)));
    }

    // The end-of-game box's OK button shows the ring too, from the moment the box opens.
    void theBoxButtonShowsTheRing_data()
    {
        QTest::addColumn<QSize>("monitor");
        QTest::newRow("800 x 600") << QSize(800, 600);
        QTest::newRow("1920 x 1080") << QSize(1920, 1080);
    }

    void theBoxButtonShowsTheRing()
    {
        QFETCH(QSize, monitor);
        TestApp app;
        Screen &s = showOnWindow(app, ScreenId::Oxo1, monitor);
        QTRY_VERIFY(QApplication::activeWindow() == &s);
        const double scale = s.canvas().designScale();
        bool seen = false;
        QStringList faults;
        QTimer::singleShot(0, qApp, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            seen = true;
            QAbstractButton *ok = box->button(QMessageBox::Ok);
            auto *ring = box->findChild<QWidget *>(QStringLiteral("focusRing"));
            if (!ring || !QTest::qWaitFor([&] { return ok->hasFocus() && ring->isVisible(); }, 5000)) {
                faults << QStringLiteral("no ring around OK");
            } else {
                const int width = focusRingWidth(scale);
                const QRect at(ok->mapTo(box, QPoint(0, 0)), ok->size());
                const QImage drawn = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
                const int out = width + std::max(1, width / 2) - 1; // the ring's outermost pixel
                const QPoint probes[] = { { at.center().x(), at.top() - out }, { at.center().x(), at.bottom() + out },
                                          { at.left() - out, at.center().y() }, { at.right() + out, at.center().y() } };
                for (const QPoint p : probes)
                    if (!isBlack(drawn.pixel(p)))
                        faults << QStringLiteral("no ring at %1,%2").arg(p.x()).arg(p.y());
            }
            ok->click();
        });
        QtMessageBoxes boxes;
        boxes.show(QStringLiteral("O wint !"), QStringLiteral("Kruizel"), MessageBoxes::Icon::None);
        QVERIFY(seen);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    }

    void partsGrowWithTheText_data()
    {
        QTest::addColumn<QSize>("monitor");
        QTest::newRow("800 x 600") << QSize(800, 600);
        QTest::newRow("1920 x 1080") << QSize(1920, 1080);
        QTest::newRow("3840 x 2160") << QSize(3840, 2160);
    }

    // The slider's arrow buttons are as tall as the bar and their arrows half of that; the
    // option circles and check boxes nearly as tall as their text, with a gap before the label.
    void partsGrowWithTheText()
    {
        QFETCH(QSize, monitor);
        TestApp app;
        Screen &v1 = showOnWindow(app, ScreenId::Oxo1, monitor);
        auto *bar = v1.findChild<QScrollBar *>(QStringLiteral("scrNiveau"));
        auto *label = v1.findChild<QWidget *>(QStringLiteral("lblNiveau2"));
        QVERIFY(bar && label);
        const int text = QFontInfo(label->font()).pixelSize();
        QStyleOptionSlider o;
        o.initFrom(bar);
        o.orientation = bar->orientation();
        o.minimum = bar->minimum();
        o.maximum = bar->maximum();
        o.sliderPosition = o.sliderValue = bar->value();
        o.singleStep = bar->singleStep();
        o.pageStep = bar->pageStep();
        o.subControls = QStyle::SC_All;
        const QRect less = bar->style()->subControlRect(QStyle::CC_ScrollBar, &o, QStyle::SC_ScrollBarSubLine, bar);
        const QRect more = bar->style()->subControlRect(QStyle::CC_ScrollBar, &o, QStyle::SC_ScrollBarAddLine, bar);
        QCOMPARE(less.width(), bar->height());
        QCOMPARE(more.width(), bar->height());
        QVERIFY2(less.width() >= text, qPrintable(QStringLiteral("button %1 px beside %2 px text").arg(less.width()).arg(text)));
        const QImage drawn = bar->grab().toImage();
        for (const QRect button : { less, more }) {
            const QRect arrow = darkBox(drawn, button.adjusted(2, 2, -2, -2));
            QVERIFY2(arrow.height() >= button.height() * 4 / 10,
                     qPrintable(QStringLiteral("arrow %1 px high in a %2 px button").arg(arrow.height()).arg(button.height())));
        }

        const auto markOf = [](QAbstractButton *b, QStyle::SubElement mark, QStyle::SubElement contents) {
            QStyleOptionButton ob;
            ob.initFrom(b);
            ob.text = b->text();
            return std::pair { b->style()->subElementRect(mark, &ob, b), b->style()->subElementRect(contents, &ob, b) };
        };
        auto *option = v1.findChild<QRadioButton *>(QStringLiteral("optX"));
        QVERIFY(option);
        const int optionText = QFontInfo(option->font()).pixelSize();
        const auto [circle, optionLabel] = markOf(option, QStyle::SE_RadioButtonIndicator, QStyle::SE_RadioButtonContents);
        QVERIFY2(circle.height() >= optionText * 8 / 10,
                 qPrintable(QStringLiteral("circle %1 px beside %2 px text").arg(circle.height()).arg(optionText)));
        QVERIFY2(optionLabel.left() - circle.right() >= optionText / 4,
                 qPrintable(QStringLiteral("%1 px between circle and label").arg(optionLabel.left() - circle.right())));

        // The agreement text's scroll bar: as wide as its letters are high, arrows to match.
        Screen &info = showOnWindow(app, ScreenId::Gebruik, monitor);
        auto *agreement = info.findChild<QPlainTextEdit *>(QStringLiteral("Text2"));
        QVERIFY(agreement);
        QScrollBar *scroll = agreement->verticalScrollBar();
        const int letters = QFontInfo(agreement->font()).pixelSize();
        QVERIFY2(scroll->width() >= letters,
                 qPrintable(QStringLiteral("scroll bar %1 px wide beside %2 px text").arg(scroll->width()).arg(letters)));
        QStyleOptionSlider so;
        so.initFrom(scroll);
        so.orientation = Qt::Vertical;
        so.minimum = scroll->minimum();
        so.maximum = scroll->maximum();
        so.sliderPosition = so.sliderValue = scroll->value();
        so.singleStep = scroll->singleStep();
        so.pageStep = scroll->pageStep();
        so.subControls = QStyle::SC_All;
        // At the top of the text: the arrow down is the one that can be pressed, drawn dark.
        const QRect down = scroll->style()->subControlRect(QStyle::CC_ScrollBar, &so, QStyle::SC_ScrollBarAddLine, scroll);
        QCOMPARE(down.height(), scroll->width());
        const QRect downArrow = darkBox(scroll->grab().toImage(), down.adjusted(2, 2, -2, -2));
        // (Its half-button width less the soft edges, which are not dark enough to count.)
        QVERIFY2(downArrow.width() >= down.width() / 3,
                 qPrintable(QStringLiteral("arrow %1 px wide in a %2 px button").arg(downArrow.width()).arg(down.width())));

        Screen &v7 = showOnWindow(app, ScreenId::Oxo7, monitor);
        auto *tips = v7.findChild<QCheckBox *>(QStringLiteral("chkTips"));
        QVERIFY(tips);
        const int tipsText = QFontInfo(tips->font()).pixelSize();
        const auto [box, tipsLabel] = markOf(tips, QStyle::SE_CheckBoxIndicator, QStyle::SE_CheckBoxContents);
        QVERIFY2(box.height() >= tipsText * 8 / 10,
                 qPrintable(QStringLiteral("box %1 px beside %2 px text").arg(box.height()).arg(tipsText)));
        QVERIFY2(tipsLabel.left() - box.right() >= tipsText / 4,
                 qPrintable(QStringLiteral("%1 px between box and label").arg(tipsLabel.left() - box.right())));
    }
};

KRUIZEL_TEST_MAIN(TestControlLook)
#include "tst_control_look.moc"
