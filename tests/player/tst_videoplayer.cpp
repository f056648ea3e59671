#include <QFile>
#include <QtTest>

#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>

#include "PlayerClips.h"
#include "RecordingReceiver.h"
#include "TestMedia.h"
#include "player/VideoPlayer.h"

using Rec = RecordingReceiver;

namespace {

constexpr int kWait = 30000; // generous: sanitizer builds run several times slower

void sleepMs(int ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// The receiver outlives the player: it is declared first.
struct Session
{
    Rec rec;
    std::unique_ptr<VideoPlayer> player;
    Session() : player(new VideoPlayer) { player->setCallBack(&rec); }

    bool waitState(VideoPlayer::State s, int times = 1)
    {
        return Rec::waitFor([&] { return rec.count(Rec::StateChanged, s) >= times; }, kWait);
    }
    bool waitFrames(int n)
    {
        return Rec::waitFor([&] { return rec.count(Rec::Frame) >= n; }, kWait);
    }
    // Waits until no picture has arrived for a while.
    void settle()
    {
        int before = -1;
        while (before != rec.count(Rec::Frame)) {
            before = rec.count(Rec::Frame);
            sleepMs(300);
        }
    }
    int lastIndex() const
    {
        const auto f = rec.frames();
        return f.empty() ? -1 : int(f.back().value);
    }
};

// Three seconds of counted pictures with half a second of sound.
QString shortSoundClip()
{
    return TestMedia::make("player-short-sound.mp4", {
        "-f", "lavfi", "-i", "color=c=black:s=64x48:r=25:d=3,format=yuv420p,geq=lum='16+2*N':cb=128:cr=128",
        "-f", "lavfi", "-i", "sine=frequency=440:sample_rate=48000:duration=0.5",
        "-c:v", "libx264", "-preset", "ultrafast", "-qp", "0", "-pix_fmt", "yuv420p", "-c:a", "aac"});
}

int indexOf(const std::vector<Rec::Event>& events, Rec::Kind kind, int64_t value = -1)
{
    for (size_t i = 0; i < events.size(); ++i)
        if (events[i].kind == kind && (value < 0 || events[i].value == value))
            return int(i);
    return -1;
}

} // namespace

class VideoPlayerTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void opensReportsAndDelivers_data();
    void opensReportsAndDelivers();
    void rotationMatchesFfmpeg_data();
    void rotationMatchesFfmpeg();
    void oddSizeKeepsPlanesAligned();
    void sizeChangeMidStream();
    void seekNewestPendingTargetWins_data();
    void seekNewestPendingTargetWins();
    void seekDuringPlaybackLandsOnTarget_data();
    void seekDuringPlaybackLandsOnTarget();
    void seekWhilePausedShowsOnePicture_data();
    void seekWhilePausedShowsOnePicture();
    void pausedSeekDuringPreviousPictureShowsItsOwn();
    void pauseStopsClockAndResumeContinues_data();
    void pauseStopsClockAndResumeContinues();
    void endOfFileStopsOnceAndRestarts();
    void openFailureLeavesStop_data();
    void openFailureLeavesStop();
    void picturesPacedWithoutSound_data();
    void picturesPacedWithoutSound();
    void seekBackAfterSoundEndedKeepsPace();
    void destroyAtAnyPoint();
};

void VideoPlayerTest::initTestCase()
{
    QVERIFY(VideoPlayer::initLibraries());
    QVERIFY(!PlayerClips::counting(true).isEmpty());
    QVERIFY(!PlayerClips::counting(false).isEmpty());
}

void VideoPlayerTest::opensReportsAndDelivers_data()
{
    QTest::addColumn<bool>("withSound");
    QTest::newRow("sound") << true;
    QTest::newRow("silent") << false;
}

