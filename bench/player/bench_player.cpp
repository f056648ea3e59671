// The engine against the ffmpeg program on the same generated clips,
// measured in the same run:
// - the whole picture path (decode, rotation graph, I420 copy into a
//   VideoFrame) with pacing off, against `ffmpeg -pix_fmt yuv420p -f rawvideo`
//   on 1920x1080 30 fps H.264;
// - CPU per second of media while playing in real time, against
//   `ffmpeg -threads 0 -re -f null` (decode only);
// - open to the first delivered picture, against `ffmpeg -frames:v 1 -f null`;
// - peak memory while previewing an uncompressed 1080p AVI (printed);
// - with a spinning thread on every core, pictures shown and dropped per
//   second while playing in real time, against the pictures per second of
//   `ffmpeg -re -f null` (decode only) under the same load (printed).
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

#include <QElapsedTimer>

#include "BenchKit.h"
#include "BenchPlay.h"
#include "TestMedia.h"
#include "player/VideoPlayer.h"

namespace {

constexpr double kSeconds = 5.0;
constexpr int kFrames = 150;
constexpr int kRounds = 3;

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

// One spinning thread per core for as long as it lives.
class BusyCores
{
public:
    BusyCores()
    {
        const unsigned n = std::max(1u, std::thread::hardware_concurrency());
        for (unsigned i = 0; i < n; ++i)
            mThreads.emplace_back([this] {
                while (!mStop.load(std::memory_order_relaxed)) {
                }
            });
    }
    ~BusyCores()
    {
        mStop = true;
        for (std::thread& t : mThreads)
            t.join();
    }

private:
    std::atomic<bool> mStop{false};
    std::vector<std::thread> mThreads;
};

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
    const QString clip = BenchPlay::clip1080p30(kSeconds);
    if (clip.isEmpty()) {
        std::fprintf(stderr, "could not make the clip\n");
        return 1;
    }

    // Rounds alternate between the two so that load from elsewhere on the
    // machine hits both alike; the best round of each counts.
    double bestEngine = 1e9, bestFfmpeg = 1e9;
    for (int round = 0; round < kRounds; ++round) {
        const BenchPlay::Run run = BenchPlay::playOnce(clip, false);
        const double engine = run.wall;
        const int frames = run.frames;
        const double reference =
            BenchKit::ffmpegSeconds({"-i", clip, "-pix_fmt", "yuv420p", "-f", "rawvideo", "-y", "/dev/null"});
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

    const double cpuBefore = BenchKit::cpuSeconds(RUSAGE_SELF);
    const BenchPlay::Run paced = BenchPlay::playOnce(clip, true);
    const double wall = paced.wall;
    const int frames = paced.frames;
    const double cpu = BenchKit::cpuSeconds(RUSAGE_SELF) - cpuBefore;
    const double childBefore = BenchKit::cpuSeconds(RUSAGE_CHILDREN);
    const bool refOk = TestMedia::runFfmpeg({"-threads", "0", "-re", "-i", clip, "-f", "null", "-"}) == 0;
    const double refCpu = BenchKit::cpuSeconds(RUSAGE_CHILDREN) - childBefore;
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
        const double engine = BenchPlay::firstPictureSeconds(clip);
        const double reference = BenchKit::ffmpegSeconds({"-i", clip, "-frames:v", "1", "-f", "null", "-"});
        if (engine < 0 || reference < 0) {
            std::fprintf(stderr, "open round %d failed\n", round + 1);
            return 1;
        }
        bestOpen = std::min(bestOpen, engine);
        bestOpenRef = std::min(bestOpenRef, reference);
    }
    std::printf("open to first picture:     %.3f s, ffmpeg -frames:v 1 %.3f s\n", bestOpen, bestOpenRef);
    std::printf("ratio engine/ffmpeg open:  %.2f (target <= 1.5)\n", bestOpen / bestOpenRef);

    {
        const BusyCores load;
        const BenchPlay::Run loaded = BenchPlay::playOnce(clip, true);
        QElapsedTimer timer;
        timer.start();
        const bool ok = TestMedia::runFfmpeg({"-re", "-i", clip, "-f", "null", "-"}) == 0;
        const double refWall = timer.nsecsElapsed() / 1e9;
        if (loaded.wall < 0 || !ok) {
            std::fprintf(stderr, "loaded playback failed\n");
            return 1;
        }
        std::printf("loaded (%u busy threads), engine: %.1f shown + %.1f dropped pictures/s "
                    "(%d + %d of %d in %.2f s)\n",
                    std::max(1u, std::thread::hardware_concurrency()), loaded.frames / loaded.wall,
                    loaded.dropped / loaded.wall, loaded.frames, loaded.dropped, kFrames, loaded.wall);
        std::printf("loaded, ffmpeg -re decode:  %.1f pictures/s (%d in %.2f s)\n", kFrames / refWall, kFrames,
                    refWall);
    }

    QTemporaryDir dir;
    const QString raw = dir.path() + "/raw1080.avi";
    if (TestMedia::runFfmpeg({"-f", "lavfi", "-i", "testsrc2=s=1920x1080:r=30:d=5", "-c:v", "rawvideo",
                              "-pix_fmt", "yuv420p", "-y", raw}) != 0) {
        std::fprintf(stderr, "could not make the raw clip\n");
        return 1;
    }
    resetResidentPeak();
    const long baseKb = residentPeakKb();
    const BenchPlay::Run rawRun = BenchPlay::playOnce(raw, true);
    const int rawFrames = rawRun.frames;
    if (rawRun.wall < 0) {
        std::fprintf(stderr, "raw playback failed\n");
        return 1;
    }
    std::printf("raw 1080p AVI, 5 s: %d frames, peak memory %ld MB above the %ld MB before (limit 150)\n",
                rawFrames, (residentPeakKb() - baseKb) / 1024, baseKb / 1024);
    return 0;
}
