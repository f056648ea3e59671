/*
 * Times one removal job through JobQueue against the same ffmpeg command run directly, at nice 10
 * and at normal priority, over several rounds. Each round runs the job and then both direct runs
 * so all three meet similar load, and keeps the ratios of that round. Medians of times and ratios
 * are printed at the end, with the share of the source probe. Any failed run ends with status 1.
 */
#include "JobVsDirect.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>

#include <cstdio>
#include <vector>

#include "BenchKit.h"
#include "jobs/JobQueue.h"
#include "jobs/MediaProbe.h"

using BenchKit::median;

namespace {
// One direct run of the command in ms; `nice` runs it at the job's priority.
double runDirect(const JobVsDirect::Case& c, bool lowered)
{
    // Removes the previous run's output before each direct run.
    QFile::remove(c.directPath);
    QProcess proc;
    QElapsedTimer t;
    t.start();
    if (lowered)
        proc.start(QStringLiteral("nice"), QStringList{"-n", "10", "ffmpeg"} + c.directArgs);
    else
        proc.start(QStringLiteral("ffmpeg"), c.directArgs);
    // A direct run that takes more than ten minutes or exits non-zero gives -1.
    if (!proc.waitForFinished(600000) || proc.exitCode() != 0)
        return -1;
    return t.nsecsElapsed() / 1e6;
}

// One job run in ms, or negative.
double runJob(const JobVsDirect::Case& c)
{
    QFile::remove(c.dest);
    int exitCode = -1;
    QEventLoop loop;
    QElapsedTimer t;
    t.start();
    JobQueue queue;
    QObject::connect(&queue, &JobQueue::sFinished, &loop, [&](int, const JobResult& result) {
        exitCode = result.exitCode;
        loop.quit();
    });
    queue.add(c.spec);
    loop.exec();
    const double ms = t.nsecsElapsed() / 1e6;
    // Runs pending deferred deletes before the next round.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QFile::remove(c.dest);
    if (exitCode != 0) {
        std::fprintf(stderr, "job failed with %d\n", exitCode);
        return -1;
    }
    return ms;
}
}  // namespace

int JobVsDirect::run(const Case& c, int rounds)
{
    std::vector<double> jobMs, niceMs, directMs, niceRatios, ratios;
    for (int i = 0; i < rounds; ++i) {
        const double j = runJob(c);
        if (j < 0)
            return 1;
        const double n = runDirect(c, true);
        const double d = runDirect(c, false);
        if (n < 0 || d < 0) {
            std::fprintf(stderr, "direct ffmpeg failed\n");
            return 1;
        }
        jobMs.push_back(j);
        niceMs.push_back(n);
        directMs.push_back(d);
        // Ratios are taken per round and their medians printed, so each is judged against the
        // direct run made right after the job.
        niceRatios.push_back(j / n);
        ratios.push_back(j / d);
        std::printf("round %d: job %.0f ms, direct at nice 10 %.0f ms, direct %.0f ms\n", i + 1, j, n, d);
        std::fflush(stdout);
    }
    // The job probes the source before it starts ffmpeg; that share.
    std::vector<double> probeMs;
    // Nine timed probes, whose median is set against the direct run at nice 10, e.g. 12 ms against
    // 6000 ms prints 0.0020.
    for (int i = 0; i < 9; ++i) {
        QElapsedTimer t;
        t.start();
        MediaProbe::probe(c.clip);
        probeMs.push_back(t.nsecsElapsed() / 1e6);
    }
    std::printf("source probe: median %.1f ms, %.4f of the direct run at nice 10\n",
                median(probeMs), median(probeMs) / median(niceMs));
    std::printf("%s, %d rounds: median job %.0f ms, direct at nice 10 %.0f ms, direct %.0f ms\n",
                qPrintable(c.title), rounds, median(jobMs), median(niceMs), median(directMs));
    std::printf("median ratio job/direct, same priority: %.3f (target <= 1.03)\n", median(niceRatios));
    std::printf("median ratio job/direct, direct at normal priority: %.3f "
                "(above 1 only when other work competes for the cores)\n", median(ratios));
    return 0;
}