void VideoPlayerTest::opensReportsAndDelivers()
{
    QFETCH(bool, withSound);
    Session s;
    s.player->seek(2000000); // nothing open yet: ignored
    QVERIFY(s.player->startPlayback(PlayerClips::counting(withSound).toStdString()));
    QVERIFY(s.waitState(VideoPlayer::Playing));
    QVERIFY(!s.player->startPlayback(PlayerClips::counting(withSound).toStdString()));

    QVERIFY(s.waitFrames(20));
    const auto events = s.rec.events();
    const int total = indexOf(events, Rec::TotalTime);
    const int playing = indexOf(events, Rec::StateChanged, VideoPlayer::Playing);
    QVERIFY(total >= 0);
    QVERIFY(total < playing);
    QVERIFY(qAbs(events[total].value - 3000000) < 100000);
    QCOMPARE(s.player->durationMicroseconds(), events[total].value);
    QVERIFY(events[playing].hasVideo);
    QCOMPARE(events[playing].hasAudio, withSound);
    QCOMPARE(s.rec.count(Rec::SdlFailed) + s.rec.count(Rec::OpenFailed), 0);

    const auto frames = s.rec.frames();
    QCOMPARE(frames.front().frame->width, 64);
    QCOMPARE(frames.front().frame->height, 48);
    // In order from the first picture; a picture may only be missing when
    // the engine counted it as dropped for being late (a loaded machine).
    QCOMPARE(int(frames.front().value), 0);
    int holes = 0;
    for (size_t i = 1; i < frames.size(); ++i) {
        QVERIFY(frames[i].value > frames[i - 1].value);
        holes += int(frames[i].value - frames[i - 1].value) - 1;
    }
    QVERIFY2(holes <= s.player->picturesDropped(),
             qPrintable(QString("%1 pictures missing, %2 dropped").arg(holes).arg(s.player->picturesDropped())));
    // The clock runs (audio clock, or the wall clock without sound).
    QVERIFY(Rec::waitFor([&] { return s.player->currentPositionSeconds() > 0.5; }, kWait));
}

void VideoPlayerTest::rotationMatchesFfmpeg_data()
{
    QTest::addColumn<int>("degrees");
    for (int d : {0, 90, 180, 270, 45})
        QTest::newRow(qPrintable(QString::number(d))) << d;
}

void VideoPlayerTest::rotationMatchesFfmpeg()
{
    QFETCH(int, degrees);
    const QString clip = degrees == 0 ? PlayerClips::quadrants() : PlayerClips::rotated(degrees);
    QVERIFY(!clip.isEmpty());
    const QImage reference = TestMedia::frameAt(clip, 0);
    QVERIFY(!reference.isNull());
    if (degrees == 90 || degrees == 270)
        QCOMPARE(reference.size(), QSize(96, 160));

    Session s;
    s.player->startPlayback(clip.toStdString());
    QVERIFY(s.waitFrames(1));
    const auto frame = s.rec.frames().front().frame;
    QCOMPARE(QSize(frame->width, frame->height), reference.size());
    int checked = 0;
    const int bad = PlayerClips::colourMismatches(PlayerClips::toImage(*frame), reference, &checked);
    QVERIFY2(checked >= 40, qPrintable(QString::number(checked)));
    QCOMPARE(bad, 0);
}

void VideoPlayerTest::oddSizeKeepsPlanesAligned()
{
    const QString clip = PlayerClips::quadrantsOdd();
    QVERIFY(!clip.isEmpty());
    const QImage reference = TestMedia::frameAt(clip, 0);
    QCOMPARE(reference.size(), QSize(641, 361));
    Session s;
    s.player->startPlayback(clip.toStdString());
    QVERIFY(s.waitFrames(1));
    const auto frame = s.rec.frames().front().frame;
    QCOMPARE(frame->width, 641);
    QCOMPARE(frame->height, 361);
    int checked = 0;
    QCOMPARE(PlayerClips::colourMismatches(PlayerClips::toImage(*frame), reference, &checked), 0);
    QVERIFY(checked >= 40);
}

