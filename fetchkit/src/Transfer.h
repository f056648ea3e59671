#pragma once
#include "PartFile.h"
#include "Reports.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace fetchkit {

class Task;
struct TaskPlan;

// One run of a task on its worker thread: all of the task's connections
// driven by one curl multi handle. A fresh task first asks for the whole
// file; the answer tells the length and whether ranges are accepted, and
// that connection then serves as the first range while the others start.
// A resumed task asks each unfinished range for its missing bytes.
class Transfer
{
public:
    enum class Outcome { Done, Failed, Changed, Stopped };

    // Ranges below this size are not worth a connection of their own.
    static constexpr int64_t kMinRange = 256 * 1024;

    Transfer(Task& task, const TransferSettings& settings);
    ~Transfer();
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    Outcome run();

private:
    struct Connection;

    static size_t onWrite(char* data, size_t size, size_t count, void* user);
    static size_t onHeader(char* data, size_t size, size_t count, void* user);

    bool prepareFile();
    bool addConnection(int range, bool probe);
    bool check(Connection& c);
    void decidePlan(Connection& c);
    void httpError(long status);
    void finishConnection(Connection& c, int result);
    void fail(Outcome outcome);
    void report(bool force);
    Outcome finalize();

    Task& m_task;
    TaskPlan& m_plan;
    const TransferSettings m_settings;
    PartFile m_file;
    std::vector<std::unique_ptr<Connection>> m_connections;
    std::vector<int> m_pendingRanges;  // found during a callback, added after it
    bool m_begun = false;       // the begin report of this run went out
    bool m_failed = false;
    Outcome m_failure = Outcome::Failed;
    bool m_liveComplete = false;  // an unknown-length answer ended cleanly
    std::chrono::steady_clock::time_point m_lastReport;
    std::chrono::steady_clock::time_point m_lastSave;
    std::vector<int64_t> m_reportedDone;
};

}  // namespace fetchkit
