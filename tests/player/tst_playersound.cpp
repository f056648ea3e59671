/*
 * Checks what the VideoPlayer actually plays, using SDL's disk audio driver: each test points
 * SDL_DISKAUDIOFILE at a temporary file, plays a generated clip carrying sine tones, reads the
 * file only after the player's scope has ended, and treats it as interleaved 16-bit stereo.
 * analyse locates the loud stretch of one channel, counts sign changes to measure pitch and finds
 * the longest near-silent run, which exposes gaps. continuousTone compares length and crossings
 * with the expected frequency on each channel; soundChangingMidStream compares the pitch of the
 * two halves of a file whose sound parameters change at a byte-level join.
 */
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <chrono>
#include <cmath>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#include "RecordingReceiver.h"
#include "TestMedia.h"
#include "player/VideoPlayer.h"

using Rec = RecordingReceiver;

namespace {

// Result of analyse for one channel; first stays -1 when no tone is found.
struct Channel
{
    int first = -1;     // first and last sample of the tone
    int last = -1;
    int crossings = 0;  // sign changes between first and last
    int longestQuiet = 0; // longest run of near-silent samples inside the tone
};

// Samples are interleaved, channel c of frame i at 2·i + c; an odd trailing value is ignored
// because frames = size / 2.
Channel analyse(const std::vector<int16_t>& pcm, int channel)
{
    Channel c;
    const int frames = int(pcm.size() / 2);
    int peak = 0;
    for (int i = 0; i < frames; ++i)
        peak = std::max(peak, std::abs(int(pcm[2 * i + channel])));
    // A peak under 500 counts as silence, and the caller's first >= 0 check then fails.
    if (peak < 500)
        return c;
    // With peak 16000: loud = 4000, quiet = 320. At 440 Hz and 48 kHz a sine moves about 0.058 ×
    // peak per sample near zero, so it falls under peak/50 for only about one sample at a time;
    // longer quiet runs mean a real gap.
    const int loud = peak / 4;
    const int quiet = std::max(2, peak / 50);
    for (int i = 0; i < frames; ++i) {
        if (std::abs(int(pcm[2 * i + channel])) > loud) {
            if (c.first < 0)
                c.first = i;
            c.last = i;
        }
    }
    int run = 0;
    int previousSign = 0;
    for (int i = c.first; i <= c.last; ++i) {
        const int s = pcm[2 * i + channel];
        run = std::abs(s) < quiet ? run + 1 : 0;
        c.longestQuiet = std::max(c.longestQuiet, run);
        const int sign = s > 0 ? 1 : (s < 0 ? -1 : 0);
        // Exact zeros keep the previous sign, so a crossing that passes through 0 is counted once.
        if (sign != 0) {
            if (previousSign != 0 && sign != previousSign)
                ++c.crossings;
            previousSign = sign;
        }
    }
    return c;
}

} // namespace

// Runs with SDL's disk driver: the device writes what the engine plays into
// SDL_DISKAUDIOFILE as 48 kHz signed 16-bit stereo (the rate of the clips).
class PlayerSoundTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { VideoPlayer::initLibraries(); }
    void continuousTone_data();
    void continuousTone();
    void soundChangingMidStream_data();
    void soundChangingMidStream();
};

namespace {

// A small picture beside the sound: the engine refuses files without one.
QStringList withPicture(const QString& tone, QStringList audioArgs)
{
    // A 2 s grey 32x32 picture as input 0, the tone as input 1; audioArgs come last so they set
    // the audio channels and codec.
    QStringList args{"-f", "lavfi", "-i", "color=c=gray:s=32x32:r=10:d=2"};
    args << "-f" << "lavfi" << "-i" << tone << "-map" << "0:v" << "-map" << "1:a"
         << "-c:v" << "libx264" << "-preset" << "ultrafast" << "-pix_fmt" << "yuv420p";
    return args + audioArgs;
}

// Two one-second MPEG-TS segments joined byte by byte, as broadcast
// recordings are; the second has other sound parameters.
QString joined(const QString& name, const QString& first, const QString& second)
{
    // The second segment's timestamps are offset by 1 s so they continue after the first; MPEG-TS
    // is a stream of self-contained packets, so appending the files gives a playable file.
    const QString a = TestMedia::make(name + "-a.ts", {
        "-f", "lavfi", "-i", "color=c=gray:s=32x32:r=10:d=1", "-f", "lavfi", "-i", first,
        "-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p", "-c:a", "mp2"});
    const QString b = TestMedia::make(name + "-b.ts", {
        "-f", "lavfi", "-i", "color=c=gray:s=32x32:r=10:d=1", "-f", "lavfi", "-i", second,
        "-output_ts_offset", "1", "-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p",
        "-c:a", "mp2"});
    // An empty path is rejected by the test's QVERIFY.
    if (a.isEmpty() || b.isEmpty())
        return QString();
    const QString path = TestMedia::mediaDir() + "/" + name + ".ts";
    QFile out(path), fa(a), fb(b);
    if (!out.open(QIODevice::WriteOnly) || !fa.open(QIODevice::ReadOnly) || !fb.open(QIODevice::ReadOnly))
        return QString();
    out.write(fa.readAll());
    out.write(fb.readAll());
    return path;
}

} // namespace