void VideoPlayerTest::sizeChangeMidStream()
{
    const QString a = TestMedia::make("player-seg-a.ts", {
        "-f", "lavfi", "-i", "testsrc2=s=64x48:r=25:d=1",
        "-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p"});
    const QString b = TestMedia::make("player-seg-b.ts", {
        "-f", "lavfi", "-i", "testsrc2=s=96x64:r=25:d=1", "-output_ts_offset", "1",
        "-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p"});
    QVERIFY(!a.isEmpty() && !b.isEmpty());
    const QString joined = TestMedia::mediaDir() + "/player-sizes.ts";
    {
        QFile out(joined);
        QFile fa(a), fb(b);
        QVERIFY(out.open(QIODevice::WriteOnly) && fa.open(QIODevice::ReadOnly) && fb.open(QIODevice::ReadOnly));
        out.write(fa.readAll());
        out.write(fb.readAll());
    }
    Session s;
    s.player->startPlayback(joined.toStdString());
    QVERIFY(s.waitState(VideoPlayer::Stop));
    const auto frames = s.rec.frames();
    QVERIFY(!frames.empty());
    QCOMPARE(frames.front().frame->width, 64);
    QCOMPARE(frames.back().frame->width, 96);
    QCOMPARE(frames.back().frame->height, 64);
    int small = 0, large = 0;
    bool backToSmall = false;
    for (const auto& f : frames) {
        if (f.frame->width == 64)
            backToSmall = backToSmall || large > 0, ++small;
        else
            ++large;
    }
    QVERIFY(!backToSmall);
    QVERIFY(small >= 20 && large >= 20);
}

void VideoPlayerTest::seekNewestPendingTargetWins_data()
{
    opensReportsAndDelivers_data();
}

void VideoPlayerTest::seekNewestPendingTargetWins()
{
    QFETCH(bool, withSound);
    Session s;
    // Both requests are made while the play thread is held before its read
    // loop, so the first is still pending when the second replaces it.
    s.rec.holdOnPlaying(true);
    s.player->startPlayback(PlayerClips::counting(withSound).toStdString());
    QVERIFY(s.rec.waitUntilHeld(kWait));
    s.player->seek(1000000);
    s.player->seek(2000000);
    s.rec.release();
    QVERIFY(s.waitFrames(10));
    const auto frames = s.rec.frames();
    for (int i = 0; i < 10; ++i)
        QCOMPARE(int(frames[i].value), 50 + i);
}

void VideoPlayerTest::seekDuringPlaybackLandsOnTarget_data()
{
    QTest::addColumn<bool>("withSound");
    QTest::addColumn<int>("fromIndex");
    QTest::addColumn<int>("targetIndex");
    // The counting clips have one key frame, at 0: every seek decodes from
    // the start and has to drop everything before the target.
    QTest::newRow("forward, sound") << true << 10 << 50;
    QTest::newRow("backward, sound") << true << 50 << 25;
    QTest::newRow("forward, silent") << false << 10 << 50;
    QTest::newRow("backward, silent") << false << 50 << 25;
}

