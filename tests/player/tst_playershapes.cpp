/*
 * Runs the VideoPlayer against unusual files and badly timed control calls. Each test builds its
 * clip with TestMedia and ffmpeg, attaches a receiver, starts playback, then waits on recorded
 * callbacks before it checks sizes, states, position or memory. Data-driven tests pair a _data
 * function that supplies the clips and expected values with the test body that checks them. Every
 * test except the raw-video one uses RecordingReceiver; that one uses CountingReceiver, which
 * keeps no pictures, so the peak resident size read from /proc reflects only the engine.
 * initTestCase calls VideoPlayer::initLibraries before any player is built.
 */
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <memory>

#include "RecordingReceiver.h"
#include "TestMedia.h"
#include "player/VideoPlayer.h"

using Rec = RecordingReceiver;

namespace {

// Timeout in milliseconds for every wait in this file; the raw-video test doubles it to 60 s.
constexpr int kWait = 30000;

// Raw grey frames whose data begin with the bytes "FLUSH\0", stored without
// compression, so every packet starts with them.
QString markerBytesClip()
{
    // A clip left by an earlier run is returned as is; the raw frames are written only when the
    // AVI is missing.
    const QString path = TestMedia::mediaDir() + "/player-marker-bytes.avi";
    if (QFile::exists(path))
        return path;
    const QString raw = TestMedia::mediaDir() + "/player-marker-bytes.gray";
    QFile f(raw);
    if (!f.open(QIODevice::WriteOnly))
        return QString();
    // 25 frames of 32x32 = 1024 bytes each, filled with grey level 16 + 2n (16 up to 64) so that
    // every frame differs; at 25 fps this gives the 1000 ms and 25 pictures expected in
    // realWorldShapes_data.
    for (int n = 0; n < 25; ++n) {
        QByteArray frame(32 * 32, char(16 + 2 * n));
        // The length 6 is passed explicitly so the trailing zero byte is copied too; the C-string
        // constructor would stop at the NUL.
        frame.replace(0, 6, QByteArray("FLUSH\0", 6));
        f.write(frame);
    }
    f.close();
    // Wrapped as rawvideo in AVI, packets carry the bytes unchanged; on failure the empty path
    // trips the QVERIFY in realWorldShapes.
    if (TestMedia::runFfmpeg({"-hide_banner", "-loglevel", "error", "-f", "rawvideo", "-pix_fmt", "gray",
                              "-s", "32x32", "-r", "25", "-i", raw, "-c:v", "rawvideo", "-y", path}) != 0)
        return QString();
    return path;
}

// Peak resident memory of this process in kB.
long peakResidentKb()
{
    // Linux-only source; -1 on any failure, which the caller rejects with before > 0.
    QFile f("/proc/self/status");
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    // A line reads like "VmHWM:   12345 kB": after the six-character prefix and trimming, the
    // first space-separated token is the number.
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').front().toLong();
    return -1;
}

// Ten seconds at 25 fps, long enough that a paused or stopped player is clearly told apart from a
// playing one.
QString tenSecondClip()
{
    return TestMedia::make("player-shapes-10s.mp4", {
        "-f", "lavfi", "-i", "testsrc2=s=64x48:r=25:d=10",
        "-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p"});
}

// Keeps no pictures, so only the engine's own memory shows.
class CountingReceiver : public VideoPlayerCallBack
{
public:
    // Atomic because the test thread polls these while the player's callbacks update them.
    std::atomic<int> frames{0};
    std::atomic<bool> stopped{false};
    void onOpenVideoFileFailed(const int&) override {}
    void onOpenSdlFailed(const int&) override {}
    void onTotalTimeChanged(const int64_t&) override {}
    // Follows the latest state, so it is true only while the last reported state is Stop.
    void onPlayerStateChanged(const State& s, const bool&, const bool&) override { stopped = s == Stop; }
    void onVideoSizeChanged(const int&, const int&) override {}
    // The picture is dropped on return, so none outlives its delivery.
    void onVideoFrame(std::shared_ptr<VideoFrame>) override { ++frames; }
};

} // namespace

