// The command line against the plain tool: `plumora-cli remove --jobs 2` on
// eight 10 s 720p clips, and `xargs -P2` running the eight ffmpeg commands
// the jobs run, alternating rounds so load changes hit both alike. Then the
// command line's own start-up, against `true`.
//
//   bench_cli [rounds] [start-up runs]     (default 3 and 40; 0 rounds: start-up only)
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <vector>

#include <sys/resource.h>

#include "BenchKit.h"
#include "TestHome.h"
#include "TestMedia.h"
#include "jobs/MediaProbe.h"
#include "jobs/RemoveProcess.h"

using BenchKit::median;

namespace {
// Number of copies of the test clip, and the number of outputs each side must leave behind for its
// round to count.
constexpr int kClips = 8;

// Wall ms of one program run with its output discarded, negative when it
// failed.
double runMs(const QString& program, const QStringList& args, const QString& input = QString())
{
    // Time runs from just before start to exit, so process start-up is included; any crash,
    // hang-up or non-zero exit gives -1.
    QProcess p;
    // When given, the file is the program's standard input; xargs reads its command list this way.
    if (!input.isEmpty())
        p.setStandardInputFile(input);
    p.setStandardOutputFile(QProcess::nullDevice());
    p.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer t;
    t.start();
    p.start(program, args);
    if (!p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return -1;
    return t.nsecsElapsed() / 1e6;
}

// Wraps an argument in single quotes for sh; an inner quote becomes '\'' (close, escaped quote,
// reopen), so it's becomes 'it'\''s'.
QString shellQuoted(const QString& arg)
{
    QString s = arg;
    return "'" + s.replace("'", "'\\''") + "'";
}

// Empties the folder and makes it again, so the output counts after each run see only that run's
// files.
void clear(const QString& dir)
{
    QDir d(dir);
    d.removeRecursively();
    QDir().mkpath(dir);
}

// Prints only the median of the samples.
void printStats(const char* what, const std::vector<double>& ms)
{
    std::printf("%-34s median %8.2f ms\n", what, median(ms));
}
}  // namespace

int main(int argc, char** argv)
{
    TestHome home;
    QCoreApplication app(argc, argv);
    BenchKit::quietLog();
    // Rounds may be 0, which skips the comparison; start-up runs are at least 1, so the per-run
    // CPU division at the end never divides by zero.
    const int rounds = argc > 1 ? qMax(0, atoi(argv[1])) : 3;
    const int startRuns = argc > 2 ? qMax(1, atoi(argv[2])) : 40;
    const QString cli = QStringLiteral(PLUMORA_CLI_PATH);

    const QString made = TestMedia::clipWithLogo("bench-cli-1280x720-10s.mp4", 1280, 720, 10.0, 100, 60, 200, 90);
    if (made.isEmpty()) {
        std::fprintf(stderr, "could not make the test clip\n");
        return 1;
    }
    QTemporaryDir work;
    const QString sources = work.path() + "/sources";
    const QString cliOut = work.path() + "/cli";
    const QString directOut = work.path() + "/direct";
    QDir().mkpath(sources);
    QStringList clips;
    // Eight copies of one clip, so every job and every direct command works on identical input.
    for (int i = 1; i <= kClips; ++i) {
        const QString clip = QString("%1/clip%2.mp4").arg(sources).arg(i);
        if (!QFile::copy(made, clip))
            return 1;
        clips << clip;
    }

    // The areas as the command line takes them, and the jobs' own ffmpeg
    // commands (each writes the hidden file a job writes before its rename).
    const QVector<QRect> rects = BenchKit::removalAreas();
    QStringList cliArgs{"remove"};
    cliArgs << clips;
    for (const QRect& r : rects)
        cliArgs << "--area" << QString("%1,%2,%3,%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    cliArgs << "--out-dir" << cliOut << "--jobs" << "2";
    const MediaInfo info = MediaProbe::probe(made);
    // An odd width or height changes the arguments buildArguments produces, so it is passed along.
    const bool odd = (info.frameSize.width() % 2) || (info.frameSize.height() % 2);
    QString commands;
    for (int i = 0; i < kClips; ++i) {
        // Named like the hidden part file a job writes before renaming, which is why the count
        // after xargs includes hidden files.
        const QString out = QString("%1/.clip%2.mp4.part").arg(directOut).arg(i + 1);
        QStringList words{"ffmpeg"};
        words << RemoveProcess::buildArguments(clips[i], out, rects, info.videoStream, odd);
        for (QString& w : words)
            w = shellQuoted(w);
        // One whole, shell-quoted command per line, matching xargs' newline delimiter.
        commands += words.join(' ') + "\n";
    }
    const QString list = work.path() + "/commands";
    QFile f(list);
    if (!f.open(QIODevice::WriteOnly) || f.write(commands.toUtf8()) < 0)
        return 1;
    f.close();
    // The jobs lower ffmpeg's priority; xargs runs the commands both at that
    // priority (the command line's own cost) and at normal priority.
    const QStringList xargs{"-P2", "-d", "\n", "-n1", "sh", "-c"};
    const QStringList xargsNice{"-P2", "-d", "\n", "-n1", "nice", "-n", "10", "sh", "-c"};

    std::vector<double> cliMs, niceMs, directMs, niceRatios, ratios;
    // Each round runs the command line, then xargs at nice 10, then plain xargs, and takes its
    // ratios within the round, so a load change lands on all three.
    for (int round = 1; round <= rounds; ++round) {
        clear(cliOut);
        const double c = runMs(cli, cliArgs);
        // The command line counts as passed only with a zero exit and exactly kClips mp4 files in
        // its folder.
        if (c < 0 || QDir(cliOut).entryList({"*.mp4"}).size() != kClips) {
            std::fprintf(stderr, "plumora-cli remove failed\n");
            return 1;
        }
        clear(directOut);
        const double n = runMs("xargs", xargsNice, list);
        clear(directOut);
        const double d = runMs("xargs", xargs, list);
        // Only the output of the second xargs run is counted; the folder was cleared between the
        // two.
        if (n < 0 || d < 0 || QDir(directOut, "", QDir::NoSort, QDir::Files | QDir::Hidden).count() != kClips) {
            std::fprintf(stderr, "xargs -P2 ffmpeg failed\n");
            return 1;
        }
        cliMs.push_back(c);
        niceMs.push_back(n);
        directMs.push_back(d);
        niceRatios.push_back(c / n);
        ratios.push_back(c / d);
        std::printf("round %d: plumora-cli %.0f ms, xargs at nice 10 %.0f ms, xargs %.0f ms\n", round, c, n, d);
        std::fflush(stdout);
    }
    if (rounds > 0) {
        std::printf("\n%d clips 1280x720 10 s, two areas, two at a time\n", kClips);
        std::printf("wall-time ratio plumora-cli / xargs at nice 10: %.3f (target <= 1.05)\n", median(niceRatios));
        std::printf("wall-time ratio plumora-cli / xargs:            %.3f\n", median(ratios));
        // Difference of the two medians spread over the files, e.g. 24400 ms against 24000 ms
        // gives 50.0 ms per file.
        std::printf("command line's cost per file against xargs at nice 10: %.1f ms\n",
                    (median(cliMs) - median(niceMs)) / kClips);
    }

    // Start-up: the program's own time before any file work.
    std::vector<double> trueMs, helpMs, probeMs, ffprobeMs;
    double helpCpu = 0;
    for (int i = 0; i < startRuns; ++i) {
        trueMs.push_back(runMs("true", {}));
        // Children's CPU time grows only for waited children, and runMs waits, so the difference
        // around one run is that run's CPU.
        const double before = BenchKit::cpuSeconds(RUSAGE_CHILDREN) * 1e3;
        helpMs.push_back(runMs(cli, {"--help"}));
        helpCpu += BenchKit::cpuSeconds(RUSAGE_CHILDREN) * 1e3 - before;
        probeMs.push_back(runMs(cli, {"probe", clips.first()}));
        ffprobeMs.push_back(runMs("ffprobe", {"-v", "error", "-show_streams", clips.first()}));
    }
    // The true runs are not checked; only the command line and ffprobe runs must all have
    // succeeded.
    for (const auto* v : {&helpMs, &probeMs, &ffprobeMs}) {
        for (double ms : *v) {
            if (ms < 0) {
                std::fprintf(stderr, "a start-up run failed\n");
                return 1;
            }
        }
    }
    std::printf("\nstart-up, %d runs each\n", startRuns);
    printStats("true", trueMs);
    printStats("plumora-cli --help", helpMs);
    printStats("plumora-cli probe clip", probeMs);
    printStats("ffprobe -show_streams clip", ffprobeMs);
    // Start-up per file is the median --help time less the median time of a program that does
    // nothing.
    std::printf("plumora-cli start-up per file (--help - true): %.1f ms (target <= 50)\n",
                median(helpMs) - median(trueMs));
    std::printf("plumora-cli --help CPU time per run: %.1f ms\n", helpCpu / startRuns);
    return 0;
}