void PlayerSoundTest::continuousTone_data()
{
    QTest::addColumn<QString>("clip");
    QTest::addColumn<double>("seconds");
    QTest::addColumn<int>("leftHz");
    QTest::addColumn<int>("rightHz");
    QTest::addColumn<bool>("sameChannels");

    // 440 Hz at 48 kHz, the rate the disk device writes, for 2 s; the codec rows differ in samples
    // per frame, so block boundaries fall in different places.
    const QString tone = "sine=frequency=440:sample_rate=48000:duration=2";
    QTest::newRow("aac 1024 per frame") << TestMedia::make("player-tone.mp4",
        withPicture(tone, {"-ac", "2", "-c:a", "aac"})) << 2.0 << 440 << 440 << false;
    QTest::newRow("mp3 1152 per frame") << TestMedia::make("player-tone-mp3.mkv",
        withPicture(tone, {"-ac", "2", "-c:a", "libmp3lame", "-b:a", "192k"})) << 2.0 << 440 << 440 << false;
    QTest::newRow("ac3 1536 per frame") << TestMedia::make("player-tone-ac3.mkv",
        withPicture(tone, {"-ac", "2", "-c:a", "ac3"})) << 2.0 << 440 << 440 << false;
    QTest::newRow("mono on both channels") << TestMedia::make("player-tone-mono.mp4",
        withPicture(tone, {"-ac", "1", "-c:a", "aac"})) << 2.0 << 440 << 440 << true;
    // pan puts 440 Hz on front-left and 1000 Hz on front-right and leaves the other four channels
    // silent; the stereo result must keep them apart.
    QTest::newRow("5.1 to stereo") << TestMedia::make("player-tone-51.mp4", {
        "-f", "lavfi", "-i", "color=c=gray:s=32x32:r=10:d=2",
        "-f", "lavfi", "-i", tone,
        "-f", "lavfi", "-i", "sine=frequency=1000:sample_rate=48000:duration=2",
        "-filter_complex", "[1:a][2:a]amerge=inputs=2,pan=5.1|FL=c0|FR=c1[a]",
        "-map", "0:v", "-map", "[a]", "-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p",
        "-c:a", "aac"}) << 2.0 << 440 << 1000 << false;
    // Two audio streams of 440 and 1000 Hz; 440 on both channels shows the first one is played.
    QTest::newRow("first of two audio streams") << TestMedia::make("player-two-audio.mkv", {
        "-f", "lavfi", "-i", "color=c=gray:s=32x32:r=10:d=2",
        "-f", "lavfi", "-i", tone,
        "-f", "lavfi", "-i", "sine=frequency=1000:sample_rate=48000:duration=2",
        "-map", "0", "-map", "1", "-map", "2", "-c:v", "libx264", "-preset", "ultrafast",
        "-pix_fmt", "yuv420p", "-ac", "2", "-c:a", "aac"}) << 2.0 << 440 << 440 << false;
}

void PlayerSoundTest::continuousTone()
{
    QFETCH(QString, clip);
    QFETCH(double, seconds);
    QFETCH(int, leftHz);
    QFETCH(int, rightHz);
    QFETCH(bool, sameChannels);
    QVERIFY(!clip.isEmpty());

    QTemporaryDir dir;
    const QString out = dir.path() + "/out.raw";
    // Set before the player is created so the disk driver writes to this file.
    qputenv("SDL_DISKAUDIOFILE", out.toLocal8Bit());
    {
        Rec rec;
        auto player = std::make_unique<VideoPlayer>();
        player->setCallBack(&rec);
        player->startPlayback(clip.toStdString());
        QVERIFY(Rec::waitFor([&] { return rec.count(Rec::StateChanged, VideoPlayer::Playing) == 1; }, 30000));
        QCOMPARE(rec.count(Rec::SdlFailed), 0);
        // Wait for the clock to pass the end and the last block to be played.
        QVERIFY(Rec::waitFor([&] { return player->currentPositionSeconds() >= seconds - 0.1; }, 30000));
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        // Closing the device flushes the file.
    }

    QFile f(out);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // Two bytes per sample; an odd trailing byte is dropped.
    std::vector<int16_t> pcm(size_t(bytes.size()) / 2);
    std::memcpy(pcm.data(), bytes.constData(), pcm.size() * 2);

    const int rate = 48000;
    for (int ch = 0; ch < 2; ++ch) {
        const int hz = ch == 0 ? leftHz : rightHz;
        const Channel c = analyse(pcm, ch);
        QVERIFY2(c.first >= 0, "no tone");
        const double toneSeconds = double(c.last - c.first + 1) / rate;
        // Two sign changes per cycle: 440 Hz for 2 s gives 1760.
        const double expectedCrossings = 2.0 * hz * seconds;
        const QString info = QString("channel %1: %2 s, %3 crossings (expected %4), quiet run %5")
                                 .arg(ch).arg(toneSeconds).arg(c.crossings).arg(expectedCrossings)
                                 .arg(c.longestQuiet);
        qInfo("%s", qPrintable(info));
        // A lost or repeated 1024-sample block is 21 ms.
        QVERIFY2(std::fabs(toneSeconds - seconds) < 0.015, qPrintable(info));
        // 0.4 % of 1760 is about 7 crossings, while one lost 1024-sample block holds about 9.4
        // cycles, i.e. 19 crossings.
        QVERIFY2(std::fabs(c.crossings - expectedCrossings) <= expectedCrossings * 0.004, qPrintable(info));
        // More than 4 quiet samples in a row is a gap, not a zero crossing.
        QVERIFY2(c.longestQuiet <= 4, qPrintable(info));
    }
    if (sameChannels) {
        int most = 0;
        // A mono source copied to both channels may differ by at most 2 between left and right in
        // any frame.
        for (size_t i = 0; i + 1 < pcm.size(); i += 2)
            most = std::max(most, std::abs(pcm[i] - pcm[i + 1]));
        QVERIFY2(most <= 2, qPrintable(QString::number(most)));
    }
}

