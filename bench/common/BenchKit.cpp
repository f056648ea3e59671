/*
 * Shared helpers for the benchmarks: the median of timing samples, the wall time of one ffmpeg
 * run, a message handler that hides debug output, the shared removal clip and its two areas, and
 * CPU seconds from getrusage. Only quietLog changes process-wide state, by replacing Qt's message
 * handler.
 */
#include "BenchKit.h"

#include <sys/resource.h>

#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>

#include "TestMedia.h"

double BenchKit::median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    if (n == 0)
        return 0;
    // An odd count takes the middle value; an even count averages the two middle ones: {3, 1, 4,
    // 2} sorts to 1, 2, 3, 4 and gives 2.5.
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

double BenchKit::ffmpegSeconds(const QStringList& args)
{
    QElapsedTimer timer;
    timer.start();
    if (TestMedia::runFfmpeg(args) != 0)
        return -1.0;
    return timer.nsecsElapsed() / 1e9;
}

void BenchKit::quietLog()
{
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& msg) {
        if (type != QtDebugMsg)
            std::fprintf(stderr, "%s\n", qPrintable(msg));
    });
}

QString BenchKit::removalClip()
{
    const QString clip = TestMedia::clipWithLogo("bench-removal-1280x720-20s.mp4", 1280, 720, 20.0,
                                                 100, 60, 200, 90);
    if (clip.isEmpty())
        std::fprintf(stderr, "could not make the test clip\n");
    return clip;
}

QVector<QRect> BenchKit::removalAreas()
{
    return {QRect(96, 56, 208, 98), QRect(900, 500, 120, 80)};
}

double BenchKit::cpuSeconds(int who)
{
    rusage u{};
    getrusage(who, &u);
    // Adds user and system time, seconds and microseconds separately.
    return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}
