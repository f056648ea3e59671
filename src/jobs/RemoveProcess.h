#pragma once
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVector>

#include "FfmpegJob.h"
#include "base/DelogoArea.h"

// One watermark removal: a delogo filter per rectangle over the chosen
// picture stream. Created on the GUI thread without a parent; the
// constructor starts the run, which reports its end and deletes itself.
class RemoveProcess : public FfmpegJob
{
    Q_OBJECT
public:
    // `videoStream` is the picture stream the player shows; -1 lets the job
    // find it.
    RemoveProcess(QString destPath, QString sourcePath, QVector<QRect> rects,
                  QString sourceLockPath, QString destLockPath, int videoStream = -1);
    // Areas that may each apply to a stretch of the video only.
    RemoveProcess(QString destPath, QString sourcePath, QVector<DelogoArea> areas,
                  QString sourceLockPath, QString destLockPath, int videoStream = -1);

    // The delogo chain; rectangles are in video pixels, applied in order.
    static QString filterChain(const QVector<QRect>& rects);
    static QVector<DelogoArea> wholeVideo(const QVector<QRect>& rects);
    // The ffmpeg arguments for one run into `outputPath`.
    static QStringList buildArguments(const QString& sourcePath, const QString& outputPath,
                                      const QVector<QRect>& rects, int videoStream = -1,
                                      bool oddSize = false);
    static QStringList buildArguments(const QString& sourcePath, const QString& outputPath,
                                      const QVector<DelogoArea>& areas, int videoStream = -1,
                                      bool oddSize = false);
};
