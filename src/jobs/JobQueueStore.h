#pragma once
#include <QObject>
#include <QPointer>
#include <QVector>

#include "JobSpec.h"

class JobQueue;

// Keeps the queue's unfinished jobs (waiting or running) in the settings
// database, so work survives a restart or a crash; a job leaves the list
// once it has ended, however it ended. The jobs an earlier run left behind
// are held apart until the user decides on them, and stay stored till then.
// GUI thread only.
class JobQueueStore : public QObject
{
    Q_OBJECT
public:
    explicit JobQueueStore(JobQueue* queue, QObject* parent = nullptr);

    // The jobs an earlier run left unfinished, not yet queued or dropped.
    const QVector<JobSpec>& leftover() const { return m_leftover; }
    // Queues the leftover jobs; returns their new ids.
    QList<int> requeueLeftover();
    void forgetLeftover();
    // Writes no more: the jobs a quit is about to cancel stay stored for
    // the next start.
    void keepAsStored();

private:
    void write();

    QPointer<JobQueue> m_queue;
    QVector<JobSpec> m_leftover;
    bool m_kept = false;
};
