/*
 * Checks FfmpegProgress: timeStrToMillisecond turns an "HH:MM:SS.frac" position into milliseconds,
 * and an object built from the length in microseconds is fed raw reads of ffmpeg's -progress pipe.
 * feed returns true when a read changed the percentage, percent() then gives it, and isEnded()
 * tells whether the end marker arrived.
 */
#include <QtTest>

#include "base/FfmpegProgress.h"

// One block as ffmpeg 5.1 writes it with "-progress pipe:1", position 1 s.
static const char* const kBlock =
    "frame=25\n"
    "fps=0.00\n"
    "stream_0_0_q=29.0\n"
    "bitrate= 341.9kbits/s\n"
    "total_size=48\n"
    "out_time_us=1000000\n"
    "out_time_ms=1000000\n"
    "out_time=00:00:01.000000\n"
    "dup_frames=0\n"
    "drop_frames=0\n"
    "speed=3.18x\n"
    "progress=continue\n";

class TestFfmpegProgress : public QObject
{
    Q_OBJECT
private slots:
    void timeParser_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("ms");
        // Fields add up: 12:34:56.789 is 43,200,000 + 2,040,000 + 56,789 = 45,296,789 ms.
        QTest::newRow("minutes and fraction") << "00:01:23.45" << qint64(83450);
        QTest::newRow("hours") << "02:00:00.00" << qint64(7200000);
        QTest::newRow("all fields") << "12:34:56.789" << qint64(45296789);
        QTest::newRow("half second") << "00:00:10.50" << qint64(10500);
        // Anything but three colon-separated fields gives 0.
        QTest::newRow("N/A") << "N/A" << qint64(0);
        QTest::newRow("two parts") << "01:02" << qint64(0);
        QTest::newRow("four parts") << "00:00:01:00" << qint64(0);
        QTest::newRow("empty") << "" << qint64(0);
        // Unreadable seconds count as 0 while the minutes still count. In the next row the minus
        // sign covers only the hours: -2,077,250,400,000 + 1,920,000 + 22,770 =
        // -2,077,248,457,230.
        QTest::newRow("garbage seconds") << "00:01:xx" << qint64(60000);
        // ffmpeg's placeholder for an unknown timestamp; must not overflow.
        QTest::newRow("huge negative hours") << "-577014:32:22.77" << qint64(-2077248457230LL);
        // Beyond what milliseconds can count: no time rather than a wrapped one.
        QTest::newRow("seconds past the range") << "00:00:555555555555555555555555555553.018594" << qint64(0);
        // Hours or minutes whose milliseconds leave the 64-bit range, and NaN seconds, also give
        // 0.
        QTest::newRow("hours past the range") << "9223372036854775807:00:00.00" << qint64(0);
        QTest::newRow("minutes past the range") << "00:-9223372036854775807:00.00" << qint64(0);
        QTest::newRow("not a number") << "00:00:nan" << qint64(0);
    }
    void timeParser()
    {
        QFETCH(QString, text);
        QFETCH(qint64, ms);
        QCOMPARE(FfmpegProgress::timeStrToMillisecond(text), ms);
    }

    // Each row feeds the reads in order and lists the percentages reported
    // (one per read that changed it).
    void pipe_data()
    {
        QTest::addColumn<qint64>("durationUs");
        QTest::addColumn<QList<QByteArray>>("reads");
        QTest::addColumn<QList<int>>("reported");

        // half changes only out_time_us; its out_time_ms stays 1000000, so the 25 it gives in
        // "rising" shows out_time_ms is ignored.
        const QByteArray block(kBlock);
        QByteArray half = block;
        half.replace("out_time_us=1000000", "out_time_us=500000");
        QTest::newRow("one block") << qint64(2000000) << QList<QByteArray>{block} << QList<int>{50};
        // The cut falls inside the key: the first read ends in "out_time_u" and the second starts
        // with "s=1000000", so a partial line must be kept between reads.
        QTest::newRow("line cut between reads")
            << qint64(2000000) << QList<QByteArray>{block.left(block.indexOf("_us=") + 2), block.mid(block.indexOf("_us=") + 2)} << QList<int>{50};
        // Only the read bringing the newline after out_time_us reports: 1,000,000 of 4,000,000
        // microseconds gives 25.
        QTest::newRow("byte by byte") << qint64(4000000)
            << [&] { QList<QByteArray> r; for (char c : block) r << QByteArray(1, c); return r; }()
            << QList<int>{25};
        // A line counts only once its newline arrives.
        QTest::newRow("no line end yet") << qint64(2000000) << QList<QByteArray>{"out_time_us=1000000"}
                                         << QList<int>{};
        QTest::newRow("CRLF lines") << qint64(2000000)
            << QList<QByteArray>{"out_time_us=1500000\r\nprogress=continue\r\n"} << QList<int>{75};
        QTest::newRow("N/A before the first frame")
            << qint64(2000000) << QList<QByteArray>{"out_time_us=N/A\nout_time=N/A\nprogress=continue\n"}
            << QList<int>{};
        QTest::newRow("negative while timestamps settle")
            << qint64(2000000) << QList<QByteArray>{"out_time_us=-23220\nprogress=continue\n"} << QList<int>{};
        // out_time_ms carries microseconds too; it is not read.
        QTest::newRow("out_time_ms alone") << qint64(2000000) << QList<QByteArray>{"out_time_ms=1000000\n"}
                                           << QList<int>{};
        // The percentage never falls, and an unchanged one is not reported again.
        QTest::newRow("rising") << qint64(2000000) << QList<QByteArray>{half, block} << QList<int>{25, 50};
        QTest::newRow("never backwards") << qint64(2000000) << QList<QByteArray>{block, half} << QList<int>{50};
        QTest::newRow("same value once") << qint64(2000000) << QList<QByteArray>{block, block} << QList<int>{50};
        // Sound a packet longer than the picture: held below the end.
        QTest::newRow("past the length")
            << qint64(2000000) << QList<QByteArray>{"out_time_us=2020136\nprogress=continue\n"} << QList<int>{99};
        // Positions and lengths whose hundredfold overflows 64 bits.
        QTest::newRow("position far past the length")
            << qint64(2000000) << QList<QByteArray>{"out_time_us=5555555555555555555\n"} << QList<int>{99};
        // (2^61 - 1) of (2^62 - 1) still gives 50, though a hundredfold position would overflow.
        QTest::newRow("half of a huge length")
            << qint64(4611686018427387903LL) << QList<QByteArray>{"out_time_us=2305843009213693951\n"}
            << QList<int>{50};
        // Only progress=end reaches 100; past the length a position is held at 99, and reads after
        // the end report nothing.
        QTest::newRow("end") << qint64(2000000)
            << QList<QByteArray>{block, "out_time_us=2020136\nprogress=end\n"} << QList<int>{50, 100};
        QTest::newRow("nothing after the end") << qint64(2000000)
            << QList<QByteArray>{"progress=end\n", half} << QList<int>{100};
        // With length 0 no position is reported, but the end still gives 100.
        QTest::newRow("length unknown: only the end")
            << qint64(0) << QList<QByteArray>{block, "progress=end\n"} << QList<int>{100};
    }
    void pipe()
    {
        QFETCH(qint64, durationUs);
        QFETCH(QList<QByteArray>, reads);
        QFETCH(QList<int>, reported);
        FfmpegProgress progress(durationUs);
        QList<int> got;
        for (const QByteArray& r : reads)
            if (progress.feed(r))
                got << progress.percent();
        QCOMPARE(got, reported);
        // isEnded must hold exactly in the rows where 100 was reported.
        QCOMPARE(progress.isEnded(), reported.contains(100));
    }
};

QTEST_APPLESS_MAIN(TestFfmpegProgress)
#include "tst_ffmpeg_progress.moc"
