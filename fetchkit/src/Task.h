#pragma once
#include "Reports.h"
#include "TaskPlan.h"

#include <atomic>
#include <mutex>
#include <string>
#include <thread>

typedef void CURLM;

namespace fetchkit {

// One download: its plan, its files and the worker thread that runs it. Each
// start or resume runs the transfer once on a fresh worker; between runs the
// task is paused or failed and keeps its data.
class Task
{
public:
    enum class Stop { None, Pause, Cancel };
    enum class State { Idle, Running, Paused, Failed, Done, Cancelled };

    Task(int id, std::string url, std::string destination, int threadbits);
    ~Task();
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;

    int id() const { return m_id; }
    State state() const { return m_state.load(); }
    // True once the worker of the last run has returned from everything.
    bool workerExited() const { return m_exited.load(); }
    bool onWorkerThread() const;

    // Starts a run when none is going; false when the task is done.
    bool start(const TransferSettings& settings);
    // Asks the running worker to stop; returns at once.
    void requestStop(Stop how);
    // Waits for the worker to end (never from the worker itself).
    void join();
    // Removes the partial data and the record.
    void removeFiles() const;

    // Worker-side access for the transfer.
    const std::string& destination() const { return m_destination; }
    std::string partPath() const { return m_destination + ".part"; }
    std::string recordPath() const { return m_destination + ".rec"; }
    int threadbits() const { return m_threadbits; }
    TaskPlan& plan() { return m_plan; }
    Stop stopRequested() const { return m_stop.load(); }
    CURLM* multi() const { return m_multi; }

private:
    void run(TransferSettings settings);

    const int m_id;
    const std::string m_destination;
    const int m_threadbits;
    // Written by the caller before a run starts and by the worker during it;
    // never by both at once, since a run starts only after the last joined.
    TaskPlan m_plan;
    CURLM* m_multi = nullptr;       // whole life of the task; wakeup is thread-safe
    std::atomic<Stop> m_stop{Stop::None};     // callers write, worker reads
    std::atomic<State> m_state{State::Idle};  // worker writes, callers read
    std::atomic<bool> m_exited{true};         // worker sets last thing
    std::mutex m_control;   // serialises start and join between caller threads
    std::thread m_thread;   // under m_control
};

}  // namespace fetchkit
