// The output's encode plan: picture encoder and rate, sound copied or
// re-encoded, subtitles, chapters and metadata.
#include <QtTest>

#include "base/EncodePlan.h"

using namespace EncodePlan;

Q_DECLARE_METATYPE(EncodePlan::Quality)

namespace {

// The value after `option` in args, or a null string when absent.
QString valueOf(const QStringList& args, const QString& option)
{
    const int i = args.indexOf(option);
    return i >= 0 && i + 1 < args.size() ? args.at(i + 1) : QString();
}

// Builds a SoundTrack from the source stream index, codec, channel count and bit rate; language
// and title default to empty.
SoundTrack track(int index, const QString& codec, int channels, qint64 rate,
                 const QString& language = {}, const QString& title = {})
{
    SoundTrack t;
    t.index = index;
    t.codec = codec;
    t.channels = channels;
    t.bitRate = rate;
    t.language = language;
    t.title = title;
    return t;
}

}  // namespace

class TestEncodePlan : public QObject
{
    Q_OBJECT
private slots:
    // Each row is a source codec and bit depth plus the user's choice, with the encoder, pixel
    // format, rate ceiling and filter tail that the plan must hold.
    void video_data()
    {
        QTest::addColumn<QString>("codec");
        QTest::addColumn<int>("depth");
        QTest::addColumn<Quality>("quality");
        QTest::addColumn<bool>("keepCodec");
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("encoder");
        QTest::addColumn<QString>("pixFmt");
        QTest::addColumn<QString>("maxrate");  // null when no ceiling
        QTest::addColumn<QString>("filterTail");

        const Quality same = Quality::SameAsSource;
        // Source rate 4 Mb/s throughout: the ceiling is 1.25x of it.
        QTest::newRow("h264, same as source: CRF under a ceiling")
            << "h264" << 8 << same << false << "" << "libx264" << "yuv420p" << "5000000" << "";
        QTest::newRow("smaller: no ceiling")
            << "h264" << 8 << Quality::Smaller << false << "" << "libx264" << "yuv420p" << QString() << "";
        // Without keepCodec, HEVC is re-encoded to 8-bit H.264, even from a 10-bit source.
        QTest::newRow("hevc not kept becomes h264 8-bit")
            << "hevc" << 10 << same << false << "" << "libx264" << "yuv420p" << "5000000" << "";
        // Keeping the codec also keeps the depth: 10-bit HEVC gives yuv420p10le.
        QTest::newRow("hevc 10-bit kept stays 10-bit")
            << "hevc" << 10 << same << true << "" << "libx265" << "yuv420p10le" << "5000000" << "";
        QTest::newRow("hevc 8-bit kept")
            << "hevc" << 8 << Quality::Smaller << true << "" << "libx265" << "yuv420p" << QString() << "";
        // keepCodec on an H.264 source changes nothing.
        QTest::newRow("keep codec on h264 is h264")
            << "h264" << 8 << same << true << "" << "libx264" << "yuv420p" << "5000000" << "";
        // With a render device, the VAAPI encoder is used. The plan then sets no -pix_fmt and no
        // ceiling, and the filter tail converts the picture (nv12 for 8-bit, p010 for 10-bit) and
        // uploads it.
        QTest::newRow("card, h264")
            << "h264" << 8 << same << false << "/dev/dri/renderD128" << "h264_vaapi" << QString() << QString()
            << "format=nv12,hwupload";
        QTest::newRow("card, hevc 10-bit kept")
            << "hevc" << 10 << same << true << "/dev/dri/renderD128" << "hevc_vaapi" << QString() << QString()
            << "format=p010,hwupload";
        // Lossless with a device falls back to libx264 in software, with no filter tail and, by
        // the check in video(), no -vaapi_device.
        QTest::newRow("card cannot do lossless: software")
            << "h264" << 8 << Quality::Lossless << false << "/dev/dri/renderD128" << "libx264" << "yuv420p"
            << QString() << "";
    }
    void video()
    {
        QFETCH(QString, codec);
        QFETCH(int, depth);
        QFETCH(Quality, quality);
        QFETCH(bool, keepCodec);
        QFETCH(QString, device);
        QFETCH(QString, encoder);
        QFETCH(QString, pixFmt);
        QFETCH(QString, maxrate);
        QFETCH(QString, filterTail);

        Source s;
        s.videoCodec = codec;
        s.bitDepth = depth;
        // The rate is 4 Mb/s in every row, so every row with a ceiling expects 5000000.
        s.videoBitRate = 4000000;
        Choice c;
        c.quality = quality;
        c.keepCodec = keepCodec;
        c.hardwareDevice = device;
        const Plan p = make(s, c);
        QCOMPARE(valueOf(p.videoArgs, "-c:v"), encoder);
        QCOMPARE(valueOf(p.videoArgs, "-pix_fmt"), pixFmt);
        QCOMPARE(valueOf(p.videoArgs, "-maxrate"), maxrate);
        QCOMPARE(p.filterTail, filterTail);
        // -vaapi_device goes into the input arguments only when the chosen encoder is a VAAPI one,
        // which is why the lossless row expects none even though a device is set.
        QCOMPARE(valueOf(p.inputArgs, "-vaapi_device"), encoder.endsWith("vaapi") ? device : QString());
        // HEVC output carries the tag Apple players need, whichever encoder.
        QCOMPARE(valueOf(p.videoArgs, "-tag:v"), encoder.contains("265") || encoder.startsWith("hevc")
                                                     ? QString("hvc1") : QString());
    }