// Files as users bring them, and control at awkward moments.
class PlayerShapesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { VideoPlayer::initLibraries(); }
    void realWorldShapes_data();
    void realWorldShapes();
    void refusedFiles_data();
    void refusedFiles();
    void pauseRightAfterOpenHolds();
    void stopDuringOpenNeverPlays();
    void closeDuringStalledOpenReturns();
    void lastOfManySeeksWins();
    void rawVideoReadAheadBoundedByBytes();
};

void PlayerShapesTest::realWorldShapes_data()
{
    QTest::addColumn<QString>("clip");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("streamIndex");
    QTest::addColumn<int>("durationMs");
    QTest::addColumn<int>("frames"); // delivered up to the end; -1: not counted

    const QString cover = TestMedia::make("player-cover.png", {
        "-f", "lavfi", "-i", "color=c=yellow:s=300x300", "-frames:v", "1"});
    // The PNG is a second video stream marked attached_pic; the expected 160x96 size and stream 0
    // show the 300x300 cover is never picked.
    QTest::newRow("mp4 with cover picture") << TestMedia::make("player-cover.mp4", {
        "-f", "lavfi", "-i", "testsrc2=s=160x96:r=25:d=1", "-i", cover,
        "-map", "0", "-map", "1", "-c:v:0", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p",
        "-c:v:1", "png", "-disposition:v:1", "attached_pic"}) << 160 << 96 << 0 << 1000 << 25;
    // Two tracks of different size and colour; 64x48 and 10 pictures mean the first one plays.
    QTest::newRow("two video tracks: the first") << TestMedia::make("player-two-video.mkv", {
        "-f", "lavfi", "-i", "color=c=red:s=64x48:r=10:d=1",
        "-f", "lavfi", "-i", "color=c=blue:s=96x64:r=10:d=1",
        "-map", "0", "-map", "1", "-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p"})
        << 64 << 48 << 0 << 1000 << 10;
    // Timestamps start at 3600 s, yet the duration is 2 s and the first picture must come at once,
    // so the clock has to count from the first timestamp.
    QTest::newRow("starts at 3600 s") << TestMedia::make("player-late-start.mkv", {
        "-f", "lavfi", "-i", "testsrc2=s=64x48:r=25:d=2", "-output_ts_offset", "3600",
        "-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p"}) << 64 << 48 << 0 << 2000 << 50;
    QTest::newRow("packets begin with old marker bytes") << markerBytesClip() << 32 << 32 << 0 << 1000 << 25;
}

void PlayerShapesTest::realWorldShapes()
{
    QFETCH(QString, clip);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, streamIndex);
    QFETCH(int, durationMs);
    QFETCH(int, frames);
    QVERIFY(!clip.isEmpty());
    Rec rec;
    auto player = std::make_unique<VideoPlayer>();
    player->setCallBack(&rec);
    // No stream is chosen before playback starts.
    QCOMPARE(player->videoStreamIndex(), -1);
    player->startPlayback(clip.toStdString());
    QVERIFY(Rec::waitFor([&] { return rec.count(Rec::Frame) > 0; }, kWait));
    // The first picture is due at once: media time counts from the start.
    QVERIFY2(player->currentPositionSeconds() < 1.0, qPrintable(QString::number(player->currentPositionSeconds())));
    const auto first = rec.frames().front().frame;
    QCOMPARE(QSize(first->width, first->height), QSize(width, height));
    QCOMPARE(player->videoStreamIndex(), streamIndex);
    // Duration in microseconds, converted to ms and allowed 100 ms of slack.
    QVERIFY2(qAbs(player->durationMicroseconds() / 1000 - durationMs) < 100,
             qPrintable(QString::number(player->durationMicroseconds())));

    // Exactly one Stop: playing to the end reports it once.
    QVERIFY(Rec::waitFor([&] { return rec.count(Rec::StateChanged, VideoPlayer::Stop) == 1; }, kWait));
    if (frames >= 0)
        QCOMPARE(rec.count(Rec::Frame), frames);
    // Every picture, not just the first, has the main stream's size, so the cover or second track
    // never slips in.
    for (const auto& f : rec.frames())
        QCOMPARE(QSize(f.frame->width, f.frame->height), QSize(width, height));
    QCOMPARE(rec.count(Rec::OpenFailed), 0);
}