// Pictures already in the decoder when the seek lands are stale: after the
// seek the first picture is the target's, the next ones follow it, and the
// pictures of the old position never come back.
void VideoPlayerTest::seekDuringPlaybackLandsOnTarget()
{
    QFETCH(bool, withSound);
    QFETCH(int, fromIndex);
    QFETCH(int, targetIndex);
    for (int round = 0; round < 2; ++round) {
        Session s;
        s.player->startPlayback(PlayerClips::counting(withSound).toStdString());
        QVERIFY(Rec::waitFor([&] { return s.lastIndex() >= fromIndex + round; }, kWait));
        const int before = s.rec.count(Rec::Frame);
        s.player->seek(int64_t(targetIndex) * 40000);
        QVERIFY(Rec::waitFor([&] { return s.lastIndex() >= targetIndex + 5; }, kWait));
        const auto frames = s.rec.frames();
        // Until the seek is handled the old run may go on; from the target
        // on the run starts over at the target and has no holes but the
        // pictures the engine dropped for being late (a loaded machine).
        const int droppedBefore = s.player->picturesDropped();
        int i = before;
        while (i < int(frames.size()) && frames[i].value != targetIndex) {
            QVERIFY2(frames[i].value > frames[i - 1].value,
                     qPrintable(QString("frame %1 after %2").arg(frames[i].value).arg(frames[i - 1].value)));
            ++i;
        }
        QVERIFY2(i - before <= 3, qPrintable(QString::number(i - before)));
        int holes = 0;
        for (int k = i + 1; k < int(frames.size()); ++k) {
            QVERIFY2(frames[k].value > frames[k - 1].value,
                     qPrintable(QString("frame %1 after %2").arg(frames[k].value).arg(frames[k - 1].value)));
            holes += int(frames[k].value - frames[k - 1].value) - 1;
        }
        QVERIFY2(holes <= s.player->picturesDropped(),
                 qPrintable(QString("%1 missing, %2 dropped (%3 before the seek's end)")
                                .arg(holes).arg(s.player->picturesDropped()).arg(droppedBefore)));
    }
}

void VideoPlayerTest::seekWhilePausedShowsOnePicture_data()
{
    opensReportsAndDelivers_data();
}

void VideoPlayerTest::seekWhilePausedShowsOnePicture()
{
    QFETCH(bool, withSound);
    Session s;
    s.player->startPlayback(PlayerClips::counting(withSound).toStdString());
    QVERIFY(s.waitFrames(5));
    QVERIFY(s.player->pause());
    s.settle();
    s.rec.clear();

    s.player->seek(2000000);
    QVERIFY(s.waitFrames(1));
    s.settle();
    const auto frames = s.rec.frames();
    QCOMPARE(int(frames.size()), 1);
    QCOMPARE(int(frames.front().value), 50);
    QVERIFY(s.player->paused());
    QCOMPARE(s.rec.count(Rec::StateChanged), 0);

    QVERIFY(s.player->play());
    QVERIFY(s.waitFrames(4));
    const auto after = s.rec.frames();
    for (int i = 0; i < 4; ++i)
        QCOMPARE(int(after[i].value), 50 + i);
}

// A second paused seek taken while the first one's picture is still being
// handed over: the old picture must not end the new seek's hold, or the
// engine pauses on the old picture and the new one never comes. Without
// sound the clock moves only with the decode thread (held here) or a seek,
// so the clock at the second target tells that the seek was taken.
void VideoPlayerTest::pausedSeekDuringPreviousPictureShowsItsOwn()
{
    Session s;
    s.player->startPlayback(PlayerClips::counting(false).toStdString());
    QVERIFY(s.waitFrames(5));
    QVERIFY(s.player->pause());
    s.settle();
    s.rec.clear();

    s.rec.holdOnFrame(true);
    s.player->seek(2000000);
    QVERIFY(s.rec.waitUntilHeld(kWait));
    // As the panel does for a seek while paused.
    s.player->pause();
    s.player->seek(1000000);
    QVERIFY(Rec::waitFor([&] { return s.player->currentPositionSeconds() == 1.0; }, kWait));
    s.rec.release();

    QVERIFY(s.waitFrames(2));
    s.settle();
    const auto frames = s.rec.frames();
    QCOMPARE(int(frames.size()), 2);
    QCOMPARE(int(frames[0].value), 50);
    QCOMPARE(int(frames[1].value), 25);
    QVERIFY(s.player->paused());
    QCOMPARE(s.rec.count(Rec::StateChanged), 0);
}

void VideoPlayerTest::pauseStopsClockAndResumeContinues_data()
{
    opensReportsAndDelivers_data();
}

