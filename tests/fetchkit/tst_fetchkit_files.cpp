// The download library's files on disk: what it trusts, what it claims and
// what it leaves behind.
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "CallbackLog.h"
#include "Downloads.h"
#include "FaultServer.h"

using Log = CallbackLog;
using Downloads::noLeftovers;
using Downloads::readAll;

namespace {
int ended(const QVector<Log::Event>& ev)
{
    // Counts the endings of a task: each failed state and each whole-task end. For example, a task
    // that failed once and then completed after a resume gives 2.
    return int(std::count_if(ev.begin(), ev.end(), [](const Log::Event& e) {
        return (e.kind == Log::State && e.code == FETCHKIT_STATE_FAILED)
            || (e.kind == Log::Done && e.threadIdx == -1);
    }));
}

bool progressPast(int id, qint64 bytes)
{
    // True once whole-task progress passes bytes; with 0 it means any data has arrived.
    return Log::waitFor(id, [bytes](const QVector<Log::Event>& ev) {
        return std::any_of(ev.begin(), ev.end(), [bytes](const Log::Event& e) {
            return e.kind == Log::Progress && e.threadIdx == -1 && e.downloaded > bytes;
        });
    });
}
}  // namespace

class TestFetchkitFiles : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void partFileUnlikeItsRecordStartsOver_data();
    void partFileUnlikeItsRecordStartsOver();
    void secondTaskForBusyDestinationIsRefused();
    void destinationHeldByAnotherProcessIsRefused();
    void idleTaskLeavesRunningTasksFilesAlone();
    void folderDestinationIsRefused_data();
    void folderDestinationIsRefused();
    void folderAppearingBeforeResumeFailsWithoutRequest();
    void recordLeftHalfWrittenIsRemovedAtStart();

private:
    FaultServer m_server;
    QTemporaryDir m_dir;
    // Distinct seeds, so bytes taken from the wrong payload or offset never match.
    QByteArray m_data = FaultServer::payload(3 * 1024 * 1024 + 321, 5);
    QByteArray m_other = FaultServer::payload(1024 * 1024 + 11, 6);
};

void TestFetchkitFiles::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_server.setFile("data", m_data);
    m_server.setFile("other", m_other);
    Log::install();
}

void TestFetchkitFiles::partFileUnlikeItsRecordStartsOver_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<bool>("sameTask");
    QTest::newRow("deleted, new task") << "deleted" << false;
    QTest::newRow("replaced, new task") << "replaced" << false;
    QTest::newRow("shorter, new task") << "shorter" << false;
    QTest::newRow("replaced, same task resumed") << "replaced" << true;
}

void TestFetchkitFiles::partFileUnlikeItsRecordStartsOver()
{
    QFETCH(QString, damage);
    QFETCH(bool, sameTask);
    // /drop/ ends an unranged answer at 40 %: the record then says 40 % done.
    const QString dest = m_dir.filePath(QString("trust-%1.bin").arg(QTest::currentDataTag()));
    const QString part = dest + ".part";
    const QUrl url = m_server.url("/drop/data");
    const int id = Downloads::start(url, dest, 1);
    QVERIFY(Log::waitForState(id, FETCHKIT_STATE_FAILED));
    QVERIFY(QFile::exists(part) && QFile::exists(dest + ".rec"));

    // The record stays as it is, while the part file is deleted, replaced by the same number of
    // 'z' bytes, or cut to half of them.
    const qint64 partSize = QFileInfo(part).size();
    QVERIFY(QFile::remove(part));
    if (damage != "deleted") {
        QFile f(part);
        QVERIFY(f.open(QIODevice::WriteOnly));
        const qint64 size = damage == "shorter" ? partSize / 2 : partSize;
        QCOMPARE(f.write(QByteArray(int(size), 'z')), size);
    }

    const int served = m_server.requestsFor("/drop/data").size();
    // Either a new task for the same destination or a resume of the failed one.
    const int run = sameTask ? id : Downloads::start(url, dest, 1);
    QVERIFY(run > 0);
    if (sameTask)
        QCOMPARE(goonDownload(id), 0);
    // The resumed task already has one ending, its first failure, so it must reach a second; a new
    // task needs only its first.
    const int before = sameTask ? 1 : 0;
    // Without Range, /drop/ again stops at 40 %, so this run fails too; hence no whole-task end is
    // expected and a further resume follows.
    QVERIFY(Log::waitFor(run, [before](const QVector<Log::Event>& ev) { return ended(ev) > before; }));
    // From zero: the data the record counted is gone, so it is asked again.
    const QList<FaultServer::Request> later = m_server.requestsFor("/drop/data").mid(served);
    QVERIFY(!later.isEmpty());
    // rangeStart -1 means the request carried no Range, i.e. it starts from zero.
    QCOMPARE(later.first().rangeStart, qint64(-1));
    QVERIFY(!Log::has(Log::events(run), Log::Done, -1));

    // Now the part file and the record agree, so the resume sends a Range and /drop/ serves it in
    // full.
    QCOMPARE(goonDownload(run), 0);
    QVERIFY(Log::waitForDone(run));
    QVERIFY(readAll(dest) == m_data);
}

void TestFetchkitFiles::secondTaskForBusyDestinationIsRefused()
{
    const QString dest = m_dir.filePath("busy.bin");
    const int first = Downloads::start(m_server.url("/slow/data"), dest);
    QVERIFY(first > 0);
    // Some data has arrived, so the first task is surely holding the destination.
    QVERIFY(progressPast(first, 0));
    QCOMPARE(Downloads::start(m_server.url("/file/other"), dest), FETCHKIT_ERROR_BUSY);
    QVERIFY(Log::waitForDone(first));
    QVERIFY(readAll(dest) == m_data);
    // The lock file is gone once the task that held it is done.
    QVERIFY(!QFile::exists(dest + ".lock"));

    // Free again once the first is done.
    const int next = Downloads::start(m_server.url("/file/other"), dest);
    QVERIFY(next > 0);
    QVERIFY(Log::waitForDone(next));
    QVERIFY(readAll(dest) == m_other);
}

