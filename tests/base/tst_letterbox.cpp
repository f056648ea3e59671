/*
 * Checks Letterbox, which centres a video in a display area at its own aspect ratio and converts
 * points, sizes and rectangles between display and video pixels. The tests pin the layout, require
 * conversions to undo each other within a pixel, fix exact rounding, and let sizes too empty to
 * fit map one to one.
 */
#include <QtTest>

#include "base/Letterbox.h"

class TestLetterbox : public QObject
{
    Q_OBJECT
private slots:
    void fit_data();
    void fit();
    void roundTrips_data();
    void roundTrips();
    void knownPoints();
    void unknownSizesMapOneToOne();
};

void TestLetterbox::fit_data()
{
    QTest::addColumn<QSize>("video");
    QTest::addColumn<QSize>("display");
    QTest::addColumn<bool>("pillarbox");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QRect>("picture");
    // scale is video pixels per display pixel, and side bars make a pillarbox: 1920 x 1080 in 1200
    // x 540 fills 960 columns and leaves 120 per side.
    QTest::newRow("same aspect") << QSize(1920, 1080) << QSize(960, 540) << false << 2.0
                                 << QRect(0, 0, 960, 540);
    QTest::newRow("wider display") << QSize(1920, 1080) << QSize(1200, 540) << true << 2.0
                                   << QRect(120, 0, 960, 540);
    QTest::newRow("taller display") << QSize(1920, 1080) << QSize(960, 700) << false << 2.0
                                    << QRect(0, 80, 960, 540);
    // Fractional sizes are expected rounded down: 720 x 450 / 1280 = 253.1 gives 253, so x = (800
    // - 253) / 2 = 273.5 gives 273; in the next row 638.6 gives 638.
    QTest::newRow("portrait video") << QSize(720, 1280) << QSize(800, 450) << true << 1280.0 / 450
                                    << QRect(273, 0, 253, 450);
    QTest::newRow("odd sizes") << QSize(1279, 719) << QSize(641, 359) << true << 719.0 / 359
                               << QRect(1, 0, 638, 359);
    // An odd bar total puts the smaller half first: 51 spare columns give a left bar of 25.
    QTest::newRow("odd bar splits") << QSize(100, 100) << QSize(101, 50) << true << 2.0
                                    << QRect(25, 0, 50, 50);
    QTest::newRow("small video, large display") << QSize(128, 72) << QSize(830, 500) << false
                                                << 128.0 / 830 << QRect(0, 17, 830, 466);
}

void TestLetterbox::fit()
{
    QFETCH(QSize, video);
    QFETCH(QSize, display);
    const Letterbox box(video, display);
    QVERIFY(box.isValid());
    QTEST(box.isPillarbox(), "pillarbox");
    QTEST(box.scale(), "scale");
    QTEST(box.pictureRect(), "picture");
    // The picture's corners are the video's corners, to a display pixel.
    const QRect p = box.pictureRect();
    QCOMPARE(box.toVideo(p.topLeft()), QPoint(0, 0));
    // The far corner may miss the video size by ceil(scale), one display pixel's worth of video
    // pixels.
    const QPoint end = box.toVideo(p.topLeft() + QPoint(p.width(), p.height()));
    QVERIFY(qAbs(end.x() - video.width()) <= qCeil(box.scale()));
    QVERIFY(qAbs(end.y() - video.height()) <= qCeil(box.scale()));
}

void TestLetterbox::roundTrips_data()
{
    QTest::addColumn<QSize>("video");
    QTest::addColumn<QSize>("display");
    QTest::newRow("same aspect") << QSize(1920, 1080) << QSize(960, 540);
    QTest::newRow("pillarbox") << QSize(1920, 1080) << QSize(1200, 540);
    QTest::newRow("letterbox") << QSize(1920, 1080) << QSize(960, 700);
    QTest::newRow("portrait") << QSize(720, 1280) << QSize(800, 450);
    QTest::newRow("odd sizes") << QSize(1279, 719) << QSize(641, 359);
    QTest::newRow("video smaller than display") << QSize(128, 72) << QSize(830, 500);
    QTest::newRow("odd and smaller") << QSize(175, 99) << QSize(613, 411);
}

