// The shared frame: match result, help text, counters kept as text, and the design canvas.
#include "frame/Match.h"
#include "frame/Screen.h"
#include "platform/canvas/DesignCanvas.h"
#include "platform/desktop/Pictures.h"

#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

using namespace kruizel;

// Compares the frame's texts, numbers and layout with exact expected values, mostly one table row
// per case. The text tests call plain functions and need no window. The canvas tests never show
// the canvas: they set a size, call relayout() and then read the geometry. The picture tests look
// at what a missing file gives and at which path a name leads to.
class TestFrame : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The match's result as the box shows it and as a screen reader says it, side by side.
    void matchResult_data()
    {
        // The box text depends only on who won, so three texts serve all rows. The spoken text
        // includes the counts and is written out per row.
        const QString won = QStringLiteral(
            "Je hebt gewonnen van de computer ! Kies in het menu voor 'Opnieuw spelen' of 'Stoppen'.");
        const QString lost = QStringLiteral(
            "Je werd verslagen door de computer ! Kies in het menu voor 'Opnieuw spelen' of 'Stoppen'.");
        const QString draw = QStringLiteral(
            "Het spel eindigde onbeslist ! Kies in het menu voor 'Opnieuw spelen' of 'Stoppen'.");
        QTest::addColumn<int>("won");
        QTest::addColumn<int>("lost");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("said");
        // Compared as text, "10" would come before "9" and this win would turn into a loss.
        QTest::newRow("10 against 9 is a win, compared as numbers")
            << 10 << 9 << won
            << "Alle spelletjes zijn gespeeld. Jij wint de match, 10 tegen 9. Druk op F10 voor het menu met opnieuw "
               "spelen, ander spel of stoppen.";
        // The spoken text puts the winner's count first: won 9 and lost 10 is said as "10 tegen
        // 9".
        QTest::newRow("9 against 10")
            << 9 << 10 << lost
            << "Alle spelletjes zijn gespeeld. De computer wint de match, 10 tegen 9. Druk op F10 voor het menu met "
               "opnieuw spelen, ander spel of stoppen.";
        // A match without a single win on either side is a draw like any other equal count.
        QTest::newRow("all drawn") << 0 << 0 << draw
                                   << "Alle spelletjes zijn gespeeld. De match is onbeslist, 0 tegen 0. Druk op F10 "
                                      "voor het menu met opnieuw spelen, ander spel of stoppen.";
        QTest::newRow("7 against 7") << 7 << 7 << draw
                                     << "Alle spelletjes zijn gespeeld. De match is onbeslist, 7 tegen 7. Druk op F10 "
                                        "voor het menu met opnieuw spelen, ander spel of stoppen.";
        // Another pair that text order would get wrong, since "2" sorts after "18".
        QTest::newRow("2 against 18")
            << 2 << 18 << lost
            << "Alle spelletjes zijn gespeeld. De computer wint de match, 18 tegen 2. Druk op F10 voor het menu met "
               "opnieuw spelen, ander spel of stoppen.";
        QTest::newRow("50 against 0")
            << 50 << 0 << won
            << "Alle spelletjes zijn gespeeld. Jij wint de match, 50 tegen 0. Druk op F10 voor het menu met opnieuw "
               "spelen, ander spel of stoppen.";
    }
    void matchResult()
    {
        QFETCH(int, won);
        QFETCH(int, lost);
        QFETCH(QString, text);
        QFETCH(QString, said);
        QCOMPARE(matchResultText(won, lost), text);
        QCOMPARE(spoken::matchEnd(won, lost), said);
    }

    // A field read as a number: what the game's counters and flags may hold.
    void fieldReadAsANumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("number");
        QTest::newRow("a counter") << "17" << 17;
        QTest::newRow("blanks around it") << " 3 " << 3;
        // Empty text and text that is no number both read as 0 rather than as an error, so a
        // caller cannot tell them from a real "0".
        QTest::newRow("an empty field") << "" << 0;
        QTest::newRow("no number") << "X" << 0;
        // The whole text must be a number; the leading 2 is not picked out.
        QTest::newRow("a number and more") << "2a" << 0;
        QTest::newRow("negative") << "-1" << -1;
    }
    void fieldReadAsANumber()
    {
        QFETCH(QString, text);
        QFETCH(int, number);
        QCOMPARE(getal(text), number);
    }

    // The caller gives the lines of its first paragraph, which are joined by one CRLF; numbered
    // paragraphs are parted by two. Paragraphs 2 to 5 are added by helpText, and nothing follows
    // the last one.
    void helpTextJoinsParagraphsWithCrLf()
    {
        const QString text = helpText({ QStringLiteral("1. Eerste."), QStringLiteral("     -> tweede") });
        QCOMPARE(text, QStringLiteral("1. Eerste.\r\n     -> tweede\r\n\r\n"
                                      "2. Met 'Opnieuw spelen' begin je dit spel helemaal opnieuw.\r\n\r\n"
                                      "3. Met 'Ander spel' kun je een andere versie van 'Kruizel' spelen.\r\n\r\n"
                                      "4. Je kan de achtergrondmuziek in- en uitschakelen.\r\n\r\n"
                                      "5. Met 'Stoppen' beëindig je het spel."));
        // The second argument replaces paragraph 4 alone; 2, 3 and 5 stay as they were.
        QCOMPARE(helpText({ QStringLiteral("1. x") }, QStringLiteral("4. Eigen.")),
                 QStringLiteral("1. x\r\n\r\n"
                                "2. Met 'Opnieuw spelen' begin je dit spel helemaal opnieuw.\r\n\r\n"
                                "3. Met 'Ander spel' kun je een andere versie van 'Kruizel' spelen.\r\n\r\n"
                                "4. Eigen.\r\n\r\n"
                                "5. Met 'Stoppen' beëindig je het spel."));
    }

    void counterTextGrowsByOne_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::newRow("zero") << "0" << "1";
        QTest::newRow("nine") << "9" << "10";
        // The text goes through a number and back, so "07" becomes 7 and then "8", not "08".
        QTest::newRow("leading zero dropped") << "07" << "8";
        QTest::newRow("empty counts as zero") << "" << "1";
    }
    void counterTextGrowsByOne()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        // The same counter may sit in a label or in an input field, so both are tried with the
        // same row. The returned number must agree with the text that is left behind.
        QLabel l(before);
        QCOMPARE(addOneTo(&l), after.toInt());
        QCOMPARE(l.text(), after);
        QLineEdit f(before);
        addOneTo(&f);
        QCOMPARE(f.text(), after);
    }

    void canvasScalesUniformlyAndCentres_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QRect>("expected"); // of a control at (600, 600) 1215 x 1215 twips
        // At this size 15 twips make a pixel: 600 / 15 = 40 and 1215 / 15 = 81.
        QTest::newRow("design size") << QSize(800, 560) << QRect(40, 40, 81, 81);
        // The width would allow 2.4 times and the height 2, and the smaller one counts. The design
        // then takes 1600 of 1920 pixels, leaving 160 on each side, so x is 160 + 80.
        QTest::newRow("twice, wider window: bands left and right")
            << QSize(1920, 1120) << QRect(160 + 80, 80, 162, 162);
        // The width holds the scale at 1. Of the 760 pixels in height 200 are left over, 100 of
        // them above, which moves y from 40 to 140.
        QTest::newRow("taller window: bands above and below") << QSize(800, 760) << QRect(40, 140, 81, 81);
    }
    void canvasScalesUniformlyAndCentres()
    {
        QFETCH(QSize, window);
        QFETCH(QRect, expected);
        DesignCanvas canvas(Qt::yellow);
        auto *cell = new QLabel(&canvas);
        // Position and size are given in twips, not pixels; relayout() turns them into a geometry.
        canvas.place(cell, QRect(600, 600, 1215, 1215));
        canvas.setDesignFont(cell, 48);
        canvas.resize(window);
        // Qt holds back the resize event of a widget that is not shown, so the layout is asked for
        // directly.
        canvas.relayout();
        QCOMPARE(cell->geometry(), expected);
        // 48 points is 960 twips, whatever the size.
        QCOMPARE(cell->font().pixelSize(), qRound(960 * canvas.scale()));
        // Shrinking back recomputes from the design values, not from the last geometry.
        canvas.resize(800, 560);
        canvas.relayout();
        QCOMPARE(cell->geometry(), QRect(40, 40, 81, 81));
    }

    // Lines and shapes are widgets whose boxes can cover the cells below them; a diagonal's box
    // covers the whole board. With this attribute Qt passes mouse events on to what lies
    // underneath, so the cells can still be clicked.
    void linesAndShapesLetTheMouseThrough()
    {
        DesignCanvas canvas(Qt::yellow);
        LineControl line(canvas, Qt::red, 4);
        line.setPoints({ 600, 600 }, { 4680, 4680 });
        ShapeControl shape(canvas, Qt::blue, 5);
        shape.setRect({ 360, 360, 4560, 4560 });
        QVERIFY(line.testAttribute(Qt::WA_TransparentForMouseEvents));
        QVERIFY(shape.testAttribute(Qt::WA_TransparentForMouseEvents));
        // Exactly twice 800 x 560, so there are no bands to add to the positions.
        canvas.resize(1600, 1120);
        canvas.relayout();
        // The diagonal's box spans the board at twice the design size.
        QVERIFY(line.geometry().contains(QRect(80, 80, 540, 540)));
        // Pen widths grow with the canvas too: 4 at design size is 8 at twice that.
        QCOMPARE(canvas.penWidth(4), 8.0);
    }

    // The temporary folder is empty, so the name cannot be found. A null picture is the whole
    // answer, and callers must be ready to receive one.
    void missingPictureGivesAnEmptyPictureAndGoesOn()
    {
        QTemporaryDir dir;
        Pictures pictures(dir.path());
        const QPixmap p = pictures.loadNow(QStringLiteral("\\nergens.gif"));
        QVERIFY(p.isNull());
    }

    void pictureNamesStayInsideTheFolder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("file");
        QTest::newRow("backslash first") << "\\spook.gif" << "spook.gif";
        QTest::newRow("bare") << "kruizel6.gif" << "kruizel6.gif";
        // Only the part after the last separator is kept, and a backslash counts as one as well as
        // a slash. The steps upward and the folder names are dropped, so the result is a file
        // directly in the picture folder.
        QTest::newRow("climbing out") << "\\..\\..\\etc\\passwd" << "passwd";
        QTest::newRow("slashes") << "/../x.gif" << "x.gif";
    }
    void pictureNamesStayInsideTheFolder()
    {
        QFETCH(QString, name);
        QFETCH(QString, file);
        // The test does not create this folder; only the text of the resulting path is compared.
        Pictures pictures(QStringLiteral("/spel/Beeld"));
        QCOMPARE(pictures.pathOf(name), QStringLiteral("/spel/Beeld/") + file);
    }
};

// The canvas and labels need a QApplication, which this macro creates before it runs the tests.
QTEST_MAIN(TestFrame)
#include "tst_frame.moc"
