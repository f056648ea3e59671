// Marks carried from one video's frame to another's.
#include <QtTest>

#include "base/FrameScale.h"

// Checks FrameScale's mapping of rectangles, frame shapes, rotations and delogo areas from one
// frame size to another.
class TestFrameScale : public QObject
{
    Q_OBJECT
private slots:
    // Each row gives a source size, a target size, a rectangle and the rectangle expected after
    // scaling by the two sizes' ratio.
    void rects_data()
    {
        QTest::addColumn<QSize>("from");
        QTest::addColumn<QSize>("to");
        QTest::addColumn<QRect>("in");
        QTest::addColumn<QRect>("out");
        QTest::newRow("same size") << QSize(640, 360) << QSize(640, 360) << QRect(10, 20, 30, 40)
                                   << QRect(10, 20, 30, 40);
        QTest::newRow("twice the size") << QSize(640, 360) << QSize(1280, 720) << QRect(10, 20, 30, 40)
                                        << QRect(20, 40, 60, 80);
        QTest::newRow("half the size") << QSize(1920, 1080) << QSize(960, 540) << QRect(1700, 40, 180, 90)
                                       << QRect(850, 20, 90, 45);
        // 1280 -> 854: the edges 100 and 200 land on 66.7 and 133.4.
        QTest::newRow("odd ratio, edges rounded") << QSize(1280, 720) << QSize(854, 480)
                                                  << QRect(100, 30, 100, 60) << QRect(67, 20, 66, 40);
        // Widths come from the rounded edges, so the row above gives 133 - 67 = 66, not 66.7
        // rounded to 67. Here 1180..1280 and 620..720 scale to 787.2..854 and 413.3..480, so the
        // result ends exactly at the frame's edge.
        QTest::newRow("corner area stays inside") << QSize(1280, 720) << QSize(854, 480)
                                                  << QRect(1180, 620, 100, 100) << QRect(787, 413, 67, 67);
    }
    void rects()
    {
        QFETCH(QSize, from);
        QFETCH(QSize, to);
        QFETCH(QRect, in);
        QFETCH(QRect, out);
        QCOMPARE(FrameScale::rect(in, from, to), out);
        // Every row's result must also fit inside the target frame.
        QVERIFY(QRect(QPoint(0, 0), to).contains(FrameScale::rect(in, from, to)));
    }

    // A watermark box may hang over the edge; scaled, it still does, by the
    // scaled amount, so its picture is not squeezed.
    void boxesMayReachOutside()
    {
        const QRect box(-20, 300, 100, 80);
        // scaled() doubles the box as it is, still hanging past the left edge; rect() clips it to
        // the 1280 x 720 frame, so x -40..160 becomes 0..160 and y 600..760 becomes 600..720.
        QCOMPARE(FrameScale::scaled(box, QSize(640, 360), QSize(1280, 720)), QRect(-40, 600, 200, 160));
        QCOMPARE(FrameScale::rect(box, QSize(640, 360), QSize(1280, 720)), QRect(0, 600, 160, 120));
    }

    // Sizes count as the same shape within rounding: 1920 x 1080 brought to 480 rows is 853.3
    // wide, which 854 x 480 matches; 4:3, portrait or invalid sizes do not.
    void shapes_data()
    {
        QTest::addColumn<QSize>("from");
        QTest::addColumn<QSize>("to");
        QTest::addColumn<bool>("same");
        QTest::newRow("equal") << QSize(640, 360) << QSize(640, 360) << true;
        QTest::newRow("16:9 at 2x") << QSize(640, 360) << QSize(1280, 720) << true;
        QTest::newRow("854x480 rounded to even") << QSize(1920, 1080) << QSize(854, 480) << true;
        QTest::newRow("4:3 beside 16:9") << QSize(1280, 720) << QSize(640, 480) << false;
        QTest::newRow("portrait beside landscape") << QSize(1280, 720) << QSize(720, 1280) << false;
        QTest::newRow("unknown size") << QSize(1280, 720) << QSize() << false;
    }
    void shapes()
    {
        QFETCH(QSize, from);
        QFETCH(QSize, to);
        QFETCH(bool, same);
        QCOMPARE(FrameScale::sameShape(from, to), same);
        // The result must not depend on argument order.
        QCOMPARE(FrameScale::sameShape(to, from), same);
    }

    void uprightTurnsQuarters_data()
    {
        QTest::addColumn<double>("rotation");
        QTest::addColumn<QSize>("upright");
        QTest::newRow("none") << 0.0 << QSize(1920, 1080);
        // Quarter turns either way swap width and height; half turns keep them.
        QTest::newRow("90") << 90.0 << QSize(1080, 1920);
        QTest::newRow("-90") << -90.0 << QSize(1080, 1920);
        QTest::newRow("180") << 180.0 << QSize(1920, 1080);
    }
    void uprightTurnsQuarters()
    {
        QFETCH(double, rotation);
        QFETCH(QSize, upright);
        QCOMPARE(FrameScale::upright(QSize(1920, 1080), rotation), upright);
    }

    // The ranges and methods stay; only the rectangles move.
    void areasKeepRangesAndMethods()
    {
        DelogoArea ranged(QRect(100, 50, 40, 20), 1.5, 4.25);
        ranged.method = CleanFillMethod::Automatic;
        const DelogoArea whole(QRect(0, 0, 64, 36));
        const QVector<DelogoArea> out
            = FrameScale::areas({ranged, whole}, QSize(640, 360), QSize(1280, 720));
        QCOMPARE(out.size(), 2);
        QCOMPARE(out[0].rect, QRect(200, 100, 80, 40));
        QCOMPARE(out[0].start, 1.5);
        QCOMPARE(out[0].end, 4.25);
        QCOMPARE(out[0].method, CleanFillMethod::Automatic);
        QCOMPARE(out[1].rect, QRect(0, 0, 128, 72));
        // The area made from a rectangle alone still reports whole() after scaling, now 128 x 72.
        QVERIFY(out[1].whole());
    }
};

// main() with a QCoreApplication but no GUI application; the moc include serves the Q_OBJECT class
// in this file.
QTEST_GUILESS_MAIN(TestFrameScale)
#include "tst_frame_scale.moc"
