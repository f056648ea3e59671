#pragma once
#include <QAbstractListModel>
#include <QPointer>
#include <QVector>

#include "JobResult.h"
#include "JobSpec.h"

class Job;

// The jobs of this application, one row each, in the order they were
// added: they run one after another (kAtOnce at a time unless set) and stay listed
// with how they ended. The one place that knows whether a job runs: the
// pages, the quit question and the signal handler ask here. GUI thread
// only.
class JobQueue : public QAbstractListModel
{
    Q_OBJECT
public:
    // How many jobs run at the same time unless setAtOnce() says otherwise.
    static constexpr int kAtOnce = 1;

    enum Role { IdRole = Qt::UserRole + 1, StateRole, ProgressRole, KindRole, SpecRole, ResultRole };

    explicit JobQueue(QObject* parent = nullptr);
    ~JobQueue() override;
    // The application's queue, made on first use and owned by the
    // application object.
    static JobQueue* instance();

    // How many run at the same time (at least 1); more start at once when
    // raised, running ones finish when lowered.
    void setAtOnce(int n);
    int atOnce() const { return m_atOnce; }

    // Adds a job; it starts once fewer than atOnce() run. Returns its id.
    int add(const JobSpec& spec);
    // A waiting job is dropped, a running one killed (its unfinished file
    // goes); both end Cancelled at once. An ended job stays as it ended.
    void cancel(int id);
    void cancelAll();

    JobState state(int id) const;
    // Waiting or running.
    bool isActive(int id) const;
    bool hasActive() const;
    bool hasActive(JobSpec::Kind kind) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void sProgress(int id, int percent);
    // Once per job, also for a cancel.
    void sFinished(int id, const JobResult& result);

private:
    struct Entry {
        int id = 0;
        JobSpec spec;
        JobState state = JobState::Waiting;
        int percent = 0;
        QPointer<Job> job;
        JobResult result;
    };
    int rowOf(int id) const;
    void startWaiting();
    void end(int row, const JobResult& result);
    Job* makeJob(const JobSpec& spec);

    QVector<Entry> m_entries;
    int m_nextId = 1;
    int m_atOnce = kAtOnce;
};
