// Memory of the clean-fill removal on a 4K clip, against the size of one
// frame: the growth of the process's peak resident size over the analysis
// pass, and then (the peak reset) over the job's fill and encode with that
// analysis handed in. The job keeps only the areas' neighbourhoods for its
// look-ahead, so the fill pass should grow by a few frames, far below the
// look-ahead window of whole frames it would otherwise hold.
#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

#include "BenchKit.h"
#include "TestHome.h"
#include "TestMedia.h"
#include "cleanfill/CleanFillEngine.h"
#include "jobs/JobQueue.h"
#include "jobs/RawFrameReader.h"

namespace {
// VmHWM, which writing 5 to clear_refs sets back to the current size.
double peakMiB()
{
    QFile f("/proc/self/status");
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return -1;
}

double resetPeak()
{
    QFile f("/proc/self/clear_refs");
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
    return peakMiB();
}
} // namespace

int main(int argc, char** argv)
{
    TestHome home;
    QCoreApplication app(argc, argv);
    BenchKit::quietLog();
    const int width = 3840, height = 2160;
    const QString clip = TestMedia::clipWithLogo("bench-cleanfill-3840x2160-3s.mp4", width, height, 3.0, 200, 120, 400, 180);
    if (clip.isEmpty())
        return 1;
    const QVector<QRect> rects{QRect(196, 116, 408, 188), QRect(2800, 1500, 240, 160)};
    const double frame = YuvFrame::rawSize(width, height) / (1024.0 * 1024.0);
    std::printf("3840x2160 3 s, 2 areas, Automatic; one frame %.1f MiB\n", frame);

    // The analysis pass as the job's worker runs it.
    const double start = resetPeak();
    RawFrameReader reader(RawFrameReader::arguments(clip, -1, "25/1"), QSize(width, height), [] { return false; });
    const Analysis analysis = CleanFillEngine::analyse([&](YuvFrame* f) { return reader.read(f); }, width, height, rects);
    if (analysis.areas.size() != rects.size()) {
        std::fprintf(stderr, "the analysis failed: %s\n", qPrintable(reader.error()));
        return 1;
    }
    const double analysed = peakMiB();
    std::printf("analysis pass: peak grew %.0f MiB = %.1f frames\n", analysed - start, (analysed - start) / frame);
    QTemporaryDir out;
    JobSpec spec;
    spec.kind = JobSpec::Kind::Removal;
    spec.sourcePath = clip;
    spec.outputPath = out.path() + "/out.mp4";
    spec.encode.quality = EncodePlan::Quality::Smaller;
    spec.analysis = analysis.toBytes();
    for (const QRect& r : rects) {
        DelogoArea a(r);
        a.method = CleanFillMethod::Automatic;
        spec.areas.append(a);
    }
    JobQueue queue;
    QEventLoop loop;
    JobResult end;
    QObject::connect(&queue, &JobQueue::sFinished, &loop, [&](int, const JobResult& r) {
        end = r;
        loop.quit();
    });
    const double before = resetPeak();
    queue.add(spec);
    loop.exec();
    if (end.state != JobState::Succeeded) {
        std::fprintf(stderr, "the job failed: %s\n", qPrintable(end.reason));
        return 1;
    }
    const double after = peakMiB();
    std::printf("fill and encode: peak grew %.0f MiB = %.1f frames (a look-ahead of whole frames holds %d)\n",
                after - before, (after - before) / frame, CleanFillEngine::kFuture + 1);
    return 0;
}
