// Wall time of the overlay job (one text and one image item) against the same
// ffmpeg command run directly,
// alternating so load changes on the machine hit all runs alike. The job
// lowers ffmpeg's priority on purpose, which only costs time when other work
// competes for the cores; so the direct command runs twice, at the job's nice
// 10 (the job's own cost: event loop, progress parsing) and at normal
// priority (what the user sees on a busy machine). Prints median ratios.
#include <QGuiApplication>
#include <QImage>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "TestHome.h"
#include "TestMedia.h"
#include "jobs/MediaProbe.h"
#include "jobs/AddProcess.h"
#include "jobs/OverlayPicture.h"

static void quiet(QtMsgType type, const QMessageLogContext&, const QString& msg)
{
    if (type != QtDebugMsg)
        std::fprintf(stderr, "%s\n", qPrintable(msg));
}

static double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2.0;
}

int main(int argc, char** argv)
{
    TestHome home;
    QGuiApplication app(argc, argv);
    // The job logs every chunk of ffmpeg's output; keep the console readable.
    qInstallMessageHandler(quiet);

    const QString clip = TestMedia::clipWithLogo("bench-removal-1280x720-20s.mp4", 1280, 720, 20.0,
                                                 100, 60, 200, 90);
    QTemporaryDir pictures;
    if (clip.isEmpty()) {
        std::fprintf(stderr, "could not make the test clip\n");
        return 1;
    }
    QTemporaryDir out;
    const QString dest = out.path() + "/out.mp4";
    QImage logo(240, 120, QImage::Format_ARGB32);
    logo.fill(QColor(255, 0, 0, 200));
    const QString logoPath = pictures.path() + "/logo.png";
    logo.save(logoPath);
    OverlayItem image;
    image.imagePath = logoPath;
    image.pixmap = QPixmap::fromImage(logo);
    image.rect = QRect(900, 500, 240, 120);
    image.nOpacity = 30;
    OverlayItem text;
    text.rect = QRect(60, 40, 400, 120);
    text.pixmap = QPixmap::fromImage(OverlayPicture::renderText(
        "Plumora", QFont("DejaVu Sans"), 48, Qt::white, text.rect.size(), text.rect.size()));
    const QVector<OverlayItem> items{text, image};
    // The job's own command line: it writes a hidden file and renames it,
    // so the direct run writes the same kind of file under the same options.
    const MediaInfo info = MediaProbe::probe(clip);
    const bool odd = (info.frameSize.width() % 2) || (info.frameSize.height() % 2);
    const QString direct = out.path() + "/.direct.mp4.part";
    const OverlayPlan plan = OverlayGraph::plan(items, pictures.path(), AddProcess::sourceLabel(info.videoStream));
    OverlayGraph::writePictures(plan);
    const QStringList args = FfmpegJob::arguments(clip, direct, info.videoStream, odd, AddProcess::filters(plan));

    const int rounds = 3;
    std::vector<double> jobMs, niceMs, directMs, niceRatios, ratios;
    // One direct run of the command; `nice` runs it at the job's priority.
    auto runDirect = [&](bool lowered) -> double {
        QFile::remove(direct);
        QProcess proc;
        QElapsedTimer t;
        t.start();
        if (lowered)
            proc.start(QStringLiteral("nice"), QStringList{"-n", "10", "ffmpeg"} + args);
        else
            proc.start(QStringLiteral("ffmpeg"), args);
        if (!proc.waitForFinished(600000) || proc.exitCode() != 0)
            return -1;
        return t.nsecsElapsed() / 1e6;
    };
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer t;

        QFile::remove(dest);
        int exitCode = -1;
        QEventLoop loop;
        t.start();
        auto* job = new AddProcess(dest, clip, items, out.path() + "/temp1", out.path() + "/temp2");
        QObject::connect(job, &AddProcess::sFinish, &loop, [&](int code, bool, QString) {
            exitCode = code;
            loop.quit();
        });
        loop.exec();
        const double j = t.nsecsElapsed() / 1e6;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QFile::remove(dest);
        if (exitCode != 0) {
            std::fprintf(stderr, "job failed with %d\n", exitCode);
            return 1;
        }

        const double n = runDirect(true);
        const double d = runDirect(false);
        if (n < 0 || d < 0) {
            std::fprintf(stderr, "direct ffmpeg failed\n");
            return 1;
        }

        jobMs.push_back(j);
        niceMs.push_back(n);
        directMs.push_back(d);
        niceRatios.push_back(j / n);
        ratios.push_back(j / d);
        std::printf("round %d: job %.0f ms, direct at nice 10 %.0f ms, direct %.0f ms\n", i + 1, j, n, d);
        std::fflush(stdout);
    }
    // The job probes the source before it starts ffmpeg; that share.
    std::vector<double> probeMs;
    for (int i = 0; i < 9; ++i) {
        QElapsedTimer t;
        t.start();
        MediaProbe::probe(clip);
        probeMs.push_back(t.nsecsElapsed() / 1e6);
    }
    std::printf("source probe: median %.1f ms, %.4f of the direct run at nice 10\n",
                median(probeMs), median(probeMs) / median(niceMs));
    std::printf("overlay job (text + image), 1280x720 20 s clip, %d rounds: median job %.0f ms, "
                "direct at nice 10 %.0f ms, direct %.0f ms\n",
                rounds, median(jobMs), median(niceMs), median(directMs));
    std::printf("median ratio job/direct, same priority: %.3f (target <= 1.03)\n", median(niceRatios));
    std::printf("median ratio job/direct, direct at normal priority: %.3f "
                "(above 1 only when other work competes for the cores)\n", median(ratios));
    return 0;
}
