// The detector against clips with logos drawn where we know them: each logo
// must be found (intersection over union >= 0.8, its time span within half a
// second) and nothing else proposed.
#include <QtTest>

#include "TestMedia.h"
#include "detect/WatermarkDetector.h"

namespace {

struct Truth
{
    QRect box;
    double start = 0;
    double end = 0;
};

const QString kFont = QStringLiteral("/usr/share/fonts/truetype/open-sans/OpenSans-Regular.ttf");

// Logo pieces append to a lavfi graph that ends in the picture.
// An opaque plate with black text on it; the plate is the logo's box.
QString textLogo(const QRect& r, const QString& when = QString())
{
    const QString enable = when.isEmpty() ? QString() : QString(":enable='%1'").arg(when);
    return QString(",drawbox=x=%1:y=%2:w=%3:h=%4:color=white:t=fill%5,"
                   "drawtext=fontfile=%6:text=LOGO:fontsize=%7:fontcolor=black:x=%8:y=%9%5")
        .arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).arg(enable, kFont)
        .arg(r.height() * 2 / 3).arg(r.x() + 8).arg(r.y() + r.height() / 8);
}

// A half see-through white plate with text, laid over the picture.
QString glassLogo(const QRect& r)
{
    return QString("[under];color=c=white@0.5:s=%1x%2:r=25,format=rgba,"
                   "drawtext=fontfile=%3:text=MARK:fontsize=%4:fontcolor=black@0.5:x=10:y=%5[glass];"
                   "[under][glass]overlay=%6:%7:shortest=1")
        .arg(r.width()).arg(r.height()).arg(kFont).arg(r.height() / 2).arg(r.height() / 4)
        .arg(r.x()).arg(r.y());
}

// A test pattern panned quickly in both directions: every pixel changes.
const QString kMoving = QStringLiteral(
    "testsrc2=s=1280x720:r=25:d=8,crop=640:360:x='320+300*sin(t*1.3)':y='180+170*cos(t*0.9)'");
// A slow drift of a few pixels a second under camera grain.
const QString kNearlyStill = QStringLiteral(
    "testsrc2=s=1280x720:r=25:d=8,crop=640:360:x='300+t*3':y='200+t*2',noise=alls=20:allf=t");

// The clip from one lavfi graph, H.264 at a low cost.
QString clip(const QString& name, const QString& graph)
{
    return TestMedia::make(name, {"-f", "lavfi", "-i", graph, "-c:v", "libx264", "-preset",
                                  "ultrafast", "-pix_fmt", "yuv420p"});
}

double iou(const QRect& a, const QRect& b)
{
    const QRect both = a & b;
    const double inter = double(both.width()) * both.height();
    const double uni = double(a.width()) * a.height() + double(b.width()) * b.height() - inter;
    return uni > 0 ? inter / uni : 0;
}

QString describe(const QVector<DetectedBox>& boxes)
{
    QStringList parts;
    for (const DetectedBox& b : boxes)
        parts << QString("(%1,%2 %3x%4 %5-%6s c=%7)")
                     .arg(b.box.x()).arg(b.box.y()).arg(b.box.width()).arg(b.box.height())
                     .arg(b.start, 0, 'f', 2).arg(b.end, 0, 'f', 2).arg(b.confidence, 0, 'f', 2);
    return parts.isEmpty() ? QStringLiteral("none") : parts.join(' ');
}

} // namespace

Q_DECLARE_METATYPE(QVector<Truth>)

class TestWatermarkDetector : public QObject
{
    Q_OBJECT

private slots:
    void findsLogos_data();
    void findsLogos();
    void seeThroughLogoGetsMatte();
    void cancelStopsBetweenSamples();
};

