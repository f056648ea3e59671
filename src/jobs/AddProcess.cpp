#include "AddProcess.h"

#include "JobsLog.h"

AddProcess::AddProcess(QString destPath, QString sourcePath, QVector<OverlayItem> items,
                       QString sourceLockPath, QString destLockPath, int videoStream)
    : FfmpegJob(Kind::Overlay, destPath, sourcePath, sourceLockPath, destLockPath)
{
    if (!tempDir.isValid()) {
        qCWarning(lcJobs) << "no temporary folder:" << tempDir.errorString();
        deleteLater();
        return;
    }
    qCDebug(lcJobs) << "[Temporary Dir]" << tempDir.path();

    const int stream = resolveVideoStream(videoStream);
    const OverlayPlan plan = OverlayGraph::plan(items, tempDir.path(), sourceLabel(stream));
    // A picture that cannot be written makes ffmpeg fail on that input,
    // which the failure reason then names.
    OverlayGraph::writePictures(plan);

    start(filters(plan));
}

FfmpegJob::Filters AddProcess::filters(const OverlayPlan& plan)
{
    Filters result;
    result.inputs = plan.inputs;
    if (plan.graph.isEmpty()) {
        // No item: a plain re-encode.
        result.chain = QStringLiteral("null");
    } else {
        // The last overlay's output gets a name, so only it is mapped.
        result.graph = plan.graph + QLatin1Char('[') + outputLabel() + QLatin1Char(']');
        result.graphOutput = outputLabel();
    }
    return result;
}

AddProcess::~AddProcess()
{
    // The child reads the item pictures: it ends before their folder goes.
    stopChild();
}

QString AddProcess::sourceLabel(int videoStream)
{
    return videoStream <= 0 ? QStringLiteral("[0:v]") : QStringLiteral("[0:%1]").arg(videoStream);
}
