// Wall time of a 500 MB download from a loopback lighttpd: fetchkit with four
// ranges against `curl -o` run directly, alternating so load changes on the
// machine hit both alike. Prints the median ratio fetchkit/curl and the peak
// memory of both (the library must not hold the file in memory).
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QMutex>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWaitCondition>
#include <algorithm>
#include <cstdio>
#include <sys/resource.h>
#include <vector>

#include "BenchKit.h"
#include "FaultServer.h"
#include "LighttpdServer.h"
#include "fetchkit.h"

namespace {
using BenchKit::median;

// s_mutex guards both ids below. runFetchkit holds it from before downloadFile until wait()
// releases it, so a callback that fires at once blocks on the lock instead of waking nobody.
QMutex s_mutex;
QWaitCondition s_changed;
int s_finishedId = 0;  // under s_mutex
int s_failedId = 0;    // under s_mutex

// Only a call with threadIdx -1 records the id as finished. Calls with any other index return
// without waking the waiter.
void onDone(int id, int threadIdx)
{
    if (threadIdx != -1)
        return;
    QMutexLocker lock(&s_mutex);
    s_finishedId = id;
    s_changed.wakeAll();
}

// Any state other than FETCHKIT_STATE_FAILED is ignored; a failure records the id, so the waiter
// stops instead of waiting forever.
void onState(int id, int code)
{
    if (code != FETCHKIT_STATE_FAILED)
        return;
    QMutexLocker lock(&s_mutex);
    s_failedId = id;
    s_changed.wakeAll();
}

// ru_maxrss is in kilobytes on Linux. With RUSAGE_CHILDREN it is the largest peak among waited-for
// children, so here the largest curl run.
long peakKb(int who)
{
    rusage u{};
    getrusage(who, &u);
    return u.ru_maxrss;
}

// Runs one fetchkit download to completion; milliseconds, or -1 on failure.
double runFetchkit(const QUrl& url, const QString& dest)
{
    // The task record is a zero-filled block that starts with the destination path. The path must
    // be shorter than FETCHKIT_TASK_RECORD_SIZE, so that a zero byte ends it.
    QByteArray record(FETCHKIT_TASK_RECORD_SIZE, '\0');
    const QByteArray path = dest.toLocal8Bit();
    std::copy(path.begin(), path.end(), record.begin());
    QElapsedTimer t;
    t.start();
    QMutexLocker lock(&s_mutex);
    // 4 is the number of ranges the file is fetched in.
    const int id = downloadFile(url.toEncoded().constData(), record.data(), 4, 0, 0);
    // The loop rechecks after each wake-up, since a wake may be spurious or may come for another
    // id.
    while (s_finishedId != id && s_failedId != id)
        s_changed.wait(&s_mutex);
    // The time includes the wait for the done callback, so it covers the whole download.
    return s_finishedId == id ? t.nsecsElapsed() / 1e6 : -1;
}

double runCurl(const QUrl& url, const QString& dest)
{
    QProcess curl;
    QElapsedTimer t;
    t.start();
    // -f turns an HTTP error into a nonzero exit, and --noproxy "*" keeps the loopback request
    // away from any proxy from the environment.
    curl.start("curl", {"-s", "-f", "--noproxy", "*", "-o", dest, url.toString()});
    // A run longer than 600000 ms (ten minutes) counts as a failure, like a nonzero exit.
    if (!curl.waitForFinished(600000) || curl.exitCode() != 0)
        return -1;
    return t.nsecsElapsed() / 1e6;
}
}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // 500 MiB, written below as 500 chunks of 1 MiB.
    const qint64 size = 500LL * 1024 * 1024;
    if (QStandardPaths::findExecutable("curl").isEmpty()) {
        std::fprintf(stderr, "curl is not installed\n");
        return 1;
    }
    QTemporaryDir root;
    QTemporaryDir out;
    {
        QFile f(root.filePath("big.bin"));
        if (!f.open(QIODevice::WriteOnly))
            return 1;
        // The second argument counts down from 500 to 1, so each megabyte is generated from its
        // own number.
        for (qint64 left = size; left > 0; left -= 1 << 20)
            f.write(FaultServer::payload(1 << 20, quint32(left >> 20)));
    }
    LighttpdServer server;
    if (!server.start(root.path())) {
        std::fprintf(stderr, "%s\n", qPrintable(server.error()));
        return 1;
    }
    setDownloadDoneCallback(&onDone);
    setDownloadOperateStateCallback(&onState);
    const QUrl url = server.url("/big.bin");
    const QString dest = out.filePath("fetched.bin");

    // Peak memory before any download, so the printed peak can be read against the process's own
    // baseline.
    const long baseKb = peakKb(RUSAGE_SELF);
    const int rounds = 5;
    std::vector<double> fk, cu, ratios;
    for (int i = 0; i < rounds; ++i) {
        // Each run writes a fresh file, as a user's download would.
        QFile::remove(dest);
        const double f = runFetchkit(url, dest);
        // A wrong size fails the round even when the download reported success.
        if (f < 0 || QFileInfo(dest).size() != size) {
            std::fprintf(stderr, "fetchkit download failed\n");
            return 1;
        }
        QFile::remove(dest);
        const double c = runCurl(url, dest);
        if (c < 0 || QFileInfo(dest).size() != size) {
            std::fprintf(stderr, "curl download failed\n");
            return 1;
        }
        fk.push_back(f);
        cu.push_back(c);
        // The median of the per-round ratios is printed, not the ratio of the medians, so each
        // pair is compared under the same load.
        ratios.push_back(f / c);
        std::printf("round %d: fetchkit %.0f ms, curl %.0f ms, ratio %.3f\n", i + 1, f, c, f / c);
    }
    std::printf("median fetchkit %.0f ms (%.0f MB/s), curl %.0f ms (%.0f MB/s)\n", median(fk),
                size / 1048576.0 / (median(fk) / 1000), median(cu), size / 1048576.0 / (median(cu) / 1000));
    std::printf("median ratio fetchkit/curl: %.3f (target <= 1.1)\n", median(ratios));
    std::printf("peak RSS: this process %.1f MB (%.1f MB before the first download), curl %.1f MB\n",
                peakKb(RUSAGE_SELF) / 1024.0, baseKb / 1024.0, peakKb(RUSAGE_CHILDREN) / 1024.0);
    return 0;
}
