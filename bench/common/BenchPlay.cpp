/*
 * Plays a clip through VideoPlayer with a FrameCounter as its callback and times it from just
 * before startPlayback. playOnce waits up to 120 s for playback to end and then collects the
 * counter's and the player's figures; firstPictureSeconds waits up to 60 s for the first picture.
 * clip1080p30 has TestMedia make the shared test clip.
 */
#include "BenchPlay.h"

#include <QElapsedTimer>

#include <memory>

#include "FrameCounter.h"
#include "TestMedia.h"
#include "player/VideoPlayer.h"

BenchPlay::Run BenchPlay::playOnce(const QString& clip, bool pacing, const std::string& previewFilter)
{
    FrameCounter counter;
    auto player = std::make_unique<VideoPlayer>();
    player->setCallBack(&counter);
    player->setPacingEnabled(pacing);
    if (!previewFilter.empty())
        player->setPreviewFilter(previewFilter);
    QElapsedTimer timer;
    timer.start();
    player->startPlayback(clip.toStdString());
    const bool ended = counter.waitForEnd(120000);
    Run run;
    // Wall time is negative when the end was not reached, yet frames, span and dropped are still
    // filled in from what arrived.
    run.wall = ended ? timer.nsecsElapsed() / 1e9 : -1.0;
    run.frames = counter.frames();
    run.span = counter.pictureSpan();
    run.dropped = player->picturesDropped();
    return run;
}

double BenchPlay::firstPictureSeconds(const QString& clip)
{
    FrameCounter counter;
    auto player = std::make_unique<VideoPlayer>();
    player->setCallBack(&counter);
    QElapsedTimer timer;
    timer.start();
    player->startPlayback(clip.toStdString());
    return counter.waitForFirstPicture(60000) ? timer.nsecsElapsed() / 1e9 : -1.0;
}

QString BenchPlay::clip1080p30(double seconds)
{
    return TestMedia::make(QStringLiteral("bench-1080p30-%1s.mp4").arg(seconds), {
        "-f", "lavfi", "-i", QString("testsrc2=size=1920x1080:rate=30:duration=%1").arg(seconds),
        "-f", "lavfi", "-i", QString("sine=frequency=440:sample_rate=48000:duration=%1").arg(seconds),
        "-c:v", "libx264", "-preset", "veryfast", "-pix_fmt", "yuv420p", "-c:a", "aac", "-ac", "2"});
}