void TestFetchkitFiles::destinationHeldByAnotherProcessIsRefused()
{
    const QString dest = m_dir.filePath("other-process.bin");
    QProcess holder;
    // flock holds an exclusive lock on dest.lock while its child runs. The child prints "held" and
    // then cat keeps it alive until its stdin closes.
    holder.start("flock", {dest + ".lock", "sh", "-c", "echo held; exec cat"});
    QVERIFY(holder.waitForStarted());
    QVERIFY(holder.waitForReadyRead(10000));
    // Reading "held" proves the lock is taken before the download is started.
    QCOMPARE(holder.readAllStandardOutput(), QByteArray("held\n"));

    QCOMPARE(Downloads::start(m_server.url("/file/other"), dest), FETCHKIT_ERROR_BUSY);
    // A refused start leaves no part file, record or destination behind.
    QVERIFY(noLeftovers(dest) && !QFile::exists(dest));

    // Closing stdin ends cat, so flock exits and releases the lock.
    holder.closeWriteChannel();
    QVERIFY(holder.waitForFinished(10000));
    const int id = Downloads::start(m_server.url("/file/other"), dest);
    QVERIFY(id > 0);
    QVERIFY(Log::waitForDone(id));
    QVERIFY(readAll(dest) == m_other);
    QVERIFY(!QFile::exists(dest + ".lock"));
}

void TestFetchkitFiles::idleTaskLeavesRunningTasksFilesAlone()
{
    const QString dest = m_dir.filePath("idle.bin");
    const QUrl url = m_server.url("/slow/data");
    const int paused = Downloads::start(url, dest);
    QVERIFY(progressPast(paused, 256 * 1024));
    QCOMPARE(pauseDownload(paused), 0);

    // A new task goes on from the record while the paused one still exists.
    const int running = Downloads::start(url, dest);
    QVERIFY(running > 0);
    QVERIFY(Log::waitFor(running, [](const QVector<Log::Event>& ev) { return !ev.isEmpty(); }));
    // The paused task may not resume while another task writes the same destination. Cancelling it
    // still succeeds and leaves the running task's part file in place.
    QCOMPARE(goonDownload(paused), FETCHKIT_ERROR_BUSY);
    QCOMPARE(cancelDownoad(paused), 0);
    QVERIFY(QFile::exists(dest + ".part"));
    QVERIFY(Log::waitForDone(running));
    QVERIFY(readAll(dest) == m_data);
}

void TestFetchkitFiles::folderDestinationIsRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("exists");
    QTest::newRow("existing folder") << "folder" << true;
    QTest::newRow("existing folder, trailing slash") << "folder-slash/" << true;
    QTest::newRow("new path ending in a slash") << "new-folder/" << false;
}

void TestFetchkitFiles::folderDestinationIsRefused()
{
    QFETCH(QString, name);
    QFETCH(bool, exists);
    const QString dest = m_dir.filePath(name);
    // cleanPath drops a trailing slash, so folder names the path itself in every row.
    const QString folder = QDir::cleanPath(dest);
    if (exists)
        QVERIFY(QDir().mkpath(folder));
    // A folder destination is refused as an unusable argument, -1, not as busy.
    QCOMPARE(Downloads::start(m_server.url("/file/other"), dest), -1);
    QCOMPARE(QFileInfo(folder).isDir(), exists);
    if (exists)
        QVERIFY(QDir(folder).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    for (const char* suffix : {".part", ".rec", ".lock"})
        QVERIFY2(!QFile::exists(folder + suffix), suffix);
}

void TestFetchkitFiles::folderAppearingBeforeResumeFailsWithoutRequest()
{
    const QString dest = m_dir.filePath("becomes-folder.bin");
    const int id = Downloads::start(m_server.url("/drop/data"), dest, 1);
    QVERIFY(Log::waitForState(id, FETCHKIT_STATE_FAILED));
    // The destination turns into a folder between the failure and the resume.
    QVERIFY(QDir().mkpath(dest));
    const int served = m_server.requests().size();

    QCOMPARE(goonDownload(id), 0);
    // The second ending must be a failure reached without any new request, since the request count
    // below stays where it was.
    QVERIFY(Log::waitFor(id, [](const QVector<Log::Event>& ev) { return ended(ev) == 2; }));
    QCOMPARE(m_server.requests().size(), served);
    QVERIFY(noLeftovers(dest));
    QVERIFY(QDir(dest).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

void TestFetchkitFiles::recordLeftHalfWrittenIsRemovedAtStart()
{
    // A length-less download never writes a record, so nothing else would
    // replace the half-written one a killed save left.
    const QString dest = m_dir.filePath("half-record.bin");
    QFile tmp(dest + ".rec.tmp");
    QVERIFY(tmp.open(QIODevice::WriteOnly));
    // A truncated record in the temporary file name, as a save that was killed midway would leave
    // it.
    tmp.write("fetchkit-record 2\nurl http://");
    tmp.close();
    const int id = Downloads::start(m_server.url("/chunked/other"), dest);
    QVERIFY(Log::waitForDone(id));
    QVERIFY(readAll(dest) == m_other);
    // The download starts from a chunked answer, which never writes a record, so the stale
    // temporary file can only have been removed when the task started.
    QVERIFY(!QFile::exists(dest + ".rec.tmp"));
}

QTEST_GUILESS_MAIN(TestFetchkitFiles)
#include "tst_fetchkit_files.moc"