void VideoPlayerTest::pauseStopsClockAndResumeContinues()
{
    QFETCH(bool, withSound);
    Session s;
    s.player->startPlayback(PlayerClips::counting(withSound).toStdString());
    QVERIFY(Rec::waitFor([&] { return s.lastIndex() >= 15; }, kWait));
    QVERIFY(s.player->pause());
    QVERIFY(s.waitState(VideoPlayer::Pause));
    s.settle();
    const double pausedAt = s.player->currentPositionSeconds();
    const int frameCount = s.rec.count(Rec::Frame);
    const int last = s.lastIndex();
    sleepMs(2000);
    QCOMPARE(s.player->currentPositionSeconds(), pausedAt);
    QCOMPARE(s.rec.count(Rec::Frame), frameCount);
    QVERIFY(!s.player->pause()); // already paused

    QVERIFY(s.player->play());
    QVERIFY(s.waitState(VideoPlayer::Playing, 2));
    QVERIFY(s.waitFrames(frameCount + 1));
    const double resumedAt = s.player->currentPositionSeconds();
    QCOMPARE(int(s.rec.frames()[frameCount].value), last + 1);
    // Continues from where it paused instead of jumping by the pause.
    QVERIFY2(resumedAt >= pausedAt - 0.05 && resumedAt < pausedAt + 1.0,
             qPrintable(QString("%1 -> %2").arg(pausedAt).arg(resumedAt)));
    QVERIFY(!s.player->play()); // already playing
}

void VideoPlayerTest::endOfFileStopsOnceAndRestarts()
{
    Session s;
    s.player->startPlayback(PlayerClips::counting(true).toStdString());
    QVERIFY(s.waitState(VideoPlayer::Stop));
    s.settle();
    QCOMPARE(s.rec.count(Rec::StateChanged, VideoPlayer::Stop), 1);
    // Every picture, including those the decoder held at the end.
    const auto frames = s.rec.frames();
    QCOMPARE(int(frames.size()), 75);
    QCOMPARE(int(frames.back().value), 74);
    QVERIFY(s.player->ended());
    QVERIFY(!s.player->stop(false));
    QVERIFY(!s.player->stop(true));

    s.rec.clear();
    QVERIFY(s.player->restartPlayback());
    QVERIFY(s.waitFrames(3));
    QCOMPARE(int(s.rec.frames().front().value), 0);
    const auto events = s.rec.events();
    QVERIFY(indexOf(events, Rec::StateChanged, VideoPlayer::Stop)
            < indexOf(events, Rec::StateChanged, VideoPlayer::Playing)); // closed, then opened

    QVERIFY(s.player->stop(true));
    // The read loop has reported its end before stop(true) returned.
    QCOMPARE(s.rec.count(Rec::StateChanged, VideoPlayer::Stop), 2);
}

void VideoPlayerTest::openFailureLeavesStop_data()
{
    QTest::addColumn<QString>("path");
    const QString text = TestMedia::mediaDir() + "/player-not-media.mp4";
    QFile f(text);
    if (f.open(QIODevice::WriteOnly))
        f.write("this is not a video\n");
    QTest::newRow("missing") << QString("/nonexistent/folder/clip.mp4");
    QTest::newRow("not media") << text;
}

void VideoPlayerTest::openFailureLeavesStop()
{
    QFETCH(QString, path);
    Session s;
    QVERIFY(s.player->startPlayback(path.toStdString()));
    QVERIFY(Rec::waitFor([&] { return s.rec.count(Rec::OpenFailed) == 1; }, kWait));
    QCOMPARE(int(s.rec.events().back().value), 0);
    sleepMs(100);
    QCOMPARE(s.rec.count(Rec::StateChanged), 0);
    QCOMPARE(s.player->durationMicroseconds(), int64_t(0));
    QVERIFY(!s.player->stop(false)); // still Stop

    // A later start opens from scratch.
    QVERIFY(s.player->startPlayback(PlayerClips::counting(false).toStdString()));
    QVERIFY(s.waitFrames(1));
}

