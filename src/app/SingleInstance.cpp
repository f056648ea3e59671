#include "SingleInstance.h"

SingleInstance::SingleInstance(const QString& key) : shm(key) {}

bool SingleInstance::tryRun()
{
#ifndef Q_OS_WIN
    // A System V segment outlives a crashed or killed owner. Attaching and
    // detaching once removes such an orphan (the last detach frees it) and
    // leaves a live instance's segment alone.
    if (shm.attach(QSharedMemory::ReadWrite))
        shm.detach();
#endif
    if (shm.create(1, QSharedMemory::ReadWrite)) {
        shm.lock();
        *static_cast<char*>(shm.data()) = 'c';
        shm.unlock();
        return true;
    }
    if (shm.attach(QSharedMemory::ReadWrite)) {
        shm.lock();
        *static_cast<char*>(shm.data()) = 'o';
        shm.unlock();
        shm.detach();
    }
    return false;
}

bool SingleInstance::takeRequest()
{
    if (!shm.isAttached() || !shm.lock())
        return false;
    char* byte = static_cast<char*>(shm.data());
    const bool pending = *byte == 'o';
    if (pending)
        *byte = 'c';
    shm.unlock();
    return pending;
}
