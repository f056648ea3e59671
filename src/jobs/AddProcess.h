#pragma once
#include <QString>
#include <QTemporaryDir>
#include <QVector>

#include "FfmpegJob.h"
#include "OverlayGraph.h"
#include "model/OverlayItem.h"

// One watermark addition: every text and image item blended over the chosen
// picture stream, from pictures written into a private folder that lives as
// long as the job. Created on the GUI thread without a parent; the
// constructor starts the run, which reports its end and deletes itself.
class AddProcess : public FfmpegJob
{
    Q_OBJECT
public:
    // `videoStream` is the picture stream the player shows; -1 lets the job
    // find it. bValid stays false when the folder cannot be made; the job
    // then deletes itself without a signal.
    AddProcess(QString destPath, QString sourcePath, QVector<OverlayItem> items,
               QString sourceLockPath, QString destLockPath, int videoStream = -1);
    ~AddProcess() override;

    // The label that picks the source's picture stream in the graph: the
    // plain "[0:v]" when the stream is the file's first, else its index.
    static QString sourceLabel(int videoStream);
    // The label of the graph's picture output.
    static QString outputLabel() { return QStringLiteral("vout"); }
    // What the job adds to ffmpeg's command line for a plan.
    static Filters filters(const OverlayPlan& plan);

    // The folder of the item pictures; empty when it could not be made.
    QString tempPath() const { return tempDir.isValid() ? tempDir.path() : QString(); }

private:
    QTemporaryDir tempDir;
};
