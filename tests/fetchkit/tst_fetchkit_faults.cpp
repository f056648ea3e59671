// The download library against a server that fails on demand.
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSslSocket>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

#include "CallbackLog.h"
#include "FaultServer.h"
#include "fetchkit.h"

using Log = CallbackLog;

namespace {
int startDownload(const QUrl& url, const QString& dest, int threadbits = 0)
{
    // The record is a zero-filled buffer of FETCHKIT_TASK_RECORD_SIZE bytes with the destination
    // path copied to its start. The path therefore stays zero-terminated as long as it is shorter
    // than the buffer. A positive result is the task id; refused arguments give -1.
    QByteArray record(FETCHKIT_TASK_RECORD_SIZE, '\0');
    const QByteArray path = dest.toLocal8Bit();
    std::copy(path.begin(), path.end(), record.begin());
    return downloadFile(url.toEncoded().constData(), record.data(), threadbits, 0, 0);
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool noTraces(const QString& dest)
{
    // Stricter than a check for leftovers alone: the final file must be absent as well.
    return !QFile::exists(dest) && !QFile::exists(dest + ".part") && !QFile::exists(dest + ".rec");
}
}  // namespace

class TestFetchkitFaults : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void httpErrorLeavesNoFile_data();
    void httpErrorLeavesNoFile();
    void transferShapes_data();
    void transferShapes();
    void dropThenResumeFromReachedByte();
    void pauseThenNewTaskContinuesFromRecord();
    void silentServerFailsAfterStallLimit();
    void proxyGetsAbsoluteFormWithCredentials();
    void twoDownloadsReportOnlyTheirOwn();
    void cancelMidwayLeavesNothing();
    void terminationAllStopsEveryTask();
    void unusableArgumentsStartNothing();
    void untrustedCertificateIsRefused();

private:
    FaultServer m_server;
    QTemporaryDir m_dir;
    // The sizes are not multiples of the server's piece sizes, so the last range and the last
    // piece are partial. The seeds differ, so the two payloads never match each other.
    QByteArray m_small = FaultServer::payload(3 * 1024 * 1024 + 123, 1);
    QByteArray m_other = FaultServer::payload(2 * 1024 * 1024 + 7, 2);
};

void TestFetchkitFaults::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_server.setFile("small", m_small);
    m_server.setFile("other", m_other);
    // The log is shared by all test functions, so each test looks only at the events of its own
    // task id.
    Log::install();
}

void TestFetchkitFaults::httpErrorLeavesNoFile_data()
{
    QTest::addColumn<int>("status");
    QTest::newRow("404") << 404;
    QTest::newRow("500") << 500;
}

void TestFetchkitFaults::httpErrorLeavesNoFile()
{
    QFETCH(int, status);
    const QString dest = m_dir.filePath(QString("error-%1.bin").arg(status));
    const int id = startDownload(m_server.url(QString("/status/%1").arg(status)), dest);
    QVERIFY(id > 0);
    QVERIFY(Log::waitForState(id, FETCHKIT_STATE_FAILED));
    const QVector<Log::Event> ev = Log::events(id);
    // The status comes first, through the begin report, then the failure.
    QCOMPARE(ev.first().kind, Log::Begin);
    QCOMPARE(ev.first().code, status);
    // A failed task must not report a whole-task end.
    QVERIFY(!Log::has(ev, Log::Done, -1));
    QVERIFY(noTraces(dest));
}

void TestFetchkitFaults::transferShapes_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("connections");
    QTest::addColumn<bool>("lengthKnown");
    // Only the server that accepts ranges is expected to get parallel connections; the other two
    // shapes get one.
    QTest::newRow("ranges accepted: four parallel ranges") << "/file/small" << 4 << true;
    QTest::newRow("ranges refused: one connection") << "/norange/small" << 1 << true;
    QTest::newRow("chunked, no length: one connection") << "/chunked/small" << 1 << false;
}

