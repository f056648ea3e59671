// The inputs and the -filter_complex graph the overlay job gives ffmpeg for
// a list of watermark boxes, the pictures it writes for them, and one run
// of the result through the real ffmpeg program.
#include <QFontMetrics>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

#include "TestMedia.h"
#include "jobs/OverlayGraph.h"
#include "jobs/OverlayPicture.h"

namespace {

// One row of the plan table; items() turns each into an OverlayItem.
struct ItemRow
{
    QString file;  // a fixture name ("$LOGO", ...) or empty for text
    // Size of the green picture held in memory for the item.
    QSize pixmap;
    // Where the item sits in the video and at what size; it may reach past the edges.
    QRect rect;
    // Traced through the table: 0 gives aa=1, 30 gives 0.7, 95 gives 0.05 and 100 gives 0, so the
    // alpha is 1 - nOpacity/100.
    int nOpacity;
};

// A 40 x 20 JPEG, left half red and right half blue, stored with EXIF
// orientation 6: upright it is 20 x 40 with red on top.
QByteArray turnedJpeg()
{
    QImage img(40, 20, QImage::Format_RGB32);
    img.fill(Qt::blue);
    QPainter(&img).fillRect(0, 0, 20, 20, Qt::red);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    // Encoded as a plain JPEG first; the orientation segment is added by hand below.
    img.save(&buffer, "JPG", 95);
    const QByteArray tiff = QByteArray::fromHex(
        "4d4d002a00000008"          // big-endian TIFF, first IFD at 8
        "0001"                      // one entry
        "011200030000000100060000"  // Orientation, SHORT, 1, value 6
        "00000000");                // no next IFD
    // Built with an explicit size because the identifier ends in two NUL bytes, which a plain C
    // string would cut off.
    const QByteArray body = QByteArray("Exif\0\0", 6) + tiff;
    QByteArray app1 = QByteArray::fromHex("ffe1");
    // A JPEG segment length counts its own two bytes, so body.size() + 2 is written high byte
    // first.
    app1.append(char((body.size() + 2) >> 8)).append(char((body.size() + 2) & 0xff)).append(body);
    // The segment goes right after the first two bytes, the start-of-image marker, ahead of the
    // encoder's own segments.
    return jpeg.left(2) + app1 + jpeg.mid(2);
}

QImage solid(QSize size, QColor c)
{
    QImage img(size, QImage::Format_ARGB32);
    img.fill(c);
    return img;
}

// Compares red, green and blue within the tolerance each; alpha is ignored.
bool near(QRgb p, QColor c, int tolerance)
{
    return qAbs(qRed(p) - c.red()) <= tolerance && qAbs(qGreen(p) - c.green()) <= tolerance
           && qAbs(qBlue(p) - c.blue()) <= tolerance;
}

}  // namespace

// Needed so QFETCH and addColumn can carry a QVector of rows.
Q_DECLARE_METATYPE(QVector<ItemRow>)

class TestOverlayGraph : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void plan_data();
    void plan();
    void picturesShowWhatIsVisible();
    void graphRunsThroughFfmpeg();
    void textRenderedAtShownSize();

private:
    QVector<OverlayItem> items(const QVector<ItemRow>& rows) const;
    QString expand(QString s) const;

    // fixtures holds the input files the tests write; work is the folder plans write their
    // pictures into; files maps each "$NAME" placeholder to a path.
    QTemporaryDir fixtures;
    QTemporaryDir work;
    QMap<QString, QString> files;
};

void TestOverlayGraph::initTestCase()
{
    // The placeholders $SRC and $DST below are only compared as strings in the plan rows and are
    // never opened.
    QVERIFY(fixtures.isValid() && work.isValid());
    files["$LOGO"] = fixtures.filePath("logo.png");
    QVERIFY(solid({400, 200}, Qt::red).save(files["$LOGO"]));
    files["$GIF"] = TestMedia::make("overlay_blue.gif", {
        "-f", "lavfi", "-i", "color=c=blue:size=64x48:rate=5:duration=0.4"});
    QVERIFY(!files["$GIF"].isEmpty());
    files["$JPEG"] = fixtures.filePath("turned.jpg");
    QFile jpeg(files["$JPEG"]);
    QVERIFY(jpeg.open(QIODevice::WriteOnly) && jpeg.write(turnedJpeg()) > 0);
    jpeg.close();
    // Checks that loadUpright applies the EXIF turn: the stored 40 x 20 becomes 20 x 40.
    QCOMPARE(OverlayPicture::loadUpright(files["$JPEG"]).size(), QSize(20, 40));
    // This file is never created; the "vanished image file" row relies on that.
    files["$MISSING"] = fixtures.filePath("gone.png");
    files["$TMP"] = work.path();
    files["$SRC"] = "/videos/in.mp4";
    files["$DST"] = "/videos/out.mp4";
}

