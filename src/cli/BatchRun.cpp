#include "BatchRun.h"

#include <QTimer>

#include "CliLog.h"
#include "Reporter.h"
#include "jobs/JobQueue.h"

// Keeps at most `m_atOnce` jobs in the queue. fill builds and adds jobs until the slots are full,
// and each finished job frees a slot and schedules another fill. checkEnd emits sFinished once
// nothing is running and either every item is used or an interrupt came. `m_running` maps queue
// ids to item indexes, and any failure sets `m_failed` for the exit code.
BatchRun::BatchRun(JobQueue* queue, Reporter* reporter, int atOnce, QObject* parent)
    : QObject(parent)
    , m_queue(queue)
    , m_reporter(reporter)
    , m_atOnce(qMax(1, atOnce))
{
    m_queue->setAtOnce(m_atOnce);
    // Progress from queue jobs this run did not add is ignored.
    connect(m_queue, &JobQueue::sProgress, this, [this](int id, int percent) {
        const auto it = m_running.constFind(id);
        if (it != m_running.cend())
            m_reporter->progress(m_items[*it].input, percent, m_items[*it].line);
    });
    connect(m_queue, &JobQueue::sFinished, this, &BatchRun::onJobFinished);
}

void BatchRun::start(const QVector<Item>& items, const Build& build)
{
    m_items = items;
    m_build = build;
    // From the event loop, so the caller has connected to sFinished.
    QTimer::singleShot(0, this, &BatchRun::fill);
}

void BatchRun::fill()
{
    while (!m_interrupted && m_running.size() < m_atOnce && m_next < m_items.size()) {
        const int index = m_next++;
        const Item& item = m_items[index];
        JobSpec spec;
        QString error;
        // A failed build uses up its item and takes no slot, so the loop goes straight on to the
        // next item.
        if (!m_build(item, &spec, &error)) {
            m_failed = true;
            m_reporter->failed(item.input, error, item.line);
            continue;
        }
        qCDebug(lcCli) << "queued" << spec.title();
        m_running.insert(m_queue->add(spec), index);
    }
    checkEnd();
}

void BatchRun::onJobFinished(int id, const JobResult& result)
{
    const auto it = m_running.find(id);
    if (it == m_running.end())
        return;
    const Item item = m_items[*it];
    m_running.erase(it);
    if (result.state == JobState::Succeeded) {
        m_reporter->done(item.input, result.outputPath, item.line);
    } else {
        m_failed = true;
        // A cancelled job is reported as "interrupted" instead of with its own reason.
        m_reporter->failed(item.input,
            result.state == JobState::Cancelled ? QStringLiteral("interrupted") : result.reason, item.line);
    }
    if (!m_interrupted)
        QTimer::singleShot(0, this, &BatchRun::fill);
    checkEnd();
}

void BatchRun::interrupt()
{
    if (m_interrupted || m_ended)
        return;
    m_interrupted = true;
    m_queue->cancelAll();
    checkEnd();
}

void BatchRun::checkEnd()
{
    // While jobs are still running there is no end, even after an interrupt, so their cancelled
    // results are still reported.
    if (m_ended || !m_running.isEmpty() || (!m_interrupted && m_next < m_items.size()))
        return;
    m_ended = true;
    emit sFinished();
}

int BatchRun::exitCode() const
{
    if (m_interrupted)
        return kInterrupted;
    return m_failed ? kSomeFailed : kAllSucceeded;
}
