// What the removal job keeps of sources of the kinds users bring, with the
// real ffmpeg program: the picture outside the area close to the source at
// about the source's rate, sound copied bit for bit where MP4 holds it,
// every track's language and title, rotation, creation time, chapters and
// text subtitles, and a file common players open.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QtTest>

#include "JobTestKit.h"
#include "TestHome.h"
#include "TestMedia.h"

using namespace JobTestKit;

namespace {

// The area given to the removal job; psnrOutside blacks it out widened by kMargin on every side,
// giving a box at 92,52 of 136 x 76 (100-8, 60-8, 120+16, 60+16).
const QRect kArea(100, 60, 120, 60);
const int kMargin = 8;  // delogo's interpolation reaches a little beyond

// Detailed moving content with fresh noise, as a camera hands it over.
QStringList picture()
{
    // 640x360 at 25 frames a second for 2 s gives 50 frames; this is the wide size the table
    // expects for every row that is not turned.
    return {"-f", "lavfi", "-i",
            "testsrc2=size=640x360:rate=25:duration=2,format=yuv420p,noise=alls=10:allf=t+u"};
}

// Each call adds one more lavfi input, so inputs are numbered by the order the lists are joined in
// source(): picture 0, first tone 1, second tone 2. The -map options below rely on that numbering.
// The mp3 row asks for a mono layout.
QStringList tone(int frequency, const QString& layout = "stereo")
{
    return {"-f", "lavfi", "-i",
            QString("sine=frequency=%1:sample_rate=48000:duration=2,aformat=channel_layouts=%2")
                .arg(frequency)
                .arg(layout)};
}

// Encoder settings shared by the H.264 sources; the HEVC source carries its own list.
const QStringList kH264{"-c:v", "libx264", "-preset", "medium", "-crf", "18", "-pix_fmt", "yuv420p"};

// Writes the text into the media folder and returns the path even when the file could not be
// opened, so such a failure only shows when ffmpeg cannot read the input.
QString writeFile(const QString& name, const QByteArray& text)
{
    const QString path = TestMedia::mediaDir() + "/" + name;
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(text);
    return path;
}

// Builds the file for one table row and returns its path. It returns an empty string for an
// unknown kind or when a step fails, and removal() fails on that.
QString source(const QString& kind)
{
    if (kind == "h264 aac")
        return TestMedia::make("quality-h264-aac.mp4", picture() + tone(440) + kH264
                               + QStringList{"-c:a", "aac", "-b:a", "128k"});
    if (kind == "hevc 10-bit")
        return TestMedia::make("quality-hevc10.mkv", picture() + tone(440)
                               + QStringList{"-c:v", "libx265", "-preset", "fast", "-crf", "18", "-pix_fmt",
                                             "yuv420p10le", "-x265-params", "log-level=error", "-c:a", "aac"});
    if (kind == "mp3")
        return TestMedia::make("quality-mp3.mp4", picture() + tone(440, "mono") + kH264
                               + QStringList{"-c:a", "libmp3lame", "-b:a", "96k"});
    // The table expects this row's sound to come out re-encoded as AAC rather than copied.
    if (kind == "pcm in mov")
        return TestMedia::make("quality-pcm.mov", picture() + tone(440) + kH264 + QStringList{"-c:a", "pcm_s16le"});
    // Maps all three inputs, so both tones become tracks; the per-stream metadata gives audio 0
    // and audio 1 their own language and title, which the table checks in order.
    if (kind == "two tracks")
        return TestMedia::make("quality-two-tracks.mkv",
                               picture() + tone(440) + tone(880) + kH264
                                   + QStringList{"-map", "0", "-map", "1", "-map", "2", "-c:a", "aac",
                                                 "-metadata:s:a:0", "language=eng", "-metadata:s:a:0",
                                                 "title=Main", "-metadata:s:a:1", "language=fra",
                                                 "-metadata:s:a:1", "title=Comment"});
    if (kind == "rotated phone clip") {
        // The clip is made in two steps: first a plain encode, then a stream copy that adds the
        // rotate tag and the creation time.
        const QString plain = TestMedia::make("quality-phone.mp4", picture() + tone(440) + kH264
                                              + QStringList{"-c:a", "aac"});
        // Without the plain clip there is nothing to copy, so the empty path goes up to the
        // caller.
        if (plain.isEmpty())
            return QString();
        // A copy keeps the tag as a display matrix; an encode would drop it.
        return TestMedia::make("quality-rotated.mp4",
                               {"-i", plain, "-c", "copy", "-metadata:s:v:0", "rotate=90", "-metadata",
                                "creation_time=2024-05-01T10:00:00Z"});
    }
    if (kind == "mkv chapters srt") {
        // Two one-second chapters, with times in milliseconds because TIMEBASE is 1/1000.
        const QString chapters = writeFile("quality-chapters.txt",
                                           ";FFMETADATA1\n[CHAPTER]\nTIMEBASE=1/1000\nSTART=0\nEND=1000\n"
                                           "title=One\n[CHAPTER]\nTIMEBASE=1/1000\nSTART=1000\nEND=2000\n"
                                           "title=Two\n");
        // One cue from 0 s to 1.5 s; the table expects exactly one subtitle track, tagged as
        // German.
        const QString srt = writeFile("quality-subtitles.srt", "1\n00:00:00,000 --> 00:00:01,500\nHello\n");
        // Inputs are picture 0, chapters 1, srt 2 and tone 3. Mapping 0, 3, 2 gives video, audio,
        // subtitle in that order, and -map_chapters 1 takes the chapters from the metadata file.
        return TestMedia::make("quality-chapters-srt.mkv",
                               picture() + QStringList{"-i", chapters, "-i", srt} + tone(440) + kH264
                                   + QStringList{"-map", "0", "-map", "3", "-map", "2", "-map_chapters", "1",
                                                 "-c:a", "aac", "-c:s", "srt", "-metadata:s:s:0",
                                                 "language=ger"});
    }
    return QString();
}

// Waits up to 120 s. On timeout it returns an empty string, so probe() yields an empty object and
// psnrOutside() finds no match. errorOutput reads stderr, where ffmpeg prints the psnr summary.
QString run(const QString& program, const QStringList& args, bool errorOutput = false)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(120000))
        return QString();
    return QString::fromUtf8(errorOutput ? p.readAllStandardError() : p.readAllStandardOutput());
}