QVector<OverlayItem> TestOverlayGraph::items(const QVector<ItemRow>& rows) const
{
    QVector<OverlayItem> out;
    for (const ItemRow& s : rows) {
        OverlayItem item;
        // A row with no file becomes an item without a path, which the plan treats as text and
        // writes out as a picture.
        item.imagePath = s.file.isEmpty() ? QString() : files.value(s.file);
        // The in-memory picture is plain green at the row's size; a written picture's size shows
        // what the plan did with it.
        QImage picture(s.pixmap, QImage::Format_ARGB32);
        picture.fill(Qt::green);
        item.image = picture;
        item.rect = s.rect;
        item.nOpacity = s.nOpacity;
        out << item;
    }
    return out;
}

// Replaces every placeholder, so "$TMP/p1.png" becomes the work folder's path followed by
// "/p1.png".
QString TestOverlayGraph::expand(QString s) const
{
    for (auto it = files.begin(); it != files.end(); ++it)
        s.replace(it.key(), it.value());
    return s;
}

void TestOverlayGraph::plan_data()
{
    // args is the expected ffmpeg argument list with placeholders; pictures lists each picture the
    // plan writes as "name WxH".
    QTest::addColumn<QVector<ItemRow>>("rows");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QStringList>("pictures");

    const QString fmt = "format=yuva444p,colorchannelmixer=aa=";

    // The logo is read from its own file and scaled from 400 x 200 to the 200 x 100 rect in the
    // graph. The gif at its own size gets no scale, but does get -ignore_loop 0 and shortest=1 on
    // its overlay. Nothing is written.
    QTest::newRow("resized logo and a gif at its own size")
        << QVector<ItemRow>{{"$LOGO", {400, 200}, {20, 30, 200, 100}, 30},
                             {"$GIF", {64, 48}, {400, 300, 64, 48}, 0}}
        << QStringList{"-i", "$SRC", "-y", "-i", "$LOGO", "-ignore_loop", "0", "-i", "$GIF",
                       "-filter_complex",
                       "[1:v]scale=200:100,format=yuva444p,colorchannelmixer=aa=0.7[p1];"
                       "[2:v]format=yuva444p,colorchannelmixer=aa=1[p2];"
                       "[0:v][p1]overlay=x=20:y=30[img1];"
                       "[img1][p2]overlay=x=400:y=300:shortest=1",
                       "$DST"}
        << QStringList{};

    // With no items there is no -filter_complex at all, only the source, -y and the destination.
    QTest::newRow("no items") << QVector<ItemRow>{}
                              << QStringList{"-i", "$SRC", "-y", "$DST"} << QStringList{};

    QTest::newRow("one text item")
        << QVector<ItemRow>{{"", {365, 205}, {100, 50, 365, 205}, 0}}
        << QStringList{"-i", "$SRC", "-y", "-i", "$TMP/p1.png", "-filter_complex",
                       "[1:v]" + fmt + "1[p1];[0:v][p1]overlay=x=100:y=50", "$DST"}
        << QStringList{"p1.png 365x205"};

    // Picture numbers follow the item's position: the third item is p3 and input 3 even though the
    // gif between is not written. The overlays chain through img1 and img2, and the last one has
    // no label.
    QTest::newRow("gif between two texts")
        << QVector<ItemRow>{{"", {100, 40}, {0, 0, 100, 40}, 0},
                             {"$GIF", {64, 48}, {10, 10, 64, 48}, 0},
                             {"", {100, 40}, {200, 0, 100, 40}, 0}}
        << QStringList{"-i", "$SRC", "-y", "-i", "$TMP/p1.png", "-ignore_loop", "0", "-i", "$GIF",
                       "-i", "$TMP/p3.png", "-filter_complex",
                       "[1:v]" + fmt + "1[p1];[2:v]" + fmt + "1[p2];[3:v]" + fmt + "1[p3];"
                       "[0:v][p1]overlay=x=0:y=0[img1];"
                       "[img1][p2]overlay=x=10:y=10:shortest=1[img2];"
                       "[img2][p3]overlay=x=200:y=0",
                       "$DST"}
        << QStringList{"p1.png 100x40", "p3.png 100x40"};

    // A text rect from x -10 to 90 keeps 90 columns, written as 90 x 40 and placed at x 0. The
    // logo lies inside the frame, so it is still read from its file and scaled in the graph.
    QTest::newRow("cut at the left edge")
        << QVector<ItemRow>{{"", {100, 40}, {-10, 20, 100, 40}, 0},
                             {"$LOGO", {400, 200}, {300, 50, 200, 100}, 0}}
        << QStringList{"-i", "$SRC", "-y", "-i", "$TMP/p1.png", "-i", "$LOGO", "-filter_complex",
                       "[1:v]" + fmt + "1[p1];[2:v]scale=200:100," + fmt + "1[p2];"
                       "[0:v][p1]overlay=x=0:y=20[img1];[img1][p2]overlay=x=300:y=50",
                       "$DST"}
        << QStringList{"p1.png 90x40"};

    // The logo reaching to y -20 is scaled to 200 x 100 first, then its top 20 rows are cut. The
    // 200 x 80 result is written and placed at y 0, with no scale left in the graph.
    QTest::newRow("cut image scaled then written")
        << QVector<ItemRow>{{"$LOGO", {400, 200}, {10, -20, 200, 100}, 0}}
        << QStringList{"-i", "$SRC", "-y", "-i", "$TMP/p1.png", "-filter_complex",
                       "[1:v]" + fmt + "1[p1];[0:v][p1]overlay=x=10:y=0", "$DST"}
        << QStringList{"p1.png 200x80"};

    // QRect(-150,20,100,40) ends at x -51 and QRect(-100,20,100,40) at x -1, while the third ends
    // at y -1, so none of them shows. Only the fourth remains, and it takes p1 and input 1.
    QTest::newRow("items outside give up their number")
        << QVector<ItemRow>{{"", {100, 40}, {-150, 20, 100, 40}, 0},
                             {"", {100, 40}, {-100, 20, 100, 40}, 0},
                             {"", {100, 40}, {20, -40, 100, 40}, 0},
                             {"", {100, 40}, {30, 60, 100, 40}, 0}}
        << QStringList{"-i", "$SRC", "-y", "-i", "$TMP/p1.png", "-filter_complex",
                       "[1:v]" + fmt + "1[p1];[0:v][p1]overlay=x=30:y=60", "$DST"}
        << QStringList{"p1.png 100x40"};

    // Text items get an alpha of 1 - n/100: 30 gives 0.7, 95 gives 0.05, and 100 makes the item
    // invisible with aa=0.
    QTest::newRow("opacity 0, 30, 95, 100")
        << QVector<ItemRow>{{"", {10, 10}, {0, 0, 10, 10}, 0},
                             {"", {10, 10}, {0, 20, 10, 10}, 30},
                             {"", {10, 10}, {0, 40, 10, 10}, 95},
                             {"", {10, 10}, {0, 60, 10, 10}, 100}}
        << QStringList{"-i", "$SRC", "-y", "-i", "$TMP/p1.png", "-i", "$TMP/p2.png", "-i",
                       "$TMP/p3.png", "-i", "$TMP/p4.png", "-filter_complex",
                       "[1:v]" + fmt + "1[p1];[2:v]" + fmt + "0.7[p2];[3:v]" + fmt + "0.05[p3];"
                       "[4:v]" + fmt + "0[p4];"
                       "[0:v][p1]overlay=x=0:y=0[img1];[img1][p2]overlay=x=0:y=20[img2];"
                       "[img2][p3]overlay=x=0:y=40[img3];[img3][p4]overlay=x=0:y=60",
                       "$DST"}
        << QStringList{"p1.png 10x10", "p2.png 10x10", "p3.png 10x10", "p4.png 10x10"};

    // The turned JPEG is not handed to ffmpeg; it is written upright as a 20 x 40 PNG.
    QTest::newRow("turned photo written upright")
        << QVector<ItemRow>{{"$JPEG", {20, 40}, {5, 5, 20, 40}, 0}}
        << QStringList{"-i", "$SRC", "-y", "-i", "$TMP/p1.png", "-filter_complex",
                       "[1:v]" + fmt + "1[p1];[0:v][p1]overlay=x=5:y=5", "$DST"}
        << QStringList{"p1.png 20x40"};

    // The file is gone, so the item's in-memory 50 x 50 picture is written instead.
    QTest::newRow("vanished image file")
        << QVector<ItemRow>{{"$MISSING", {50, 50}, {0, 0, 50, 50}, 0}}
        << QStringList{"-i", "$SRC", "-y", "-i", "$TMP/p1.png", "-filter_complex",
                       "[1:v]" + fmt + "1[p1];[0:v][p1]overlay=x=0:y=0", "$DST"}
        << QStringList{"p1.png 50x50"};
}