    // Lossless H.264 uses -qp 0 with no -crf and no ceiling; kept HEVC instead passes lossless=1
    // through -x265-params.
    void lossless()
    {
        Source s;
        s.videoCodec = "h264";
        s.videoBitRate = 4000000;
        Choice c;
        c.quality = Quality::Lossless;
        const Plan p = make(s, c);
        QCOMPARE(valueOf(p.videoArgs, "-qp"), QString("0"));
        QVERIFY(!p.videoArgs.contains("-crf"));
        QVERIFY(!p.videoArgs.contains("-maxrate"));
        s.videoCodec = "hevc";
        c.keepCodec = true;
        QCOMPARE(valueOf(make(s, c).videoArgs, "-x265-params"), QString("lossless=1"));
    }

    // No ceiling from an unknown rate, nor where the output holds more
    // picture than the source.
    void noCeiling_data()
    {
        QTest::addColumn<qint64>("rate");
        QTest::addColumn<bool>("cap");
        QTest::addColumn<bool>("ceiling");
        QTest::newRow("known rate") << qint64(4000000) << true << true;
        QTest::newRow("unknown rate") << qint64(0) << true << false;
        // The overlay row is the one that turns capToSource off.
        QTest::newRow("overlay") << qint64(4000000) << false << false;
    }
    void noCeiling()
    {
        QFETCH(qint64, rate);
        QFETCH(bool, cap);
        QFETCH(bool, ceiling);
        Source s;
        s.videoCodec = "h264";
        s.videoBitRate = rate;
        Choice c;
        c.capToSource = cap;
        // Each row runs twice, once re-encoding H.264 with libx264 and once keeping HEVC, so both
        // encoders must follow the same ceiling rule.
        for (bool keep : {false, true}) {
            s.videoCodec = keep ? "hevc" : "h264";
            c.keepCodec = keep;
            const Plan p = make(s, c);
            // -crf is present in every case; -maxrate and -bufsize appear or are absent together.
            QVERIFY(p.videoArgs.contains("-crf"));
            QCOMPARE(p.videoArgs.contains("-maxrate"), ceiling);
            QCOMPARE(p.videoArgs.contains("-bufsize"), ceiling);
        }
    }

    // Codecs in the copied rows pass through unchanged; other tracks become AAC. A lossy track
    // below a floor (160000 for stereo, 96000 for mono) is raised to it, and otherwise keeps its
    // rate up to 512000 for stereo. Lossless tracks get 128000 per channel here (256000 for
    // stereo, 768000 for 5.1), and an unknown stereo rate also gets 256000.
    void sound_data()
    {
        QTest::addColumn<QString>("codec");
        QTest::addColumn<int>("channels");
        QTest::addColumn<qint64>("rate");
        QTest::addColumn<QString>("expected");  // "copy" or the AAC rate
        QTest::newRow("aac copied") << "aac" << 2 << qint64(128000) << "copy";
        QTest::newRow("mp3 copied") << "mp3" << 2 << qint64(192000) << "copy";
        QTest::newRow("ac3 copied") << "ac3" << 6 << qint64(448000) << "copy";
        QTest::newRow("eac3 copied") << "eac3" << 6 << qint64(640000) << "copy";
        QTest::newRow("alac copied") << "alac" << 2 << qint64(900000) << "copy";
        QTest::newRow("opus copied") << "opus" << 2 << qint64(96000) << "copy";
        QTest::newRow("vorbis below the floor: 160k") << "vorbis" << 2 << qint64(112000) << "160000";
        QTest::newRow("vorbis above the floor keeps its rate") << "vorbis" << 2 << qint64(224000) << "224000";
        QTest::newRow("mono floor") << "vorbis" << 1 << qint64(48000) << "96000";
        QTest::newRow("pcm stereo: transparent, not its own rate") << "pcm_s16le" << 2 << qint64(1536000)
                                                                   << "256000";
        QTest::newRow("flac 5.1") << "flac" << 6 << qint64(2000000) << "768000";
        QTest::newRow("unknown rate") << "wmav2" << 2 << qint64(0) << "256000";
        QTest::newRow("very high lossy rate capped") << "wmav2" << 2 << qint64(900000) << "512000";
    }
    void sound()
    {
        QFETCH(QString, codec);
        QFETCH(int, channels);
        QFETCH(qint64, rate);
        QFETCH(QString, expected);
        Source s;
        s.videoCodec = "h264";
        // A first track that is copied, so the one under test is output 1.
        s.sounds << track(1, "aac", 2, 128000) << track(3, codec, channels, rate);
        const QStringList a = make(s, Choice()).streamArgs;
        // The first track is AAC, so it is always copied.
        QCOMPARE(valueOf(a, "-c:a:0"), QString("copy"));
        if (expected == "copy") {
            QCOMPARE(valueOf(a, "-c:a:1"), QString("copy"));
            // Copied tracks get no -b:a option.
            QVERIFY(!a.contains("-b:a:1"));
        } else {
            QCOMPARE(valueOf(a, "-c:a:1"), QString("aac"));
            QCOMPARE(valueOf(a, "-b:a:1"), expected);
        }
        // Mapped by the source's own stream numbers, in order.
        const int first = a.indexOf("0:1");
        QVERIFY(first > 0);
        QVERIFY(a.indexOf("0:3") > first);
    }