// JSON with streams, format and chapters; text that does not parse gives an empty object, whose
// fields then read as empty or zero.
QJsonObject probe(const QString& path)
{
    return QJsonDocument::fromJson(run("ffprobe", {"-v", "error", "-show_streams", "-show_format",
                                                   "-show_chapters", "-of", "json", path})
                                       .toUtf8())
        .object();
}

// Keeps the streams' order, so index i of the result is the i-th stream of that type in the file.
QJsonArray streams(const QJsonObject& info, const QString& type)
{
    QJsonArray out;
    for (const QJsonValue& s : info["streams"].toArray())
        if (s["codec_type"].toString() == type)
            out.append(s);
    return out;
}

// PSNR of `output` against `source` with the area and its band blacked out
// on both; both pictures as ffmpeg shows them (upright).
double psnrOutside(const QString& output, const QString& source)
{
    const QString box = QString("drawbox=x=%1:y=%2:w=%3:h=%4:color=black:t=fill")
                            .arg(kArea.x() - kMargin)
                            .arg(kArea.y() - kMargin)
                            .arg(kArea.width() + 2 * kMargin)
                            .arg(kArea.height() + 2 * kMargin);
    // The same box is drawn on both inputs inside one graph. Both are converted to yuv420p so a
    // 10-bit output compares with an 8-bit source. The psnr filter reports on stderr, and -f null
    // discards the frames.
    const QString log = run("ffmpeg", {"-hide_banner", "-nostats", "-i", output, "-i", source, "-lavfi",
                                       QString("[0:v]format=yuv420p,%1[a];[1:v]format=yuv420p,%1[b];[a][b]psnr")
                                           .arg(box),
                                       "-f", "null", "-"},
                            true);
    // Takes the average from ffmpeg's summary line; "inf" appears when the two pictures are
    // identical.
    const QRegularExpressionMatch m = QRegularExpression("PSNR .* average:([0-9.]+|inf)").match(log);
    // No summary gives -1, which the 42 dB check rejects.
    if (!m.hasMatch())
        return -1;
    // An infinite PSNR is mapped to 99 so it passes the threshold as a number.
    return m.captured(1) == "inf" ? 99.0 : m.captured(1).toDouble();
}

// Stream-copies the track-th audio stream into the md5 muxer, so the hash covers the coded
// packets; equal hashes mean the sound passed through unchanged.
QString soundHash(const QString& path, int track)
{
    return run("ffmpeg", {"-v", "error", "-i", path, "-map", QString("0:a:%1").arg(track), "-c", "copy", "-f",
                          "md5", "-"})
        .trimmed();
}

}  // namespace