void TestOverlayGraph::plan()
{
    QFETCH(QVector<ItemRow>, rows);
    QFETCH(QStringList, args);
    QFETCH(QStringList, pictures);

    // The plan is made in the work folder, so every written picture must land there, as checked
    // below.
    const OverlayPlan plan = OverlayGraph::plan(items(rows), work.path());
    QStringList expected;
    for (const QString& a : args)
        expected << expand(a);
    QCOMPARE(OverlayGraph::arguments(files["$SRC"], plan, files["$DST"]), expected);

    QStringList written;
    for (const OverlayPictureFile& f : plan.pictures) {
        QCOMPARE(QFileInfo(f.path).absolutePath(), work.path());
        written << QStringLiteral("%1 %2x%3")
                       .arg(QFileInfo(f.path).fileName())
                       .arg(f.picture.width())
                       .arg(f.picture.height());
    }
    QCOMPARE(written, pictures);
}

// Writes real pictures and checks their pixels, not just their sizes.
void TestOverlayGraph::picturesShowWhatIsVisible()
{
    // Left 10 columns red, the rest blue: cut at x -10 only blue remains.
    QImage striped = solid({100, 40}, Qt::blue);
    QPainter(&striped).fillRect(0, 0, 10, 40, Qt::red);
    OverlayItem cut;
    cut.image = striped;
    cut.rect = QRect(-10, 0, 100, 40);
    OverlayItem turned;
    turned.imagePath = files["$JPEG"];
    turned.image = QImage(20, 40, QImage::Format_ARGB32);
    turned.rect = QRect(0, 0, 20, 40);

    QTemporaryDir out;
    const OverlayPlan plan = OverlayGraph::plan({cut, turned}, out.path());
    QVERIFY(OverlayGraph::writePictures(plan));

    const QImage p1(out.filePath("p1.png"));
    QCOMPARE(p1.size(), QSize(90, 40));
    // The cut takes off exactly the 10 red columns, so both corners must be pure blue.
    QVERIFY(near(p1.pixel(0, 0), Qt::blue, 0));
    QVERIFY(near(p1.pixel(89, 39), Qt::blue, 0));
    const QImage p2(out.filePath("p2.png"));
    QCOMPARE(p2.size(), QSize(20, 40));
    // The turned JPEG comes out red on top and blue below; the tolerance of 40 allows for JPEG
    // coding.
    QVERIFY(near(p2.pixel(10, 5), Qt::red, 40));
    QVERIFY(near(p2.pixel(10, 34), Qt::blue, 40));

    // A path inside a folder that does not exist must make writePictures report failure.
    OverlayPlan unwritable = plan;
    unwritable.pictures[0].path = out.filePath("missing-folder/p1.png");
    QVERIFY(!OverlayGraph::writePictures(unwritable));
}

