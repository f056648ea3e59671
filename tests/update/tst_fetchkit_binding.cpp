// The application's binding to the download library: where it loads the
// library from, and how the library's reports become signals.
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include "FaultServer.h"
#include "update/Fetchkit.h"

// Each case builds its own Fetchkit: with no folder nothing is loaded, and with m_appDir it finds
// the library copy that initTestCase puts there.
class TestFetchkitBinding : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void missingLibraryMeansNoCall();
    void libraryInWorkingFolderIsNotLoaded();
    void trimmedUrl_data();
    void trimmedUrl();
    void reportsArriveAsSignalsOnTheGuiThread();
    void failureAndTooLongPath();

private:
    QTemporaryDir m_appDir;  // stands for the application's folder
    FaultServer m_server;
    // 600 * 1024 + 5 = 614405 bytes, served under the name "data" and compared byte for byte after
    // each download.
    QByteArray m_data = FaultServer::payload(600 * 1024 + 5, 3);
};

void TestFetchkitBinding::initTestCase()
{
    QVERIFY(m_appDir.isValid());
    // The copy lands where libraryPath says the library belongs inside m_appDir; QFile::copy does
    // not overwrite, so the destination folder must start without it.
    QVERIFY(QFile::copy(FETCHKIT_LIBRARY_FILE, Fetchkit::libraryPath(m_appDir.path())));
    m_server.setFile("data", m_data);
}

void TestFetchkitBinding::missingLibraryMeansNoCall()
{
    // The test program's own folder holds no library.
    QVERIFY(!QFile::exists(Fetchkit::libraryPath(QCoreApplication::applicationDirPath())));
    // Built without a folder, the binding has nothing loaded, so every call below must come to
    // nothing: download returns -1, and the rest leave no trace on disk or on the server.
    Fetchkit binding;
    QVERIFY(!binding.isLoaded());
    QTemporaryDir out;
    QCOMPARE(binding.download(m_server.url("/file/data").toString(), out.filePath("x.bin")), -1);
    // If this call reached the library it would create the "work" folder, as
    // reportsArriveAsSignalsOnTheGuiThread shows; the check at the end rules that out.
    binding.checkUpdateYoutbueDl(out.filePath("work/\"").toLocal8Bit());
    binding.setProxyServer("127.0.0.1:1", "");
    binding.resume(1);
    binding.cancel(1);
    binding.terminationAll();
    QVERIFY(!QFile::exists(out.filePath("work")));
    QVERIFY(m_server.requests().isEmpty());
}

void TestFetchkitBinding::libraryInWorkingFolderIsNotLoaded()
{
    // A library copy in a folder that becomes the working folder must not be picked up by a
    // binding built without a folder.
    QTemporaryDir planted;
    QVERIFY(QFile::copy(FETCHKIT_LIBRARY_FILE, Fetchkit::libraryPath(planted.path())));
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(planted.path()));
    Fetchkit binding;
    const bool loaded = binding.isLoaded();
    // The working folder is restored before the verdict, so a failing QVERIFY, which returns at
    // once, cannot leave later cases running from the planted folder.
    QDir::setCurrent(before);
    QVERIFY(!loaded);
}

void TestFetchkitBinding::trimmedUrl_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("expected");
    // The corvel_quality parameter is cut together with its leading '&' and everything after it;
    // with two occurrences only the last one is cut; at position 0 nothing is cut; a different key
    // is left alone.
    QTest::newRow("key cut with what follows") << "http://h/f?a=1&corvel_quality=720&b=2"
                                               << "http://h/f?a=1";
    QTest::newRow("last of two") << "http://h/f?x&corvel_quality=1&corvel_quality=2"
                                 << "http://h/f?x&corvel_quality=1";
    QTest::newRow("at the first character stays") << "&corvel_quality=1" << "&corvel_quality=1";
    QTest::newRow("absent") << "http://h/f?quality=1" << "http://h/f?quality=1";
}

void TestFetchkitBinding::trimmedUrl()
{
    QFETCH(QString, url);
    QFETCH(QString, expected);
    QCOMPARE(Fetchkit::trimmedUrl(url), expected);
}

