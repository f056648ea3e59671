// The engine against the ffmpeg program on the same generated clips,
// measured in the same run:
// - the whole picture path (decode, rotation graph, I420 copy into a
//   VideoFrame) with pacing off, against `ffmpeg -pix_fmt yuv420p -f rawvideo`
//   on 1920x1080 30 fps H.264;
// - CPU per second of media while playing in real time, against
//   `ffmpeg -threads 0 -re -f null` (decode only);
// - open to the first delivered picture, against `ffmpeg -frames:v 1 -f null`;
// - peak memory while previewing an uncompressed 1080p AVI (printed).
#include <QCoreApplication>
#include <QElapsedTimer>

#include <QFile>
#include <QTemporaryDir>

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

double childCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec
        + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Seconds from start to the first delivered picture, or negative.
double firstPictureOnce(const QString& clip)
{
    FrameCounter counter;
    auto player = std::make_unique<VideoPlayer>();
    player->setCallBack(&counter);
    QElapsedTimer timer;
    timer.start();
    player->startPlayback(clip.toStdString());
    while (counter.frames == 0 && !counter.failed && timer.elapsed() < 60000)
        std::this_thread::yield();
    return counter.frames > 0 ? timer.nsecsElapsed() / 1e9 : -1.0;
}

double ffmpegTimed(const QStringList& args)
{
    QElapsedTimer timer;
    timer.start();
    if (TestMedia::runFfmpeg(args) != 0)
        return -1.0;
    return timer.nsecsElapsed() / 1e9;
}

long residentPeakKb()
{
    QFile f("/proc/self/status");
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').front().toLong();
    return -1;
}

// Starts the peak anew at the current resident size.
void resetResidentPeak()
{
    QFile f("/proc/self/clear_refs");
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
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
    std::printf("ratio engine/ffmpeg:       %.2f (target >= 1.0)\n", engineFps / ffmpegFps);

    int frames = 0;
    const double cpuBefore = cpuSeconds();
    const double wall = playOnce(clip, true, &frames);
    const double cpu = cpuSeconds() - cpuBefore;
    const double childBefore = childCpuSeconds();
    const bool refOk = TestMedia::runFfmpeg({"-threads", "0", "-re", "-i", clip, "-f", "null", "-"}) == 0;
    const double refCpu = childCpuSeconds() - childBefore;
    if (wall < 0 || !refOk) {
        std::fprintf(stderr, "real-time playback failed\n");
        return 1;
    }
    std::printf("real-time playback: %d frames in %.2f s, %.3f CPU s per s of media\n",
                frames, wall, cpu / kSeconds);
    std::printf("ffmpeg -re decode only:    %.3f CPU s per s of media\n", refCpu / kSeconds);
    std::printf("ratio engine/ffmpeg CPU:   %.2f (target <= 1.2)\n", cpu / refCpu);

    double bestOpen = 1e9, bestOpenRef = 1e9;
    for (int round = 0; round < kRounds; ++round) {
        const double engine = firstPictureOnce(clip);
        const double reference = ffmpegTimed({"-i", clip, "-frames:v", "1", "-f", "null", "-"});
        if (engine < 0 || reference < 0) {
            std::fprintf(stderr, "open round %d failed\n", round + 1);
            return 1;
        }
        bestOpen = std::min(bestOpen, engine);
        bestOpenRef = std::min(bestOpenRef, reference);
    }
    std::printf("open to first picture:     %.3f s, ffmpeg -frames:v 1 %.3f s\n", bestOpen, bestOpenRef);
    std::printf("ratio engine/ffmpeg open:  %.2f (target <= 1.5)\n", bestOpen / bestOpenRef);

    QTemporaryDir dir;
    const QString raw = dir.path() + "/raw1080.avi";
    if (TestMedia::runFfmpeg({"-f", "lavfi", "-i", "testsrc2=s=1920x1080:r=30:d=5", "-c:v", "rawvideo",
                              "-pix_fmt", "yuv420p", "-y", raw}) != 0) {
        std::fprintf(stderr, "could not make the raw clip\n");
        return 1;
    }
    resetResidentPeak();
    const long baseKb = residentPeakKb();
    int rawFrames = 0;
    if (playOnce(raw, true, &rawFrames) < 0) {
        std::fprintf(stderr, "raw playback failed\n");
        return 1;
    }
    std::printf("raw 1080p AVI, 5 s: %d frames, peak memory %ld MB above the %ld MB before (limit 150)\n",
                rawFrames, (residentPeakKb() - baseKb) / 1024, baseKb / 1024);
    return 0;
}