void PlayerShapesTest::refusedFiles_data()
{
    QTest::addColumn<QString>("clip");
    // Sound without a picture, which the engine refuses.
    QTest::newRow("sound only") << TestMedia::make("player-sound-only.m4a", {
        "-f", "lavfi", "-i", "sine=frequency=440:sample_rate=48000:duration=1", "-c:a", "aac"});
    // Text under a video extension, so the name alone must not make it openable.
    const QString text = TestMedia::mediaDir() + "/player-shapes-text.mp4";
    QFile f(text);
    if (f.open(QIODevice::WriteOnly))
        f.write("not a video at all\n");
    QTest::newRow("not media") << text;
}

// Nothing to mark on these: the receiver is told, nothing plays.
void PlayerShapesTest::refusedFiles()
{
    QFETCH(QString, clip);
    QVERIFY(!clip.isEmpty());
    Rec rec;
    auto player = std::make_unique<VideoPlayer>();
    player->setCallBack(&rec);
    player->startPlayback(clip.toStdString());
    // The refusal is reported exactly once.
    QVERIFY(Rec::waitFor([&] { return rec.count(Rec::OpenFailed) == 1; }, kWait));
    // Time for a wrong state change or picture after the failure.
    QTest::qWait(200);
    QCOMPARE(rec.count(Rec::StateChanged), 0);
    QCOMPARE(rec.count(Rec::Frame), 0);
    // A failed open leaves no stream chosen.
    QCOMPARE(player->videoStreamIndex(), -1);
}

void PlayerShapesTest::pauseRightAfterOpenHolds()
{
    Rec rec;
    auto player = std::make_unique<VideoPlayer>();
    player->setCallBack(&rec);
    player->startPlayback(tenSecondClip().toStdString());
    // Issued right after startPlayback, while the file may still be opening.
    player->pause();
    QVERIFY(Rec::waitFor([&] { return rec.count(Rec::StateChanged, VideoPlayer::Pause) == 1; }, kWait));
    // The first picture is shown, then nothing moves.
    QVERIFY(Rec::waitFor([&] { return rec.count(Rec::Frame) == 1; }, kWait));
    // A playing clip would show some 25 pictures in this time.
    QTest::qWait(1000);
    QCOMPARE(rec.count(Rec::Frame), 1);
    QCOMPARE(rec.count(Rec::StateChanged, VideoPlayer::Playing), 0);
    // Under 0.1 s, i.e. no further than the third picture at 25 fps (0.04 s each).
    QVERIFY(player->currentPositionSeconds() < 0.1);
    // Resuming must start pictures moving again; more than 5 rules out the single held one.
    QVERIFY(player->play());
    QVERIFY(Rec::waitFor([&] { return rec.count(Rec::Frame) > 5; }, kWait));
}

void PlayerShapesTest::stopDuringOpenNeverPlays()
{
    // Repeated with a fresh player each time, so stop can land at different points of the open.
    for (int i = 0; i < 10; ++i) {
        Rec rec;
        auto player = std::make_unique<VideoPlayer>();
        player->setCallBack(&rec);
        player->startPlayback(tenSecondClip().toStdString());
        player->stop(false);
        // Time for an open that was not stopped to start playing.
        QTest::qWait(300);
        QCOMPARE(rec.count(Rec::StateChanged, VideoPlayer::Playing), 0);
        QCOMPARE(rec.count(Rec::OpenFailed), 0);
        // Stopped before playing, the player still counts as ended.
        QVERIFY(player->ended());
    }
}

