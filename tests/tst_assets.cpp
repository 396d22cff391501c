// Every picture and sound the game reads is there, in the format its name promises.
#include "platform/desktop/Pictures.h"
#include "support/TestApp.h"

#include <QFile>
#include <QImageReader>
#include <QSvgRenderer>
#include <QtEndian>

#include <cmath>

using namespace kruizel;

namespace {
// The area (twips) each picture is shown stretched in, for the larger state where it changes.
struct Picture {
    // The file name with its extension doubles as the test row's label, which keeps kruizel3.jpg
    // and kruizel3.gif apart.
    const char *name;
    // Spelled the way QImageReader reports a format, so a .jpg file is listed as "jpeg".
    const char *format;
    int widthTwips;
    int heightTwips;
};
constexpr Picture kPictures[] = {
    { "kruizel.gif", "gif", 6555, 7155 },   { "spook.gif", "gif", 4875, 5655 },
    { "kruizel2.jpg", "jpeg", 5295, 5415 }, { "jongen.gif", "gif", 5895, 6135 },
    { "kruizel3.jpg", "jpeg", 5445, 7140 }, { "kruizel3.gif", "gif", 5925, 5820 },
    { "professor.gif", "gif", 5805, 5700 }, { "kruizel4a.jpg", "jpeg", 5205, 5460 },
    { "kruizel4b.jpg", "jpeg", 5205, 7260 }, { "kruizel4.gif", "gif", 5205, 6060 },
    { "zeerover01.jpg", "jpeg", 7860, 5985 }, { "zeerover02.jpg", "jpeg", 6015, 5580 },
    { "zeerover03.jpg", "jpeg", 6135, 8100 }, { "zeerover04.jpg", "jpeg", 5925, 5700 },
    { "imgX.gif", "gif", 1695, 1695 },      { "imgO.gif", "gif", 1695, 1695 },
    { "kruizel6.gif", "gif", 5415, 5415 },  { "kruizel6b.jpg", "jpeg", 5775, 7455 },
    { "kruizel7.gif", "gif", 5685, 5820 },  { "clown.gif", "gif", 5400, 7200 },
};

// A file that can't be opened gives an empty array, so a missing file fails the caller's first
// check on size or signature.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

// Checks the game's media files by their content. Qt Test calls each _data slot first to fill a
// table, then runs the slot of the same name once per row. Pictures go through the game's own
// loader and are then probed with QImageReader, while music and sound effects are read as raw
// bytes and their headers checked field by field.
class TestAssets : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void pictureFiles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<QSize>("area");
        for (const Picture &p : kPictures)
            QTest::newRow(p.name) << QString::fromLatin1(p.name) << QByteArray(p.format)
                                  << QSize(p.widthTwips, p.heightTwips);
    }
    void pictureFiles()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, format);
        // In twips. For kruizel.gif, 6555 by 7155 makes the size check below ask for at least 1685
        // by 1839 pixels, as the integer division rounds down.
        QFETCH(QSize, area);
        Pictures pictures(test::gameFolder() + QStringLiteral("/Beeld"));
        pictures.setLargestScreen(QSize(3840, 2160)); // the files as they are, whatever screen runs the test
        // The screens name their pictures with a leading backslash.
        const QPixmap pm = pictures.loadNow(u'\\' + name);
        QVERIFY2(!pm.isNull(), qPrintable(name));
        QImageReader reader(pictures.pathOf(name));
        // Without this the reader may go by the file's extension, and a picture saved in another
        // format under the wrong name could pass.
        reader.setDecideFormatFromContent(true);
        QCOMPARE(reader.format(), format);
        // Sharp on the largest screen: at least the area's size on a 3840 x 2160 monitor, where
        // the design's 8400 twips stand 2160 pixels tall.
        QVERIFY2(pm.width() >= area.width() * 2160 / 8400 && pm.height() >= area.height() * 2160 / 8400,
                 qPrintable(QStringLiteral("%1 is %2x%3").arg(name).arg(pm.width()).arg(pm.height())));
        if (format == "gif")
            QVERIFY2(pm.hasAlphaChannel(), "a GIF picture keeps a transparent colour");

        // A large GIF has its smaller copy for screens up to 1920 x 1080 (read at 0.525 of the
        // full size there): the same picture at 0.55 of its size.
        const QString small = test::gameFolder() + QStringLiteral("/Beeld/klein/") + name;
        // JPEGs and GIFs narrower than 1000 pixels must have no copy in klein, so a stray one
        // fails here. Only the large GIFs go on to the checks below.
        if (format != "gif" || pm.width() < 1000) {
            QVERIFY2(!QFile::exists(small), qPrintable(small));
            return;
        }
        QImageReader copy(small);
        copy.setDecideFormatFromContent(true);
        QCOMPARE(copy.format(), QByteArray("gif"));
        // Rounded up, then compared with one pixel of slack: a picture 1685 wide gives 926.75, so
        // 927 is wanted and 926 to 928 pass.
        const QSize want(int(std::ceil(pm.width() * 0.55)), int(std::ceil(pm.height() * 0.55)));
        QVERIFY2(std::abs(copy.size().width() - want.width()) <= 1 && std::abs(copy.size().height() - want.height()) <= 1,
                 qPrintable(QStringLiteral("%1 is %2x%3, not %4x%5").arg(small).arg(copy.size().width())
                                .arg(copy.size().height()).arg(want.width()).arg(want.height())));
        // The pixels are decoded only here. A failed read gives a null image, which has no alpha
        // channel and so fails too.
        QVERIFY2(copy.read().hasAlphaChannel(), "the copy keeps the transparent colour");
    }

    void designPictures_data()
    {
        QTest::addColumn<QString>("name");
        for (const char *n : { "kruizel", "torvel", "v2_x", "v2_o", "v3_x", "v3_o", "v4_x", "v4_o", "v6_x", "v6_o",
                               "v6_stroke_h", "v6_stroke_v", "v6_stroke_d1", "v6_stroke_d2", "v5_digit1",
                               "v5_digit2", "v5_digit3", "v5_digit4", "v5_digit5", "v5_digit6", "v5_digit7",
                               "v5_digit8", "v5_digit9", "waarschuwing" })
            QTest::newRow(n) << QString::fromLatin1(n);
    }
    void designPictures()
    {
        QFETCH(QString, name);
        // The drawings come from the Qt resources built into the program, not from the game
        // folder.
        QSvgRenderer svg(QStringLiteral(":/design/%1.svg").arg(name));
        QVERIFY(svg.isValid());
        QVERIFY(!svg.defaultSize().isEmpty());
    }

    void musicIsAStandardMidiFile()
    {
        const QByteArray mid = readAll(test::gameFolder() + QStringLiteral("/Geluid/daysof49.mid"));
        // Also guards the reads at fixed offsets below, which don't check the array's length
        // themselves.
        QVERIFY(mid.size() > 100);
        QCOMPARE(mid.left(4), QByteArray("MThd"));
        // MIDI numbers are big-endian. A header length of 6 after the 8 bytes of id and length
        // puts the first track chunk at byte 14, where the walk starts.
        QCOMPARE(qFromBigEndian<quint32>(mid.constData() + 4), 6u);
        const int tracks = qFromBigEndian<quint16>(mid.constData() + 10);
        // Walk the chunks: each track chunk is where its header says, and the file ends with the last.
        int pos = 14;
        int found = 0;
        // A chunk header takes 8 bytes. Fewer left over end the loop and then fail the comparison
        // of pos with the file size.
        while (pos + 8 <= mid.size()) {
            QCOMPARE(mid.mid(pos, 4), QByteArray("MTrk"));
            const quint32 len = qFromBigEndian<quint32>(mid.constData() + pos + 4);
            // Steps over the header and its data: a 100-byte track at 14 leads to 122. A length
            // running past the end of the file also stops the loop with pos unequal to the size.
            pos += 8 + static_cast<int>(len);
            ++found;
        }
        QCOMPARE(pos, mid.size());
        QCOMPARE(found, tracks);
    }

    void soundEffects_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("harpo") << "harpo.wav";
        QTest::newRow("fluito") << "fluito.wav";
    }
    void soundEffects()
    {
        QFETCH(QString, name);
        const QByteArray wav = readAll(test::gameFolder() + QStringLiteral("/Geluid/") + name);
        QCOMPARE(wav.left(4), QByteArray("RIFF"));
        QCOMPARE(wav.mid(8, 4), QByteArray("WAVE"));
        // Searched for, as other chunks may stand before it in a WAVE file.
        const int fmt = wav.indexOf("fmt ");
        QVERIFY(fmt > 0);
        // Skips the chunk's id and its length, 4 bytes each, so the offsets below count from the
        // start of the format fields.
        const char *f = wav.constData() + fmt + 8;
        QCOMPARE(qFromLittleEndian<quint16>(f), quint16(1)); // PCM
        QCOMPARE(qFromLittleEndian<quint16>(f + 14), quint16(16)); // bits per sample
        const quint32 byteRate = qFromLittleEndian<quint32>(f + 8);
        const int data = wav.indexOf("data");
        QVERIFY(data > 0);
        const quint32 dataLen = qFromLittleEndian<quint32>(wav.constData() + data + 4);
        // Bytes divided by bytes per second: at 44100 bytes per second the data must stay below
        // 44100 bytes. A byte rate of zero fails as well, since the division is in floating point.
        QVERIFY2(double(dataLen) / byteRate < 1.0, "a sound effect lasts under a second");
    }
};

KRUIZEL_TEST_MAIN(TestAssets)
#include "tst_assets.moc"
