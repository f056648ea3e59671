/*
 * Keeps every job as an Entry in a list model: add appends a Waiting row, startWaiting builds the
 * Job through makeJob and starts rows in order while fewer than atOnce run, and each job's signals
 * update its row by id. end stores how a job ended, tells listeners through sFinished and only
 * then starts the next; a cancel ends the row at once without waiting for the job.
 */
#include "JobQueue.h"

#include <QCoreApplication>

#include "base/OutputNaming.h"

#include "AddProcess.h"
#include "CleanFillJob.h"
#include "ImageJob.h"
#include "JobsLog.h"
#include "RemoveProcess.h"

JobQueue::JobQueue(QObject* parent) : QAbstractListModel(parent)
{
    // Registered so JobResult and JobSpec can travel in QVariant roles and queued signals.
    qRegisterMetaType<JobResult>();
    qRegisterMetaType<JobSpec>();
}

JobQueue::~JobQueue()
{
    // Jobs still running end with their queue; each removes only its own
    // unfinished file.
    for (Entry& e : m_entries)
        delete e.job.data();
}

JobQueue* JobQueue::instance()
{
    // Held through QPointer: if the application object deletes the queue, the next call makes a
    // new one.
    static QPointer<JobQueue> queue;
    if (!queue)
        queue = new JobQueue(QCoreApplication::instance());
    return queue;
}

int JobQueue::add(const JobSpec& spec)
{
    Entry e;
    e.id = m_nextId++;
    e.spec = spec;
    e.result.outputPath = spec.outputPath;
    beginInsertRows(QModelIndex(), m_entries.size(), m_entries.size());
    m_entries.append(e);
    endInsertRows();
    qCDebug(lcJobs) << "[queue] added" << e.id << spec.title();
    startWaiting();
    return e.id;
}

Job* JobQueue::makeJob(const JobSpec& spec)
{
    // Photos are picked by file name whatever the kind; for the rest, CleanFillJob decides from
    // the spec, then the kind picks the process.
    if (OutputNaming::isImageFile(spec.sourcePath))
        return new ImageJob(spec);
    if (CleanFillJob::wanted(spec))
        return new CleanFillJob(spec);
    if (spec.kind == JobSpec::Kind::Removal)
        return new RemoveProcess(spec);
    return new AddProcess(spec);
}

void JobQueue::setAtOnce(int n)
{
    m_atOnce = qMax(1, n);
    startWaiting();
}

void JobQueue::startWaiting()
{
    // Rows are walked in order, so the oldest waiting jobs start first; with atOnce 2, one running
    // and three waiting, only the first waiting one starts.
    int running = 0;
    for (const Entry& e : m_entries)
        running += e.state == JobState::Running;
    for (int row = 0; row < m_entries.size() && running < m_atOnce; ++row) {
        if (m_entries[row].state != JobState::Waiting)
            continue;
        Entry& e = m_entries[row];
        const int id = e.id;
        Job* job = makeJob(e.spec);
        e.job = job;
        e.state = JobState::Running;
        ++running;
        // The signals find their row again by id, since rows may be removed or added meanwhile; a
        // row that is gone or no longer Running, such as one cancelled meanwhile, ignores them.
        connect(job, &Job::sProcess, this, [this, id](int percent) {
            const int r = rowOf(id);
            if (r < 0 || m_entries[r].state != JobState::Running)
                return;
            m_entries[r].percent = percent;
            emit dataChanged(index(r), index(r), {ProgressRole});
            emit sProgress(id, percent);
        });
        connect(job, &Job::sFinish, this, [this, id, job] {
            const int r = rowOf(id);
            if (r >= 0 && m_entries[r].state == JobState::Running)
                end(r, job->result());
        });
        emit dataChanged(index(row), index(row), {StateRole});
        job->start();
    }
}