void TestFetchkitFaults::transferShapes()
{
    QFETCH(QString, path);
    QFETCH(int, connections);
    QFETCH(bool, lengthKnown);
    // Requests are recorded for the whole run, so the difference from this count is the number of
    // connections this task opened.
    const int before = m_server.requestsFor(path.toLatin1()).size();
    const QString dest = m_dir.filePath(QString("shape-%1.bin").arg(QTest::currentDataTag()).replace(' ', '_'));
    const int id = startDownload(m_server.url(path), dest);
    QVERIFY(Log::waitForDone(id));
    QCOMPARE(readAll(dest), m_small);
    QVERIFY(!QFile::exists(dest + ".part") && !QFile::exists(dest + ".rec"));
    QCOMPARE(m_server.requestsFor(path.toLatin1()).size() - before, connections);

    // A chunked answer has no length, so the begin and progress reports carry total 0 and the
    // begin report is marked live.
    const qint64 total = lengthKnown ? m_small.size() : 0;
    const QVector<Log::Event> ev = Log::events(id);
    QCOMPARE(ev.first().kind, Log::Begin);
    QCOMPARE(ev.first().code, 200);
    QCOMPARE(ev.first().total, total);
    QCOMPARE(ev.first().live, !lengthKnown);
    qint64 whole = 0;
    QSet<int> ranges;
    for (const Log::Event& e : ev) {
        if (e.kind != Log::Progress)
            continue;
        QCOMPARE(e.threadbits, connections);
        QCOMPARE(e.total, total);
        // threadIdx -1 marks whole-task progress; other values name one range.
        if (e.threadIdx == -1) {
            // Whole-task progress never goes back and never passes the end.
            QVERIFY(e.downloaded >= whole);
            whole = e.downloaded;
        } else {
            QVERIFY(e.threadIdx >= 0 && e.threadIdx < connections);
            // block is the size of a range, which is only meaningful when the length is known.
            if (lengthKnown)
                QVERIFY(e.downloaded <= e.block);
            ranges.insert(e.threadIdx);
        }
    }
    // The last whole-task progress must equal the file size, e.g. 3145851 bytes.
    QCOMPARE(whole, qint64(m_small.size()));
    QCOMPARE(ranges.size(), connections);
    // Every range reports its end before the whole task does.
    for (int i = 0; i < connections; ++i)
        QVERIFY(Log::has(ev, Log::Done, i));
    QCOMPARE(ev.last().kind, Log::Done);
    QCOMPARE(ev.last().threadIdx, -1);
}

void TestFetchkitFaults::dropThenResumeFromReachedByte()
{
    const QString dest = m_dir.filePath("drop.bin");
    // threadbits 1 keeps it to one connection, so the unranged answer of /drop/ stops at 40 %.
    const int id = startDownload(m_server.url("/drop/small"), dest, 1);
    QVERIFY(Log::waitForState(id, FETCHKIT_STATE_FAILED));
    QVERIFY(!QFile::exists(dest));
    // The failure keeps the partial data and the record, which is what the resume below relies on.
    QVERIFY(QFile::exists(dest + ".part"));
    QVERIFY(QFile::exists(dest + ".rec"));

    // Resuming the same failed id is accepted with 0.
    QCOMPARE(goonDownload(id), 0);
    QVERIFY(Log::waitForDone(id));
    QCOMPARE(readAll(dest), m_small);
    const QList<FaultServer::Request> reqs = m_server.requestsFor("/drop/small");
    QCOMPARE(reqs.size(), 2);
    QCOMPARE(reqs[0].rangeStart, qint64(-1));
    // The resume must ask from the byte it reached, 3145851 * 40 / 100 = 1258340, which is exactly
    // what the server sent, so nothing is fetched twice.
    QCOMPARE(reqs[1].rangeStart, qint64(m_small.size()) * 40 / 100);
    QVERIFY(!QFile::exists(dest + ".rec"));
}

void TestFetchkitFaults::pauseThenNewTaskContinuesFromRecord()
{
    // A name of its own keeps these requests apart from those of other tests that use the slow
    // mode.
    m_server.setFile("pause", m_other);
    const QString dest = m_dir.filePath("pause.bin");
    const QUrl url = m_server.url("/slow/pause");
    const int id = startDownload(url, dest);
    // Waits for more than 256 KiB, at least 32 slow ticks, so the pause lands well before the end
    // of the 2 MiB file.
    QVERIFY(Log::waitFor(id, [](const QVector<Log::Event>& ev) {
        return std::any_of(ev.begin(), ev.end(), [](const Log::Event& e) {
            return e.kind == Log::Progress && e.threadIdx == -1 && e.downloaded > 256 * 1024;
        });
    }));
    QCOMPARE(pauseDownload(id), 0);
    QVERIFY(Log::has(Log::events(id), Log::State, FETCHKIT_STATE_PAUSED));
    QVERIFY(QFile::exists(dest + ".rec"));
    // Requests counted up to here belong to the paused task; those after this point belong to the
    // new one.
    const int served = m_server.requestsFor("/slow/pause").size();

    // A new task for the same file goes on from the record, not from zero.
    const int next = startDownload(url, dest);
    QVERIFY(next != id);
    QVERIFY(Log::waitForDone(next));
    QCOMPARE(readAll(dest), m_other);
    const QList<FaultServer::Request> later = m_server.requestsFor("/slow/pause").mid(served);
    QVERIFY(!later.isEmpty());
    for (const FaultServer::Request& r : later)
        QVERIFY2(r.rangeStart > 0, r.line.constData());
    QCOMPARE(cancelDownoad(id), 0);  // the paused one: its files are gone already
    QVERIFY(QFile::exists(dest));
}