// From the coarser grid to the finer one and back lands on the same pixel;
// the other way round is off by less than one coarse pixel.
void TestLetterbox::roundTrips()
{
    QFETCH(QSize, video);
    QFETCH(QSize, display);
    const Letterbox box(video, display);
    // A round trip starting on the coarser grid must be exact; one starting on the finer grid may
    // drift up to 2 x tolerance in Manhattan length, where tolerance is ceil(1) = 1 at scale 2 and
    // ceil(3.24) = 4 at scale 128 / 830.
    const bool videoIsFiner = box.scale() >= 1.0;
    const int tolerance = qCeil(videoIsFiner ? box.scale() / 2 : 0.5 / box.scale());
    // Samples run 40 pixels past each edge, so the bars and beyond must convert too.
    for (int x = -40; x <= display.width() + 40; x += 7) {
        for (int y = -40; y <= display.height() + 40; y += 11) {
            const QPoint d(x, y);
            const QPoint back = box.toDisplay(box.toVideo(d));
            const QPoint v = box.toVideo(QPoint(x, y) * 2);
            const QPoint vBack = box.toVideo(box.toDisplay(v));
            if (videoIsFiner) {
                QCOMPARE(back, d);
                QVERIFY2((vBack - v).manhattanLength() <= 2 * tolerance, qPrintable(QString("%1,%2").arg(v.x()).arg(v.y())));
            } else {
                QCOMPARE(vBack, v);
                QVERIFY((back - d).manhattanLength() <= 2 * tolerance);
            }
        }
    }
    // Sizes follow the same rule and do not depend on where a rectangle is.
    for (int w = 1; w < 300; w += 13) {
        const QSize s(w, w / 2 + 1);
        if (videoIsFiner)
            QCOMPARE(box.toDisplay(box.toVideo(s)), s);
        else
            QCOMPARE(box.toVideo(box.toDisplay(s)), s);
        QCOMPARE(box.toVideo(QRect(QPoint(3, 5), s)).size(), box.toVideo(QRect(QPoint(250, 170), s)).size());
    }
}

void TestLetterbox::knownPoints()
{
    // 1920 x 1080 in 1200 x 540: bars of 120 display pixels, two video
    // pixels per display pixel.
    const Letterbox box(QSize(1920, 1080), QSize(1200, 540));
    // (200 - 120) x 2 = 160 and 100 x 2 = 200; a point in the left bar gives (100 - 120) x 2 =
    // -40.
    QCOMPARE(box.toVideo(QPoint(200, 100)), QPoint(160, 200));
    QCOMPARE(box.toVideo(QPoint(100, 0)), QPoint(-40, 0));
    QCOMPARE(box.toDisplay(QRect(160, 200, 224, 124)), QRect(200, 100, 112, 62));
    // Halves go up on both sides of the picture's edge alike.
    const Letterbox third(QSize(300, 100), QSize(200, 100));
    QCOMPARE(third.scale(), 1.5);
    // 100 / 1.5 = 66.7 rows, expected as 66, leave 34 for bars of 17.
    QCOMPARE(third.pictureRect(), QRect(0, 17, 200, 66));
    // 1 x 1.5 = 1.5 rounds up to 2, and -1.5 rounds up to -1, not away from zero.
    QCOMPARE(third.toVideo(QPoint(1, 17)), QPoint(2, 0));
    QCOMPARE(third.toVideo(QPoint(-1, 17)), QPoint(-1, 0));
    // Corner and size convert apart: (1.5, 0) gives (2, 0), and 3 x 1 gives 4.5 x 1.5, rounded up
    // to 5 x 2.
    QCOMPARE(third.toVideo(QRect(1, 17, 3, 1)), QRect(2, 0, 5, 2));
}

void TestLetterbox::unknownSizesMapOneToOne()
{
    for (const QSize& video : {QSize(0, 0), QSize(1920, 0), QSize(1920, 1080)}) {
        // Each pair has an empty side, video or display; such a box is invalid, keeps scale 1 and
        // copies coordinates unchanged.
        const QSize display = video.isEmpty() ? QSize(640, 360) : QSize(0, 360);
        const Letterbox box(video, display);
        QVERIFY(!box.isValid());
        QCOMPARE(box.scale(), 1.0);
        QCOMPARE(box.toVideo(QPoint(17, 23)), QPoint(17, 23));
        QCOMPARE(box.toDisplay(QSize(40, 30)), QSize(40, 30));
    }
}

QTEST_GUILESS_MAIN(TestLetterbox)
#include "tst_letterbox.moc"
