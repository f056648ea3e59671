// SIGTERM and SIGINT with the real application binary: the application
// catches them and ends through its own quit path (exit code 0) instead of
// dying where it stands, or ignoring them as SDL's handlers would.
#include "TestHome.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

namespace {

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

} // namespace

class TestSignals : public QObject
{
    Q_OBJECT

private slots:
    void endsCleanly_data()
    {
        QTest::addColumn<int>("sig");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
    }

    void endsCleanly()
    {
        QFETCH(int, sig);
        QProcess app;
        app.setProgram(PLUMORA_BIN);
        app.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        app.start();
        QVERIFY(app.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(catches(app.processId(), sig) || app.state() != QProcess::Running, 30000);
        QCOMPARE(app.state(), QProcess::Running);
        ::kill(pid_t(app.processId()), sig);
        QVERIFY(app.waitForFinished(10000));
        QCOMPARE(app.exitStatus(), QProcess::NormalExit);
        QCOMPARE(app.exitCode(), 0);
    }
};

int main(int argc, char** argv)
{
    TestHome home;
    // The single-instance key file lives in the temporary folder.
    QTemporaryDir ipc;
    qputenv("TMPDIR", ipc.path().toLocal8Bit());
    QCoreApplication app(argc, argv);
    TestSignals tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_signals.moc"
