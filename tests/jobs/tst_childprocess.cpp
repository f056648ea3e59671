#include <QtTest>

#include <signal.h>

// A process is over once it is gone or a zombie waiting for its new parent.
static bool isOver(qint64 pid)
{
    QFile f(QString("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return true;
    const QByteArray stat = f.readAll();
    const int close = stat.lastIndexOf(')');
    return close < 0 || stat.mid(close + 2, 1) == "Z";
}

class TestChildProcess : public QObject
{
    Q_OBJECT
private slots:
    // Kill the parent hard, as a crash would, and see whether its child stays.
    void parentDeath_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("childSurvives");
        QTest::newRow("ChildProcess") << "child" << false;
        QTest::newRow("plain QProcess, for contrast") << "plain" << true;
    }
    void parentDeath()
    {
        QFETCH(QString, mode);
        QFETCH(bool, childSurvives);

        QProcess helper;
        helper.start(QStringLiteral(PLUMORA_CHILDPROCESS_HELPER), {mode});
        QVERIFY(helper.waitForStarted());
        while (!helper.canReadLine())
            QVERIFY2(helper.waitForReadyRead(20000), "helper printed no pid");
        const qint64 pid = helper.readLine().trimmed().toLongLong();
        QVERIFY(pid > 0);
        QVERIFY(!isOver(pid));

        helper.kill();
        QVERIFY(helper.waitForFinished());

        if (childSurvives) {
            const bool alive = !isOver(pid);
            ::kill(static_cast<pid_t>(pid), SIGKILL);
            QVERIFY(alive);
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(isOver(pid), 20000);
        }
    }
};

QTEST_GUILESS_MAIN(TestChildProcess)
#include "tst_childprocess.moc"
