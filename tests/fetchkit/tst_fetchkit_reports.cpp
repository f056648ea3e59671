// Calls into the download library made from inside its reports, or from
// another thread while a report is delivered.
#include <QTemporaryDir>
#include <QtTest>
#include <atomic>
#include <memory>
#include <mutex>
#include <thread>

#include "CallbackLog.h"
#include "Downloads.h"
#include "FaultServer.h"

using Log = CallbackLog;
using Downloads::noLeftovers;
using Downloads::readAll;

namespace {
// What a hook saw. The test publishes the task id under `mutex`, which the
// hook takes first, so a report that comes before the id is known waits.
struct HookState
{
    std::mutex mutex;
    int target = -1;  // under mutex
    std::atomic<bool> fired{false};
    std::atomic<int> result{1};
    std::atomic<bool> filesGone{false};
    std::atomic<int> eventsAtCall{-1};
};
}  // namespace

class TestFetchkitReports : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void resumeWhileFailedReportIsDelivered_data();
    void resumeWhileFailedReportIsDelivered();
    void cancelFromInsideReport_data();
    void cancelFromInsideReport();

private:
    FaultServer m_server;
    QTemporaryDir m_dir;
    QByteArray m_data = FaultServer::payload(3 * 1024 * 1024 + 77, 9);
};

void TestFetchkitReports::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_server.setFile("data", m_data);
    Log::install();
}

void TestFetchkitReports::cleanup()
{
    Log::setHook({});
}

void TestFetchkitReports::resumeWhileFailedReportIsDelivered_data()
{
    QTest::addColumn<bool>("otherThread");
    QTest::newRow("from another thread") << true;
    QTest::newRow("from the report itself") << false;
}

void TestFetchkitReports::resumeWhileFailedReportIsDelivered()
{
    QFETCH(bool, otherThread);
    auto state = std::make_shared<HookState>();
    Log::setHook([state, otherThread](const Log::Event& e) {
        if (e.kind != Log::State || e.code != FETCHKIT_STATE_FAILED)
            return;
        {
            std::lock_guard<std::mutex> lock(state->mutex);
            if (e.id != state->target || state->fired.exchange(true))
                return;
        }
        // The report does not return before the resume call has.
        if (otherThread)
            std::thread([state, id = e.id] { state->result = goonDownload(id); }).join();
        else
            state->result = goonDownload(e.id);
    });
    const QString dest = m_dir.filePath(QString("resume-%1.bin").arg(otherThread));
    int id = -1;
    {
        std::lock_guard<std::mutex> lock(state->mutex);
        // /drop/ fails the first answer at 40 %; the resume asks for the rest.
        id = state->target = Downloads::start(m_server.url("/drop/data"), dest, 1);
    }
    QVERIFY(id > 0);
    QVERIFY(Log::waitForDone(id, 30000));
    QVERIFY(state->fired);
    QCOMPARE(state->result.load(), 0);
    QVERIFY(readAll(dest) == m_data);
    QVERIFY(noLeftovers(dest));
}

void TestFetchkitReports::cancelFromInsideReport_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("threadbits");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("value");  // the report's threadIdx or code; -2 any
    QTest::newRow("begin report") << "/slow/data" << 4 << int(Log::Begin) << 200;
    QTest::newRow("progress report") << "/slow/data" << 4 << int(Log::Progress) << 0;
    QTest::newRow("range-complete report") << "/file/data" << 4 << int(Log::Done) << 0;
    QTest::newRow("failed report") << "/drop/data" << 1 << int(Log::State) << FETCHKIT_STATE_FAILED;
}

void TestFetchkitReports::cancelFromInsideReport()
{
    QFETCH(QString, path);
    QFETCH(int, threadbits);
    QFETCH(int, kind);
    QFETCH(int, value);
    const QString dest = m_dir.filePath(QString("cancel-%1.bin").arg(QTest::currentDataTag()).replace(' ', '_'));
    auto state = std::make_shared<HookState>();
    Log::setHook([state, kind, value, dest](const Log::Event& e) {
        if (e.kind != kind)
            return;
        if (kind == Log::Progress ? e.downloaded == 0
                                  : (kind == Log::Done ? e.threadIdx : e.code) != value)
            return;
        {
            std::lock_guard<std::mutex> lock(state->mutex);
            if (e.id != state->target || state->fired.exchange(true))
                return;
        }
        state->result = cancelDownoad(e.id);
        state->filesGone = noLeftovers(dest);
        state->eventsAtCall = Log::count(e.id);
    });
    int id = -1;
    {
        std::lock_guard<std::mutex> lock(state->mutex);
        id = state->target = Downloads::start(m_server.url(path), dest, threadbits);
    }
    QVERIFY(id > 0);
    QVERIFY(QTest::qWaitFor([&] { return state->eventsAtCall >= 0; }, 30000));
    QCOMPARE(state->result.load(), 0);
    QVERIFY(state->filesGone);
    // Anything still to come from the worker would come within this time.
    QTest::qWait(500);
    QCOMPARE(Log::count(id), state->eventsAtCall.load());
    QVERIFY(noLeftovers(dest));
    QVERIFY(!QFile::exists(dest));
    QCOMPARE(goonDownload(id), -1);
}

QTEST_GUILESS_MAIN(TestFetchkitReports)
#include "tst_fetchkit_reports.moc"
