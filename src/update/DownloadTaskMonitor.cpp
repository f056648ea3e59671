/*
 * Keeps a locked map of registered downloads and emits allTaskFinished when a completion or a
 * forget removes the last one.
 */
#include "DownloadTaskMonitor.h"

DownloadTaskMonitor::DownloadTaskMonitor(QObject* parent) : QObject(parent) {}

void DownloadTaskMonitor::addTask(int callbackId, int kind)
{
    QMutexLocker lock(&m_mutex);
    m_tasks.insert(callbackId, kind);
}

void DownloadTaskMonitor::taskDone(int callbackId, int threadIdx)
{
    // Only a report with threadIdx -1 removes the task; a report with any other index is ignored.
    if (threadIdx != -1)
        return;
    bool emptied = false;
    {
        QMutexLocker lock(&m_mutex);
        removeLocked(callbackId, emptied);
    }
    // Emitted after the lock is released, so a receiver that calls back into the monitor does not
    // block on the mutex.
    if (emptied)
        emit allTaskFinished();
}

void DownloadTaskMonitor::forget(int callbackId)
{
    bool emptied = false;
    {
        QMutexLocker lock(&m_mutex);
        removeLocked(callbackId, emptied);
    }
    if (emptied)
        emit allTaskFinished();
}

void DownloadTaskMonitor::removeLocked(int callbackId, bool& emptied)
{
    // True only if this call removed an id and left the map empty, so unknown or repeated ids
    // never emit.
    emptied = m_tasks.remove(callbackId) > 0 && m_tasks.isEmpty();
}