void TestFetchkitFaults::silentServerFailsAfterStallLimit()
{
    // The second argument is the stall limit in seconds, set here to 2 s.
    setTransferLimits(0, 2);
    const QString dest = m_dir.filePath("stall.bin");
    const int id = startDownload(m_server.url("/stall/small"), dest);
    // Far sooner than the default limit of 30 s.
    const bool failed = Log::waitForState(id, FETCHKIT_STATE_FAILED, 15000);
    // The limit is restored before QVERIFY, because a failing QVERIFY leaves the test early and
    // later tests would otherwise inherit the 2 s limit.
    setTransferLimits(0, 30);
    QVERIFY(failed);
    // The headers, with 200, arrived before the silence.
    QCOMPARE(Log::events(id).first().code, 200);
    QVERIFY(!QFile::exists(dest));
}

void TestFetchkitFaults::proxyGetsAbsoluteFormWithCredentials()
{
    // The proxy is cleared right after the start. The checks below therefore pass only if the task
    // keeps the proxy it was started with.
    setProxyServer(QString("127.0.0.1:%1").arg(m_server.port()).toLatin1(), "user:secret");
    const QString dest = m_dir.filePath("proxied.bin");
    // A host under .invalid never resolves, so only the proxy can deliver it. /norange/ keeps the
    // task to one request, which is why requests().last() is that request.
    const int id = startDownload(QUrl("http://download.example.invalid/norange/other"), dest);
    setProxyServer("", "");
    QVERIFY(Log::waitForDone(id));
    QCOMPARE(readAll(dest), m_other);
    const FaultServer::Request r = m_server.requests().last();
    QCOMPARE(r.line, QByteArray("GET http://download.example.invalid/norange/other HTTP/1.1"));
    // Basic credentials are the Base64 form of "user:secret".
    QCOMPARE(r.proxyAuthorization, "Basic " + QByteArray("user:secret").toBase64());
}

void TestFetchkitFaults::twoDownloadsReportOnlyTheirOwn()
{
    const QString destA = m_dir.filePath("two-a.bin");
    const QString destB = m_dir.filePath("two-b.bin");
    // Both use the slow mode, so the two transfers overlap in time.
    const int a = startDownload(m_server.url("/slow/small"), destA);
    const int b = startDownload(m_server.url("/slow/other"), destB);
    QVERIFY(a > 0 && b > 0 && a != b);
    QVERIFY(Log::waitForDone(a));
    QVERIFY(Log::waitForDone(b));
    QCOMPARE(readAll(destA), m_small);
    QCOMPARE(readAll(destB), m_other);
    // Any begin or progress report that carries the other task's size would show reports crossing
    // between tasks.
    for (const auto& [id, size] : {std::pair<int, qint64>{a, m_small.size()}, {b, m_other.size()}}) {
        for (const Log::Event& e : Log::events(id)) {
            if (e.kind == Log::Progress || e.kind == Log::Begin)
                QCOMPARE(e.total, size);
        }
    }
}

void TestFetchkitFaults::cancelMidwayLeavesNothing()
{
    const QString dest = m_dir.filePath("cancel.bin");
    const int id = startDownload(m_server.url("/slow/small"), dest);
    QVERIFY(Log::waitFor(id, [](const QVector<Log::Event>& ev) {
        // Waits until the latest event is progress with data, so the cancel lands mid-transfer.
        return !ev.isEmpty() && ev.last().kind == Log::Progress && ev.last().downloaded > 0;
    }));
    QCOMPARE(cancelDownoad(id), 0);
    // Taken right after the cancel; any later report would raise this count.
    const int reported = Log::count(id);
    QVERIFY(noTraces(dest));
    // Time for a report after the cancel, which must not come.
    QTest::qWait(500);
    QCOMPARE(Log::count(id), reported);
    QVERIFY(!Log::has(Log::events(id), Log::Done, -1));
    // After a cancel the id can no longer be resumed.
    QCOMPARE(goonDownload(id), -1);
}

