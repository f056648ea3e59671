// What the probe reads from sources of the kinds users bring: codecs, bit
// depth and rates, every sound and subtitle track with its language and
// title, rotation, creation time and chapters.
#include <QtTest>

#include "TestMedia.h"
#include "jobs/MediaProbe.h"

namespace {

// A lavfi test pattern as input: 320x240, 25 frames per second, one second long; extra is appended
// to the filter text.
QStringList picture(const QString& extra = {})
{
    return {"-f", "lavfi", "-i", "testsrc2=size=320x240:rate=25:duration=1" + extra};
}

// A one-second sine at 48 kHz, forced to the given channel layout; e.g. tone(880) is an 880 Hz
// stereo input.
QStringList tone(int frequency, const QString& layout = "stereo")
{
    return {"-f", "lavfi", "-i",
            QString("sine=frequency=%1:sample_rate=48000:duration=1,aformat=channel_layouts=%2")
                .arg(frequency)
                .arg(layout)};
}

// Shared video flags: ultrafast x264 in 8-bit 4:2:0, which the rows expect as "h264" at depth 8.
const QStringList kH264{"-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p"};

// Two chapters of 500 ms each at a millisecond timebase, which the "chapters and srt" row expects
// as a count of 2. A failed open is ignored and the path is returned anyway, so the problem shows
// up when ffmpeg reads the file.
QString chapterFile()
{
    const QString path = TestMedia::mediaDir() + "/probe-chapters.txt";
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(";FFMETADATA1\n[CHAPTER]\nTIMEBASE=1/1000\nSTART=0\nEND=500\ntitle=One\n"
                "[CHAPTER]\nTIMEBASE=1/1000\nSTART=500\nEND=1000\ntitle=Two\n");
    return path;
}

// A single 0.8 s SubRip cue; the row expects the probe to name its codec "subrip".
QString subtitleFile()
{
    const QString path = TestMedia::mediaDir() + "/probe-subtitles.srt";
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write("1\n00:00:00,000 --> 00:00:00,800\nHello\n");
    return path;
}

// Turns a row's kind into a file made with TestMedia::make; an unknown kind returns an empty path,
// which tracks reports as a failed source.
QString source(const QString& kind)
{
    if (kind == "h264 aac")
        return TestMedia::make("probe-h264-aac.mp4", picture() + tone(440) + kH264
                               + QStringList{"-c:a", "aac", "-b:a", "128k", "-metadata",
                                             "creation_time=2024-05-01T10:00:00Z"});
    if (kind == "hevc 10-bit")
        return TestMedia::make("probe-hevc10.mkv", picture() + QStringList{"-c:v", "libx265", "-preset",
                                                                           "ultrafast", "-pix_fmt",
                                                                           "yuv420p10le", "-x265-params",
                                                                           "log-level=error"});
    if (kind == "mp3 mono")
        return TestMedia::make("probe-mp3.mp4", picture() + tone(440, "mono") + kH264
                               + QStringList{"-c:a", "libmp3lame", "-b:a", "96k"});
    if (kind == "pcm in mov")
        return TestMedia::make("probe-pcm.mov", picture() + tone(440) + kH264
                               + QStringList{"-c:a", "pcm_s16le"});
    // Each -map takes one input whole, the picture and both tones, so the file has two sound
    // tracks, each with its own language and title tags.
    if (kind == "two tracks")
        return TestMedia::make("probe-two-tracks.mkv",
                               picture() + tone(440) + tone(880) + kH264
                                   + QStringList{"-map", "0", "-map", "1", "-map", "2", "-c:a", "aac",
                                                 "-metadata:s:a:0", "language=eng", "-metadata:s:a:0",
                                                 "title=Main", "-metadata:s:a:1", "language=fra",
                                                 "-metadata:s:a:1", "title=Comment"});
    if (kind == "rotated") {
        // An encode drops the rotation; a copy keeps the tag as a display matrix.
        const QString plain = TestMedia::make("probe-plain.mp4", picture() + kH264);
        if (plain.isEmpty())
            return QString();
        // Stream copy with a rotate tag on the first video stream; the tracks row expects 90
        // degrees back.
        return TestMedia::make("probe-rotated.mp4", {"-i", plain, "-c", "copy", "-metadata:s:v:0", "rotate=90"});
    }
    // Input 0 is the picture, 1 the chapter metadata and 2 the subtitles; mapping inputs 0 and 2
    // and taking chapters from 1 keeps the metadata file out of the streams.
    if (kind == "chapters and srt")
        return TestMedia::make("probe-chapters-srt.mkv",
                               picture() + QStringList{"-i", chapterFile(), "-i", subtitleFile()} + kH264
                                   + QStringList{"-map", "0", "-map", "2", "-map_chapters", "1", "-c:s", "srt",
                                                 "-metadata:s:s:0", "language=ger"});
    return QString();
}

}  // namespace

