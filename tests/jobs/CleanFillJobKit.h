#pragma once
// Helpers shared by the clean-fill job tests: ground-truth clips as lossless
// files, a job run through the queue to its end, and comparing the decoded
// output with the clips.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include "AreaMetrics.h"
#include "CleanCorpus.h"
#include "FfmpegChildren.h"
#include "MagentaCount.h"
#include "TestMedia.h"
#include "jobs/JobQueue.h"

namespace CleanFillJobKit {

using namespace CleanCorpus;

constexpr int kWidth = 640, kHeight = 360, kFrames = 40;
constexpr double kSeconds = kFrames / 25.0;

inline QString sizeText()
{
    return QString("%1x%2").arg(kWidth).arg(kHeight);
}

inline QVector<YuvFrame> readRaw(const QString& path, int width, int height)
{
    QVector<YuvFrame> out;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return out;
    const int size = YuvFrame::rawSize(width, height);
    for (;;) {
        const QByteArray b = f.read(size);
        if (b.size() != size)
            break;
        out.append(YuvFrame::fromRaw(b.constData(), width, height));
    }
    return out;
}

// Every frame of a file, as the job's output holds it.
inline QVector<YuvFrame> decode(const QString& path)
{
    QTemporaryDir dir;
    const QString raw = dir.path() + "/out.yuv";
    if (TestMedia::runFfmpeg({"-i", path, "-f", "rawvideo", "-pix_fmt", "yuv420p", raw}) != 0)
        return {};
    return readRaw(raw, kWidth, kHeight);
}

// The frames as an H.264 lossless MP4 with a tone, cached by name.
inline QString encode(const QString& name, const QVector<YuvFrame>& frames)
{
    QTemporaryDir dir;
    const QString raw = dir.path() + "/in.yuv";
    QFile f(raw);
    if (!f.open(QIODevice::WriteOnly))
        return QString();
    for (const YuvFrame& fr : frames)
        f.write(fr.toRaw());
    f.close();
    return TestMedia::make(name, {"-f", "rawvideo", "-pix_fmt", "yuv420p", "-s", sizeText(), "-framerate", "25",
                                  "-i", raw, "-f", "lavfi", "-i",
                                  QString("sine=frequency=440:sample_rate=48000:duration=%1").arg(kSeconds),
                                  "-c:v", "libx264", "-preset", "ultrafast", "-qp", "0", "-pix_fmt", "yuv420p",
                                  "-c:a", "aac"});
}

struct Clip {
    QVector<YuvFrame> clean;
    QVector<YuvFrame> marked;
    LogoArt art;
    QString path;
};

// A clean clip, a logo on it (or none), and the marked clip as a file.
inline Clip makeClip(Content content, Logo logo, Place place, bool withLogo = true)
{
    Clip c;
    c.clean = cleanClip(content, kWidth, kHeight, kFrames);
    c.art = makeLogo(logo, place, kWidth, kHeight);
    c.marked = withLogo ? composite(c.clean, c.art) : c.clean;
    const QString name = withLogo ? QString("cfjob-%1-%2-%3.mp4").arg(contentName(content), logoName(logo), placeName(place))
                                  : QString("cfjob-%1-clean.mp4").arg(contentName(content));
    c.path = encode(name, c.marked);
    return c;
}

inline JobSpec removal(const QString& source, const QString& output, const QVector<DelogoArea>& areas)
{
    JobSpec spec;
    spec.kind = JobSpec::Kind::Removal;
    spec.sourcePath = source;
    spec.outputPath = output;
    spec.areas = areas;
    spec.encode.quality = EncodePlan::Quality::Lossless;
    return spec;
}

inline DelogoArea area(const QRect& rect, CleanFillMethod method, double start = 0, double end = -1)
{
    DelogoArea a(rect, start, end);
    a.method = method;
    return a;
}

// One job through the queue, to its end.
struct Outcome {
    JobResult result;
    QList<int> percents;
};

inline Outcome runJob(const JobSpec& spec)
{
    JobQueue queue;
    Outcome o;
    bool ended = false;
    QObject::connect(&queue, &JobQueue::sProgress, &queue, [&](int, int p) { o.percents << p; });
    QObject::connect(&queue, &JobQueue::sFinished, &queue, [&](int, const JobResult& r) {
        o.result = r;
        ended = true;
    });
    queue.add(spec);
    if (!QTest::qWaitFor([&] { return ended; }, 300000))
        o.result.reason = QStringLiteral("the job did not end");
    return o;
}

// Largest luma difference between two clips outside `skip`.
inline int maxDiffOutside(const QVector<YuvFrame>& a, const QVector<YuvFrame>& b, const QRect& skip)
{
    int worst = 0;
    for (int i = 0; i < qMin(a.size(), b.size()); ++i) {
        cv::Mat d;
        cv::absdiff(a[i].planes[0], b[i].planes[0], d);
        d(cv::Rect(skip.x(), skip.y(), skip.width(), skip.height())).setTo(0);
        double m = 0;
        cv::minMaxLoc(d, nullptr, &m);
        worst = qMax(worst, int(m));
    }
    return worst;
}

} // namespace CleanFillJobKit