void JobQueue::end(int row, const JobResult& result)
{
    Entry& e = m_entries[row];
    e.state = result.state;
    e.result = result;
    // The job deletes itself after reporting, or was deleted by its cancel, so the entry keeps no
    // pointer to it.
    e.job = nullptr;
    emit dataChanged(index(row), index(row), {StateRole, ResultRole});
    // The id is taken before the signal, because listeners may remove or add rows; e is not read
    // after it.
    const int id = e.id;
    emit sFinished(id, result);
    // The next one starts after everyone has heard of this end.
    startWaiting();
}

void JobQueue::cancel(int id)
{
    const int row = rowOf(id);
    // Unknown and already ended ids are ignored, so each job reports its end once.
    if (row < 0 || !isActive(id))
        return;
    Entry& e = m_entries[row];
    // A waiting entry has no job yet; a running one's job is deleted by its cancel, so no sFinish
    // follows and the queue reports the end itself.
    if (e.job)
        e.job->cancel();
    JobResult result;
    result.state = JobState::Cancelled;
    result.outputPath = e.spec.outputPath;
    end(row, result);
}

// Each pass iterates a fresh copy, since every cancel starts waiting jobs and emits signals whose
// listeners may change the list; the second pass sees the states the first one left.
void JobQueue::cancelAll()
{
    // Waiting ones first, so none of them starts when a running one goes.
    for (int pass = 0; pass < 2; ++pass)
        for (const Entry& e : QVector<Entry>(m_entries))
            if (e.state == (pass == 0 ? JobState::Waiting : JobState::Running))
                cancel(e.id);
}

bool JobQueue::remove(int id)
{
    const int row = rowOf(id);
    // Only ended jobs can be removed; a waiting or running one must be cancelled first.
    if (row < 0 || isActive(id))
        return false;
    beginRemoveRows(QModelIndex(), row, row);
    m_entries.remove(row);
    endRemoveRows();
    return true;
}

int JobQueue::retry(int id)
{
    const int row = rowOf(id);
    if (row < 0)
        return -1;
    const JobState s = m_entries[row].state;
    // Succeeded jobs are not retried; a retry is a new entry at the end with a new id, and -1
    // means nothing was queued.
    if (s != JobState::Failed && s != JobState::Cancelled)
        return -1;
    const JobSpec spec = m_entries[row].spec;
    remove(id);
    return add(spec);
}

int JobQueue::rowOf(int id) const
{
    for (int row = 0; row < m_entries.size(); ++row)
        if (m_entries[row].id == id)
            return row;
    return -1;
}

JobState JobQueue::state(int id) const
{
    const int row = rowOf(id);
    // An id no longer listed reads as Cancelled.
    return row < 0 ? JobState::Cancelled : m_entries[row].state;
}

bool JobQueue::isActive(int id) const
{
    const JobState s = state(id);
    return rowOf(id) >= 0 && (s == JobState::Waiting || s == JobState::Running);
}

bool JobQueue::hasActive() const
{
    for (const Entry& e : m_entries)
        if (e.state == JobState::Waiting || e.state == JobState::Running)
            return true;
    return false;
}

bool JobQueue::hasActive(JobSpec::Kind kind) const
{
    for (const Entry& e : m_entries)
        if (e.spec.kind == kind && (e.state == JobState::Waiting || e.state == JobState::Running))
            return true;
    return false;
}

int JobQueue::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_entries.size();
}

QVariant JobQueue::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_entries.size())
        return QVariant();
    const Entry& e = m_entries[index.row()];
    switch (role) {
    case Qt::DisplayRole: return e.spec.title();
    case IdRole: return e.id;
    // States and kinds go out as the enums' int values; SpecRole and ResultRole carry the whole
    // values through the registered metatypes.
    case StateRole: return int(e.state);
    case ProgressRole: return e.percent;
    case KindRole: return int(e.spec.kind);
    case SpecRole: return QVariant::fromValue(e.spec);
    case ResultRole: return QVariant::fromValue(e.result);
    }
    return QVariant();
}

QHash<int, QByteArray> JobQueue::roleNames() const
{
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    names.insert(IdRole, "id");
    names.insert(StateRole, "state");
    names.insert(ProgressRole, "progress");
    names.insert(KindRole, "kind");
    names.insert(SpecRole, "spec");
    names.insert(ResultRole, "result");
    return names;
}
