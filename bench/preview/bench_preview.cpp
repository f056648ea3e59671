// The picture path with the live result preview on and ten removal areas,
// against the ffmpeg program with the same ten delogo filters, on the same
// 1920x1080 30 fps H.264 clip in the same run:
// - pacing off: decode, rotation graph, the ten filters and the I420 copy,
//   against `ffmpeg -vf <chain> -pix_fmt yuv420p -f rawvideo`;
// - real time: the pictures delivered per second of wall time while the
//   clip plays paced (target 30).
#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <thread>

#include "FrameCounter.h"
#include "TestMedia.h"
#include "base/DelogoArea.h"
#include "player/VideoPlayer.h"

namespace {

// Notes when the first and the last picture came.
class TimedCounter : public FrameCounter
{
public:
    void onVideoFrame(std::shared_ptr<VideoFrame> frame) override
    {
        const double t = clock.nsecsElapsed() / 1e9;
        if (frames == 0)
            first = t;
        last = t;
        FrameCounter::onVideoFrame(std::move(frame));
    }
    QElapsedTimer clock;
    std::atomic<double> first{0}, last{0};
};

constexpr double kSeconds = 5.0;
constexpr int kFrames = 150;
constexpr int kRounds = 3;

QString tenAreas()
{
    QVector<DelogoArea> areas;
    for (int i = 0; i < 10; ++i) {
        const QRect r(40 + (i % 5) * 370, 40 + (i / 5) * 820, 220, 110);
        // Every other one limited in time, as a jumping logo needs.
        areas.append(i % 2 ? DelogoArea(r, 1.0, 4.0) : DelogoArea(r));
    }
    return DelogoArea::chain(areas);
}

double playOnce(const QString& clip, const std::string& chain, bool pacing, int* frames,
                double* pictureSpan = nullptr)
{
    TimedCounter counter;
    counter.clock.start();
    auto player = std::make_unique<VideoPlayer>();
    player->setCallBack(&counter);
    player->setPacingEnabled(pacing);
    player->setPreviewFilter(chain);
    QElapsedTimer timer;
    timer.start();
    player->startPlayback(clip.toStdString());
    while (!counter.stopped && !counter.failed && timer.elapsed() < 120000)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    *frames = counter.frames;
    if (pictureSpan)
        *pictureSpan = counter.last - counter.first;
    return counter.stopped ? timer.nsecsElapsed() / 1e9 : -1.0;
}

double ffmpegOnce(const QString& clip, const QString& chain)
{
    QElapsedTimer timer;
    timer.start();
    if (TestMedia::runFfmpeg({"-i", clip, "-vf", chain, "-pix_fmt", "yuv420p", "-f", "rawvideo", "-y",
                              "/dev/null"}) != 0)
        return -1.0;
    return timer.nsecsElapsed() / 1e9;
}

} // namespace

int main(int argc, char** argv)
{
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
    const QString chain = tenAreas();

    double bestEngine = 1e9, bestFfmpeg = 1e9;
    for (int round = 0; round < kRounds; ++round) {
        int frames = 0;
        const double engine = playOnce(clip, chain.toStdString(), false, &frames);
        const double reference = ffmpegOnce(clip, chain);
        if (engine < 0 || reference < 0 || frames != kFrames) {
            std::fprintf(stderr, "round %d failed: engine %.3f s (%d frames), ffmpeg %.3f s\n", round + 1,
                         engine, frames, reference);
            return 1;
        }
        std::printf("round %d: engine %.3f s, ffmpeg %.3f s\n", round + 1, engine, reference);
        bestEngine = std::min(bestEngine, engine);
        bestFfmpeg = std::min(bestFfmpeg, reference);
    }
    std::printf("ten areas, pacing off: engine %.1f fps, ffmpeg -vf delogo x10 -> rawvideo %.1f fps\n",
                kFrames / bestEngine, kFrames / bestFfmpeg);
    std::printf("ratio engine/ffmpeg:       %.2f (target >= 1.0)\n", bestFfmpeg / bestEngine);

    int frames = 0;
    double span = 0;
    const double wall = playOnce(clip, chain.toStdString(), true, &frames, &span);
    if (wall < 0) {
        std::fprintf(stderr, "real-time playback failed\n");
        return 1;
    }
    std::printf("real time with ten areas: %d of %d pictures, first to last in %.2f s: %.1f fps "
                "(target 30)\n", frames, kFrames, span, span > 0 ? (frames - 1) / span : 0.0);
    return 0;
}
