#include "Library.h"

#include "Task.h"

#include <curl/curl.h>
#include <filesystem>

namespace fetchkit {

Library& Library::instance()
{
    static Library library;
    return library;
}

Library::Library()
{
    curl_global_init(CURL_GLOBAL_DEFAULT);
}

Library::~Library()
{
    // At unload or process exit no worker may be left running in this code.
    cancelAll();
}

int Library::download(const std::string& url, const std::string& destination, int threadbits)
{
    // A folder, or a path naming one, can never be the file: refused before
    // anything is made beside or inside it.
    std::error_code ec;
    const char last = destination.back();
    if (last == '/' || last == '\\' || std::filesystem::is_directory(destination, ec))
        return -1;
    std::lock_guard<std::mutex> lock(m_mutex);
    reapLocked();
    const int id = m_nextId++;
    if (m_nextId <= 0)
        m_nextId = 1;
    auto task = std::make_shared<Task>(id, url, destination, threadbits);
    if (task->start(m_settings) == Task::Start::Busy)
        return FETCHKIT_ERROR_BUSY;
    m_tasks[id] = task;
    return id;
}

std::shared_ptr<Task> Library::find(int id)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_tasks.find(id);
    return it == m_tasks.end() ? nullptr : it->second;
}

int Library::pause(int id)
{
    const std::shared_ptr<Task> task = find(id);
    if (!task || task->state() == Task::State::Done)
        return -1;
    task->requestStop(Task::Stop::Pause);
    if (!task->onWorkerThread())
        task->join();
    return 0;
}

int Library::resume(int id)
{
    const std::shared_ptr<Task> task = find(id);
    if (!task)
        return -1;
    TransferSettings settings;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        settings = m_settings;
    }
    switch (task->start(settings)) {
    case Task::Start::Started:
        return 0;
    case Task::Start::Busy:
        return FETCHKIT_ERROR_BUSY;
    case Task::Start::Finished:
        break;
    }
    return -1;
}

void Library::stopAndClean(const std::shared_ptr<Task>& task)
{
    if (task->onWorkerThread()) {
        // Called from this task's own report: the worker stops once the
        // report returns, but the files go now, before the caller goes on.
        task->removeFiles();
        std::lock_guard<std::mutex> lock(m_mutex);
        m_tasks[task->id()] = task;  // kept until its worker is done with it
        return;
    }
    task->join();
    if (task->state() != Task::State::Done)
        task->removeFiles();
}

int Library::cancel(int id)
{
    std::shared_ptr<Task> task;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto it = m_tasks.find(id);
        if (it == m_tasks.end())
            return -1;
        task = it->second;
        m_tasks.erase(it);
    }
    task->requestStop(Task::Stop::Cancel);
    stopAndClean(task);
    return 0;
}

void Library::cancelAll()
{
    std::map<int, std::shared_ptr<Task>> tasks;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        tasks.swap(m_tasks);
    }
    // All are told first, so they stop side by side rather than in turn.
    for (auto& [id, task] : tasks)
        task->requestStop(Task::Stop::Cancel);
    for (auto& [id, task] : tasks)
        stopAndClean(task);
}

void Library::reapLocked()
{
    for (auto it = m_tasks.begin(); it != m_tasks.end();) {
        if (it->second->reapable() && !it->second->onWorkerThread())
            it = m_tasks.erase(it);
        else
            ++it;
    }
}

void Library::setProxy(const std::string& address, const std::string& credentials)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_settings.proxy = address;
    m_settings.proxyCredentials = address.empty() ? std::string() : credentials;
}

void Library::setLimits(int connectSeconds, int stallSeconds)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (connectSeconds > 0)
        m_settings.connectSeconds = connectSeconds;
    if (stallSeconds > 0)
        m_settings.stallSeconds = stallSeconds;
}

}  // namespace fetchkit
