#include "AddProcess.h"

#include "JobsLog.h"

namespace {
JobSpec overlay(const QString& destPath, const QString& sourcePath, const QVector<OverlayItem>& items,
                const QString& sourceLockPath, const QString& destLockPath, int videoStream)
{
    JobSpec spec;
    spec.kind = JobSpec::Kind::Overlay;
    spec.outputPath = destPath;
    spec.sourcePath = sourcePath;
    spec.items = items;
    spec.sourceLockPath = sourceLockPath;
    spec.outputLockPath = destLockPath;
    spec.videoStream = videoStream;
    return spec;
}
}  // namespace

AddProcess::AddProcess(QString destPath, QString sourcePath, QVector<OverlayItem> items,
                       QString sourceLockPath, QString destLockPath, int videoStream)
    : FfmpegJob(overlay(destPath, sourcePath, items, sourceLockPath, destLockPath, videoStream))
{
    start();
}

AddProcess::AddProcess(const JobSpec& spec) : FfmpegJob(spec)
{
}

bool AddProcess::prepare(int videoStream, Filters* filters, QString* error)
{
    if (!tempDir.isValid()) {
        qCWarning(lcJobs) << "no temporary folder:" << tempDir.errorString();
        *error = tr("No temporary folder for the watermark pictures: %1").arg(tempDir.errorString());
        return false;
    }
    qCDebug(lcJobs) << "[Temporary Dir]" << tempDir.path();
    const OverlayPlan plan = OverlayGraph::plan(spec().items, tempDir.path(), sourceLabel(videoStream));
    // A picture that cannot be written makes ffmpeg fail on that input,
    // which the failure reason then names.
    OverlayGraph::writePictures(plan);
    *filters = AddProcess::filters(plan);
    return true;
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
