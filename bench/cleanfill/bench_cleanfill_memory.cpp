// Memory of the clean-fill removal on a 4K clip: the process's peak resident
// size before and after one "Automatic" job, against the size of one frame.
// The job keeps only the areas' neighbourhoods for its look-ahead, so the
// growth should stay a few frames, far below the look-ahead window of whole
// frames it would otherwise hold.
#include <QCoreApplication>
#include <QEventLoop>
#include <QTemporaryDir>
#include <cstdio>
#include <sys/resource.h>

#include "BenchKit.h"
#include "TestHome.h"
#include "TestMedia.h"
#include "cleanfill/CleanFillEngine.h"
#include "jobs/JobQueue.h"

namespace {
double peakMiB()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss / 1024.0;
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
    QTemporaryDir out;
    JobSpec spec;
    spec.kind = JobSpec::Kind::Removal;
    spec.sourcePath = clip;
    spec.outputPath = out.path() + "/out.mp4";
    spec.encode.quality = EncodePlan::Quality::Smaller;
    for (const QRect& r : {QRect(196, 116, 408, 188), QRect(2800, 1500, 240, 160)}) {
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
    const double before = peakMiB();
    queue.add(spec);
    loop.exec();
    if (end.state != JobState::Succeeded) {
        std::fprintf(stderr, "the job failed: %s\n", qPrintable(end.reason));
        return 1;
    }
    const double after = peakMiB();
    const double frame = YuvFrame::rawSize(width, height) / (1024.0 * 1024.0);
    std::printf("3840x2160 3 s, 2 areas, Automatic\n");
    std::printf("peak RSS before the job %.0f MiB, after %.0f MiB: grew %.0f MiB\n", before, after, after - before);
    std::printf("one frame %.1f MiB: growth = %.1f frames (a look-ahead of whole frames would be %d)\n", frame,
                (after - before) / frame, CleanFillEngine::kFuture + 1);
    return 0;
}
