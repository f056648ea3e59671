// The removal's "Same as source" encode against the command the jobs ran
// before it (x264's defaults, the sound re-encoded), on the 20 s 720p clip:
// CPU time of the ffmpeg child and PSNR of the picture outside the areas
// against the source. Runs alternate so load on the machine hits both
// alike; prints medians and their ratio. The job's own overhead against
// the same command run directly is bench_removal's.
#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cstdio>

#include <sys/resource.h>

#include "BenchKit.h"
#include "TestHome.h"
#include "TestMedia.h"
#include "jobs/MediaProbe.h"
#include "jobs/RemoveProcess.h"

namespace {

// CPU seconds of one ffmpeg run, negative when it failed.
double ffmpegCpu(const QStringList& args)
{
    const double before = BenchKit::cpuSeconds(RUSAGE_CHILDREN);
    if (TestMedia::runFfmpeg(args, nullptr, 600000) != 0)
        return -1;
    return BenchKit::cpuSeconds(RUSAGE_CHILDREN) - before;
}

double psnrOutside(const QString& output, const QString& source, const QVector<QRect>& rects)
{
    QStringList boxes;
    for (const QRect& r : rects)
        boxes << QString("drawbox=x=%1:y=%2:w=%3:h=%4:color=black:t=fill")
                     .arg(r.x() - 8).arg(r.y() - 8).arg(r.width() + 16).arg(r.height() + 16);
    const QString mask = boxes.join(',');
    QString log;
    TestMedia::runFfmpeg({"-loglevel", "info", "-nostats", "-i", output, "-i", source, "-lavfi",
                          QString("[0:v]%1[a];[1:v]%1[b];[a][b]psnr").arg(mask), "-f", "null", "-"},
                         &log, 600000);
    const QRegularExpressionMatch m = QRegularExpression("PSNR .* average:([0-9.]+)").match(log);
    return m.hasMatch() ? m.captured(1).toDouble() : -1;
}

}  // namespace

int main(int argc, char** argv)
{
    TestHome home;
    QCoreApplication app(argc, argv);
    BenchKit::quietLog();

    const QString clip = BenchKit::removalClip();
    if (clip.isEmpty())
        return 1;
    QTemporaryDir out;
    const QVector<QRect> rects = BenchKit::removalAreas();
    const MediaInfo info = MediaProbe::probe(clip);
    const bool odd = (info.frameSize.width() % 2) || (info.frameSize.height() % 2);
    const QString now = out.path() + "/now.mp4", before = out.path() + "/before.mp4";
    const QStringList current = RemoveProcess::buildArguments(clip, now, rects, info.videoStream, odd);
    // The command before the encode plan: x264 and AAC at their defaults.
    const QStringList old{"-i", clip, "-y", "-map", QString("0:%1").arg(info.videoStream), "-vf",
                          RemoveProcess::filterChain(rects), "-map", "0:a?", "-pix_fmt", "yuv420p",
                          "-f", "mp4", before};

    const int rounds = argc > 1 ? QString(argv[1]).toInt() : 3;
    std::vector<double> cpuNow, cpuOld;
    for (int i = 0; i < rounds; ++i) {
        const double a = ffmpegCpu(current), b = ffmpegCpu(old);
        if (a < 0 || b < 0) {
            std::fprintf(stderr, "an ffmpeg run failed\n");
            return 1;
        }
        cpuNow.push_back(a);
        cpuOld.push_back(b);
    }
    const double frames = 20.0 * 25;  // the clip runs at 25 frames a second
    const double pNow = psnrOutside(now, clip, rects), pOld = psnrOutside(before, clip, rects);
    const double cNow = BenchKit::median(cpuNow), cOld = BenchKit::median(cpuOld);
    std::printf("removal 1280x720 20 s, %d rounds\n", rounds);
    std::printf("  same as source : CPU %.2f s (%.1f ms/frame), PSNR outside the areas %.2f dB\n", cNow,
                1000 * cNow / frames, pNow);
    std::printf("  former default : CPU %.2f s (%.1f ms/frame), PSNR outside the areas %.2f dB\n", cOld,
                1000 * cOld / frames, pOld);
    std::printf("  CPU ratio %.3f (target <= 1.0), PSNR %+.2f dB (target > 0)\n", cNow / cOld, pNow - pOld);
    return 0;
}
