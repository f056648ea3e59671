#pragma once
#include <QHash>
#include <QObject>
#include <QString>
#include <QVector>

#include <functional>

#include "jobs/JobResult.h"
#include "jobs/JobSpec.h"

class JobQueue;
class Reporter;

// Runs a batch through the job queue, `atOnce` files at a time: each
// item's job is made only when there is room for it (a watermark search
// runs then, not all up front), each end is reported, and the exit status
// gathered. GUI thread only.
class BatchRun : public QObject
{
    Q_OBJECT
public:
    static constexpr int kAllSucceeded = 0;
    static constexpr int kSomeFailed = 1;
    static constexpr int kInterrupted = 130;

    struct Item
    {
        QString input;  // as reported
        int line = 0;  // in a jobs file, 0 for none
    };
    // Fills the job for an item; false with the reason when there is none.
    using Build = std::function<bool(const Item& item, JobSpec* spec, QString* error)>;

    BatchRun(JobQueue* queue, Reporter* reporter, int atOnce, QObject* parent = nullptr);

    void start(const QVector<Item>& items, const Build& build);
    // Cancels the running jobs (their unfinished files go), starts no more.
    void interrupt();

    int exitCode() const;

signals:
    // Once, when every item has ended or after an interrupt.
    void sFinished();

private:
    void fill();
    void onJobFinished(int id, const JobResult& result);
    void checkEnd();

    JobQueue* m_queue;
    Reporter* m_reporter;
    int m_atOnce;
    QVector<Item> m_items;
    Build m_build;
    int m_next = 0;
    // Queue ids of the jobs running now, with their item.
    QHash<int, int> m_running;
    bool m_failed = false;
    bool m_interrupted = false;
    bool m_ended = false;
};