// A server that accepts and never answers: the open stalls until the
// player is closed, which must not wait for the network.
void PlayerShapesTest::closeDuringStalledOpenReturns()
{
    // Port 0 in a zeroed address lets the kernel pick a free port, which getsockname reads back;
    // the kernel completes connections into the backlog of 4 without accept ever being called, so
    // the request is never answered.
    const int server = ::socket(AF_INET, SOCK_STREAM, 0);
    QVERIFY(server >= 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    QVERIFY(::bind(server, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0);
    QVERIFY(::listen(server, 4) == 0);
    QVERIFY(::getsockname(server, reinterpret_cast<sockaddr*>(&addr), &len) == 0);
    const std::string url = "http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port)) + "/clip.mp4";

    Rec rec;
    auto player = std::make_unique<VideoPlayer>();
    player->setCallBack(&rec);
    player->startPlayback(url);
    QTest::qWait(500);
    // No callback yet, so destroying the player below interrupts a stalled open.
    QCOMPARE(rec.callCount(), 0); // still opening
    QElapsedTimer timer;
    timer.start();
    // Destroying the player is the close being timed.
    player.reset();
    // Without an interrupt the open would wait for the network for a minute.
    QVERIFY2(timer.elapsed() < 10000, qPrintable(QString::number(timer.elapsed())));
    ::close(server);
}

// Twenty slider positions while paused: the picture shown at the end is
// the one at the last position.
void PlayerShapesTest::lastOfManySeeksWins()
{
    // Each frame gets its own luma level 16 + 2N; qp 0 keeps it exact, and a keyframe every 20
    // frames (2 s) makes seeks decode forward from a keyframe.
    const QString clip = TestMedia::make("player-count-10fps.mp4", {
        "-f", "lavfi", "-i", "color=c=black:s=64x48:r=10:d=6,format=yuv420p,geq=lum='16+2*N':cb=128:cr=128",
        "-c:v", "libx264", "-preset", "ultrafast", "-qp", "0", "-g", "20", "-pix_fmt", "yuv420p"});
    QVERIFY(!clip.isEmpty());
    Rec rec;
    auto player = std::make_unique<VideoPlayer>();
    player->setCallBack(&rec);
    player->startPlayback(clip.toStdString());
    QVERIFY(Rec::waitFor([&] { return rec.count(Rec::Frame) > 2; }, kWait));
    QVERIFY(player->pause());
    // Seeks 1 to 19 step 250 ms (0.25 to 4.75 s) and the 20th goes to 4 s, so a stale earlier seek
    // finishing last would show a different picture; positions are in microseconds.
    for (int i = 1; i <= 20; ++i)
        player->seek(i == 20 ? 4000000 : int64_t(i) * 250000);
    // 40 is the frame at 4.0 s at 10 fps.
    QVERIFY(Rec::waitFor([&] { return rec.frames().back().value == 40; }, kWait));
    // Time for a stale seek of the burst to move the picture again.
    QTest::qWait(1000);
    QCOMPARE(int(rec.frames().back().value), 40);
    // Exact comparison: the position must land on the seek target itself.
    QCOMPARE(player->currentPositionSeconds(), 4.0);
    QVERIFY(player->paused());
}

// Uncompressed 1080p: the read-ahead is bounded by bytes, not by a count of
// packets each 3 MB large.
void PlayerShapesTest::rawVideoReadAheadBoundedByBytes()
{
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("AddressSanitizer keeps freed memory in quarantine; resident size says nothing here");
#endif
    QTemporaryDir dir;
    const QString clip = dir.path() + "/raw1080.avi";
    // Each 1920x1080 yuv420p frame is 1920 × 1080 × 1.5 = 3,110,400 bytes; 60 of them are about
    // 187 MB, more than the 150 MB allowed below, so buffering the whole clip would fail.
    QCOMPARE(TestMedia::runFfmpeg({"-hide_banner", "-loglevel", "error", "-f", "lavfi", "-i",
                                   "testsrc2=s=1920x1080:r=30:d=2", "-c:v", "rawvideo",
                                   "-pix_fmt", "yuv420p", "-y", clip}), 0);
    const long before = peakResidentKb();
    QVERIFY(before > 0);
    {
        CountingReceiver counter;
        auto player = std::make_unique<VideoPlayer>();
        player->setCallBack(&counter);
        player->startPlayback(clip.toStdString());
        QVERIFY(Rec::waitFor([&] { return counter.stopped.load(); }, kWait * 2));
        // 2 s at 30 fps.
        QCOMPARE(counter.frames.load(), 60);
    }
    // VmHWM is a high-water mark, so freeing memory later cannot lower it; the difference in kB
    // divided by 1024 is the most held at once, in MB.
    const long grown = (peakResidentKb() - before) / 1024;
    QVERIFY2(grown < 150, qPrintable(QString("%1 MB").arg(grown)));
}

QTEST_GUILESS_MAIN(PlayerShapesTest)
#include "tst_playershapes.moc"
