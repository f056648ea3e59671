// Single instance with the real application binary, plus the serving side
// and the immediate exit. The children share this test's private temporary
// folder, which keys the shared segment, so a running Plumora elsewhere on
// the machine cannot interfere.
#include "TestHome.h"
#include "app/AppExit.h"
#include "app/SingleInstance.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QSharedMemory>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <csignal>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/types.h>

namespace {
char readByte(QSharedMemory& shm)
{
    if (!shm.lock())
        return 0;
    const char c = *static_cast<const char*>(shm.constData());
    shm.unlock();
    return c;
}

// Child mode: exitApplication from inside the event loop.
int exitFromLoopChild(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTimer::singleShot(0, [] { exitApplication(); });
    app.exec();
    std::printf("returned to main\n");
    return 3;
}
}  // namespace

class TestSingleInstance : public QObject
{
    Q_OBJECT
private slots:
    void secondStartIsRefusedUntilFirstIsKilled();
    void runningInstanceServesRequestOnce();
    void exitApplicationEndsAtOnceWithZero();
    void cleanupTestCase();

private:
    bool startApp(QProcess& p)
    {
        p.setProgram(PLUMORA_BIN);
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start();
        return p.waitForStarted();
    }
    // Waits until the running instance holds the segment. Looks at the
    // attach count without attaching: a probe that attached and detached
    // would itself release a segment left by a killed instance.
    bool waitUntilOwned(QProcess& p)
    {
        const QByteArray keyFile = QFile::encodeName(QSharedMemory("Plumora").nativeKey());
        for (int i = 0; i < 300 && p.state() == QProcess::Running; ++i) {
            const key_t key = ::ftok(keyFile.constData(), 'Q');
            const int id = key == -1 ? -1 : ::shmget(key, 0, 0);
            struct shmid_ds info;
            if (id != -1 && ::shmctl(id, IPC_STAT, &info) == 0 && info.shm_nattch >= 1)
                return true;
            QTest::qWait(100);
        }
        return false;
    }
};

void TestSingleInstance::secondStartIsRefusedUntilFirstIsKilled()
{
    QProcess first;
    QVERIFY(startApp(first));
    QVERIFY(waitUntilOwned(first));

    QProcess second;
    QVERIFY(startApp(second));
    QVERIFY(second.waitForFinished(30000));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 255);  // -1 as the system reports it
    QCOMPARE(first.state(), QProcess::Running);
    {
        QSharedMemory shm("Plumora");
        QVERIFY(shm.attach());
        QCOMPARE(readByte(shm), 'o');
    }

    // A killed owner leaves its segment behind; the next start still runs.
    ::kill(first.processId(), SIGKILL);
    QVERIFY(first.waitForFinished(10000));
    QProcess third;
    QVERIFY(startApp(third));
    QVERIFY(waitUntilOwned(third));

    QProcess fourth;
    QVERIFY(startApp(fourth));
    QVERIFY(fourth.waitForFinished(30000));
    QCOMPARE(fourth.exitCode(), 255);
    QCOMPARE(third.state(), QProcess::Running);

    ::kill(third.processId(), SIGKILL);
    QVERIFY(third.waitForFinished(10000));
}

void TestSingleInstance::cleanupTestCase()
{
    // Release a segment a killed instance left behind (the last detach frees it).
    QSharedMemory leftover("Plumora");
    if (leftover.attach())
        leftover.detach();
}

void TestSingleInstance::runningInstanceServesRequestOnce()
{
    const QString key = "PlumoraServeTest";
    SingleInstance running(key);
    QVERIFY(running.tryRun());
    QVERIFY(!running.takeRequest());

    SingleInstance second(key);
    QVERIFY(!second.tryRun());
    QVERIFY(!second.segment()->isAttached());
    QCOMPARE(readByte(*running.segment()), 'o');

    QVERIFY(running.takeRequest());
    QCOMPARE(readByte(*running.segment()), 'c');
    QVERIFY(!running.takeRequest());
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
    // The segment's key file lives in the temporary folder.
    QTemporaryDir ipc;
    qputenv("TMPDIR", ipc.path().toLocal8Bit());
    QCoreApplication app(argc, argv);
    TestSingleInstance tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_singleinstance.moc"
