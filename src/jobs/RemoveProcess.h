#pragma once
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVector>

#include "FfmpegJob.h"
#include "base/DelogoArea.h"

// One watermark removal: a delogo filter per area over the chosen picture
// stream. Created on the GUI thread without a parent; from a JobSpec it
// waits for start(), from the other constructors it starts at once.
class RemoveProcess : public FfmpegJob
{
    Q_OBJECT
public:
    // A removal job (spec.kind Removal) that waits for start().
    explicit RemoveProcess(const JobSpec& spec);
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

protected:
    bool prepare(int videoStream, Filters* filters, QString* error) override;

private:
    static JobSpec removal(const QString& destPath, const QString& sourcePath, const QVector<DelogoArea>& areas,
                           const QString& sourceLockPath, const QString& destLockPath, int videoStream);
};
