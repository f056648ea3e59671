// Single instance per user: the real application binary started twice, by
// one user and by two, its socket file gone after a normal end, the hand-over of a later start's request, peers that
// send something else, and the immediate exit. Every start gets a private
// runtime folder, so a Plumora running elsewhere on the machine cannot
// interfere.
#include "TestHome.h"
#include "app/AppExit.h"
#include "app/SingleInstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <csignal>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

Q_DECLARE_METATYPE(StartRequest)

namespace {
// Child mode: exitApplication from inside the event loop.
int exitFromLoopChild(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTimer::singleShot(0, [] { exitApplication(); });
    app.exec();
    std::printf("returned to main\n");
    return 3;
}

// A later start's side, on its own thread: it waits for the running
// instance's answer, which this thread's event loop gives.
bool startFromOtherThread(const QString& name, const StartRequest& request)
{
    bool first = true;
    QThread* t = QThread::create([&] { first = SingleInstance(name).tryRun(request); });
    t->start();
    while (!t->wait(10))
        QCoreApplication::processEvents();
    delete t;
    return first;
}

// True once something listens on the socket. The probe sends nothing, so it
// is no request.
bool listening(const QString& socketPath)
{
    QLocalSocket probe;
    probe.connectToServer(socketPath);
    const bool ok = probe.waitForConnected(1000);
    probe.abort();
    return ok;
}

// Whether the process has a handler installed for sig (SigCgt in its status).
bool catches(qint64 pid, int sig)
{
    QFile f(QString("/proc/%1/status").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("SigCgt:"))
            return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (sig - 1)) & 1;
    return false;
}
}  // namespace

class TestSingleInstance : public QObject
{
    Q_OBJECT
private slots:
    void secondStartIsRefusedUntilFirstIsKilled();
    void normalExitRemovesSocketFile_data();
    void normalExitRemovesSocketFile();
    void twoUsersEachRunTheirOwn();
    void requestReachesRunningInstance_data();
    void requestReachesRunningInstance();
    void foreignDataIsDropped_data();
    void foreignDataIsDropped();
    void exitApplicationEndsAtOnceWithZero();

private:
    // A private runtime folder as the session gives one: 0700, owned by uid.
    static bool makeRuntimeDir(const QString& path, uid_t uid)
    {
        return QDir().mkpath(path) && ::chown(QFile::encodeName(path).constData(), uid, gid_t(-1)) == 0
            && ::chmod(QFile::encodeName(path).constData(), 0700) == 0;
    }
    static void startApp(QProcess& p, const QString& runtimeDir, const QStringList& userPrefix = {},
                         const QString& home = QString(), const QString& program = PLUMORA_BIN)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_RUNTIME_DIR", runtimeDir);
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        if (!home.isEmpty()) {
            // Another user has no key to this display; its output is only
            // the off-screen platform's complaints, shown on failure.
            env.insert("QT_QPA_PLATFORM", "offscreen");
            env.remove("DISPLAY");
            env.remove("XAUTHORITY");
            env.insert("HOME", home);
            env.remove("XDG_DATA_HOME");
            env.remove("XDG_CONFIG_HOME");
            env.remove("XDG_CACHE_HOME");
            p.setProcessChannelMode(QProcess::MergedChannels);
        }
        p.setProcessEnvironment(env);
        if (userPrefix.isEmpty())
            p.start(program, QStringList());
        else
            p.start(userPrefix.first(), userPrefix.mid(1) + QStringList{"--", program});
    }
    static bool waitUntilListening(QProcess& p, const QString& runtimeDir)
    {
        const QString socket = runtimeDir + "/plumora.socket";
        // Which of the two ended the wait is read below.
        (void)QTest::qWaitFor([&] { return p.state() == QProcess::NotRunning || listening(socket); }, 30000);
        return p.state() != QProcess::NotRunning && listening(socket);
    }
    static void stop(QProcess& p)
    {
        if (p.state() != QProcess::NotRunning) {
            ::kill(pid_t(p.processId()), SIGKILL);
            p.waitForFinished(10000);
        }
    }

    QTemporaryDir m_tmp;
};

