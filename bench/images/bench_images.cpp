// Photos with one text watermark: the picture job against ImageMagick 6's
// `convert ... -annotate` on the same files, two at a time each; then the
// peak memory of one 30-megapixel photo against four times its decoded size.
//   ./build/bench/bench_images [count]   (100 photos of 12 megapixels unless told)
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <sys/resource.h>
#include <sys/wait.h>

#include "BenchKit.h"
#include "TestHome.h"
#include "TestMedia.h"
#include "jobs/ImageJob.h"
#include "jobs/OverlayPicture.h"

namespace {
// Both the picture jobs and the convert commands run this many at once, so the wall times compare
// like with like.
constexpr int kAtOnce = 2;
// The same rectangle places the job's text image and ImageMagick's annotate offset.
const QRect kText(100, 120, 1400, 200);

JobSpec textJob(const QString& source, const QString& dest)
{
    JobSpec spec;
    spec.kind = JobSpec::Kind::Overlay;
    spec.sourcePath = source;
    spec.outputPath = dest;
    OverlayItem text;
    text.rect = kText;
    // The text is rendered into an image of kText's size, so the job pastes a ready picture rather
    // than drawing text itself.
    text.image = OverlayPicture::renderText("Plumora 2026", QFont("DejaVu Sans"), 96, Qt::white,
                                            kText.size(), kText.size());
    spec.items << text;
    return spec;
}

// Runs the jobs kAtOnce at a time; false when one failed.
bool runJobs(const QVector<JobSpec>& specs)
{
    // These counters are shared by reference with fill and the finish handlers, and all of them
    // run on this thread's event loop.
    int next = 0, running = 0, failed = 0;
    QEventLoop loop;
    // fill is a std::function so that a finish handler can call it again to start the next job.
    std::function<void()> fill = [&] {
        while (running < kAtOnce && next < specs.size()) {
            auto* job = new ImageJob(specs[next++]);
            ++running;
            // On each finish the count drops and fill refills the slot. The loop quits only when
            // nothing is left running, which happens only after fill found no spec left.
            QObject::connect(job, &Job::sFinish, &loop, [&](int exitCode) {
                failed += exitCode != 0;
                --running;
                fill();
                if (running == 0)
                    loop.quit();
            });
            job->start();
        }
    };
    fill();
    // With no specs nothing starts, and exec would never be quit, so it is skipped.
    if (running > 0)
        loop.exec();
    return failed == 0;
}

// Runs the commands kAtOnce at a time; false when one failed.
bool runCommands(const QVector<QStringList>& commands)
{
    int next = 0;
    QVector<QProcess*> children;
    bool ok = true;
    // Each pass tops up to kAtOnce children and then waits for the oldest one. A later child that
    // ends first is only reaped in its turn.
    while (next < commands.size() || !children.isEmpty()) {
        while (children.size() < kAtOnce && next < commands.size()) {
            auto* p = new QProcess;
            p->start(commands[next].first(), commands[next].mid(1));
            ++next;
            children << p;
        }
        QProcess* first = children.takeFirst();
        first->waitForFinished(-1);
        // A crash or a nonzero exit makes ok false for good; the remaining commands still run.
        ok = ok && first->exitStatus() == QProcess::NormalExit && first->exitCode() == 0;
        delete first;
    }
    return ok;
}

// Peak resident memory (bytes) of one run of this program on one photo.
long childPeak(const QString& self, const QString& source, const QString& dest)
{
    // The program reruns itself with --one, so the measured peak belongs to a fresh process that
    // handled only this photo.
    const pid_t pid = fork();
    if (pid == 0) {
        execl(qPrintable(self), qPrintable(self), "--one", qPrintable(source), qPrintable(dest), nullptr);
        // If exec fails, exit status 127 makes the parent return -1.
        _exit(127);
    }
    int status = 0;
    struct rusage usage {};
    // wait4 returns this child's own rusage, not the total over all children.
    if (wait4(pid, &status, 0, &usage) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    // ru_maxrss is in kilobytes here; times 1024 gives bytes.
    return usage.ru_maxrss * 1024L;
}
} // namespace

int main(int argc, char** argv)
{
    // Child mode, used by childPeak: one job on one photo, exit status 0 on success.
    if (argc == 4 && QByteArray(argv[1]) == "--one") {
        QGuiApplication app(argc, argv);
        BenchKit::quietLog();
        return runJobs({textJob(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]))}) ? 0 : 1;
    }
    TestHome home;
    QGuiApplication app(argc, argv);
    BenchKit::quietLog();
    // A count that is not a number or is below 1 becomes 1.
    const int count = argc > 1 ? std::max(1, atoi(argv[1])) : 100;

    // One 12-megapixel photo with detail everywhere, copied; every copy costs
    // the same to decode and encode.
    const QString photo = TestMedia::make("bench-photo-4000x3000.jpg", {
        "-f", "lavfi", "-i", "mandelbrot=size=2000x1500,scale=4000:3000,noise=alls=12:allf=t", "-frames:v", "1", "-q:v", "3"});
    // 6708x4472 is about 30 megapixels (29,998,176 pixels).
    const QString big = TestMedia::make("bench-photo-6708x4472.jpg", {
        "-f", "lavfi", "-i", "mandelbrot=size=1677x1118,scale=6708:4472,noise=alls=12:allf=t", "-frames:v", "1", "-q:v", "3"});
    if (photo.isEmpty() || big.isEmpty()) {
        std::fprintf(stderr, "could not make the test photos\n");
        return 1;
    }
    QTemporaryDir work;
    QDir(work.path()).mkpath("in");
    QDir(work.path()).mkpath("ours");
    QDir(work.path()).mkpath("magick");
    QVector<JobSpec> specs;
    QVector<QStringList> commands;
    for (int i = 0; i < count; ++i) {
        // Names are padded to three digits, e.g. i = 7 gives photo007.jpg.
        const QString name = QString("photo%1.jpg").arg(i, 3, 10, QChar('0'));
        const QString in = work.filePath("in/" + name);
        QFile::copy(photo, in);
        specs << textJob(in, work.filePath("ours/" + name));
        // annotate places the text's baseline at the offset, so adding the point size of 96 to y
        // puts the text top near kText's top.
        commands << QStringList{"convert", in, "-font", "DejaVu-Sans", "-pointsize", "96", "-fill", "white",
                                "-annotate", QString("+%1+%2").arg(kText.x()).arg(kText.y() + 96),
                                "Plumora 2026", "-quality", "92", work.filePath("magick/" + name)};
    }

    // Memory first: a child's peak is measured before any other child ran.
    const long peak = childPeak(QCoreApplication::applicationFilePath(), big, work.filePath("big-out.jpg"));
    // Four bytes per pixel gives 119,992,704 bytes, about 120 MB, so the 4x bound is about 480 MB.
    const long decoded = 6708L * 4472L * 4L;

    QElapsedTimer timer;
    timer.start();
    // The jobs run first and the commands second, each timed as a whole batch.
    const bool oursOk = runJobs(specs);
    const double ours = timer.nsecsElapsed() / 1e9;
    timer.restart();
    const bool magickOk = runCommands(commands);
    const double magick = timer.nsecsElapsed() / 1e9;
    if (!oursOk || !magickOk) {
        std::fprintf(stderr, "a run failed (ours %d, ImageMagick %d)\n", oursOk, magickOk);
        return 1;
    }
    std::printf("photos: %d of 4000x3000, one text watermark, %d at a time\n", count, kAtOnce);
    std::printf("picture job: %.2f s   ImageMagick convert -annotate: %.2f s   ratio %.2f (target <= 1.0)\n", ours,
                magick, ours / magick);
    std::printf("one 6708x4472 photo: peak %.0f MB (whole process), decoded %.0f MB, bound 4x = %.0f MB, "
                "ratio to decoded %.2f (target <= 4.0)\n",
                peak / 1e6, decoded / 1e6, 4 * decoded / 1e6, double(peak) / decoded);
    return 0;
}
