// The removal job on the 20 s 720p removal clip, "Automatic" against
// "Blur (fast)" (delogo) with the same quality setting, in one run: CPU time
// of the job and all its ffmpeg children, and luma PSNR inside the logo's
// area against the clip without the logo. Prints both and the CPU ratio.
#include <QCoreApplication>
#include <QEventLoop>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cstdio>
#include <sys/resource.h>

#include "BenchKit.h"
#include "TestHome.h"
#include "jobs/JobQueue.h"

namespace {

// The logo of BenchKit::removalClip, and the clip it was drawn on.
const QRect kLogo(100, 60, 200, 90);
const char* const kClean = "testsrc2=size=1280x720:rate=25:duration=20";

// Luma PSNR of the logo's area of `path` against the clean picture, from
// ffmpeg's psnr filter; negative when it failed.
double areaPsnr(const QString& path)
{
    const QString crop = QString("crop=%1:%2:%3:%4").arg(kLogo.width()).arg(kLogo.height()).arg(kLogo.x()).arg(kLogo.y());
    QProcess p;
    p.start("ffmpeg", {"-hide_banner", "-i", path, "-f", "lavfi", "-i", kClean, "-lavfi",
                       QString("[0:v]%1[a];[1:v]%1[b];[a][b]psnr").arg(crop), "-f", "null", "-"});
    if (!p.waitForFinished(-1) || p.exitCode() != 0)
        return -1;
    const QRegularExpressionMatch m =
        QRegularExpression("PSNR y:([0-9.]+|inf)").match(QString::fromLocal8Bit(p.readAllStandardError()));
    return m.hasMatch() ? (m.captured(1) == "inf" ? 99.0 : m.captured(1).toDouble()) : -1;
}

struct Result {
    double cpu = -1;
    double inProcess = 0;
    double psnr = -1;
};

Result runJob(const QString& clip, const QString& dest, CleanFillMethod method)
{
    JobSpec spec;
    spec.kind = JobSpec::Kind::Removal;
    spec.sourcePath = clip;
    spec.outputPath = dest;
    for (const QRect& r : BenchKit::removalAreas()) {
        DelogoArea a(r);
        a.method = method;
        spec.areas.append(a);
    }
    JobQueue queue;
    QEventLoop loop;
    JobResult end;
    QObject::connect(&queue, &JobQueue::sFinished, &loop, [&](int, const JobResult& r) {
        end = r;
        loop.quit();
    });
    const double self = BenchKit::cpuSeconds(RUSAGE_SELF), children = BenchKit::cpuSeconds(RUSAGE_CHILDREN);
    queue.add(spec);
    loop.exec();
    Result out;
    if (end.state != JobState::Succeeded) {
        std::fprintf(stderr, "%s failed: %s\n", qPrintable(cleanFillMethodName(method)), qPrintable(end.reason));
        return out;
    }
    out.inProcess = BenchKit::cpuSeconds(RUSAGE_SELF) - self;
    out.cpu = out.inProcess + BenchKit::cpuSeconds(RUSAGE_CHILDREN) - children;
    out.psnr = areaPsnr(end.outputPath);
    QFile::remove(end.outputPath);
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    TestHome home;
    QCoreApplication app(argc, argv);
    BenchKit::quietLog();
    const QString clip = BenchKit::removalClip();
    if (clip.isEmpty())
        return 1;
    QTemporaryDir out;
    const Result delogo = runJob(clip, out.path() + "/delogo.mp4", CleanFillMethod::Delogo);
    const Result automatic = runJob(clip, out.path() + "/auto.mp4", CleanFillMethod::Automatic);
    if (delogo.cpu < 0 || automatic.cpu < 0)
        return 1;
    std::printf("%-22s %10s %12s %10s\n", "1280x720 20 s, 2 areas", "CPU s", "in process", "area PSNR");
    std::printf("%-22s %10.1f %12.1f %10.2f\n", "Blur (fast)", delogo.cpu, delogo.inProcess, delogo.psnr);
    std::printf("%-22s %10.1f %12.1f %10.2f\n", "Automatic", automatic.cpu, automatic.inProcess, automatic.psnr);
    std::printf("CPU ratio Automatic / Blur (fast): %.2f\n", automatic.cpu / delogo.cpu);
    return 0;
}