void TestSingleInstance::secondStartIsRefusedUntilFirstIsKilled()
{
    const QString runtime = m_tmp.path() + "/one-user";
    QVERIFY(makeRuntimeDir(runtime, ::getuid()));

    QProcess first;
    startApp(first, runtime);
    QVERIFY(waitUntilListening(first, runtime));

    QProcess second;
    startApp(second, runtime);
    QVERIFY(second.waitForFinished(30000));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 255);  // -1 as the system reports it
    QCOMPARE(first.state(), QProcess::Running);

    // A killed owner leaves its socket file behind; the next start still runs.
    stop(first);
    QVERIFY(QFile::exists(runtime + "/plumora.socket"));
    QProcess third;
    startApp(third, runtime);
    QVERIFY(waitUntilListening(third, runtime));

    QProcess fourth;
    startApp(fourth, runtime);
    QVERIFY(fourth.waitForFinished(30000));
    QCOMPARE(fourth.exitCode(), 255);
    QCOMPARE(third.state(), QProcess::Running);
    stop(third);
}

void TestSingleInstance::normalExitRemovesSocketFile_data()
{
    QTest::addColumn<int>("sig");
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGINT") << int(SIGINT);
}

// Both signals end the application through its own quit path, as the close
// button does; none of them may leave the socket file behind.
void TestSingleInstance::normalExitRemovesSocketFile()
{
    QFETCH(int, sig);
    const QString runtime = m_tmp.path() + "/exit-" + QTest::currentDataTag();
    QVERIFY(makeRuntimeDir(runtime, ::getuid()));
    QProcess app;
    startApp(app, runtime);
    QVERIFY(waitUntilListening(app, runtime));
    QTRY_VERIFY_WITH_TIMEOUT(catches(app.processId(), sig) || app.state() != QProcess::Running, 30000);
    QCOMPARE(app.state(), QProcess::Running);
    QVERIFY(QFile::exists(runtime + "/plumora.socket"));

    ::kill(pid_t(app.processId()), sig);
    QVERIFY(app.waitForFinished(10000));
    QCOMPARE(app.exitStatus(), QProcess::NormalExit);
    QCOMPARE(app.exitCode(), 0);
    QVERIFY(!QFile::exists(runtime + "/plumora.socket"));
    QVERIFY(!QFile::exists(runtime + "/plumora.socket.lock"));
}

void TestSingleInstance::twoUsersEachRunTheirOwn()
{
    if (::getuid() != 0)
        QSKIP("starting a second user's instance needs root (setpriv)");
    const passwd* nobody = ::getpwnam("nobody");
    QVERIFY(nobody);
    const QStringList asNobody{"setpriv", QString("--reuid=%1").arg(nobody->pw_uid),
                               QString("--regid=%1").arg(nobody->pw_gid), "--clear-groups"};
    // One temporary folder for both users, as /tmp is: a key kept there
    // would be shared, a socket in each user's runtime folder is not.
    const QString shared = m_tmp.path() + "/tmp";
    QVERIFY(QDir().mkpath(shared));
    QVERIFY(::chmod(QFile::encodeName(shared).constData(), 01777) == 0);
    QVERIFY(::chmod(QFile::encodeName(m_tmp.path()).constData(), 0755) == 0);
    qputenv("TMPDIR", shared.toLocal8Bit());
    const QString mine = m_tmp.path() + "/run-root";
    const QString theirs = m_tmp.path() + "/run-nobody";
    const QString theirHome = m_tmp.path() + "/home-nobody";
    QVERIFY(makeRuntimeDir(mine, ::getuid()));
    QVERIFY(makeRuntimeDir(theirs, nobody->pw_uid));
    QVERIFY(makeRuntimeDir(theirHome, nobody->pw_uid));
    // The build folder may sit where the other user cannot reach it.
    const QString program = m_tmp.path() + "/plumora";
    QVERIFY(QFile::copy(PLUMORA_BIN, program));

    QProcess first;
    startApp(first, mine);
    QVERIFY(waitUntilListening(first, mine));
    QProcess other;
    startApp(other, theirs, asNobody, theirHome, program);
    QVERIFY2(waitUntilListening(other, theirs), other.readAll().constData());
    QCOMPARE(first.state(), QProcess::Running);

    // Each user still has only one.
    QProcess again;
    startApp(again, theirs, asNobody, theirHome, program);
    QVERIFY(again.waitForFinished(30000));
    QCOMPARE(again.exitCode(), 255);
    QCOMPARE(other.state(), QProcess::Running);
    QCOMPARE(first.state(), QProcess::Running);
    stop(other);
    stop(first);
    qunsetenv("TMPDIR");
}

