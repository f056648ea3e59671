/*
 * Checks the parser for ffmpeg's standard error. timeStrToMillisecond turns clock text into
 * milliseconds. update takes one chunk and the duration found so far, may raise that duration in
 * place, and returns whether it wrote a percent. scan returns the raw field texts next to their
 * parsed values. The rows include chunks cut off mid-field and chunks that hold several lines.
 */
#include <QtTest>

#include "jobs/FfmpegProgress.h"

// Chunks as ffmpeg 5.1 writes them to standard error; progress lines end in \r.
static const char* const kHeader =
    "Input #0, mov,mp4,m4a,3gp,3g2,mj2, from 'a.mp4':\n"
    "  Metadata:\n"
    "    major_brand     : isom\n"
    "    encoder         : Lavf59.27.100\n"
    "  Duration: 00:00:10.00, start: 0.000000, bitrate: 275 kb/s\n"
    "  Stream #0:0[0x1](und): Video: h264 (High) (avc1 / 0x31637661), yuv420p(progressive), "
    "320x240 [SAR 1:1 DAR 4:3], 269 kb/s, 25 fps, 25 tbr, 12800 tbn (default)\n";

class TestFfmpegProgress : public QObject
{
    Q_OBJECT
private slots:
    void timeParser_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("ms");
        QTest::newRow("minutes and fraction") << "00:01:23.45" << qint64(83450);
        QTest::newRow("hours") << "02:00:00.00" << qint64(7200000);
        QTest::newRow("all fields") << "12:34:56.789" << qint64(45296789);
        QTest::newRow("half second") << "00:00:10.50" << qint64(10500);
        QTest::newRow("N/A") << "N/A" << qint64(0);
        // Only exactly three colon-separated fields parse; two or four fields give 0, as N/A and
        // empty text do.
        QTest::newRow("two parts") << "01:02" << qint64(0);
        QTest::newRow("four parts") << "00:00:01:00" << qint64(0);
        QTest::newRow("empty") << "" << qint64(0);
        // An unreadable seconds field counts as 0 while the other fields still count, so this row
        // gives just the 1 minute, 60000.
        QTest::newRow("garbage seconds") << "00:01:xx" << qint64(60000);
        // ffmpeg's placeholder for an unknown timestamp; must not overflow.
        QTest::newRow("huge negative hours") << "-577014:32:22.77" << qint64(-2077248457230LL);
    }
    void timeParser()
    {
        QFETCH(QString, text);
        QFETCH(qint64, ms);
        // For the negative row the sign applies to the hours only: -577014 h is -2077250400000 ms,
        // then 32 min (1920000) and 22.77 s (22770) are added, giving -2077248457230. The hours
        // product alone is far beyond 32 bits.
        QCOMPARE(FfmpegProgress::timeStrToMillisecond(text), ms);
    }

    void chunks_data()
    {
        QTest::addColumn<QString>("chunk");
        QTest::addColumn<qint64>("durationBefore");
        QTest::addColumn<qint64>("durationAfter");
        QTest::addColumn<bool>("emits");
        QTest::addColumn<int>("percent");

        QTest::newRow("header sets duration") << QString(kHeader) << qint64(0) << qint64(10000) << false << 0;
        // The duration is only ever raised: a later, shorter Duration line leaves the 10000
        // already found.
        QTest::newRow("shorter duration kept out")
            << "  Duration: 00:00:05.00, start: 0.000000, bitrate: 90 kb/s\n" << qint64(10000) << qint64(10000) << false << 0;
        QTest::newRow("longer duration taken")
            << "  Duration: 00:00:12.00, start: 0.000000, bitrate: 90 kb/s\n" << qint64(10000) << qint64(12000) << false << 0;
        QTest::newRow("duration N/A")
            << "  Duration: N/A, start: 0.000000, bitrate: N/A\n" << qint64(0) << qint64(0) << false << 0;
        QTest::newRow("duration cut at chunk end") << "  Duration: 00:00:0" << qint64(0) << qint64(0) << false << 0;
        QTest::newRow("half way")
            << "frame=  125 fps= 61 q=29.0 size=     512kB time=00:00:05.00 bitrate= 838.9kbits/s speed=2.44x    \r"
            << qint64(10000) << qint64(10000) << true << 50;
        // 9880 of 10000 is 98.8, which is truncated to 98 rather than rounded.
        QTest::newRow("final line")
            << "frame=  250 fps= 60 q=-1.0 Lsize=    1021kB time=00:00:09.88 bitrate= 846.5kbits/s speed=2.38x    \n"
               "video:1012kB audio:0kB subtitle:0kB other streams:0kB global headers:0kB muxing overhead: 0.79%\n"
            << qint64(10000) << qint64(10000) << true << 98;
        // 10500 of 10000 gives 105, so a percent above 100 is passed on as it is.
        QTest::newRow("overshoot not clamped")
            << "frame=  262 fps= 60 q=29.0 size=    1024kB time=00:00:10.50 bitrate= 798.9kbits/s speed=2.4x    \r"
            << qint64(10000) << qint64(10000) << true << 105;
        QTest::newRow("time N/A")
            << "frame=    0 fps=0.0 q=0.0 size=       0kB time=N/A bitrate=N/A speed=N/A    \r"
            << qint64(10000) << qint64(10000) << true << 0;
        // A time= value is only taken once the following bitrate= has arrived, so a chunk that
        // ends right after the time emits nothing.
        QTest::newRow("no bitrate after time")
            << "frame=   12 fps=0.0 q=29.0 size=       0kB time=00:00:00.44" << qint64(10000) << qint64(10000) << false << 0;
        QTest::newRow("duration still 0")
            << "frame=  125 fps= 61 q=29.0 size=     512kB time=00:00:05.00 bitrate= 838.9kbits/s speed=2.44x    \r"
            << qint64(0) << qint64(0) << false << 0;
        // A negative time emits nothing even though the duration is known.
        QTest::newRow("unknown timestamp")
            << "frame=    0 fps=0.0 q=0.0 size=       0kB time=-577014:32:22.77 bitrate=  -0.0kbits/s speed=N/A    \r"
            << qint64(10000) << qint64(10000) << false << 0;
        // Only the first time= in a chunk is read: 1000 of 4000 gives 25, not the 50 of the second
        // line.
        QTest::newRow("first of two lines counts")
            << "frame=   25 fps=0.0 q=29.0 size=       0kB time=00:00:01.00 bitrate=   0.4kbits/s speed=1.9x    \r"
               "frame=   50 fps= 48 q=29.0 size=     256kB time=00:00:02.00 bitrate=1048.2kbits/s speed=1.9x    \r"
            << qint64(4000) << qint64(4000) << true << 25;
        // When that first time= lacks its bitrate=, the later complete line is not used either.
        QTest::newRow("first time lacks bitrate")
            << "time=00:00:01.00 speed=1x\rframe=   50 fps= 48 q=29.0 size=     256kB time=00:00:02.00 bitrate=1048.2kbits/s\r"
            << qint64(4000) << qint64(4000) << false << 0;
        // The duration is taken before the percent is formed, so one chunk can set 10000 and also
        // yield 2500 of it, which is 25.
        QTest::newRow("duration and time together")
            << QString(kHeader) + "Press [q] to stop, [?] for help\n"
               "frame=    1 fps=0.0 q=0.0 size=       0kB time=00:00:02.50 bitrate=N/A speed=   0x    \r"
            << qint64(0) << qint64(10000) << true << 25;
    }
    void chunks()
    {
        QFETCH(QString, chunk);
        QFETCH(qint64, durationBefore);
        QFETCH(qint64, durationAfter);
        QFETCH(bool, emits);
        QFETCH(int, percent);

        qint64 duration = durationBefore;
        // -12345 marks a value that was never written: a chunk that emits nothing must leave the
        // out-value untouched.
        int got = -12345;
        QCOMPARE(FfmpegProgress::update(chunk, &duration, &got), emits);
        QCOMPARE(duration, durationAfter);
        if (emits)
            QCOMPARE(got, percent);
        else
            QCOMPARE(got, -12345);
    }

    // The overlay job logs the texts it read, so they must come out whole.
    void fieldTexts()
    {
        const FfmpegProgress::Fields f = FfmpegProgress::scan(
            QString(kHeader) + "frame=    1 fps=0.0 q=0.0 size=       0kB time=00:00:02.50 bitrate=N/A speed=   0x    \r");
        QVERIFY(f.hasDuration);
        QCOMPARE(f.durationText, QString("00:00:10.00"));
        QCOMPARE(f.durationMs, qint64(10000));
        QVERIFY(f.hasTime);
        QCOMPARE(f.timeText, QString("00:00:02.50"));
        QCOMPARE(f.timeMs, qint64(2500));
    }
};

QTEST_APPLESS_MAIN(TestFfmpegProgress)
#include "tst_ffmpegprogress.moc"