void TestFetchkitFaults::terminationAllStopsEveryTask()
{
    QStringList dests;
    QList<int> ids;
    for (int i = 0; i < 3; ++i) {
        dests << m_dir.filePath(QString("term-%1.bin").arg(i));
        // One slow and two stalled tasks; the stalled ones would otherwise end only at the 30 s
        // stall limit.
        ids << startDownload(m_server.url(i == 0 ? "/slow/small" : "/stall/other"), dests.last());
    }
    for (int id : ids)
        QVERIFY(Log::waitFor(id, [](const QVector<Log::Event>& ev) { return !ev.isEmpty(); }));
    QElapsedTimer timer;
    timer.start();
    terminationAll();
    // Stopped by the call, not by the 30 s stall limit of the silent ones.
    QVERIFY2(timer.elapsed() < 10000, qPrintable(QString::number(timer.elapsed())));
    QList<int> counts;
    for (int id : ids)
        counts << Log::count(id);
    for (const QString& d : dests)
        QVERIFY2(noTraces(d), qPrintable(d));
    // Time for a report after the stop, which must not come.
    QTest::qWait(500);
    for (int i = 0; i < ids.size(); ++i)
        QCOMPARE(Log::count(ids[i]), counts[i]);
}

void TestFetchkitFaults::unusableArgumentsStartNothing()
{
    // With no zero byte in the buffer the path has no end, so the start is refused. The empty path
    // and the empty URL below are refused the same way.
    QByteArray full(FETCHKIT_TASK_RECORD_SIZE, 'x');  // no terminating zero inside
    QCOMPARE(downloadFile("http://127.0.0.1:1/x", full.data(), 0, 0, 0), -1);
    QByteArray empty(FETCHKIT_TASK_RECORD_SIZE, '\0');
    QCOMPARE(downloadFile("http://127.0.0.1:1/x", empty.data(), 0, 0, 0), -1);
    QCOMPARE(downloadFile("", full.data(), 0, 0, 0), -1);
    // An id that was never handed out.
    QCOMPARE(goonDownload(987654), -1);
    QCOMPARE(cancelDownoad(987654), -1);
}

void TestFetchkitFaults::untrustedCertificateIsRefused()
{
    // openssl's test server with a self-signed certificate for 127.0.0.1.
    const QString cert = m_dir.filePath("cert.pem");
    const QString key = m_dir.filePath("key.pem");
    QProcess req;
    req.setStandardOutputFile(QProcess::nullDevice());
    req.setStandardErrorFile(QProcess::nullDevice());
    req.start("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-subj",
                          "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", key,
                          "-out", cert});
    QVERIFY(req.waitForFinished(60000) && req.exitCode() == 0);
    QTcpServer probe;
    QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
    const quint16 port = probe.serverPort();
    // The probe only finds a free port and is closed so openssl can bind it.
    probe.close();
    QProcess server;
    server.start("openssl", {"s_server", "-quiet", "-www", "-accept", QString("127.0.0.1:%1").arg(port),
                             "-cert", cert, "-key", key});
    QVERIFY(server.waitForStarted());
    // Polls until s_server accepts TLS and answers. -www makes it answer a GET with a status page,
    // and VerifyNone lets this probe ignore the self-signed certificate.
    QVERIFY(QTest::qWaitFor([&] { return server.state() == QProcess::Running && [&] {
        QSslSocket s;
        s.setPeerVerifyMode(QSslSocket::VerifyNone);
        s.connectToHostEncrypted("127.0.0.1", port);
        if (!s.waitForEncrypted(2000))
            return false;
        // The server answers when its certificate goes unchecked.
        s.write("GET / HTTP/1.0\r\n\r\n");
        return s.waitForReadyRead(5000) && s.readAll().startsWith("HTTP/1.0 200");
    }(); }, 30000));

    const QString dest = m_dir.filePath("tls.bin");
    const int id = startDownload(QUrl(QString("https://127.0.0.1:%1/").arg(port)), dest);
    QVERIFY(Log::waitForState(id, FETCHKIT_STATE_FAILED));
    // No 200 begin report: the task fails at the handshake, before any HTTP answer counts.
    QVERIFY(!Log::has(Log::events(id), Log::Begin, 200));
    QVERIFY(noTraces(dest));
    // s_server never exits on its own, so it is killed.
    server.kill();
    server.waitForFinished();
}

QTEST_GUILESS_MAIN(TestFetchkitFaults)
#include "tst_fetchkit_faults.moc"
