#include "Task.h"

#include "Transfer.h"

#include <curl/curl.h>
#include <cstdio>
#include <filesystem>

namespace fetchkit {

namespace fs = std::filesystem;

Task::Task(int id, std::string url, std::string destination, int threadbits)
    : m_id(id),
      m_url(std::move(url)),
      m_destination(std::move(destination)),
      m_threadbits(threadbits),
      m_lock(m_destination + ".lock")
{
    m_multi = curl_multi_init();
    m_plan.url = m_url;
}

Task::~Task()
{
    requestStop(Stop::Cancel);
    if (!onWorkerThread()) {
        join();
    } else {
        std::lock_guard<std::mutex> lock(m_control);
        if (m_thread.joinable())
            m_thread.detach();
    }
    curl_multi_cleanup(m_multi);
}

bool Task::reapable()
{
    std::lock_guard<std::mutex> lock(m_control);
    return (m_cancelled || m_state == State::Done) && m_phase == Phase::Idle;
}

bool Task::onWorkerThread() const
{
    return m_workerId.load() == std::this_thread::get_id();
}

Task::Start Task::start(const TransferSettings& settings)
{
    std::lock_guard<std::mutex> lock(m_control);
    if (m_cancelled || m_state == State::Done)
        return Start::Finished;
    if (m_phase == Phase::Transfer || m_again)
        return Start::Started;  // already running, or about to
    std::error_code ec;
    const fs::path parent = fs::path(m_destination).parent_path();
    if (!parent.empty())
        fs::create_directories(parent, ec);
    // Without the lock file (an unwritable folder) the run fails at once.
    if (m_lock.acquire() == DestinationLock::Result::Busy)
        return Start::Busy;
    if (m_lock.held()) {
        std::remove((recordPath() + ".tmp").c_str());  // left by a save that was cut short
        // A record left by an earlier task for the same file lets this one
        // go on from there instead of from zero.
        if (!m_plan.known && !m_plan.load(recordPath(), m_url)) {
            m_plan = TaskPlan();
            m_plan.url = m_url;
        }
    }
    if (m_phase == Phase::Reporting) {
        // The worker is still in the last run's report: it goes on after it.
        m_again = true;
        m_againSettings = settings;
        return Start::Started;
    }
    if (m_thread.joinable())
        m_thread.join();  // past its last report; only returning
    m_stop = Stop::None;
    m_state = State::Running;
    m_phase = Phase::Transfer;
    m_thread = std::thread(&Task::run, this, settings);
    return Start::Started;
}

void Task::requestStop(Stop how)
{
    {
        std::lock_guard<std::mutex> lock(m_control);
        m_again = false;
        if (how == Stop::Cancel)
            m_cancelled = true;
        // A cancel overrides a pause that has not taken effect yet.
        if (m_stop != Stop::Cancel)
            m_stop = how;
    }
    curl_multi_wakeup(m_multi);
}

void Task::join()
{
    std::unique_lock<std::mutex> lock(m_control);
    const int ended = m_runsEnded;
    m_phaseChanged.wait(lock, [&] { return m_phase == Phase::Idle || m_runsEnded != ended; });
    if (m_phase == Phase::Idle && m_thread.joinable())
        m_thread.join();
}

void Task::removeFiles()
{
    std::lock_guard<std::mutex> lock(m_control);
    if (m_lock.held()) {
        removeFilesOwned();
    } else if (m_lock.acquire() == DestinationLock::Result::Acquired) {
        removeFilesOwned();
        m_lock.release();
    }
}

void Task::removeFilesOwned() const
{
    std::remove(partPath().c_str());
    std::remove(recordPath().c_str());
    std::remove((recordPath() + ".tmp").c_str());
}

void Task::saveRecord() const
{
    if (mayReport())
        m_plan.save(recordPath());
}

void Task::run(TransferSettings settings)
{
    m_workerId = std::this_thread::get_id();
    for (;;) {
        bool locked = false;
        {
            std::lock_guard<std::mutex> lock(m_control);
            locked = m_lock.held();
        }
        Transfer::Outcome outcome = Transfer::Outcome::Failed;
        if (locked)
            outcome = Transfer(*this, settings).run();
        const Stop stop = m_stop.load();
        State next = State::Failed;
        int code = FETCHKIT_STATE_FAILED;
        if (outcome == Transfer::Outcome::Done) {
            next = State::Done;
        } else if (stop == Stop::Cancel) {
            if (locked)
                removeFilesOwned();
        } else if (outcome == Transfer::Outcome::Stopped && stop == Stop::Pause) {
            if (m_plan.known)
                saveRecord();
            next = State::Paused;
            code = FETCHKIT_STATE_PAUSED;
        } else if (locked) {
            if (outcome == Transfer::Outcome::Changed || !m_plan.known || m_plan.doneBytes() == 0) {
                // Nothing worth keeping, or data of a file that has changed since.
                removeFilesOwned();
                m_plan = TaskPlan();
                m_plan.url = m_url;
            } else {
                saveRecord();
            }
        }
        {
            // From here on the files and the plan are free for the next run,
            // or for another task, while the report is delivered.
            std::lock_guard<std::mutex> lock(m_control);
            m_lock.release();
            m_state = next;
            m_phase = Phase::Reporting;
        }
        if (mayReport()) {
            if (next == State::Done)
                Reports::finished(m_id, -1);
            else
                Reports::state(m_id, code);
        }
        std::lock_guard<std::mutex> lock(m_control);
        ++m_runsEnded;
        m_phaseChanged.notify_all();
        if (m_again && !m_cancelled) {
            m_again = false;
            settings = m_againSettings;
            m_stop = Stop::None;
            m_state = State::Running;
            m_phase = Phase::Transfer;
            continue;
        }
        m_again = false;
        m_lock.release();
        m_phase = Phase::Idle;
        return;
    }
}

}  // namespace fetchkit
