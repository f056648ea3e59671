#pragma once
#include <QString>
#include <QTemporaryDir>
#include <QVector>

#include "FfmpegJob.h"
#include "OverlayGraph.h"
#include "model/OverlayItem.h"

// One watermark addition: every text and image item blended over the chosen
// picture stream, from pictures written into a private folder that lives as
// long as the job. Created on the GUI thread without a parent; from a
// JobSpec it waits for start(), from the other constructor it starts at
// once.
class AddProcess : public FfmpegJob
{
    Q_OBJECT
public:
    // An overlay job (spec.kind Overlay) that waits for start().
    explicit AddProcess(const JobSpec& spec);
    // `videoStream` is the picture stream the player shows; -1 lets the job
    // find it. Without a folder for the pictures the run fails.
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

protected:
    bool prepare(int videoStream, Filters* filters, QString* error) override;

private:
    QTemporaryDir tempDir;
};