void VideoPlayerTest::picturesPacedWithoutSound_data()
{
    QTest::addColumn<QString>("clip");
    QTest::newRow("sound ends after 0.5 s") << shortSoundClip();
    QTest::newRow("no sound stream") << PlayerClips::counting(false);
}

// Without sound to follow (none in the file, or it ended early) the pictures
// run on the wall clock: all of them, at their own pace.
void VideoPlayerTest::picturesPacedWithoutSound()
{
    QFETCH(QString, clip);
    QVERIFY(!clip.isEmpty());
    Session s;
    s.player->startPlayback(clip.toStdString());
    QVERIFY(s.waitState(VideoPlayer::Stop));
    const auto frames = s.rec.frames();
    QCOMPARE(int(frames.size()), 75);
    // Paced by the wall clock, not rushed out.
    const int64_t span = frames.back().atMs - frames.front().atMs;
    QVERIFY2(span >= 2500, qPrintable(QString::number(span)));
    QVERIFY(s.player->currentPositionSeconds() > 2.5);
}

// Past the end of the sound the clock runs on from the seek target: going
// back does not rush the pictures up to the old position out at once (nor
// does going forward hold the picture for the distance jumped).
void VideoPlayerTest::seekBackAfterSoundEndedKeepsPace()
{
    const int fromIndex = 62;
    const int targetIndex = 25;
    const QString clip = shortSoundClip();
    QVERIFY(!clip.isEmpty());
    Session s;
    s.player->startPlayback(clip.toStdString());
    QVERIFY(Rec::waitFor([&] { return s.lastIndex() >= fromIndex; }, kWait));
    const int before = s.rec.count(Rec::Frame);
    s.player->seek(int64_t(targetIndex) * 40000);
    QVERIFY(Rec::waitFor([&] {
        const auto f = s.rec.frames();
        return std::any_of(f.begin() + before, f.end(),
                           [&](const Rec::Event& e) { return e.value == targetIndex + 25; });
    }, kWait));
    const auto frames = s.rec.frames();
    int at = before;
    while (at < int(frames.size()) && frames[at].value != targetIndex)
        ++at;
    QVERIFY(at + 25 < int(frames.size()));
    QCOMPARE(int(frames[at + 25].value), targetIndex + 25);
    // One second of pictures takes most of a second to arrive.
    const int64_t span = frames[at + 25].atMs - frames[at].atMs;
    QVERIFY2(span >= 700, qPrintable(QString::number(span)));
}

void VideoPlayerTest::destroyAtAnyPoint()
{
    const QString clip = PlayerClips::counting(true);
    for (int i = 0; i < 50; ++i) {
        Rec rec;
        {
            auto owned = std::make_unique<VideoPlayer>();
            VideoPlayer& player = *owned;
            player.setCallBack(&rec);
            player.startPlayback(clip.toStdString());
            switch (i % 5) {
            case 0:
                break;
            case 1:
                QVERIFY(Rec::waitFor([&] { return rec.count(Rec::StateChanged) > 0; }, kWait));
                break;
            case 2:
                QVERIFY(Rec::waitFor([&] { return rec.count(Rec::Frame) > 0; }, kWait));
                break;
            case 3:
                QVERIFY(Rec::waitFor([&] { return rec.count(Rec::Frame) > 0; }, kWait));
                player.pause();
                break;
            case 4:
                QVERIFY(Rec::waitFor([&] { return rec.count(Rec::Frame) > 2; }, kWait));
                player.seek(1500000);
                player.stop(false);
                player.startPlayback(clip.toStdString());
                break;
            }
        }
        const int calls = rec.callCount();
        sleepMs(20);
        QCOMPARE(rec.callCount(), calls); // nothing of the player is left running
    }
}

QTEST_GUILESS_MAIN(VideoPlayerTest)
#include "tst_videoplayer.moc"