void TestOverlayGraph::graphRunsThroughFfmpeg()
{
    const QString clip = TestMedia::make("overlay_black.mp4", {
        "-f", "lavfi", "-i", "color=c=black:size=320x240:rate=25:duration=1.2",
        "-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p"});
    QVERIFY(!clip.isEmpty());

    // From its own file; nOpacity 30 gives aa=0.7, so over black the red lands near 178.
    OverlayItem red;  // own file, 30 % transparent
    red.imagePath = fixtures.filePath("red40.png");
    QVERIFY(solid({40, 40}, Qt::red).save(red.imagePath));
    red.image = QImage(40, 40, QImage::Format_ARGB32);
    red.rect = QRect(100, 60, 40, 40);
    red.nOpacity = 30;
    // x -20 with width 60 leaves columns 0 to 39 visible, so x 10 is green and x 42 is black.
    OverlayItem green;  // cut at the left edge, written by us
    green.image = solid({60, 30}, Qt::green);
    green.rect = QRect(-20, 150, 60, 30);
    // The gif lasts 0.4 s. The duration check below fails if it cut the 1.2 s clip short.
    OverlayItem blue;  // animated gif, looped for the whole clip
    blue.imagePath = files["$GIF"];
    blue.image = QImage(64, 48, QImage::Format_ARGB32);
    blue.rect = QRect(200, 20, 64, 48);

    QTemporaryDir out;
    const OverlayPlan plan = OverlayGraph::plan({red, green, blue}, out.path());
    QVERIFY(OverlayGraph::writePictures(plan));
    const QString dest = out.filePath("out.mp4");
    QString errors;
    QCOMPARE(TestMedia::runFfmpeg(OverlayGraph::arguments(clip, plan, dest), &errors), 0);
    QVERIFY2(qAbs(TestMedia::durationOf(dest) - TestMedia::durationOf(clip)) < 0.1,
             qPrintable(errors));

    // At 1.0 s the gif has already passed its own 0.4 s, so blue here shows it loops.
    const QImage frame = TestMedia::frameAt(dest, 1.0);
    QCOMPARE(frame.size(), QSize(320, 240));
    QVERIFY(near(frame.pixel(120, 80), QColor(178, 0, 0), 16));  // 255 x 0.7
    QVERIFY(near(frame.pixel(10, 165), Qt::green, 30));
    QVERIFY(near(frame.pixel(42, 165), Qt::black, 16));  // the cut-off 20 columns
    QVERIFY(near(frame.pixel(230, 40), Qt::blue, 30));
    QVERIFY(near(frame.pixel(300, 220), Qt::black, 16));
}

