// Start-up of the download library: loaded from beside the program, the
// system proxy handed over, everything stopped at exit.
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "FaultServer.h"
#include "TestHome.h"
#include "update/Fetchkit.h"
#include "update/FetchkitStartup.h"

class TestFetchkitStartup : public QObject
{
    Q_OBJECT
private slots:
    void startupLoadsLibraryAndHandsOverSystemProxy();
    void stopEndsRunningDownloads();

private:
    FaultServer m_server;
    QTemporaryDir m_out;
    QByteArray m_data = FaultServer::payload(300 * 1024, 4);
};

void TestFetchkitStartup::startupLoadsLibraryAndHandsOverSystemProxy()
{
    m_server.setFile("data", m_data);
    // The proxy variable points at the loopback server with credentials fk:pw; run must read it
    // while it is set, since it is removed right after.
    qputenv("http_proxy", QString("http://fk:pw@127.0.0.1:%1").arg(m_server.port()).toLatin1());
    FetchkitStartup::run();
    qunsetenv("http_proxy");
    Fetchkit* fetchkit = Fetchkit::instance();
    QVERIFY(fetchkit && fetchkit->isLoaded());

    QList<QPair<int, int>> done;  // received queued, on this thread
    connect(fetchkit, &Fetchkit::sDownloadDone, this, [&](int id, int idx) { done.append({id, idx}); });
    const QString dest = m_out.filePath("data.bin");
    // A host under .invalid cannot resolve, so the file can only arrive through the proxy, which
    // logs the full address as its request line.
    const int id = fetchkit->download("http://updates.example.invalid/norange/data", dest);
    QVERIFY(QTest::qWaitFor([&] { return done.contains(qMakePair(id, -1)); }, 60000));
    QFile f(dest);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), m_data);
    const FaultServer::Request r = m_server.requests().last();
    QCOMPARE(r.line, QByteArray("GET http://updates.example.invalid/norange/data HTTP/1.1"));
    // The credentials from the variable reach the proxy as Basic authorization, the base64 of
    // fk:pw.
    QCOMPARE(r.proxyAuthorization, "Basic " + QByteArray("fk:pw").toBase64());
}

void TestFetchkitStartup::stopEndsRunningDownloads()
{
    // Uses the instance that FetchkitStartup::run created in the previous case, so the cases
    // depend on their order.
    Fetchkit* fetchkit = Fetchkit::instance();
    QVERIFY(fetchkit);
    int begun = 0;
    connect(fetchkit, &Fetchkit::sDownloadBegin, this, [&] { ++begun; });
    const QString dest = m_out.filePath("stalled.bin");
    // The stall path sends headers and then nothing, so the task stays running with its .part file
    // in place.
    fetchkit->download("http://updates.example.invalid/stall/data", dest);
    QVERIFY(QTest::qWaitFor([&] { return begun == 1; }, 60000));
    QVERIFY(QFile::exists(dest + ".part"));
    // stop must end the stalled task and remove its partial file without leaving a final one.
    FetchkitStartup::stop();
    QVERIFY(!QFile::exists(dest + ".part"));
    QVERIFY(!QFile::exists(dest));
}

PLUMORA_TEST_MAIN_WITH_HOME(TestFetchkitStartup, QCoreApplication)
#include "tst_fetchkit_startup.moc"
