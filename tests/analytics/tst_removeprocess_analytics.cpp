#include "analytics/GAnalytics.h"
#include "jobs/RemoveProcess.h"
#include "LoopbackCollector.h"
#include "TestHome.h"
#include "TestMedia.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QtTest>

class RemoveProcessAnalyticsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void eventsOfOneRun_data();
    void eventsOfOneRun();

private:
    LoopbackCollector collector;
};

void RemoveProcessAnalyticsTest::initTestCase()
{
    GAnalytics* analytics = GAnalytics::instance();
    analytics->setEndpoint(collector.url());
    analytics->setClientID("{00000000-0000-4000-8000-000000000001}");
    analytics->setTrackingID("UA-1111-2");
    analytics->setSendInterval(20);
    analytics->setIsSending(true);
}

void RemoveProcessAnalyticsTest::eventsOfOneRun_data()
{
    QTest::addColumn<bool>("validSource");
    QTest::addColumn<QStringList>("actions");
    QTest::newRow("success") << true << QStringList{"M_remove_video", "G_export_files", "marker"};
    QTest::newRow("failure") << false << QStringList{"M_remove_video", "marker"};
}

void RemoveProcessAnalyticsTest::eventsOfOneRun()
{
    QFETCH(bool, validSource);
    QFETCH(QStringList, actions);

    QTemporaryDir dir;
    QString source = dir.path() + "/missing source.mp4";
    if (validSource) {
        source = TestMedia::clipWithLogo("analytics_logo.mp4", 160, 120, 1.0, 20, 20, 30, 20);
        QVERIFY(!source.isEmpty());
    }
    const QString dest = dir.path() + "/out put.mp4";
    const int before = collector.requests().size();

    int exitCode = -100;
    auto* job = new RemoveProcess(dest, source, {QRect(20, 20, 30, 20)},
                                  dir.path() + "/temp1", dir.path() + "/temp2");
    connect(job, &RemoveProcess::sFinish, this, [&](int code, bool, QString) { exitCode = code; });
    QTRY_VERIFY_WITH_TIMEOUT(exitCode != -100, 60000);
    QCOMPARE(exitCode == 0, validSource);

    // Hits leave in queue order, so once the marker is in, everything the
    // job queued before it is in too.
    GAnalytics::instance()->sendEvent("Test", "marker");
    QTRY_COMPARE(collector.requests().size(), before + actions.size());

    QStringList seen;
    for (int i = before; i < collector.requests().size(); ++i) {
        const LoopbackCollector::Request& req = collector.requests()[i];
        seen << req.value("ea");
        if (req.value("ec") == "General") {
            QCOMPARE(req.value("el"), QString());
            QCOMPARE(req.keys(), QStringList({"v", "tid", "cid", "t", "ul", "vp", "sr",
                                              "an", "av", "ec", "ea", "qt"}));
        }
        // Nothing of the user's files leaves the machine.
        const QString body = QString::fromUtf8(QByteArray::fromPercentEncoding(req.body));
        QVERIFY2(!body.contains("mp4") && !body.contains('/'), qPrintable(body));
    }
    QCOMPARE(seen, actions);
}

int main(int argc, char** argv)
{
    TestHome home;
    QApplication app(argc, argv);
    QApplication::setApplicationName("Plumora");
    QApplication::setApplicationVersion("1.0.1");
    RemoveProcessAnalyticsTest tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_removeprocess_analytics.moc"
