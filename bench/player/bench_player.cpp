// The engine's whole picture path (decode, rotation graph, conversion to
// I420, copy into a VideoFrame) with pacing switched off, against
// `ffmpeg -i clip -pix_fmt yuv420p -f rawvideo -y /dev/null` on the same
// generated 1920x1080 30 fps H.264 clip, measured in the same run. Then the
// CPU time the engine spends per second of media while playing the clip in
// real time.
#include <QCoreApplication>
#include <QElapsedTimer>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <thread>

#include "FrameCounter.h"
#include "TestMedia.h"
#include "player/VideoPlayer.h"

namespace {

constexpr double kSeconds = 5.0;
constexpr int kFrames = 150;
constexpr int kRounds = 3;

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec
        + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Plays the clip once; returns wall seconds from start to the end of the
// read loop, or a negative value on failure.
double playOnce(const QString& clip, bool pacing, int* frames)
{
    FrameCounter counter;
    auto player = std::make_unique<VideoPlayer>();
    player->setCallBack(&counter);
    player->setPacingEnabled(pacing);
    QElapsedTimer timer;
    timer.start();
    player->startPlayback(clip.toStdString());
    while (!counter.stopped && !counter.failed && timer.elapsed() < 120000)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const double seconds = timer.nsecsElapsed() / 1e9;
    *frames = counter.frames;
    return counter.stopped ? seconds : -1.0;
}

double ffmpegOnce(const QString& clip)
{
    QElapsedTimer timer;
    timer.start();
    if (TestMedia::runFfmpeg({"-i", clip, "-pix_fmt", "yuv420p", "-f", "rawvideo", "-y", "/dev/null"}) != 0)
        return -1.0;
    return timer.nsecsElapsed() / 1e9;
}

} // namespace

int main(int argc, char** argv)
{
    // The real-time part needs an audio device; without a choice made by
    // the caller, SDL's dummy device keeps the measurement silent.
    if (!std::getenv("SDL_AUDIODRIVER"))
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    QCoreApplication app(argc, argv);
    VideoPlayer::initLibraries();

    std::printf("Preparing the 1920x1080 30 fps H.264 clip (%g s)...\n", kSeconds);
    const QString clip = TestMedia::make("bench-1080p30.mp4", {
        "-f", "lavfi", "-i", QString("testsrc2=size=1920x1080:rate=30:duration=%1").arg(kSeconds),
        "-f", "lavfi", "-i", QString("sine=frequency=440:sample_rate=48000:duration=%1").arg(kSeconds),
        "-c:v", "libx264", "-preset", "veryfast", "-pix_fmt", "yuv420p", "-c:a", "aac", "-ac", "2"});
    if (clip.isEmpty()) {
        std::fprintf(stderr, "could not make the clip\n");
        return 1;
    }

    // Rounds alternate between the two so that load from elsewhere on the
    // machine hits both alike; the best round of each counts.
    double bestEngine = 1e9, bestFfmpeg = 1e9;
    for (int round = 0; round < kRounds; ++round) {
        int frames = 0;
        const double engine = playOnce(clip, false, &frames);
        const double reference = ffmpegOnce(clip);
        if (engine < 0 || reference < 0 || frames != kFrames) {
            std::fprintf(stderr, "round %d failed: engine %.3f s (%d frames), ffmpeg %.3f s\n",
                         round + 1, engine, frames, reference);
            return 1;
        }
        std::printf("round %d: engine %.3f s, ffmpeg %.3f s\n", round + 1, engine, reference);
        bestEngine = std::min(bestEngine, engine);
        bestFfmpeg = std::min(bestFfmpeg, reference);
    }
    const double engineFps = kFrames / bestEngine;
    const double ffmpegFps = kFrames / bestFfmpeg;
    std::printf("picture path, pacing off: %.1f fps\n", engineFps);
    std::printf("ffmpeg -> rawvideo:        %.1f fps\n", ffmpegFps);
    std::printf("ratio engine/ffmpeg:       %.2f (target >= 0.90)\n", engineFps / ffmpegFps);

    int frames = 0;
    const double cpuBefore = cpuSeconds();
    const double wall = playOnce(clip, true, &frames);
    const double cpu = cpuSeconds() - cpuBefore;
    if (wall < 0) {
        std::fprintf(stderr, "real-time playback failed\n");
        return 1;
    }
    std::printf("real-time playback: %d frames in %.2f s, %.3f CPU s per s of media\n",
                frames, wall, cpu / kSeconds);
    return 0;
}