// Joined segments whose sound changes layout or rate half-way: the file
// plays to its end and the tone goes on over the join, on both channels.
void PlayerSoundTest::soundChangingMidStream_data()
{
    QTest::addColumn<QString>("clip");
    QTest::newRow("stereo to mono") << joined("player-join-layout",
        "sine=frequency=440:sample_rate=48000:duration=1,aformat=channel_layouts=stereo",
        "sine=frequency=440:sample_rate=48000:duration=1,aformat=channel_layouts=mono");
    QTest::newRow("48 kHz to 44.1 kHz") << joined("player-join-rate",
        "sine=frequency=440:sample_rate=48000:duration=1,aformat=channel_layouts=stereo",
        "sine=frequency=440:sample_rate=44100:duration=1,aformat=channel_layouts=stereo");
}

void PlayerSoundTest::soundChangingMidStream()
{
    QFETCH(QString, clip);
    QVERIFY(!clip.isEmpty());
    QTemporaryDir dir;
    const QString out = dir.path() + "/out.raw";
    qputenv("SDL_DISKAUDIOFILE", out.toLocal8Bit());
    {
        Rec rec;
        auto player = std::make_unique<VideoPlayer>();
        player->setCallBack(&rec);
        player->startPlayback(clip.toStdString());
        // Waits for the end of the file rather than a position, since playing through the join is
        // the point.
        QVERIFY(Rec::waitFor([&] { return rec.count(Rec::StateChanged, VideoPlayer::Stop) == 1; }, 30000));
        QCOMPARE(rec.count(Rec::OpenFailed) + rec.count(Rec::SdlFailed), 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
    }
    QFile f(out);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    std::vector<int16_t> pcm(size_t(bytes.size()) / 2);
    std::memcpy(pcm.data(), bytes.constData(), pcm.size() * 2);
    // The device runs at the stream's rate as first probed (either one).
    for (int ch = 0; ch < 2; ++ch) {
        const Channel c = analyse(pcm, ch);
        QVERIFY2(c.first >= 0, "no tone");
        const int samples = c.last - c.first + 1;
        // Sign changes over a stretch, skipping near-silent samples.
        auto crossings = [&](int from, int to) {
            int n = 0, previous = 0;
            for (int i = from; i < to; ++i) {
                const int v = pcm[2 * i + ch];
                // A fixed ±200 threshold, so noise around zero near the join cannot add crossings.
                const int sign = v > 200 ? 1 : (v < -200 ? -1 : 0);
                if (sign != 0 && previous != 0 && sign != previous)
                    ++n;
                if (sign != 0)
                    previous = sign;
            }
            return n;
        };
        // The halves split the tone at its midpoint, close to the join at 1 s.
        const int firstHalf = crossings(c.first, c.first + samples / 2);
        const int secondHalf = crossings(c.first + samples / 2, c.last + 1);
        const QString info = QString("channel %1: %2 samples, crossings %3 + %4, quiet run %5")
                                 .arg(ch).arg(samples).arg(firstHalf).arg(secondHalf).arg(c.longestQuiet);
        qInfo("%s", qPrintable(info));
        // Example: 96000 samples at 48 kHz or 88200 at 44.1 kHz both count as 2 s.
        const bool twoSeconds = std::fabs(samples / 48000.0 - 2.0) < 0.1 || std::fabs(samples / 44100.0 - 2.0) < 0.1;
        QVERIFY2(twoSeconds, qPrintable(info));
        // Same pitch before and after the join: each segment converted at
        // its own rate.
        QVERIFY2(std::abs(firstHalf - secondHalf) <= firstHalf * 0.03, qPrintable(info));
        // The codec's own start-up delay at the join, not a gap of ours.
        QVERIFY2(c.longestQuiet < 44100 / 20, qPrintable(info));
    }
}

QTEST_GUILESS_MAIN(PlayerSoundTest)
#include "tst_playersound.moc"
