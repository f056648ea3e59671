/*
 * Mirrors the queue's waiting and running jobs, plus any leftover from an earlier run, into the
 * stored-jobs setting as one compact JSON array, rewriting it whenever rows come, go or change
 * state.
 */
#include "JobQueueStore.h"

#include <QJsonArray>
#include <QJsonDocument>

#include "JobQueue.h"
#include "JobsLog.h"
#include "app/Config.h"

JobQueueStore::JobQueueStore(JobQueue* queue, QObject* parent) : QObject(parent), m_queue(queue)
{
    const QJsonArray stored = QJsonDocument::fromJson(Config::instance()->storedJobs()).array();
    for (const QJsonValue& v : stored) {
        JobSpec spec;
        // An entry that does not parse as a job is dropped here and vanishes with the next write.
        if (JobSpec::fromJson(v.toObject(), &spec))
            m_leftover.append(spec);
        else
            qCWarning(lcJobs) << "[store] dropped a stored job that is none";
    }
    connect(queue, &QAbstractItemModel::rowsInserted, this, &JobQueueStore::write);
    connect(queue, &QAbstractItemModel::rowsRemoved, this, &JobQueueStore::write);
    connect(queue, &QAbstractItemModel::modelReset, this, &JobQueueStore::write);
    // Progress changes nothing stored; a job's start or end may.
    connect(queue, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex&, const QModelIndex&, const QVector<int>& roles) {
                // An empty role list means every role may have changed.
                if (roles.isEmpty() || roles.contains(JobQueue::StateRole))
                    write();
            });
}

QList<int> JobQueueStore::requeueLeftover()
{
    // Cleared before queuing, because each add writes, and would otherwise store every job twice,
    // once as leftover and once queued.
    const QVector<JobSpec> specs = m_leftover;
    m_leftover.clear();
    QList<int> ids;
    for (const JobSpec& spec : specs)
        ids << m_queue->add(spec);
    // Written again even for an empty leftover, which adds no row and so triggers no write of its
    // own.
    write();
    return ids;
}

void JobQueueStore::forgetLeftover()
{
    m_leftover.clear();
    write();
}

void JobQueueStore::keepAsStored()
{
    m_kept = true;
}

void JobQueueStore::write()
{
    if (m_kept || !m_queue)
        return;
    QJsonArray list;
    for (const JobSpec& spec : qAsConst(m_leftover))
        list.append(spec.toJson());
    for (int row = 0; row < m_queue->rowCount(); ++row) {
        const QModelIndex at = m_queue->index(row);
        const auto state = JobState(m_queue->data(at, JobQueue::StateRole).toInt());
        if (state == JobState::Waiting || state == JobState::Running)
            list.append(m_queue->data(at, JobQueue::SpecRole).value<JobSpec>().toJson());
    }
    // With no unfinished job, an empty value is stored rather than an empty array.
    Config::instance()->setStoredJobs(list.isEmpty() ? QByteArray()
                                                     : QJsonDocument(list).toJson(QJsonDocument::Compact));
}
