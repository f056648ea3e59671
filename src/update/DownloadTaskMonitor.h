#pragma once
#include <QMap>
#include <QMutex>
#include <QObject>

// Watches the downloads registered with it and says when the last of them
// has finished. Told from the download library's threads.
class DownloadTaskMonitor : public QObject
{
    Q_OBJECT
public:
    explicit DownloadTaskMonitor(QObject* parent = nullptr);

    void addTask(int callbackId, int kind);
    void taskDone(int callbackId, int threadIdx);
    void forget(int callbackId);

signals:
    void allTaskFinished();

private:
    void removeLocked(int callbackId, bool& emptied);

    QMutex m_mutex;
    QMap<int, int> m_tasks;  // id -> kind, under m_mutex
};
