/*
 * Carries callables to the GUI thread through one hidden object whose two queued signals are
 * connected to its own slot. The object is created by init(), so it lives on the thread that calls
 * init(), and its slot runs on that thread. The two connections decide whether the sender waits
 * for the call.
 */
#include "FunctionTransfer.h"

#include <QDebug>
#include <QThread>
#include <atomic>

namespace {
// Written once by init() on the GUI thread, read from any thread.
std::atomic<Qt::HANDLE> gMainThreadId{nullptr};
std::atomic<FunctionTransfer*> gInstance{nullptr};
}

FunctionTransfer::FunctionTransfer(QObject* parent)
    : QObject(parent)
{
}

void FunctionTransfer::init(Qt::HANDLE mainThreadId)
{
    if (gInstance.load())
        return;
    // Registered so a std::function can travel through queued connections, which copy their
    // arguments.
    qRegisterMetaType<std::function<void()>>("std::function<void()>");
    auto* self = new FunctionTransfer();
    connect(self, &FunctionTransfer::comming, self, &FunctionTransfer::slotExec,
            Qt::BlockingQueuedConnection);
    connect(self, &FunctionTransfer::comming_noBlock, self, &FunctionTransfer::slotExec,
            Qt::QueuedConnection);
    gMainThreadId.store(mainThreadId);
    gInstance.store(self);
}

bool FunctionTransfer::isMainThread()
{
    const Qt::HANDLE id = gMainThreadId.load();
    if (!id) {
        QMessageLogger("common/FunctionTransfer", 0, "FunctionTransfer::isMainThread")
            .debug("the main thread id is not set!");
        return false;
    }
    return QThread::currentThreadId() == id;
}

void FunctionTransfer::runInMainThread(std::function<void()> f, bool isBlock)
{
    // On the GUI thread the call runs at once, because a blocking queued emit from there would
    // wait on itself.
    if (isMainThread()) {
        f();
        return;
    }
    FunctionTransfer* self = gInstance.load();
    if (!self)
        return; // nothing can carry the call before init()
    if (isBlock)
        emit self->comming(f);
    else
        emit self->comming_noBlock(f);
}

void FunctionTransfer::slotExec(std::function<void()> f)
{
    f();
}