void TestWatermarkDetector::findsLogos_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("upright");
    QTest::addColumn<QVector<Truth>>("truth");

    const QRect corner(500, 20, 120, 44);
    QTest::newRow("opaque text, corner, moving picture")
        << clip("detect-corner.mp4", kMoving + textLogo(corner)) << QSize(640, 360)
        << QVector<Truth>{{corner, 0, 8}};
    const QRect centre(240, 140, 160, 80);
    QTest::newRow("see-through, centre")
        << clip("detect-centre.mp4", kMoving + glassLogo(centre)) << QSize(640, 360)
        << QVector<Truth>{{centre, 0, 8}};
    const QRect low(40, 290, 120, 44);
    QTest::newRow("nearly still picture")
        << clip("detect-still.mp4", kNearlyStill + textLogo(low)) << QSize(640, 360)
        << QVector<Truth>{{low, 0, 8}};
    QTest::newRow("changes corner half-way")
        << clip("detect-move.mp4",
                kMoving + textLogo(corner, "lt(t,4)") + textLogo(low, "gte(t,4)"))
        << QSize(640, 360) << QVector<Truth>{{corner, 0, 4}, {low, 4, 8}};
    // See-through text, no plate, moving corner half-way, over a slow pan of
    // wide colour bands: the pan leaves a band's edge standing the picture's
    // full height just beside the lower text.
    const QString slowPan = QStringLiteral(
        "testsrc2=s=960x540:r=25:d=12,crop=640:360:x='160+150*sin(t*0.7)':y='90+85*cos(t*0.5)'");
    const QString faint = QString(",drawtext=fontfile=%1:text=PLUMORA:fontsize=28:"
                                  "fontcolor=white@0.6:x=%2:y=%3:enable='%4'");
    QTest::newRow("faint text over flat colour, changes corner")
        << clip("detect-faint-move.mp4", slowPan + faint.arg(kFont).arg(500).arg(20).arg("lt(t,6)")
                    + faint.arg(kFont).arg(30).arg(300).arg("gte(t,6)"))
        << QSize(640, 360)
        << QVector<Truth>{{QRect(502, 20, 132, 20), 0, 6}, {QRect(32, 300, 132, 20), 6, 12}};
    QTest::newRow("two at once")
        << clip("detect-two.mp4", kMoving + textLogo(corner) + glassLogo(centre))
        << QSize(640, 360) << QVector<Truth>{{corner, 0, 8}, {centre, 0, 8}};
    // Static content that is not a watermark: black bars over the picture,
    // a still title card before it, a still scene throughout.
    const QString bars = ",drawbox=x=0:y=0:w=640:h=44:color=black:t=fill,"
                         "drawbox=x=0:y=316:w=640:h=44:color=black:t=fill";
    QTest::newRow("black bars, no logo")
        << clip("detect-bars.mp4", kMoving + bars) << QSize(640, 360) << QVector<Truth>{};
    const QString card = QString("color=c=0x203060:s=640x360:r=25:d=%1,format=yuv420p,"
                                 "drawtext=fontfile=%2:text='A Title':fontsize=48:"
                                 "fontcolor=white:x=200:y=150");
    const QRect belowBar(500, 52, 120, 44);
    QTest::newRow("logo just below a black bar")
        << clip("detect-bar-logo.mp4", kMoving + bars + textLogo(belowBar)) << QSize(640, 360)
        << QVector<Truth>{{belowBar, 0, 8}};
    QTest::newRow("title card, then bars, no logo")
        << TestMedia::make("detect-title.mp4",
                           {"-f", "lavfi", "-i",
                            card.arg(3).arg(kFont) + "[t];" + kMoving + ",trim=duration=5"
                                + bars + ",format=yuv420p[m];[t][m]concat=n=2:v=1",
                            "-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p"})
        << QSize(640, 360) << QVector<Truth>{};
    QTest::newRow("still scene, no logo")
        << clip("detect-card.mp4", card.arg(8).arg(kFont) + bars) << QSize(640, 360)
        << QVector<Truth>{};
    // Stored landscape, tagged to be shown turned a quarter counter-clockwise
    // (as ffmpeg shows it): the stored top right is the upright top left.
    const QString stored = clip("detect-corner.mp4", kMoving + textLogo(corner));
    QTest::newRow("phone clip turned upright")
        << TestMedia::make("detect-rotated.mp4",
                           {"-i", stored, "-c", "copy", "-metadata:s:v:0", "rotate=90"})
        << QSize(360, 640) << QVector<Truth>{{QRect(20, 640 - 500 - 120, 44, 120), 0, 8}};
}

