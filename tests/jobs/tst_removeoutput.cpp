// What the removal job makes of sources of many kinds, with the real ffmpeg
// program: an MP4 that common players open, of the source's length, with
// every sound track, the logo gone and the rest of the picture kept; and a
// progress bar that moves and ends at 100 on every run.
#include <QtTest>

#include "JobTestKit.h"
#include "TestHome.h"
#include "TestMedia.h"
#include "jobs/MediaProbe.h"

using namespace JobTestKit;

namespace {

// Length of every source, and the output length must stay within 0.1 s of it.
const double kSeconds = 2.0;

// Paints kLogo solid magenta into every source, so magentaCount can find it in the source and must
// not find it in the output.
QString logoFilter()
{
    return QString("drawbox=x=%1:y=%2:w=%3:h=%4:color=0xFF00FF:t=fill")
        .arg(kLogo.x()).arg(kLogo.y()).arg(kLogo.width()).arg(kLogo.height());
}

QStringList picture(const QString& size)
{
    return {"-f", "lavfi", "-i",
            QString("testsrc2=size=%1:rate=25:duration=%2,%3").arg(size).arg(kSeconds).arg(logoFilter())};
}

QStringList tone(int frequency)
{
    return {"-f", "lavfi", "-i",
            QString("sine=frequency=%1:sample_rate=48000:duration=%2").arg(frequency).arg(kSeconds)};
}

const QStringList kH264{"-c:v", "libx264", "-preset", "ultrafast"};

// A source of each kind, made once per build tree.
QString source(const QString& kind)
{
    // Odd sides and 4:4:4 with no sound; the table expects 320 x 240 4:2:0 H.264 out.
    if (kind == "ffv1-444-odd")
        return TestMedia::make("out-ffv1-444-321x241.mkv",
                               picture("321x241") + QStringList{"-c:v", "ffv1", "-pix_fmt", "yuv444p"});
    if (kind == "h264-444")
        return TestMedia::make("out-h264-444.mp4", picture("640x360") + tone(440) + kH264
                               + QStringList{"-pix_fmt", "yuv444p", "-c:a", "aac"});
    // A plain clip plus an 800 x 600 PNG stream-copied in as a second video stream marked
    // attached_pic. That makes stream 0 the picture, stream 1 the sound and stream 2 the cover.
    if (kind == "cover") {
        const QString plain = TestMedia::make("out-plain.mp4", picture("320x240") + tone(440) + kH264
                                              + QStringList{"-pix_fmt", "yuv420p", "-c:a", "aac"});
        // A blue cover larger than the picture.
        const QString cover = TestMedia::make("out-cover.png", {"-f", "lavfi", "-i", "color=c=blue:s=800x600",
                                                                "-frames:v", "1"});
        if (plain.isEmpty() || cover.isEmpty())
            return QString();
        return TestMedia::make("out-cover.mp4", {"-i", plain, "-i", cover, "-map", "0", "-map", "1",
                                                 "-c", "copy", "-disposition:v:1", "attached_pic"});
    }
    if (kind == "two-tracks")
        return TestMedia::make("out-two-tracks.mkv", picture("320x240") + tone(440) + tone(880) + kH264
                               + QStringList{"-pix_fmt", "yuv420p", "-map", "0", "-map", "1", "-map", "2",
                                             "-c:a", "aac"});
    if (kind == "start-3600")
        return TestMedia::make("out-start-3600.mp4", picture("320x240") + tone(440) + kH264
                               + QStringList{"-pix_fmt", "yuv420p", "-c:a", "aac", "-output_ts_offset", "3600"});
    if (kind == "start-3600-mkv")
        return TestMedia::make("out-start-3600.mkv", picture("320x240") + tone(440) + kH264
                               + QStringList{"-pix_fmt", "yuv420p", "-c:a", "aac", "-output_ts_offset", "3600"});
    if (kind == "start-3600-ts")
        return TestMedia::make("out-start-3600.ts", picture("320x240") + tone(440) + kH264
                               + QStringList{"-pix_fmt", "yuv420p", "-c:a", "aac", "-output_ts_offset", "3600"});
    if (kind == "late-sound")
        // The sound covers the second half only.
        return TestMedia::make("out-late-sound.mkv",
                               picture("320x240")
                                   + QStringList{"-itsoffset", QString::number(kSeconds / 2), "-f", "lavfi", "-i",
                                                 QString("sine=frequency=440:sample_rate=48000:duration=%1")
                                                     .arg(kSeconds / 2)}
                                   + kH264 + QStringList{"-pix_fmt", "yuv420p", "-c:a", "aac"});
    if (kind == "hevc-10bit")
        return TestMedia::make("out-hevc-10bit.mp4", picture("320x240") + tone(440)
                               + QStringList{"-c:v", "libx265", "-preset", "ultrafast", "-x265-params",
                                             "log-level=none", "-pix_fmt", "yuv420p10le", "-c:a", "aac"});
    if (kind == "title")
        return TestMedia::make("out-title.mp4", picture("320x240") + tone(440) + kH264
                               + QStringList{"-pix_fmt", "yuv420p", "-c:a", "aac", "-metadata",
                                             "title=Duration: 99:00:00.00, start: 0"});
    if (kind == "silent")
        return TestMedia::make("out-silent.mp4", picture("320x240") + kH264 + QStringList{"-pix_fmt", "yuv420p"});
    return QString();
}

// Runs one job to its end; the run is watched by the caller's Run.
void runJob(Run& run)
{
    QTRY_VERIFY_WITH_TIMEOUT(run.job.isNull(), 120000);
    QCOMPARE(run.finish->count(), 1);
    QCOMPARE(run.exitCode(), 0);
}

} // namespace

