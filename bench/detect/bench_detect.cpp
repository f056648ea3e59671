// Watermark search on a ten-minute 1080p clip against decoding the same
// number of pictures at the same times with `ffmpeg -ss T -i clip
// -frames:v 1`, one call each. Targets: at most 3 s, and at most 1.5 times
// the reference.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <cstdio>

#include "BenchKit.h"
#include "TestMedia.h"
#include "detect/WatermarkDetector.h"

namespace {

// A panned test pattern under an opaque logo plate; the pan never repeats
// over the ten minutes, so every sample shows a different picture. Made
// once per build tree; encoding it takes minutes, past the clip helper's
// time limit.
QString longClip()
{
    const QString path = TestMedia::mediaDir() + "/bench-detect-1080p-10min.mp4";
    if (QFile::exists(path))
        return path;
    const QString part = path + ".part.mp4";
    const QStringList args{
        "-f", "lavfi", "-i",
        "testsrc2=s=2400x1350:r=25:d=600,crop=1920:1080:x='240+230*sin(t*1.3)*cos(t*0.071)':"
        "y='135+130*cos(t*0.9)*sin(t*0.053+1)',"
        "drawbox=x=1560:y=60:w=300:h=110:color=white:t=fill,"
        "drawbox=x=1590:y=85:w=240:h=60:color=black:t=8",
        "-c:v", "libx264", "-preset", "ultrafast", "-crf", "32", "-pix_fmt", "yuv420p", "-y", part};
    std::fprintf(stderr, "making the ten-minute clip (once)...\n");
    if (TestMedia::runFfmpeg(args, nullptr, 30 * 60 * 1000) != 0 || !QFile::rename(part, path)) {
        QFile::remove(part);
        return {};
    }
    return path;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    BenchKit::quietLog();
    const QString clip = longClip();
    if (clip.isEmpty()) {
        std::fprintf(stderr, "could not make the test clip\n");
        return 1;
    }
    const int samples = WatermarkDetector::kDefaultSamples;
    const double duration = TestMedia::durationOf(clip);

    std::vector<double> detectRuns;
    WatermarkDetector::Result found;
    for (int run = 0; run < 3; ++run) {
        QElapsedTimer timer;
        timer.start();
        found = WatermarkDetector::detect(clip, nullptr, {}, samples);
        detectRuns.push_back(timer.nsecsElapsed() / 1e9);
    }

    double decodes = 0;
    for (int i = 0; i < samples; ++i) {
        const double at = duration * (i + 0.5) / samples;
        const double s = BenchKit::ffmpegSeconds(
            {"-ss", QString::number(at, 'f', 3), "-i", clip, "-frames:v", "1", "-f", "null", "-"});
        if (s < 0) {
            std::fprintf(stderr, "ffmpeg failed at %.3f s\n", at);
            return 1;
        }
        decodes += s;
    }

    const double detect = BenchKit::median(detectRuns);
    std::printf("watermark search, %d pictures of a %.0f s 1920x1080 clip\n", samples, duration);
    for (const DetectedBox& b : found.boxes)
        std::printf("  found %d,%d %dx%d  %.1f-%.1f s  confidence %.2f\n", b.box.x(), b.box.y(),
                    b.box.width(), b.box.height(), b.start, b.end, b.confidence);
    std::printf("  search (median of 3):       %.3f s  (target <= 3 s)\n", detect);
    std::printf("  %d x ffmpeg -ss -frames:v 1: %.3f s\n", samples, decodes);
    std::printf("  ratio search / decodes:     %.2f  (target <= 1.5)\n", detect / decodes);
    return 0;
}