    // For each output track, a language becomes language= metadata and a title becomes
    // handler_name; a track with neither (output 2 here) gets no metadata option.
    void tracksKeepLanguageAndTitle()
    {
        Source s;
        s.sounds << track(1, "aac", 2, 128000, "eng", "Main") << track(2, "pcm_s16le", 2, 0, "fra")
                 << track(4, "mp3", 2, 128000);
        const QStringList a = make(s, Choice()).streamArgs;
        QCOMPARE(valueOf(a, "-metadata:s:a:0"), QString("language=eng"));
        QVERIFY(a.contains("handler_name=Main"));
        QCOMPARE(valueOf(a, "-metadata:s:a:1"), QString("language=fra"));
        QVERIFY(!a.contains("-metadata:s:a:2"));
    }

    // Text subtitles (subrip, ass) are converted to mov_text; the bitmap PGS track is left out and
    // reported in one note that names its codec.
    void subtitles()
    {
        Source s;
        SubtitleTrack srt, pgs, ass;
        srt.index = 2;
        srt.codec = "subrip";
        srt.language = "ger";
        pgs.index = 3;
        pgs.codec = "hdmv_pgs_subtitle";
        ass.index = 4;
        ass.codec = "ass";
        s.subtitles << srt << pgs << ass;
        const Plan p = make(s, Choice());
        const QStringList& a = p.streamArgs;
        QVERIFY(a.contains("0:2"));
        // The PGS track's input index is never mapped.
        QVERIFY(!a.contains("0:3"));
        QVERIFY(a.contains("0:4"));
        // Output numbers count only the kept tracks.
        QCOMPARE(valueOf(a, "-c:s:0"), QString("mov_text"));
        QCOMPARE(valueOf(a, "-c:s:1"), QString("mov_text"));
        QVERIFY(!a.contains("-c:s:2"));
        QCOMPARE(valueOf(a, "-metadata:s:s:0"), QString("language=ger"));
        QCOMPARE(p.notes.size(), 1);
        QVERIFY(p.notes.first().contains("hdmv_pgs_subtitle"));
    }

    // Even an empty source gets chapters and global metadata taken from input 0, the encoder name
    // on the first video stream, and the +bitexact flag.
    void metadata()
    {
        Choice c;
        c.encoderName = "Plumora 2.0";
        const QStringList a = make(Source(), c).streamArgs;
        QCOMPARE(valueOf(a, "-map_chapters"), QString("0"));
        QCOMPARE(valueOf(a, "-map_metadata"), QString("0"));
        QCOMPARE(valueOf(a, "-metadata:s:v:0"), QString("encoder=Plumora 2.0"));
        QCOMPARE(valueOf(a, "-fflags"), QString("+bitexact"));
    }

    // Names map to qualities, and unknown or empty names give SameAsSource. qualityName maps each
    // quality back to a name that parses to the same quality again.
    void qualityNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Quality>("quality");
        QTest::newRow("same") << "same" << Quality::SameAsSource;
        QTest::newRow("smaller") << "smaller" << Quality::Smaller;
        QTest::newRow("lossless") << "lossless" << Quality::Lossless;
        QTest::newRow("unknown") << "best" << Quality::SameAsSource;
        QTest::newRow("unset") << "" << Quality::SameAsSource;
    }
    void qualityNames()
    {
        QFETCH(QString, name);
        QFETCH(Quality, quality);
        QCOMPARE(qualityFromName(name), quality);
        QCOMPARE(qualityFromName(qualityName(quality)), quality);
    }
};

QTEST_GUILESS_MAIN(TestEncodePlan)
#include "tst_encode_plan.moc"
