#pragma once
#include <QSharedMemory>
#include <QString>

// One-byte shared segment that keeps a single instance running. The byte is
// 'c' when nothing is pending and 'o' when a second start asked the running
// instance to come to the front. Every access happens under the segment lock.
class SingleInstance
{
public:
    explicit SingleInstance(const QString& key);

    // True when this process is the first instance (the segment was created
    // and holds 'c'). Otherwise the running instance is asked to show itself
    // ('o') and the caller should exit.
    bool tryRun();
    // In the running instance: true when a second start is waiting; the
    // request is then marked as served ('c').
    bool takeRequest();
    QSharedMemory* segment() { return &shm; }

private:
    QSharedMemory shm;
};
