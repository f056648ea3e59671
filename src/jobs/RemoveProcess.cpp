#include "RemoveProcess.h"

RemoveProcess::RemoveProcess(QString destPath, QString sourcePath, QVector<QRect> rects,
                             QString sourceLockPath, QString destLockPath, int videoStream)
    : FfmpegJob(Kind::Removal, destPath, sourcePath, sourceLockPath, destLockPath)
{
    resolveVideoStream(videoStream);
    Filters filters;
    filters.chain = filterChain(rects);
    start(filters);
}

QString RemoveProcess::filterChain(const QVector<QRect>& rects)
{
    QString filter;
    for (const QRect& r : rects)
        filter += QString("delogo=x=%1:y=%2:w=%3:h=%4,").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    filter.chop(1);
    return filter;
}

QStringList RemoveProcess::buildArguments(const QString& sourcePath, const QString& outputPath,
                                          const QVector<QRect>& rects, int videoStream, bool oddSize)
{
    Filters filters;
    filters.chain = filterChain(rects);
    return arguments(sourcePath, outputPath, videoStream, oddSize, filters);
}
