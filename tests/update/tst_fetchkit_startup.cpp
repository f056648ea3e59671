// Start-up of the download library: loaded from beside the program, the
// system proxy handed over, everything stopped at exit.
#include <QFile>
#include <QSignalSpy>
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
    qputenv("http_proxy", QString("http://fk:pw@127.0.0.1:%1").arg(m_server.port()).toLatin1());
    FetchkitStartup::run();
    qunsetenv("http_proxy");
    Fetchkit* fetchkit = Fetchkit::instance();
    QVERIFY(fetchkit && fetchkit->isLoaded());

    QSignalSpy done(fetchkit, &Fetchkit::sDownloadDone);
    const QString dest = m_out.filePath("data.bin");
    const int id = fetchkit->download("http://updates.example.invalid/norange/data", dest);
    QVERIFY(QTest::qWaitFor([&] {
        return std::any_of(done.begin(), done.end(), [&](const QList<QVariant>& args) {
            return args.at(0).toInt() == id && args.at(1).toInt() == -1;
        });
    }, 60000));
    QFile f(dest);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), m_data);
    const FaultServer::Request r = m_server.requests().last();
    QCOMPARE(r.line, QByteArray("GET http://updates.example.invalid/norange/data HTTP/1.1"));
    QCOMPARE(r.proxyAuthorization, "Basic " + QByteArray("fk:pw").toBase64());
}

void TestFetchkitStartup::stopEndsRunningDownloads()
{
    Fetchkit* fetchkit = Fetchkit::instance();
    QVERIFY(fetchkit);
    QSignalSpy begin(fetchkit, &Fetchkit::sDownloadBegin);
    const QString dest = m_out.filePath("stalled.bin");
    fetchkit->download("http://updates.example.invalid/stall/data", dest);
    QVERIFY(QTest::qWaitFor([&] { return begin.count() == 1; }, 60000));
    QVERIFY(QFile::exists(dest + ".part"));
    FetchkitStartup::stop();
    QVERIFY(!QFile::exists(dest + ".part"));
    QVERIFY(!QFile::exists(dest));
}

PLUMORA_TEST_MAIN_WITH_HOME(TestFetchkitStartup, QCoreApplication)
#include "tst_fetchkit_startup.moc"