void TestOverlayGraph::textRenderedAtShownSize()
{
    // A box lays its text out in 400 x 200 and the preview shows it squeezed
    // into 200 x 150: rendered for that size, the ink lands where the
    // squeezed layout puts it.
    QFont font("DejaVu Sans");
    // The fifth argument is the layout size and the sixth the size the image is rendered at.
    const QImage layout =
        OverlayPicture::renderText("TEST", font, 48, Qt::white, {400, 200}, {400, 200});
    const QImage shown =
        OverlayPicture::renderText("TEST", font, 48, Qt::white, {400, 200}, {200, 150});
    QCOMPARE(shown.size(), QSize(200, 150));

    // Bounding box of every pixel with alpha above 128.
    auto ink = [](const QImage& img) {
        QRect r;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (qAlpha(img.pixel(x, y)) > 128)
                    r |= QRect(x, y, 1, 1);
        return r;
    };
    const QRect big = ink(layout);
    const QRect small = ink(shown);
    QVERIFY(big.width() > 50);
    // Width shrinks by 200/400 and height by 150/200. A left edge at 40 in the big image must land
    // within 2 of 20; a top at 80 must land within 2 of 60.
    QVERIFY(qAbs(small.left() - big.left() / 2) <= 2);
    QVERIFY(qAbs(small.right() - big.right() / 2) <= 2);
    QVERIFY(qAbs(small.top() - big.top() * 3 / 4) <= 2);
    QVERIFY(qAbs(small.bottom() - big.bottom() * 3 / 4) <= 2);

    // Japanese and Cyrillic find a font with real glyphs, not empty boxes.
    const QFontMetrics metrics(font);
    for (uint c : {0x65E5u, 0x672Cu, 0x0416u, 0x00E9u})
        QVERIFY2(metrics.inFontUcs4(c), qPrintable(QString::number(c, 16)));
    // A layout with zero width gives a null image.
    QVERIFY(OverlayPicture::renderText("x", font, 12, Qt::white, {0, 10}, {10, 10}).isNull());
}

QTEST_MAIN(TestOverlayGraph)
#include "tst_overlaygraph.moc"