void TestWatermarkDetector::findsLogos()
{
    QFETCH(QString, path);
    QFETCH(QSize, upright);
    QFETCH(QVector<Truth>, truth);
    QVERIFY2(!path.isEmpty(), "ffmpeg could not make the clip");

    const auto result = WatermarkDetector::detect(path);
    QVERIFY(result.opened);
    QCOMPARE(result.videoSize, upright);
    const QString found = describe(result.boxes);
    QVERIFY2(result.boxes.size() == truth.size(), qPrintable("found " + found));
    for (const Truth& t : truth) {
        double best = 0;
        const DetectedBox* match = nullptr;
        for (const DetectedBox& b : result.boxes)
            if (iou(b.box, t.box) > best) {
                best = iou(b.box, t.box);
                match = &b;
            }
        const QString where = QString("truth (%1,%2 %3x%4), found %5")
                                  .arg(t.box.x()).arg(t.box.y()).arg(t.box.width())
                                  .arg(t.box.height()).arg(found);
        QVERIFY2(best >= 0.8, qPrintable(QString("IoU %1; ").arg(best, 0, 'f', 2) + where));
        QVERIFY2(std::abs(match->start - t.start) <= 0.5, qPrintable(where));
        QVERIFY2(std::abs(match->end - t.end) <= 0.5, qPrintable(where));
        QVERIFY(match->confidence > 0 && match->confidence <= 1);
    }
}

void TestWatermarkDetector::seeThroughLogoGetsMatte()
{
    const QRect centre(240, 140, 160, 80), corner(500, 20, 120, 44);
    const QString path = clip("detect-two.mp4", kMoving + textLogo(corner) + glassLogo(centre));
    const auto result = WatermarkDetector::detect(path);
    bool seenGlass = false, seenOpaque = false;
    for (const DetectedBox& b : result.boxes) {
        if (iou(b.box, centre) >= 0.8) {
            seenGlass = true;
            QVERIFY2(b.matte.has_value(), "a see-through logo gets its matte");
            QCOMPARE(b.matte->size(), b.box.size());
            // The plate's middle, away from the text: white at half opacity.
            const QRgb p = b.matte->pixel(b.matte->width() / 2, b.matte->height() - 8);
            QVERIFY2(qAbs(qAlpha(p) - 128) < 45, qPrintable(QString::number(qAlpha(p))));
            QVERIFY2(qRed(p) > 190 && qGreen(p) > 190 && qBlue(p) > 190,
                     qPrintable(QString::number(p, 16)));
        } else if (iou(b.box, corner) >= 0.8) {
            seenOpaque = true;
            QVERIFY2(!b.matte.has_value(), "an opaque logo needs no matte");
        }
    }
    QVERIFY2(seenGlass && seenOpaque, qPrintable(describe(result.boxes)));
}

void TestWatermarkDetector::cancelStopsBetweenSamples()
{
    const QString path = clip("detect-corner.mp4", kMoving + textLogo(QRect(500, 20, 120, 44)));
    std::atomic_bool cancel{false};
    int calls = 0;
    const auto result = WatermarkDetector::detect(path, &cancel, [&](double) {
        if (++calls == 3)
            cancel = true;
    });
    QVERIFY(result.cancelled);
    QVERIFY(result.boxes.isEmpty());
    QCOMPARE(calls, 3);

    std::vector<double> seen;
    const auto full = WatermarkDetector::detect(path, nullptr, [&](double f) { seen.push_back(f); });
    QVERIFY(!full.cancelled);
    QVERIFY(std::is_sorted(seen.begin(), seen.end()));
    QCOMPARE(seen.back(), 1.0);
}

QTEST_GUILESS_MAIN(TestWatermarkDetector)
#include "tst_watermarkdetector.moc"
