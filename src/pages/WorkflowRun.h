#pragma once
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include "BatchSpecs.h"
#include "jobs/JobResult.h"

class WorkflowEditor;

// The jobs of a workflow's last Start: the editor's preparation, then one
// job for the file on screen and one for each file that came along with
// it, and their progress as one. GUI thread.
class WorkflowRun : public QObject
{
    Q_OBJECT
public:
    WorkflowRun(WorkflowEditor* editor, QObject* parent);

    // Prepares and queues the file on screen with `more`; sQueued tells
    // when the jobs are in the queue.
    void start(const QStringList& more);
    // Stops a preparation and cancels the jobs. Cancelled jobs report
    // through the queue; a preparation stopped reports nothing.
    void cancel();
    // Preparing, or a job of the last Start waits or runs.
    bool isActive() const;

signals:
    // The jobs are queued; `batch` names the files that were refused.
    void sQueued(const BatchSpecs& batch);
    // Progress of the whole Start, 0 to 100.
    void sProgress(int percent);
    // The one job of a single-file Start ended.
    void sFinished(const JobResult& result);
    // The last job of a batch ended; how each ended is the queue panel's.
    void sBatchEnded();

private:
    void queueJobs(const QString& path, const QStringList& more);
    void onQueueProgress(int id, int percent);
    void onQueueFinished(int id, const JobResult& result);

    WorkflowEditor* m_editor;
    // The queue's ids of the last Start's jobs, and each one's progress.
    QList<int> m_jobIds;
    QHash<int, int> m_percents;
    // Start waits for the editor's preparation; a cancel or a new Start
    // makes an older preparation's report count for nothing.
    bool m_preparing = false;
    int m_startCount = 0;
};