void TestSingleInstance::requestReachesRunningInstance_data()
{
    QTest::addColumn<StartRequest>("request");
    QTest::newRow("plain start") << StartRequest{};
    QTest::newRow("file on removal")
        << StartRequest{StartPage::Remove, "/videos/holiday clip (1).mp4"};
    QTest::newRow("file on addition, not ASCII")
        << StartRequest{StartPage::Add, QString::fromUtf8("/v/\xe5\xbd\xb1\xe7\x89\x87\n\xf0\x9f\x8e\xac.mkv")};
}

void TestSingleInstance::requestReachesRunningInstance()
{
    QFETCH(StartRequest, request);
    const QString name = m_tmp.path() + "/serve.socket";
    SingleInstance running(name);
    QVERIFY(running.tryRun());
    QVERIFY(!running.takeRequest());
    QSignalSpy arrived(&running, &SingleInstance::requestArrived);

    QVERIFY(!startFromOtherThread(name, request));
    QCOMPARE(arrived.count(), 1);
    StartRequest got;
    got.page = StartPage(-1);
    QVERIFY(running.takeRequest(&got));
    QCOMPARE(got, request);
    QVERIFY(!running.takeRequest());
}

void TestSingleInstance::foreignDataIsDropped_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::newRow("other magic") << QByteArray("XYZ1\x01\x00\x00\x00\x01/", 10);
    QTest::newRow("page out of range") << QByteArray("PLM1\x07\x00\x00\x00\x01/", 10);
    QTest::newRow("huge length") << QByteArray("PLM1\x01\x7f\xff\xff\xff/", 10);
}

void TestSingleInstance::foreignDataIsDropped()
{
    QFETCH(QByteArray, data);
    const QString name = m_tmp.path() + "/foreign.socket";
    SingleInstance running(name);
    QVERIFY(running.tryRun());
    QSignalSpy arrived(&running, &SingleInstance::requestArrived);

    QLocalSocket peer;
    peer.connectToServer(name);
    QVERIFY(peer.waitForConnected(5000));
    peer.write(data);
    peer.flush();
    QTRY_COMPARE_WITH_TIMEOUT(peer.state(), QLocalSocket::UnconnectedState, 10000);
    QVERIFY(!running.takeRequest());
    QCOMPARE(arrived.count(), 0);

    // Still serving.
    const StartRequest request{StartPage::Remove, "/v/a.mp4"};
    QVERIFY(!startFromOtherThread(name, request));
    StartRequest got;
    QVERIFY(running.takeRequest(&got));
    QCOMPARE(got, request);
}

void TestSingleInstance::exitApplicationEndsAtOnceWithZero()
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {"--exit-from-loop"});
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    QVERIFY(!child.readAllStandardOutput().contains("returned to main"));
}

int main(int argc, char** argv)
{
    if (argc > 1 && qstrcmp(argv[1], "--exit-from-loop") == 0)
        return exitFromLoopChild(argc, argv);
    TestHome home;
    QCoreApplication app(argc, argv);
    TestSingleInstance tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_singleinstance.moc"
