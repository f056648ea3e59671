/*
 * Checks that FunctionTransfer runs a callable on the thread passed to init. The callable runs at
 * once when the caller is already on that thread. From a worker it runs later, with or without the
 * worker waiting for it, and calls keep their order. The slots depend on Qt Test running them in
 * the order they are declared: beforeInit needs init not yet called, and every later slot needs it
 * done. The worker tests spin the GUI event loop with QTRY_*, which is where queued callables get
 * to run.
 */
#include "common/FunctionTransfer.h"

#include <QThread>
#include <QtTest>
#include <atomic>
#include <vector>

class FunctionTransferTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs first: nothing is initialised yet.
    void beforeInit();
    void afterInit();
    void onGuiThreadRunsAtOnce_data();
    void onGuiThreadRunsAtOnce();
    void fromWorkerNonBlocking();
    void fromWorkerBlocking();
    void fromWorkerInOrder();
};

void FunctionTransferTest::beforeInit()
{
    // ignoreMessage also fails the test if isMainThread does not print this debug line before
    // init.
    QTest::ignoreMessage(QtDebugMsg, "the main thread id is not set!");
    QVERIFY(!FunctionTransfer::isMainThread());
}

void FunctionTransferTest::afterInit()
{
    FunctionTransfer::init(QThread::currentThreadId());
    QVERIFY(FunctionTransfer::isMainThread());

    // Starts true, so a worker that never wrote its answer fails the check.
    bool workerAnswer = true;
    QThread* worker = QThread::create([&] { workerAnswer = FunctionTransfer::isMainThread(); });
    worker->start();
    worker->wait();
    delete worker;
    QVERIFY(!workerAnswer);
}

void FunctionTransferTest::onGuiThreadRunsAtOnce_data()
{
    QTest::addColumn<bool>("isBlock");
    QTest::newRow("non-blocking") << false;
    QTest::newRow("blocking") << true;
}

void FunctionTransferTest::onGuiThreadRunsAtOnce()
{
    QFETCH(bool, isBlock);
    bool ran = false;
    // On the GUI thread the callable has already run when the call returns, whether the call
    // blocks or not.
    FunctionTransfer::runInMainThread([&] { ran = true; }, isBlock);
    QVERIFY(ran);
}

void FunctionTransferTest::fromWorkerNonBlocking()
{
    const Qt::HANDLE gui = QThread::currentThreadId();
    std::atomic<bool> ran{false};
    // Starts true, so the worker has to record false itself for the check to pass.
    std::atomic<bool> ranBeforeReturn{true};
    std::atomic<Qt::HANDLE> ranOn{nullptr};

    QThread* worker = QThread::create([&] {
        FunctionTransfer::runInMainThread([&] {
            ranOn = QThread::currentThreadId();
            ran = true;
        });
        ranBeforeReturn = ran.load();
    });
    worker->start();
    // The GUI thread handles no events while it waits here, so the callable
    // cannot have run before the worker's call returned.
    QVERIFY(worker->wait(10000));
    delete worker;
    QVERIFY(!ranBeforeReturn);
    QVERIFY(!ran);
    // Only this event loop spin delivers the queued callable, which is why ran was still false
    // just above.
    QTRY_VERIFY(ran);
    QCOMPARE(ranOn.load(), gui);
}

void FunctionTransferTest::fromWorkerBlocking()
{
    const Qt::HANDLE gui = QThread::currentThreadId();
    std::atomic<bool> ran{false};
    std::atomic<bool> ranBeforeReturn{false};
    std::atomic<bool> returned{false};
    std::atomic<Qt::HANDLE> ranOn{nullptr};

    QThread* worker = QThread::create([&] {
        FunctionTransfer::runInMainThread([&] {
            ranOn = QThread::currentThreadId();
            ran = true;
        }, true);
        ranBeforeReturn = ran.load();
        returned = true;
    });
    worker->start();
    // QTRY_VERIFY spins the event loop while it waits, so the blocked worker's callable can run. A
    // bare wait() here would only return at its timeout.
    QTRY_VERIFY(returned);
    QVERIFY(worker->wait(10000));
    delete worker;
    QVERIFY(ranBeforeReturn);
    QCOMPARE(ranOn.load(), gui);
}

void FunctionTransferTest::fromWorkerInOrder()
{
    // Touched only on the GUI thread, by the callables.
    std::vector<int> seen;
    std::atomic<bool> returned{false};
    const int count = 500;

    QThread* worker = QThread::create([&] {
        for (int i = 0; i < count; ++i)
            FunctionTransfer::runInMainThread([&seen, i] { seen.push_back(i); }, i % 100 == 99);
        returned = true;
    });
    worker->start();
    QTRY_VERIFY(returned);
    QVERIFY(worker->wait(10000));
    delete worker;
    QTRY_COMPARE(int(seen.size()), count);
    for (int i = 0; i < count; ++i)
        QCOMPARE(seen[i], i);
}

QTEST_GUILESS_MAIN(FunctionTransferTest)
#include "tst_functiontransfer.moc"
