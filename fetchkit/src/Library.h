#pragma once
#include "Reports.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace fetchkit {

class Task;

// The process-wide table of tasks and the settings for new transfers. Every
// export goes through here; any thread may call it.
class Library
{
public:
    static Library& instance();
    ~Library();

    int download(const std::string& url, const std::string& destination, int threadbits);
    int pause(int id);
    int resume(int id);
    int cancel(int id);
    void cancelAll();
    void setProxy(const std::string& address, const std::string& credentials);
    void setLimits(int connectSeconds, int stallSeconds);

private:
    Library();
    std::shared_ptr<Task> find(int id);
    // After a cancel: waits for the worker and removes the task's files.
    void stopAndClean(const std::shared_ptr<Task>& task);
    // Drops finished tasks whose workers have returned.
    void reapLocked();

    std::mutex m_mutex;
    int m_nextId = 1;                                 // under m_mutex
    std::map<int, std::shared_ptr<Task>> m_tasks;     // under m_mutex
    TransferSettings m_settings;                      // under m_mutex
};

}  // namespace fetchkit