class TestMediaProbe : public QObject
{
    Q_OBJECT
private slots:
    void tracks_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("videoCodec");
        QTest::addColumn<int>("depth");
        // "codec/channels/language/title" per sound track
        QTest::addColumn<QStringList>("sounds");
        QTest::addColumn<QStringList>("subtitles");  // "codec/language"
        QTest::addColumn<int>("chapters");
        QTest::addColumn<int>("rotation");  // absolute degrees
        QTest::addColumn<QString>("created");

        QTest::newRow("h264 aac") << "h264 aac" << "h264" << 8 << QStringList{"aac/2/und/SoundHandler"}
                                  << QStringList{} << 0 << 0 << "2024-05-01T10:00:00.000000Z";
        QTest::newRow("hevc 10-bit") << "hevc 10-bit" << "hevc" << 10 << QStringList{} << QStringList{} << 0
                                     << 0 << "";
        QTest::newRow("mp3 mono") << "mp3 mono" << "h264" << 8 << QStringList{"mp3/1/und/SoundHandler"}
                                  << QStringList{} << 0 << 0 << "";
        // PCM in a mov is expected with an empty language, while the mp4 rows expect "und".
        QTest::newRow("pcm in mov") << "pcm in mov" << "h264" << 8 << QStringList{"pcm_s16le/2//SoundHandler"}
                                    << QStringList{} << 0 << 0 << "";
        QTest::newRow("two tracks") << "two tracks" << "h264" << 8
                                    << QStringList{"aac/2/eng/Main", "aac/2/fra/Comment"} << QStringList{} << 0
                                    << 0 << "";
        QTest::newRow("rotated") << "rotated" << "h264" << 8 << QStringList{} << QStringList{} << 0 << 90 << "";
        QTest::newRow("chapters and srt") << "chapters and srt" << "h264" << 8 << QStringList{}
                                          << QStringList{"subrip/ger"} << 2 << 0 << "";
    }
    void tracks()
    {
        QFETCH(QString, kind);
        QFETCH(QString, videoCodec);
        QFETCH(int, depth);
        QFETCH(QStringList, sounds);
        QFETCH(QStringList, subtitles);
        QFETCH(int, chapters);
        QFETCH(int, rotation);
        QFETCH(QString, created);

        const QString path = source(kind);
        QVERIFY2(!path.isEmpty(), "ffmpeg could not make the source");
        // A failed open makes the next check fail before any field is read.
        const MediaInfo info = MediaProbe::probe(path);
        QVERIFY(info.opened);
        const EncodePlan::Source& s = info.streams;
        QCOMPARE(s.videoCodec, videoCodec);
        QCOMPARE(s.bitDepth, depth);
        QCOMPARE(s.frameSize, QSize(320, 240));
        // Every source has a picture rate, whether the container keeps one
        // per stream or not.
        QVERIFY2(s.videoBitRate > 10000, qPrintable(QString::number(s.videoBitRate)));

        QStringList gotSounds;
        for (const EncodePlan::SoundTrack& t : s.sounds) {
            // arg(language, title) fills %3 and %4 in one call, so an empty language gives
            // "pcm_s16le/2//SoundHandler".
            gotSounds << QString("%1/%2/%3/%4").arg(t.codec).arg(t.channels).arg(t.language, t.title);
        }
        QCOMPARE(gotSounds, sounds);
        // The track list and the audio stream count must agree.
        QCOMPARE(s.sounds.size(), info.audioStreams);
        QStringList gotSubtitles;
        for (const EncodePlan::SubtitleTrack& t : s.subtitles)
            gotSubtitles << t.codec + "/" + t.language;
        QCOMPARE(gotSubtitles, subtitles);
        QCOMPARE(info.chapters, chapters);
        // Rotation may come back negative, so the rounded absolute value is compared.
        QCOMPARE(qRound(qAbs(info.rotation)), rotation);
        QCOMPARE(info.creationTime, created);
    }

    // Sound rates where the container keeps them: the AAC rate of a track
    // that is not copied depends on them.
    void soundRates_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<qint64>("low");
        QTest::addColumn<qint64>("high");
        // 16-bit stereo PCM at 48 kHz is 48000 × 16 × 2 = 1,536,000 bit/s exactly, so low and high
        // are equal.
        QTest::newRow("pcm: its sample rate") << "pcm in mov" << qint64(1536000) << qint64(1536000);
        // Encoders land near their target but not on it, so 128k allows 100 to 160 kbit/s and 96k
        // allows 80 to 112.
        QTest::newRow("aac 128k") << "h264 aac" << qint64(100000) << qint64(160000);
        QTest::newRow("mp3 96k") << "mp3 mono" << qint64(80000) << qint64(112000);
    }
    void soundRates()
    {
        QFETCH(QString, kind);
        QFETCH(qint64, low);
        QFETCH(qint64, high);
        // value(0) gives a default-constructed track when there is none, so a missing track fails
        // the range check instead of reading out of range.
        const qint64 rate = MediaProbe::probe(source(kind)).streams.sounds.value(0).bitRate;
        QVERIFY2(rate >= low && rate <= high, qPrintable(QString::number(rate)));
    }
};

QTEST_GUILESS_MAIN(TestMediaProbe)
#include "tst_mediaprobe.moc"
