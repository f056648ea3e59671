#include "ImageJob.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QPointer>
#include <QThreadPool>
#include <atomic>

#include "ImageBlend.h"
#include "ImageEdit.h"
#include "ImageFile.h"
#include "ImageMetadata.h"
#include "JobsLog.h"
#include "OutputFile.h"

// What the job and its worker share.
struct ImageJob::Work
{
    // Set by the GUI thread, read by the worker between steps.
    std::atomic_bool cancelled {false};
    // Guards `done` and the removal of `tempPath` on a cancel, so the file
    // goes exactly once whichever side comes last.
    QMutex mutex;
    bool done = false;
    // Written by the worker before `done`; read by the GUI thread after the
    // worker's report arrives through the event loop.
    QString tempPath;
    QString error;
    int exitCode = 0;
    // GUI thread only: the job to report to, gone after a cancel.
    QPointer<ImageJob> job;
};

namespace {
// The worker's part: the picture read, edited and written to the temporary file.
void run(const JobSpec& spec, const std::shared_ptr<ImageJob::Work>& work)
{
    if (work->cancelled)
        return;
    QString error;
    ImageFile::Source source = ImageFile::load(spec.sourcePath, &error, ImageFile::Depth::Source);
    if (source.image.isNull()) {
        work->error = error;
        work->exitCode = ImageJob::kReadFailed;
        return;
    }
    if (work->cancelled)
        return;
    if (spec.kind == JobSpec::Kind::Removal) {
        const ImageBlend blend = ImageBlend::fromBytes(spec.imageBlend);
        ImageEdit::removeAreas(source.image, spec.areas, blend.isNull() ? nullptr : &blend);
    } else {
        ImageEdit::paintItems(source.image, spec.items);
    }
    if (work->cancelled)
        return;
    if (!ImageFile::save(source.image, source, work->tempPath, &error)
        || !ImageMetadata::copy(spec.sourcePath, work->tempPath, source.image.size(), &error)) {
        work->error = error;
        work->exitCode = ImageJob::kWriteFailed;
    }
}
}  // namespace

ImageJob::ImageJob(const JobSpec& spec)
    : Job(spec)
    , m_work(std::make_shared<Work>())
{
    m_work->job = this;
}

ImageJob::~ImageJob()
{
    // A worker still running sees the cancel and removes its own file.
    stop();
}

void ImageJob::start()
{
    m_state = JobState::Running;
    m_work->tempPath = OutputFile::reserveTemporary(m_spec.outputPath);
    if (m_work->tempPath.isEmpty()) {
        m_work->exitCode = kWriteFailed;
        m_work->error
            = tr("The folder %1 takes no new files.").arg(QFileInfo(m_spec.outputPath).absolutePath());
        m_work->done = true;
        QMetaObject::invokeMethod(
            this, [this] { finish(); }, Qt::QueuedConnection);
        return;
    }
    qCDebug(lcJobs) << "[image] start" << m_spec.title();
    const JobSpec spec = m_spec;
    const std::shared_ptr<Work> work = m_work;
    QThreadPool::globalInstance()->start([spec, work] {
        run(spec, work);
        bool cancelled;
        {
            QMutexLocker lock(&work->mutex);
            work->done = true;
            cancelled = work->cancelled;
        }
        if (cancelled) {
            QFile::remove(work->tempPath);
            return;
        }
        // The application object outlives every job; the report finds the
        // job there, on the GUI thread, or finds it gone.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [work] {
                if (work->job)
                    work->job->finish();
            },
            Qt::QueuedConnection);
    });
}

void ImageJob::finish()
{
    if (m_result.state != JobState::Waiting || m_state == JobState::Cancelled)
        return;
    const QString base = QFileInfo(m_spec.outputPath).fileName().section('.', 0, 0);
    QString destPath = m_spec.outputPath;
    int exitCode = m_work->exitCode;
    m_result.reason = m_work->error;
    if (exitCode == 0) {
        const QString published = OutputFile::publish(m_work->tempPath, m_spec.outputPath, base);
        if (published.isEmpty()) {
            exitCode = kWriteFailed;
            m_result.reason = tr("The result could not be saved as %1.").arg(QFileInfo(destPath).fileName());
            m_result.cause = FfmpegFailure::Cause::OutputFolder;
        } else {
            destPath = published;
        }
    }
    if (exitCode != 0) {
        qCWarning(lcJobs) << "[image] failed:" << m_result.reason;
        QFile::remove(m_work->tempPath);
    }
    emit sProcess(100);
    m_state = exitCode == 0 ? JobState::Succeeded : JobState::Failed;
    m_result.state = m_state;
    m_result.exitCode = exitCode;
    m_result.outputPath = destPath;
    emit sFinish(exitCode, false, destPath);
    deleteLater();
}

void ImageJob::cancel()
{
    if (m_result.state != JobState::Waiting || m_state == JobState::Cancelled)
        return;
    stop();
    deleteLater();
}

void ImageJob::stop()
{
    if (m_result.state != JobState::Waiting || m_state == JobState::Cancelled)
        return;
    const bool started = m_state == JobState::Running;
    m_state = JobState::Cancelled;
    m_work->job = nullptr;
    if (started) {
        QMutexLocker lock(&m_work->mutex);
        m_work->cancelled = true;
        if (m_work->done && !m_work->tempPath.isEmpty())
            QFile::remove(m_work->tempPath);
    }
}