class TestRemoveOutput : public QObject
{
    Q_OBJECT
private slots:
    void playableOutput_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("soundTracks");
        QTest::newRow("321x241 FFV1 4:4:4") << "ffv1-444-odd" << QSize(320, 240) << 0;
        QTest::newRow("640x360 H.264 4:4:4") << "h264-444" << QSize(640, 360) << 1;
        QTest::newRow("MP4 with a cover picture") << "cover" << QSize(320, 240) << 1;
        QTest::newRow("MKV with two sound tracks") << "two-tracks" << QSize(320, 240) << 2;
        QTest::newRow("starting at 3600 s") << "start-3600" << QSize(320, 240) << 1;
        QTest::newRow("MKV starting at 3600 s") << "start-3600-mkv" << QSize(320, 240) << 1;
        QTest::newRow("sound starting late") << "late-sound" << QSize(320, 240) << 1;
        QTest::newRow("10-bit HEVC") << "hevc-10bit" << QSize(320, 240) << 1;
    }
    void playableOutput()
    {
        QFETCH(QString, kind);
        QFETCH(QSize, size);
        QFETCH(int, soundTracks);
        const QString src = source(kind);
        QVERIFY(!src.isEmpty());
        QCOMPARE(TestMedia::streamCount(src, "a"), soundTracks);
        // Hashed before the job and again after, so the job must leave the source unchanged.
        const QByteArray sourceBefore = fileHash(src);

        QTemporaryDir out;
        const QString dest = out.path() + "/clean.mp4";
        Run run(new RemoveProcess(dest, src, {kRemove}, out.path() + "/t1", out.path() + "/t2"));
        runJob(run);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(run.destPath(), dest);

        // One string covering codec, width, height and pixel format, always H.264 4:2:0 whatever
        // the source.
        QCOMPARE(videoFormat(dest), QString("h264|%1|%2|yuv420p").arg(size.width()).arg(size.height()));
        QVERIFY2(qAbs(TestMedia::durationOf(dest) - kSeconds) <= 0.1,
                 qPrintable(QString::number(TestMedia::durationOf(dest))));
        QCOMPARE(TestMedia::streamCount(dest, "a"), soundTracks);
        QCOMPARE(fileHash(src), sourceBefore);

        // ffmpeg may repeat the first picture to line it up with the sound,
        // which moves every later one by a frame: compare with the closest.
        const QImage before = TestMedia::frameAt(src, 1.0);
        QImage after;
        double psnr = -1;
        // 0.04 s is one frame at 25 frames a second, so the three times cover one frame either
        // way; the frame with the best PSNR is kept.
        for (double t : {0.96, 1.0, 1.04}) {
            const QImage frame = TestMedia::frameAt(dest, t);
            const double p = psnrOutside(before, frame, kRemove);
            if (p > psnr) {
                psnr = p;
                after = frame;
            }
        }
        QCOMPARE(after.size(), size);
        // kLogo shrunk by 2 pixels on every side, so edges softened by coding don't count; every
        // inner pixel must be magenta in the source.
        const QRect inner = kLogo.adjusted(2, 2, -2, -2);
        QCOMPARE(magentaCount(before, inner), inner.width() * inner.height());
        QCOMPARE(magentaCount(after, kRemove), 0);
        QVERIFY2(psnr >= 35.0, qPrintable(QString::number(psnr)));
    }

    void progressEndsAtWhole_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("ordinary MP4") << "cover";
        QTest::newRow("misleading title") << "title";
        QTest::newRow("starting at 3600 s") << "start-3600";
        QTest::newRow("MKV starting at 3600 s") << "start-3600-mkv";
        // ffmpeg finds no picture after a seek in this one, so it is not
        // compared picture by picture above.
        QTest::newRow("MPEG-TS starting at 3600 s") << "start-3600-ts";
        QTest::newRow("without sound") << "silent";
    }
    void progressEndsAtWhole()
    {
        QFETCH(QString, kind);
        const QString src = source(kind);
        QVERIFY(!src.isEmpty());
        // Three runs per source, each needing strictly rising percents that end at 100.
        for (int round = 0; round < 3; ++round) {
            QTemporaryDir out;
            Run run(new RemoveProcess(out.path() + "/p.mp4", src, {kRemove}, out.path() + "/t1",
                                      out.path() + "/t2"));
            runJob(run);
            if (QTest::currentTestFailed())
                return;
            const QList<int> p = run.percents();
            QVERIFY(!p.isEmpty());
            for (int i = 1; i < p.size(); ++i)
                QVERIFY(p[i] > p[i - 1]);
            QCOMPARE(p.last(), 100);
        }
    }

    // The picture stream the player shows is mapped; without one the probe
    // picks the real picture, never the cover.
    void probeChoosesPicture_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("requested");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<int>("soundTracks");
        // requested is a stream index, with -1 for none. In the cover file, index 2 is the cover,
        // 1 the sound and 9 does not exist, and each case must give stream 0.
        QTest::newRow("cover, none asked") << "cover" << -1 << 0 << 1;
        QTest::newRow("cover asked for") << "cover" << 2 << 0 << 1;
        QTest::newRow("sound asked for") << "cover" << 1 << 0 << 1;
        QTest::newRow("out of range") << "cover" << 9 << 0 << 1;
        QTest::newRow("two tracks") << "two-tracks" << 0 << 0 << 2;
        QTest::newRow("silent") << "silent" << -1 << 0 << 0;
    }
    void probeChoosesPicture()
    {
        QFETCH(QString, kind);
        QFETCH(int, requested);
        QFETCH(int, chosen);
        QFETCH(int, soundTracks);
        const MediaInfo info = MediaProbe::probe(source(kind), requested);
        QVERIFY(info.opened);
        QCOMPARE(info.videoStream, chosen);
        QCOMPARE(info.frameSize, QSize(320, 240));
        QCOMPARE(info.audioStreams, soundTracks);
        // Within 0.1 s of 2,000,000 µs.
        QVERIFY2(qAbs(info.durationUs - qint64(kSeconds * 1e6)) <= 100000, qPrintable(QString::number(info.durationUs)));
    }

    // The length counts from the first timestamp, not from zero, in every
    // container; and from the picture when the sound starts later.
    void probeLengthFromFirstTimestamp_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("MP4") << "start-3600";
        QTest::newRow("MKV") << "start-3600-mkv";
        QTest::newRow("MPEG-TS") << "start-3600-ts";
        QTest::newRow("sound starting late") << "late-sound";
    }
    void probeLengthFromFirstTimestamp()
    {
        QFETCH(QString, kind);
        const MediaInfo info = MediaProbe::probe(source(kind));
        QVERIFY(info.opened);
        QVERIFY2(qAbs(info.durationUs - qint64(kSeconds * 1e6)) <= 100000, qPrintable(QString::number(info.durationUs)));
        // A file that does not exist must give a result that is not opened.
        QVERIFY(!MediaProbe::probe("/no/such/file.mp4").opened);
    }
};

PLUMORA_TEST_MAIN_WITH_HOME(TestRemoveOutput, QCoreApplication)
#include "tst_removeoutput.moc"
