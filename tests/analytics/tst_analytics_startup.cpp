#include "analytics/AnalyticsStartup.h"
#include "analytics/GAnalytics.h"
#include "app/Config.h"
#include "app/StoragePath.h"
#include "LoopbackCollector.h"
#include "TestHome.h"

#include <QApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTimer>
#include <QtTest>

namespace {
const char* const kSecondStart = "--second-start";

// The id as the settings file on disk holds it, read past the application's
// own connection.
QString storedClientId()
{
    QString value;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "probe");
        db.setDatabaseName(StoragePath::databaseFile());
        if (db.open()) {
            QSqlQuery q(db);
            q.exec("SELECT value FROM config WHERE param = 'ga_client_id'");
            if (q.next())
                value = q.value(0).toString();
            if (q.next())
                value = "duplicate rows";
        }
    }
    QSqlDatabase::removeDatabase("probe");
    return value;
}

// A later start of the application in its own process, on the same profile:
// configure the client from the settings, send one event, and end once it has
// been delivered.
int secondStart(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Plumora");
    QApplication::setApplicationVersion("1.0.1");
    static QtMessageHandler previous = nullptr;
    previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context,
                                         const QString& text) {
        if (text == "[Analytics] Message sent")
            QMetaObject::invokeMethod(qApp, "quit", Qt::QueuedConnection);
        previous(type, context, text);
    });
    AnalyticsStartup::run();
    GAnalytics::instance()->setSendInterval(20);
    GAnalytics::instance()->sendEvent("General", "G_open_app");
    QTimer::singleShot(30000, &app, [] { QCoreApplication::exit(2); });
    return app.exec();
}
}

class AnalyticsStartupTest : public QObject
{
    Q_OBJECT

private slots:
    void noPropertyIdPostsNothing();
    void firstStartStoresBracedId();
    void secondStartSendsSameId();
    void endpointSetting_data();
    void endpointSetting();

private:
    LoopbackCollector collector;
    QString firstId;
};

void AnalyticsStartupTest::noPropertyIdPostsNothing()
{
    // A clean profile has no property id: the client must not post.
    QVERIFY(Config::instance()->analyticsTrackingId().isEmpty());
    const QString id = AnalyticsStartup::run();
    QVERIFY(!GAnalytics::instance()->isSending());
    // The id is kept for when a property is configured; reset the profile.
    QCOMPARE(storedClientId(), id);
    Config::instance()->setGaClientId(QString());
}

void AnalyticsStartupTest::firstStartStoresBracedId()
{
    // Clean profile, apart from the endpoint that keeps hits on this machine.
    Config::instance()->setConfigKeyValue("ga_endpoint", collector.url().toString());
    Config::instance()->setConfigKeyValue("ga_tracking_id", "UA-1111-2");
    QVERIFY(Config::instance()->gaClientId().isEmpty());

    firstId = AnalyticsStartup::run();
    QVERIFY2(QRegularExpression("^\\{[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\\}$")
                 .match(firstId).hasMatch(), qPrintable(firstId));
    QCOMPARE(storedClientId(), firstId);

    GAnalytics::instance()->setSendInterval(20);
    GAnalytics::instance()->sendEvent("General", "G_open_app");
    QTRY_COMPARE(collector.requests().size(), 1);
    QCOMPARE(collector.requests()[0].value("cid"), firstId);
    QCOMPARE(collector.requests()[0].value("tid"), QString("UA-1111-2"));
}

void AnalyticsStartupTest::secondStartSendsSameId()
{
    QVERIFY(!firstId.isEmpty());
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(QCoreApplication::applicationFilePath(), {kSecondStart});
    QVERIFY(child.waitForStarted());
    QTRY_COMPARE_WITH_TIMEOUT(collector.requests().size(), 2, 30000);
    QTRY_COMPARE(child.state(), QProcess::NotRunning);
    QCOMPARE(child.exitCode(), 0);

    QCOMPARE(collector.requests()[1].value("cid"), firstId);
    QCOMPARE(storedClientId(), firstId);
}

void AnalyticsStartupTest::endpointSetting_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    const QString fallback = "https://www.google-analytics.com/collect";
    QTest::newRow("https") << "https://collector.example/collect" << "https://collector.example/collect";
    QTest::newRow("http, loopback") << "http://127.0.0.1:8080/collect" << "http://127.0.0.1:8080/collect";
    QTest::newRow("empty") << "" << fallback;
    QTest::newRow("no scheme") << "collector.example/collect" << fallback;
    QTest::newRow("file") << "file:///etc/passwd" << fallback;
    QTest::newRow("garbage") << "http://exa mple/ x" << fallback;
}

void AnalyticsStartupTest::endpointSetting()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(AnalyticsStartup::endpointFromSetting(text).toString(), expected);
}

int main(int argc, char** argv)
{
    if (argc > 1 && qstrcmp(argv[1], kSecondStart) == 0)
        return secondStart(argc, argv);
    TestHome home;
    QApplication app(argc, argv);
    QApplication::setApplicationName("Plumora");
    QApplication::setApplicationVersion("1.0.1");
    AnalyticsStartupTest tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_analytics_startup.moc"