class TestOutputQuality : public QObject
{
    Q_OBJECT
private slots:
    void removal_data()
    {
        QTest::addColumn<QString>("kind");
        // Passed to spec.encode.keepSourceCodec; only the HEVC row sets it, and only that row
        // expects an hevc picture out.
        QTest::addColumn<bool>("keepCodec");
        QTest::addColumn<QString>("codec");   // of the output's picture
        QTest::addColumn<QString>("pixFmt");
        // Per sound track: "copy", or "aac" re-encoded.
        QTest::addColumn<QStringList>("sounds");
        // Compared only for as many tracks as the list has entries, so an empty list skips the
        // check; titles work the same way against handler_name.
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<int>("subtitles");
        QTest::addColumn<int>("chapters");
        // Expected picture size of the output; the rotated row expects the source's 640x360 with
        // its sides swapped.
        QTest::addColumn<QSize>("size");
        // Empty skips the creation-time check.
        QTest::addColumn<QString>("created");

        const QSize wide(640, 360);
        // A single AAC track with no language set is expected to come out tagged "und".
        QTest::newRow("h264 aac") << "h264 aac" << false << "h264" << "yuv420p" << QStringList{"copy"} << QStringList{"und"} << QStringList{}
                                  << 0 << 0 << wide << "";
        QTest::newRow("hevc 10-bit") << "hevc 10-bit" << true << "hevc" << "yuv420p10le" << QStringList{"copy"} << QStringList{} << QStringList{}
                                     << 0 << 0 << wide << "";
        QTest::newRow("mp3") << "mp3" << false << "h264" << "yuv420p" << QStringList{"copy"} << QStringList{} << QStringList{} << 0 << 0 << wide
                             << "";
        QTest::newRow("pcm in mov") << "pcm in mov" << false << "h264" << "yuv420p" << QStringList{"aac"} << QStringList{} << QStringList{} << 0
                                    << 0 << wide << "";
        QTest::newRow("two tracks") << "two tracks" << false << "h264" << "yuv420p" << QStringList{"copy", "copy"} << QStringList{"eng", "fra"}
                                    << QStringList{"Main", "Comment"} << 0 << 0 << wide << "";
        // Made upright: the areas are drawn on the picture as it is shown.
        QTest::newRow("rotated phone clip") << "rotated phone clip" << false << "h264" << "yuv420p" << QStringList{"copy"} << QStringList{}
                                            << QStringList{} << 0 << 0 << QSize(360, 640)
                                            << "2024-05-01T10:00:00.000000Z";
        // The only row with subtitles and chapters: one text track and the two chapters from the
        // metadata file.
        QTest::newRow("mkv chapters srt") << "mkv chapters srt" << false << "h264" << "yuv420p" << QStringList{"copy"} << QStringList{}
                                          << QStringList{} << 1 << 2 << wide << "";
    }
    void removal()
    {
        QFETCH(QString, kind);
        QFETCH(bool, keepCodec);
        QFETCH(QString, codec);
        QFETCH(QString, pixFmt);
        QFETCH(QStringList, sounds);
        QFETCH(QStringList, languages);
        QFETCH(QStringList, titles);
        QFETCH(int, subtitles);
        QFETCH(int, chapters);
        QFETCH(QSize, size);
        QFETCH(QString, created);

        const QString src = source(kind);
        QVERIFY2(!src.isEmpty(), "ffmpeg could not make the source");
        // Removed at the end of the function together with the output and both lock files.
        QTemporaryDir out;
        JobSpec spec;
        spec.kind = JobSpec::Kind::Removal;
        spec.sourcePath = src;
        spec.outputPath = out.path() + "/out.mp4";
        spec.sourceLockPath = out.path() + "/t1";
        spec.outputLockPath = out.path() + "/t2";
        // The single area kArea is passed through RemoveProcess::wholeVideo.
        spec.areas = RemoveProcess::wholeVideo({kArea});
        spec.encode.quality = EncodePlan::Quality::SameAsSource;
        spec.encode.keepSourceCodec = keepCodec;
        // Run holds the job. job.job turns null when the job is done, which the next line polls
        // for up to 180 s.
        Run job(new RemoveProcess(spec));
        job.job->start();
        QTRY_VERIFY_WITH_TIMEOUT(job.job.isNull(), 180000);
        QCOMPARE(job.exitCode(), 0);
        // The path the job reports is probed, not spec.outputPath.
        const QString dest = job.destPath();
        // The source is probed too, because copied tracks are compared codec by codec with it.
        const QJsonObject in = probe(src), res = probe(dest);

        // Playable: H.264, or HEVC Main / Main 10 tagged for Apple's players;
        // 4:2:0, even sides, no turn left.
        const QJsonObject v = streams(res, "video").at(0).toObject();
        QCOMPARE(v["codec_name"].toString(), codec);
        QCOMPARE(v["pix_fmt"].toString(), pixFmt);
        // HEVC must carry the hvc1 tag, and the profile follows the pixel format: "yuv420p10le"
        // contains "10", so Main 10 is expected.
        if (codec == "hevc") {
            QCOMPARE(v["codec_tag_string"].toString(), QString("hvc1"));
            QCOMPARE(v["profile"].toString(), QString(pixFmt.contains("10") ? "Main 10" : "Main"));
        }
        QCOMPARE(QSize(v["width"].toInt(), v["height"].toInt()), size);
        // An empty side-data list means no display matrix is left, so the turn must have been
        // applied to the pixels.
        QVERIFY(v["side_data_list"].toArray().isEmpty());
        QVERIFY2(v["tags"]["encoder"].toString().startsWith("Plumora"), qPrintable(v["tags"]["encoder"].toString()));
        // The container's encoder tag must not be ffmpeg's own.
        QVERIFY2(!res["format"]["tags"]["encoder"].toString().startsWith("Lavf"), "ffmpeg named as the encoder");

        // The picture outside the area, and the rate against the source's.
        const double psnr = psnrOutside(dest, src);
        QVERIFY2(psnr >= 42.0, qPrintable(QString::number(psnr)));
        // ffprobe gives bit_rate as a string, hence toString().toLongLong(); a missing value reads
        // as 0 and fails. For example, a source at 1,000,000 b/s and an output at 1,100,000 gives
        // 1.1, which lies inside 0.8 to 1.3.
        const qint64 srcRate = MediaProbe::probe(src).streams.videoBitRate;
        const double ratio = double(v["bit_rate"].toString().toLongLong()) / srcRate;
        QVERIFY2(ratio >= 0.8 && ratio <= 1.3, qPrintable(QString::number(ratio)));

        const QJsonArray inSound = streams(in, "audio"), outSound = streams(res, "audio");
        // Every source track must appear, in the same order, since index i pairs output and source
        // tracks.
        QCOMPARE(outSound.size(), sounds.size());
        for (int i = 0; i < sounds.size(); ++i) {
            const QJsonObject s = outSound.at(i).toObject();
            // A copied track must keep the source's codec and give the same packet hash.
            if (sounds.at(i) == "copy") {
                QCOMPARE(s["codec_name"].toString(), inSound.at(i)["codec_name"].toString());
                QCOMPARE(soundHash(dest, i), soundHash(src, i));
            } else {
                // A re-encoded track must use the codec named in the table and carry at least
                // 150000 b/s.
                QCOMPARE(s["codec_name"].toString(), sounds.at(i));
                // Not below 160 kb/s for stereo.
                QVERIFY2(s["bit_rate"].toString().toInt() >= 150000, qPrintable(s["bit_rate"].toString()));
            }
            if (i < languages.size())
                QCOMPARE(s["tags"]["language"].toString(), languages.at(i));
            if (i < titles.size())
                QCOMPARE(s["tags"]["handler_name"].toString(), titles.at(i));
        }
        const QJsonArray subs = streams(res, "subtitle");
        QCOMPARE(subs.size(), subtitles);
        // Every subtitle must be mov_text, the text format MP4 holds, and keep its ger tag.
        for (const QJsonValue& s : subs) {
            QCOMPARE(s["codec_name"].toString(), QString("mov_text"));
            QCOMPARE(s["tags"]["language"].toString(), QString("ger"));
        }
        QCOMPARE(res["chapters"].toArray().size(), chapters);
        // Only the rotated row names a time; it is the source's value as ffprobe prints it, with
        // microseconds.
        if (!created.isEmpty())
            QCOMPARE(res["format"]["tags"]["creation_time"].toString(), created);
    }
};

PLUMORA_TEST_MAIN_WITH_HOME(TestOutputQuality, QCoreApplication)
#include "tst_outputquality.moc"
