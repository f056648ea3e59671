#pragma once
#include <QObject>
#include <functional>

Q_DECLARE_METATYPE(std::function<void()>)

// Runs callables on the GUI thread. Engine threads use it to hand frames and
// notifications to widgets, which may only be touched on the GUI thread.
class FunctionTransfer : public QObject
{
    Q_OBJECT
public:
    // Call once, on the GUI thread, before any other use.
    static void init(Qt::HANDLE mainThreadId);
    static bool isMainThread();
    // On the GUI thread: runs f now. Elsewhere: queues f to the GUI thread;
    // with isBlock the caller waits until f has run.
    static void runInMainThread(std::function<void()> f, bool isBlock = false);

signals:
    void comming(std::function<void()> f);
    void comming_noBlock(std::function<void()> f);

private slots:
    void slotExec(std::function<void()> f);

private:
    explicit FunctionTransfer(QObject* parent = nullptr);
};
