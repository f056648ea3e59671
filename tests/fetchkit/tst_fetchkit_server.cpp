// The download library against a real HTTP server (Debian's lighttpd).
#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "CallbackLog.h"
#include "FaultServer.h"
#include "LighttpdServer.h"
#include "fetchkit.h"

using Log = CallbackLog;

namespace {
// Copies the destination's local 8-bit path into the start of a zeroed record of
// FETCHKIT_TASK_RECORD_SIZE bytes, with the rest left zero. It returns the id that downloadFile
// gives for the encoded URL; the tests wait on that id in the report log.
int startDownload(const QUrl& url, const QString& dest)
{
    QByteArray record(FETCHKIT_TASK_RECORD_SIZE, '\0');
    const QByteArray path = dest.toLocal8Bit();
    std::copy(path.begin(), path.end(), record.begin());
    return downloadFile(url.toEncoded().constData(), record.data(), 0, 0, 0);
}

// Empty when the file cannot be opened or read, which never equals a stored digest, so a missing
// download fails the comparison.
QByteArray sha256(const QString& path)
{
    QFile f(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    return f.open(QIODevice::ReadOnly) && hash.addData(&f) ? hash.result() : QByteArray();
}

// Writes `size` reproducible bytes in pieces and returns their SHA-256.
QByteArray writeFile(const QString& path, qint64 size)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // The seed goes up by one for each piece of at most 1 MiB, so the pieces differ. 50 MiB + 17
    // bytes is written as 50 whole pieces with seeds 7 to 56, then a 17-byte piece with seed 57.
    // The digest is fed the same bytes that are written, so the file is never read back.
    quint32 seed = 7;
    for (qint64 left = size; left > 0;) {
        const QByteArray piece = FaultServer::payload(int(qMin<qint64>(left, 1 << 20)), seed++);
        f.write(piece);
        hash.addData(piece);
        left -= piece.size();
    }
    return hash.result();
}
}  // namespace

class TestFetchkitServer : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void largeFileInFourRangesIsExact();
    void redirectIsFollowed();

private:
    QTemporaryDir m_root;
    QTemporaryDir m_out;
    LighttpdServer m_server;
    QByteArray m_bigHash;
    QByteArray m_smallHash;
};

void TestFetchkitServer::initTestCase()
{
    QVERIFY(m_root.isValid() && m_out.isValid());
    m_bigHash = writeFile(m_root.filePath("big.bin"), 50LL * 1024 * 1024 + 17);
    m_smallHash = writeFile(m_root.filePath("small.bin"), 700 * 1024);
    QVERIFY(!m_bigHash.isEmpty() && !m_smallHash.isEmpty());
    QVERIFY2(m_server.start(m_root.path()), qPrintable(m_server.error()));
    Log::install();
}

void TestFetchkitServer::largeFileInFourRangesIsExact()
{
    const QString dest = m_out.filePath("big.bin");
    const int id = startDownload(m_server.url("/big.bin"), dest);
    QVERIFY(Log::waitForDone(id, 240000));
    QCOMPARE(sha256(dest), m_bigHash);
    // Each progress report must name four threads, and the indices seen must be exactly -1 and 0
    // to 3.
    QSet<int> ranges;
    for (const Log::Event& e : Log::events(id)) {
        if (e.kind == Log::Progress) {
            QCOMPARE(e.threadbits, 4);
            ranges.insert(e.threadIdx);
        }
    }
    QCOMPARE(ranges, (QSet<int>{-1, 0, 1, 2, 3}));
}

void TestFetchkitServer::redirectIsFollowed()
{
    const QString dest = m_out.filePath("moved.bin");
    const int id = startDownload(m_server.url("/moved/small.bin"), dest);
    QVERIFY(Log::waitForDone(id));
    QCOMPARE(sha256(dest), m_smallHash);
    const QVector<Log::Event> ev = Log::events(id);
    // The first report must be Begin with status 200 and the small file's full size.
    QCOMPARE(ev.first().kind, Log::Begin);
    QCOMPARE(ev.first().code, 200);
    QCOMPARE(ev.first().total, qint64(700 * 1024));
}

QTEST_GUILESS_MAIN(TestFetchkitServer)
#include "tst_fetchkit_server.moc"