void TestFetchkitBinding::reportsArriveAsSignalsOnTheGuiThread()
{
    // Built with the folder that holds the library, so it loads and is expected to become the
    // binding Fetchkit::instance() returns.
    Fetchkit binding(m_appDir.path());
    QVERIFY(binding.isLoaded());
    QCOMPARE(Fetchkit::instance(), &binding);
    QTemporaryDir out;
    // With the library loaded, the same call that did nothing in missingLibraryMeansNoCall now
    // creates the work folder.
    binding.checkUpdateYoutbueDl(out.filePath("work/\"").toLocal8Bit());
    QVERIFY(QFileInfo(out.filePath("work")).isDir());

    QList<int> doneThreads;
    bool allOnGuiThread = true;
    int beginCode = 0;
    qint64 lastWhole = -1;
    // allOnGuiThread stays true only if every report, from all three signals, is delivered on the
    // thread of this test object.
    connect(&binding, &Fetchkit::sDownloadBegin, this, [&](int, int code, qlonglong, bool) {
        beginCode = code;
        allOnGuiThread &= QThread::currentThread() == thread();
    });
    connect(&binding, &Fetchkit::sDownloading, this,
            [&](int, int, int idx, qlonglong, qlonglong, qlonglong done, int) {
                allOnGuiThread &= QThread::currentThread() == thread();
                // idx -1 marks the report for the whole task rather than for one thread; its done
                // count is kept and compared with the payload size.
                if (idx == -1)
                    lastWhole = done;
            });
    connect(&binding, &Fetchkit::sDownloadDone, this, [&](int, int idx) {
        allOnGuiThread &= QThread::currentThread() == thread();
        doneThreads << idx;
    });
    int doneId = 0;
    // A second connection to the same signal records the task id, to be checked against the id
    // download returned.
    connect(&binding, &Fetchkit::sDownloadDone, this, [&](int id, int) { doneId = id; });
    QSignalSpy allFinished(&binding, &Fetchkit::sAllTaskFinished);

    const QString dest = out.filePath("data.bin");
    const int id = binding.download(m_server.url("/file/data?v=1&corvel_quality=1080").toString(),
                                    dest, 0, 1, 0);
    QVERIFY(id > 0);
    // The whole-task done report (idx -1) ends the wait; reports for single threads may arrive
    // before it.
    QVERIFY(QTest::qWaitFor([&] { return doneThreads.contains(-1); }, 60000));
    QVERIFY(allOnGuiThread);
    QCOMPARE(beginCode, 200);
    QCOMPARE(lastWhole, qint64(m_data.size()));
    QCOMPARE(doneId, id);
    // Registered with the monitor (b != 0), so its end is the end of all.
    QVERIFY(QTest::qWaitFor([&] { return allFinished.count() == 1; }, 10000));
    QFile f(dest);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), m_data);
    // Every request the server logged for this path must have had corvel_quality removed from the
    // address sent.
    for (const FaultServer::Request& r : m_server.requestsFor("/file/data"))
        QVERIFY2(!r.line.contains("corvel_quality"), r.line.constData());
    // Ends any task still registered before the binding goes out of scope.
    binding.terminationAll();
}

void TestFetchkitBinding::failureAndTooLongPath()
{
    Fetchkit binding(m_appDir.path());
    QTemporaryDir out;
    QList<QPair<int, int>> states;  // received queued, on this thread
    connect(&binding, &Fetchkit::sDownloadOperateState, this,
            [&](int id, int code) { states.append({id, code}); });
    // A 404 answer is expected to come back as one sDownloadOperateState report carrying this
    // task's id and the code 64.
    const int id = binding.download(m_server.url("/status/404").toString(), out.filePath("e.bin"));
    QVERIFY(QTest::qWaitFor([&] { return states.size() == 1; }, 60000));
    QCOMPARE(states.first(), qMakePair(id, 64));

    // A path that does not fit the record with its zero is refused.
    const int served = m_server.requests().size();
    // The file name alone takes kTaskRecordSize characters, so with the folder prefix and the zero
    // the path is longer than the record.
    const QString longPath = out.path() + "/" + QString(Fetchkit::kTaskRecordSize, 'a');
    QCOMPARE(binding.download(m_server.url("/file/data").toString(), longPath), -1);
    // Time for a request that should not be made to reach the server.
    QTest::qWait(200);
    // The request count taken before the refused call must not have grown.
    QCOMPARE(m_server.requests().size(), served);
}

QTEST_GUILESS_MAIN(TestFetchkitBinding)
#include "tst_fetchkit_binding.moc"
