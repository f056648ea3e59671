#pragma once
#include "DestinationLock.h"
#include "Reports.h"
#include "TaskPlan.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

typedef void CURLM;

namespace fetchkit {

// One download: its plan, its files and the worker thread that runs it. Each
// start or resume runs the transfer once; between runs the task is paused or
// failed and keeps its data. A run holds the destination's lock, so no other
// task, here or in another process, touches the same files meanwhile.
class Task
{
public:
    enum class Stop { None, Pause, Cancel };
    enum class State { Idle, Running, Paused, Failed, Done };
    enum class Start { Started, Finished, Busy };

    Task(int id, std::string url, std::string destination, int threadbits);
    ~Task();
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;

    int id() const { return m_id; }
    State state() const { return m_state.load(); }
    // Done or cancelled, and the worker has returned from everything.
    bool reapable();
    bool onWorkerThread() const;

    // Starts a run unless one is going. Asked while the last run's final
    // report is delivered, the run starts again right after that report.
    Start start(const TransferSettings& settings);
    // Asks the running worker to stop; returns at once. A cancel is final.
    void requestStop(Stop how);
    // Waits until the run going on now has delivered its last report (never
    // from the worker itself).
    void join();
    // Removes the partial data and the record, unless another task holds
    // the destination now.
    void removeFiles();

    // Worker-side access for the transfer.
    const std::string& url() const { return m_url; }
    const std::string& destination() const { return m_destination; }
    std::string partPath() const { return m_destination + ".part"; }
    std::string recordPath() const { return m_destination + ".rec"; }
    int threadbits() const { return m_threadbits; }
    TaskPlan& plan() { return m_plan; }
    Stop stopRequested() const { return m_stop.load(); }
    // False once cancelled: nothing more may reach the caller or the disk.
    bool mayReport() const { return m_stop.load() != Stop::Cancel; }
    void saveRecord() const;
    CURLM* multi() const { return m_multi; }

private:
    enum class Phase { Idle, Transfer, Reporting };

    void run(TransferSettings settings);
    void removeFilesOwned() const;

    const int m_id;
    const std::string m_url;
    const std::string m_destination;
    const int m_threadbits;
    // The caller's thread fills it under m_control before a run; the worker
    // owns it from then until the run's end, which it passes under m_control.
    TaskPlan m_plan;
    CURLM* m_multi = nullptr;   // whole life of the task; wakeup is thread-safe
    std::atomic<Stop> m_stop{Stop::None};     // written under m_control, worker reads
    std::atomic<State> m_state{State::Idle};  // written under m_control, anyone reads
    std::atomic<std::thread::id> m_workerId{};  // the worker writes at its start

    std::mutex m_control;
    std::condition_variable m_phaseChanged;  // with m_control
    Phase m_phase = Phase::Idle;    // under m_control
    int m_runsEnded = 0;            // under m_control
    bool m_again = false;           // under m_control: run again after the report
    TransferSettings m_againSettings;  // under m_control
    bool m_cancelled = false;       // under m_control
    DestinationLock m_lock;         // under m_control; held by a run and a run to come
    std::thread m_thread;           // under m_control
};

}  // namespace fetchkit
