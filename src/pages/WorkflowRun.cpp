#include "WorkflowRun.h"

#include "OutputQualityControl.h"
#include "PagesLog.h"
#include "WorkflowEditor.h"
#include "app/Config.h"
#include "jobs/JobQueue.h"

WorkflowRun::WorkflowRun(WorkflowEditor* editor, QObject* parent)
    : QObject(parent)
    , m_editor(editor)
{
    // Only the last Start's jobs count: one cancelled earlier may still
    // report.
    JobQueue* queue = JobQueue::instance();
    connect(queue, &JobQueue::sProgress, this, &WorkflowRun::onQueueProgress);
    connect(queue, &JobQueue::sFinished, this, &WorkflowRun::onQueueFinished);
}

bool WorkflowRun::isActive() const
{
    if (m_preparing)
        return true;
    for (int id : m_jobIds)
        if (JobQueue::instance()->isActive(id))
            return true;
    return false;
}

void WorkflowRun::start(const QStringList& more)
{
    m_jobIds.clear();
    m_percents.clear();
    m_preparing = true;
    const int start = ++m_startCount;
    const QString path = m_editor->fileName();
    m_editor->prepareJobs(QStringList {path} + more, [this, start, path, more] {
        if (start == m_startCount && m_preparing)
            queueJobs(path, more);
    });
}

void WorkflowRun::queueJobs(const QString& path, const QStringList& more)
{
    m_preparing = false;
    JobSpec spec;
    spec.sourcePath = path;
    BatchSpecs::placeFile(spec, 0);
    m_editor->describeJob(spec);
    // The encode as the user last chose it, fixed for these jobs.
    Config* config = Config::instance();
    spec.encode.quality = config->outputQuality();
    spec.encode.keepSourceCodec = config->keepSourceCodec();
    spec.encode.useGraphicsCard = config->useGraphicsCard() && OutputQualityControl::cardFound();

    const BatchSpecs batch(spec, more);
    for (const JobSpec& each : batch.specs())
        m_jobIds << JobQueue::instance()->add(each);
    qCDebug(lcPages) << "[run] queued" << m_jobIds.size() << "refused" << batch.refused().size();
    emit sQueued(batch);
}

void WorkflowRun::cancel()
{
    if (m_preparing) {
        m_preparing = false;
        m_editor->cancelPrepare();
    }
    // The last first, so none of the waiting ones starts on the way.
    for (int i = m_jobIds.size() - 1; i >= 0; --i)
        JobQueue::instance()->cancel(m_jobIds[i]);
}

void WorkflowRun::onQueueProgress(int id, int percent)
{
    if (!m_jobIds.contains(id))
        return;
    m_percents[id] = qBound(0, percent, 100);
    if (m_jobIds.size() == 1) {
        emit sProgress(m_percents[id]);
        return;
    }
    // The batch as a whole: ended jobs count as done.
    int sum = 0;
    for (int each : qAsConst(m_jobIds))
        sum += JobQueue::instance()->isActive(each) ? m_percents.value(each) : 100;
    emit sProgress(sum / m_jobIds.size());
}

void WorkflowRun::onQueueFinished(int id, const JobResult& result)
{
    if (!m_jobIds.contains(id))
        return;
    if (m_jobIds.size() == 1) {
        emit sFinished(result);
        return;
    }
    // Each file's end shows in the queue panel; the bar goes idle with the last.
    if (isActive())
        onQueueProgress(m_jobIds.first(), m_percents.value(m_jobIds.first()));
    else
        emit sBatchEnded();
}
