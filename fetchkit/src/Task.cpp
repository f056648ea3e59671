#include "Task.h"

#include "Transfer.h"

#include <curl/curl.h>
#include <cstdio>

namespace fetchkit {

Task::Task(int id, std::string url, std::string destination, int threadbits)
    : m_id(id), m_destination(std::move(destination)), m_threadbits(threadbits)
{
    m_multi = curl_multi_init();
    // A record left by an earlier task for the same file lets this one go on
    // from there instead of from zero.
    if (!m_plan.load(recordPath(), url)) {
        m_plan = TaskPlan();
        m_plan.url = url;
    }
}

Task::~Task()
{
    requestStop(Stop::Cancel);
    if (!onWorkerThread())
        join();
    else if (m_thread.joinable())
        m_thread.detach();
    curl_multi_cleanup(m_multi);
}

bool Task::onWorkerThread() const
{
    return m_thread.get_id() == std::this_thread::get_id();
}

bool Task::start(const TransferSettings& settings)
{
    std::lock_guard<std::mutex> lock(m_control);
    if (m_state == State::Done || m_state == State::Cancelled)
        return false;
    if (!m_exited)
        return true;  // already running
    if (m_thread.joinable())
        m_thread.join();
    m_stop = Stop::None;
    m_exited = false;
    m_state = State::Running;
    m_thread = std::thread(&Task::run, this, settings);
    return true;
}

void Task::requestStop(Stop how)
{
    Stop expected = Stop::None;
    // A cancel overrides a pause that has not taken effect yet.
    if (!m_stop.compare_exchange_strong(expected, how) && how == Stop::Cancel)
        m_stop = Stop::Cancel;
    curl_multi_wakeup(m_multi);
}

void Task::join()
{
    std::lock_guard<std::mutex> lock(m_control);
    if (m_thread.joinable())
        m_thread.join();
}

void Task::removeFiles() const
{
    std::remove(partPath().c_str());
    std::remove(recordPath().c_str());
    std::remove((recordPath() + ".tmp").c_str());
}

void Task::run(TransferSettings settings)
{
    Transfer transfer(*this, settings);
    const Transfer::Outcome outcome = transfer.run();
    const Stop stop = m_stop.load();
    if (outcome == Transfer::Outcome::Done) {
        m_state = State::Done;
        Reports::finished(m_id, -1);
    } else if (stop == Stop::Cancel) {
        removeFiles();
        m_state = State::Cancelled;
    } else if (outcome == Transfer::Outcome::Stopped && stop == Stop::Pause) {
        if (m_plan.known)
            m_plan.save(recordPath());
        m_state = State::Paused;
        Reports::state(m_id, FETCHKIT_STATE_PAUSED);
    } else {
        if (outcome == Transfer::Outcome::Changed || !m_plan.known || m_plan.doneBytes() == 0) {
            // Nothing worth keeping, or data of a file that has changed since.
            removeFiles();
            const std::string url = m_plan.url;
            m_plan = TaskPlan();
            m_plan.url = url;
        } else {
            m_plan.save(recordPath());
        }
        m_state = State::Failed;
        Reports::state(m_id, FETCHKIT_STATE_FAILED);
    }
    m_exited = true;
}

}  // namespace fetchkit
