/*
 * Turns watermark rectangles or timed areas into a removal job run by FfmpegJob: the constructors
 * fill a JobSpec of kind Removal, and prepare supplies the delogo chain from the spec's areas when
 * the job runs. The static helpers build the same chain and arguments without a job, probing the
 * source for the encode plan.
 */
#include "RemoveProcess.h"

// Rectangles become areas over the whole video and go through the area constructor, so this one
// starts at once too.
RemoveProcess::RemoveProcess(QString destPath, QString sourcePath, QVector<QRect> rects,
                             QString sourceLockPath, QString destLockPath, int videoStream)
    : RemoveProcess(destPath, sourcePath, wholeVideo(rects), sourceLockPath, destLockPath, videoStream)
{
}

RemoveProcess::RemoveProcess(QString destPath, QString sourcePath, QVector<DelogoArea> areas,
                             QString sourceLockPath, QString destLockPath, int videoStream)
    : FfmpegJob(removal(destPath, sourcePath, areas, sourceLockPath, destLockPath, videoStream))
{
    // Only the path and area constructors start here; the JobSpec constructor waits for an
    // explicit start().
    start();
}

RemoveProcess::RemoveProcess(const JobSpec& spec) : FfmpegJob(spec)
{
}

JobSpec RemoveProcess::removal(const QString& destPath, const QString& sourcePath,
                               const QVector<DelogoArea>& areas, const QString& sourceLockPath,
                               const QString& destLockPath, int videoStream)
{
    JobSpec spec;
    spec.kind = Kind::Removal;
    spec.outputPath = destPath;
    spec.sourcePath = sourcePath;
    spec.areas = areas;
    spec.sourceLockPath = sourceLockPath;
    spec.outputLockPath = destLockPath;
    spec.videoStream = videoStream;
    return spec;
}

// Always succeeds; the stream and the error argument are not used.
bool RemoveProcess::prepare(int, Filters* filters, QString*)
{
    filters->chain = DelogoArea::chain(spec().areas);
    return true;
}

QVector<DelogoArea> RemoveProcess::wholeVideo(const QVector<QRect>& rects)
{
    QVector<DelogoArea> areas;
    areas.reserve(rects.size());
    // Order is kept, since the chain applies the areas in that order.
    for (const QRect& r : rects)
        areas.append(DelogoArea(r));
    return areas;
}

QString RemoveProcess::filterChain(const QVector<QRect>& rects)
{
    return DelogoArea::chain(wholeVideo(rects));
}

QStringList RemoveProcess::buildArguments(const QString& sourcePath, const QString& outputPath,
                                          const QVector<QRect>& rects, int videoStream, bool oddSize)
{
    return buildArguments(sourcePath, outputPath, wholeVideo(rects), videoStream, oddSize);
}

QStringList RemoveProcess::buildArguments(const QString& sourcePath, const QString& outputPath,
                                          const QVector<DelogoArea>& areas, int videoStream, bool oddSize)
{
    Filters filters;
    filters.chain = DelogoArea::chain(areas);
    // Each call probes the source file again and plans with a default Choice.
    const MediaInfo source = MediaProbe::probe(sourcePath, videoStream);
    return arguments(sourcePath, outputPath, videoStream, oddSize, filters, plan(source, EncodePlan::Choice()));
}
