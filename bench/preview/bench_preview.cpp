// The picture path with the live result preview on and ten removal areas,
// against the ffmpeg program with the same ten delogo filters, on the same
// 1920x1080 30 fps H.264 clip in the same run:
// - pacing off: decode, rotation graph, the ten filters and the I420 copy,
//   against `ffmpeg -vf <chain> -pix_fmt yuv420p -f rawvideo`;
// - real time: the pictures delivered per second of wall time while the
//   clip plays paced (target 30).
#include <QCoreApplication>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "BenchKit.h"
#include "BenchPlay.h"
#include "TestMedia.h"
#include "base/DelogoArea.h"
#include "player/VideoPlayer.h"

namespace {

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

} // namespace

int main(int argc, char** argv)
{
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
    const QString chain = tenAreas();

    double bestEngine = 1e9, bestFfmpeg = 1e9;
    for (int round = 0; round < kRounds; ++round) {
        const BenchPlay::Run run = BenchPlay::playOnce(clip, false, chain.toStdString());
        const double engine = run.wall;
        const int frames = run.frames;
        const double reference = BenchKit::ffmpegSeconds(
            {"-i", clip, "-vf", chain, "-pix_fmt", "yuv420p", "-f", "rawvideo", "-y", "/dev/null"});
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

    const BenchPlay::Run paced = BenchPlay::playOnce(clip, true, chain.toStdString());
    const int frames = paced.frames;
    const double span = paced.span;
    if (paced.wall < 0) {
        std::fprintf(stderr, "real-time playback failed\n");
        return 1;
    }
    std::printf("real time with ten areas: %d of %d pictures, first to last in %.2f s: %.1f fps "
                "(target 30)\n", frames, kFrames, span, span > 0 ? (frames - 1) / span : 0.0);
    return 0;
}
