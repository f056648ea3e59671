/*
 * Tests the analytics client against LoopbackCollector. Each test makes a client pointed at the
 * collector, queues hits with sending off, then turns sending on and waits with QTRY for the
 * posts. A fake clock set into GAnalyticsWorker makes queue times exact, so the qt item equals the
 * milliseconds the test moved fakeNow. The tests cover item order and encoding, connection
 * headers, retries after server and network errors, dropping of stale hits, pausing, turning
 * collection off, a post still in flight, timeouts and log output. init and cleanup give every
 * test a fresh collector and client.
 */
#include "analytics/GAnalytics.h"
#include "analytics/GAnalyticsWorker.h"
#include "LoopbackCollector.h"

#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <QTcpServer>
#include <QtTest>

namespace {
// The braces must be percent-encoded on the wire, which twoHitsKeepAliveThenClose checks.
const QString kClientId = "{2f1c6c8e-9a2b-4c1d-8e7f-0a1b2c3d4e5f}";
// Four hours in milliseconds; staleHitDroppedAndNextSentAtOnce probes the age limit just below, at
// and above this value.
const qint64 kFourHours = 4LL * 60 * 60 * 1000;

// Filled by captureLog while it is the installed message handler; tests clear it before each
// capture.
QStringList logLines;
void captureLog(QtMsgType, const QMessageLogContext&, const QString& text)
{
    logLines << text;
}
}

class AnalyticsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void hitItems_data();
    void hitItems();
    void twoHitsKeepAliveThenClose();
    void serverErrorKeepsHitAndRetries();
    void networkErrorKeepsHit();
    void staleHitDroppedAndNextSentAtOnce();
    void sendingOffHoldsHits();
    void notCollectingDropsHits();
    void togglingSendingDuringPostSendsOnce();
    void silentServerTimesOutAndHitIsRetried();
    void logLevels_data();
    void logLevels();

private:
    // A facade wired to the collector, with a short interval; sending stays
    // off so each test decides when the first attempt happens.
    GAnalytics* makeClient(int intervalMs = 20);
    QStringList baseItems(const QString& type) const;
    static QStringList flat(const LoopbackCollector::Request& req);

    LoopbackCollector* collector = nullptr;
    GAnalytics* client = nullptr;
    // Returned by the worker's clock, so hits are stamped with it and qt follows every move the
    // test makes.
    QDateTime fakeNow;
};

void AnalyticsTest::initTestCase()
{
    QCoreApplication::setApplicationName("Plumora");
    QCoreApplication::setApplicationVersion("1.0.1");
    // The lambda captures this, so the clock always reads whatever fakeNow the running test has
    // set.
    GAnalyticsWorker::setClock([this] { return fakeNow; });
}

void AnalyticsTest::init()
{
    // Reset for every test, so each test's qt values count from the same starting time.
    fakeNow = QDateTime(QDate(2024, 3, 1), QTime(12, 0), Qt::UTC);
    collector = new LoopbackCollector(this);
}

void AnalyticsTest::cleanup()
{
    // client stays null in a test that never calls makeClient, and deleting null does nothing.
    delete client;
    client = nullptr;
    delete collector;
    collector = nullptr;
}

GAnalytics* AnalyticsTest::makeClient(int intervalMs)
{
    // Owned by the test and deleted in cleanup; only the client made last is tracked.
    client = new GAnalytics();
    client->setEndpoint(collector->url());
    client->setClientID(kClientId);
    client->setTrackingID("UA-1234-5");
    // The 20 ms default keeps QTRY waits short.
    client->setSendInterval(intervalMs);
    return client;
}

QStringList AnalyticsTest::baseItems(const QString& type) const
{
    QScreen* screen = QGuiApplication::primaryScreen();
    // Screen size in device pixels, as sr reports it: 1280x720 at a ratio of 2 gives sr=2560x1440.
    const QSize px = screen->size() * screen->devicePixelRatio();
    // The items every hit starts with, in this order. ul is the system locale lower-cased with a
    // dash, so en_US becomes en-us, and vp is sent empty.
    return {"v=1", "tid=UA-1234-5", "cid=" + kClientId, "t=" + type,
            "ul=" + QLocale::system().name().toLower().replace('_', '-'), "vp=",
            QString("sr=%1x%2").arg(px.width()).arg(px.height())};
}

QStringList AnalyticsTest::flat(const LoopbackCollector::Request& req)
{
    QStringList out;
    for (const auto& item : req.items())
        out << item.first + "=" + item.second;
    return out;
}

void AnalyticsTest::hitItems_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QStringList>("items");

    QTest::newRow("event, bare") << "eventBare" << "event"
        << QStringList{"an=Plumora", "av=1.0.1", "ec=General", "ea=M_remove_video"};
    QTest::newRow("event, label, value, custom") << "eventFull" << "event"
        << QStringList{"an=Plumora", "av=1.0.1", "ec=Cat", "ea=Act",
                       "el=C++ 50%20 & a=b é", "ev=42", "cd1=x", "cm2=7"};
    QTest::newRow("event, value 0 is valid") << "eventZero" << "event"
        << QStringList{"an=Plumora", "av=1.0.1", "ec=Cat", "ea=Act", "ev=0"};
    QTest::newRow("screen view") << "screen" << "screenview"
        << QStringList{"cd=Home", "an=Plumora", "av=1.0.1", "cd5=y"};
    QTest::newRow("exception, fatal") << "exFatal" << "exception"
        << QStringList{"an=Plumora", "av=1.0.1", "exd=boom", "exf=1"};
    QTest::newRow("exception, not fatal") << "exMild" << "exception"
        << QStringList{"an=Plumora", "av=1.0.1", "exd=hiccup", "exf=0", "cd1=z"};
    QTest::newRow("session start") << "start" << "event"
        << QStringList{"an=Plumora", "av=1.0.1", "ec=Session", "ea=Start", "sc=start"};
    QTest::newRow("session end") << "end" << "event"
        << QStringList{"an=Plumora", "av=1.0.1", "ec=Session", "ea=End", "sc=end"};
}

void AnalyticsTest::hitItems()
{
    QFETCH(QString, kind);
    QFETCH(QString, type);
    QFETCH(QStringList, items);

    makeClient();
    // Map order, not insertion order, decides the custom items' order.
    QVariantMap custom;
    custom.insert("cm2", 7);
    custom.insert("cd1", "x");
    if (kind == "eventBare")
        client->sendEvent("General", "M_remove_video");
    else if (kind == "eventFull")
        client->sendEvent("Cat", "Act", "C++ 50%20 & a=b é", 42, custom);
    else if (kind == "eventZero")
        client->sendEvent("Cat", "Act", QString(), 0);
    else if (kind == "screen")
        client->sendScreenView("Home", QVariantMap{{"cd5", "y"}});
    else if (kind == "exFatal")
        client->sendException("boom");
    else if (kind == "exMild")
        client->sendException("hiccup", false, QVariantMap{{"cd1", "z"}});
    else if (kind == "start")
        client->startSession();
    else if (kind == "end")
        client->endSession();

    // The clock moves 1500 ms between queuing and sending, which must appear as qt=1500 at the
    // end.
    fakeNow = fakeNow.addMSecs(1500);
    client->setIsSending(true);
    QTRY_COMPARE(collector->requests().size(), 1);
    // Comparing the whole list also proves that no extra item is sent.
    QCOMPARE(flat(collector->requests()[0]), baseItems(type) + items + QStringList{"qt=1500"});
}

void AnalyticsTest::twoHitsKeepAliveThenClose()
{
    makeClient();
    client->sendEvent("General", "G_open_app");
    client->sendEvent("General", "G_import_files");
    client->setIsSending(true);
    QTRY_COMPARE(collector->requests().size(), 2);

    const auto& first = collector->requests()[0];
    const auto& second = collector->requests()[1];
    // The connection is kept open while another hit waits, and the last hit asks for it to be
    // closed.
    QCOMPARE(first.header("Connection"), QByteArray("keep-alive"));
    QCOMPARE(second.header("Connection"), QByteArray("close"));
    QCOMPARE(first.value("ea"), QString("G_open_app"));
    QCOMPARE(second.value("ea"), QString("G_import_files"));

    QCOMPARE(first.method, QByteArray("POST"));
    QCOMPARE(first.path, QByteArray("/collect"));
    QCOMPARE(first.header("Content-Type"), QByteArray("application/x-www-form-urlencoded"));
    QCOMPARE(first.header("User-Agent"), QByteArray("Plumora/1.0.1"));
    // The braced id travels encoded, and the length announced is that of the
    // encoded body (the collector reads exactly that many bytes, so a wrong
    // length would cut the last item or stall the next request).
    QVERIFY(first.body.contains("cid=%7B2f1c6c8e-9a2b-4c1d-8e7f-0a1b2c3d4e5f%7D"));
    QVERIFY(!first.body.contains('{'));
    QVERIFY(first.body.contains("&vp=&sr="));
    QCOMPARE(first.header("Content-Length").toInt(), first.body.size());
    // The clock did not move, so the queue time is 0, and qt is the final item.
    QVERIFY(first.body.endsWith("&qt=0"));
}

void AnalyticsTest::serverErrorKeepsHitAndRetries()
{
    makeClient();
    // The first post is answered with 500. The status queue is then empty, so the retry gets 204.
    collector->queueStatus(500);
    // Each arrival moves the clock on before the reply goes back, so the
    // retry reads a later time than the first attempt.
    connect(collector, &LoopbackCollector::received, this, [this] { fakeNow = fakeNow.addMSecs(3000); });
    client->sendEvent("General", "G_export_files");
    fakeNow = fakeNow.addMSecs(100);
    client->setIsSending(true);

    QTRY_COMPARE(collector->requests().size(), 2);
    const auto& first = collector->requests()[0];
    const auto& retry = collector->requests()[1];
    // The first attempt reads +100 ms. Its reply comes only after the slot has added 3000, so the
    // retry reads 3100.
    QCOMPARE(first.value("qt"), QString("100"));
    QCOMPARE(retry.value("qt"), QString("3100"));
    QStringList a = flat(first), b = flat(retry);
    // With qt, the last item, removed, both attempts must carry identical items.
    a.removeLast();
    b.removeLast();
    QCOMPARE(b, a);

    // The 204 took it off the queue: the next post is the next hit.
    client->sendEvent("General", "G_open_app");
    QTRY_COMPARE(collector->requests().size(), 3);
    QCOMPARE(collector->requests()[2].value("ea"), QString("G_open_app"));
    // A hit sent on its own asks for Connection: close.
    QCOMPARE(collector->requests()[2].header("Connection"), QByteArray("close"));
}

void AnalyticsTest::networkErrorKeepsHit()
{
    makeClient();
    // Listening and then closing reserves a port number with nothing behind it, so the post is
    // refused.
    QTcpServer closed;
    QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
    const quint16 port = closed.serverPort();
    closed.close();
    client->setEndpoint(QUrl(QString("http://127.0.0.1:%1/collect").arg(port)));

    logLines.clear();
    // Kept so it can be restored; otherwise later tests' output would keep landing in logLines.
    QtMessageHandler previous = qInstallMessageHandler(captureLog);
    client->sendEvent("General", "M_add_video");
    client->setIsSending(true);
    // One logged error shows the failure was noticed; the hit must still be waiting in the queue.
    QTRY_VERIFY(logLines.filter("[Analytics] Error posting message: ").size() >= 1);
    qInstallMessageHandler(previous);

    // Pointing the client back at the collector lets the kept hit go through on a later attempt.
    client->setEndpoint(collector->url());
    QTRY_COMPARE(collector->requests().size(), 1);
    QCOMPARE(collector->requests()[0].value("ea"), QString("M_add_video"));
}

void AnalyticsTest::staleHitDroppedAndNextSentAtOnce()
{
    makeClient();
    const QDateTime t0 = fakeNow;
    // Queue order, not queue time, decides what goes first: a fresh hit
    // first starts the chain, then a stale one and a borderline one.
    fakeNow = t0.addMSecs(kFourHours);
    client->sendEvent("Test", "fresh");
    fakeNow = t0;
    client->sendEvent("Test", "stale");
    fakeNow = t0.addMSecs(2);
    client->sendEvent("Test", "borderline");
    // The clock now reads 4h+1 ms. Fresh is 1 ms old, stale is 4h+1 ms old (over the limit) and
    // borderline is 4h-1 ms old.
    fakeNow = t0.addMSecs(kFourHours + 1);

    // After the first arrival only a reply can trigger the next attempt in
    // time: the timer is pushed far beyond the wait of QTRY.
    connect(collector, &LoopbackCollector::received, this, [this] { client->setSendInterval(600000); });
    client->setIsSending(true);

    QTRY_COMPARE(collector->requests().size(), 2);
    QCOMPARE(collector->requests()[0].value("ea"), QString("fresh"));
    QCOMPARE(collector->requests()[1].value("ea"), QString("borderline"));
    // Borderline's age: (4h + 1) - 2 = 4h - 1 ms.
    QCOMPARE(collector->requests()[1].value("qt"), QString::number(kFourHours - 1));
    // Borderline is the last hit left, so it asks to close the connection.
    QCOMPARE(collector->requests()[1].header("Connection"), QByteArray("close"));

    // Exactly four hours is not too old.
    client->sendEvent("Test", "next");
    // next was queued at 4h+1 ms and the clock moves on by four hours, so its age is exactly four
    // hours.
    fakeNow = fakeNow.addMSecs(kFourHours);
    // Restores the short interval, since the long one set on arrival would keep this hit waiting
    // past QTRY.
    client->setSendInterval(20);
    QTRY_COMPARE(collector->requests().size(), 3);
    QCOMPARE(collector->requests()[2].value("ea"), QString("next"));
    QCOMPARE(collector->requests()[2].value("qt"), QString::number(kFourHours));
}

void AnalyticsTest::sendingOffHoldsHits()
{
    makeClient();
    client->sendEvent("Test", "one");
    client->sendEvent("Test", "two");
    // Many intervals pass with sending off.
    QTest::qWait(300);
    // Nothing may have arrived while sending was off, even though hits were queued.
    QCOMPARE(collector->requests().size(), 0);

    client->setIsSending(true);
    QTRY_COMPARE(collector->requests().size(), 2);
    QCOMPARE(collector->requests()[0].value("ea"), QString("one"));
    QCOMPARE(collector->requests()[1].value("ea"), QString("two"));

    // Off again: new hits wait once more.
    client->setIsSending(false);
    client->sendEvent("Test", "three");
    // Many intervals pass with sending off.
    QTest::qWait(300);
    QCOMPARE(collector->requests().size(), 2);
    client->setIsSending(true);
    QTRY_COMPARE(collector->requests().size(), 3);
}

void AnalyticsTest::notCollectingDropsHits()
{
    makeClient();
    // Hits made while collection is off are thrown away, not kept for later.
    client->setCollecting(false);
    client->sendEvent("Test", "dropped");
    client->sendScreenView("Dropped");
    client->sendException("dropped");
    client->setCollecting(true);
    client->sendEvent("Test", "kept");
    client->setIsSending(true);
    // Hits go oldest first: a dropped one kept would arrive before this.
    QTRY_COMPARE(collector->requests().size(), 1);
    QCOMPARE(collector->requests()[0].value("ea"), QString("kept"));
}

void AnalyticsTest::togglingSendingDuringPostSendsOnce()
{
    makeClient();
    // Held replies keep the first post in flight for as long as the test needs.
    collector->hold();
    client->sendEvent("Test", "once");
    client->setIsSending(true);
    QTRY_COMPARE(collector->requests().size(), 1);

    // Off and on restarts the timer while the first post waits for its reply.
    client->setIsSending(false);
    client->setIsSending(true);
    // Many intervals pass; a second post must not start meanwhile.
    QTest::qWait(300);
    QCOMPARE(collector->requests().size(), 1);

    // release answers the held post. The marker arriving second shows the queue moved on and did
    // not resend "once".
    collector->release();
    client->sendEvent("Test", "marker");
    QTRY_COMPARE(collector->requests().size(), 2);
    QCOMPARE(collector->requests()[1].value("ea"), QString("marker"));
}

void AnalyticsTest::silentServerTimesOutAndHitIsRetried()
{
    makeClient();
    // A 200 ms timeout, far below the 5000 ms allowed for the retry to arrive.
    client->setTransferTimeout(200);
    collector->hold();
    client->sendEvent("Test", "waits");
    client->setIsSending(true);
    QTRY_COMPARE(collector->requests().size(), 1);

    // No answer ever comes: the post gives up and the same hit goes again.
    QTRY_VERIFY_WITH_TIMEOUT(collector->requests().size() >= 2, 5000);
    QCOMPARE(collector->requests()[1].value("ea"), QString("waits"));
    // Answers the held sockets before cleanup deletes the collector.
    collector->release();
}

void AnalyticsTest::logLevels_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("expected");

    // Level 0 logs the hit, its query string (starting with v=1) and the sent notice. Level 1 logs
    // only the hit, and level 2 only errors.
    QTest::newRow("debug, sent") << 0 << 204
        << QStringList{"[Analytics] ScreenView: Home", "[Analytics] Query string = v=1&",
                       "[Analytics] Message sent"};
    QTest::newRow("info, sent") << 1 << 204 << QStringList{"[Analytics] ScreenView: Home"};
    QTest::newRow("error, sent") << 2 << 204 << QStringList{};
    QTest::newRow("error, failed") << 2 << 500
        << QStringList{"[Analytics] Error posting message: "};
}

void AnalyticsTest::logLevels()
{
    QFETCH(int, level);
    QFETCH(int, status);
    QFETCH(QStringList, expected);

    makeClient();
    client->setLogLevel(level);
    collector->queueStatus(status);
    logLines.clear();
    QtMessageHandler previous = qInstallMessageHandler(captureLog);
    client->sendScreenView("Home");
    client->setIsSending(true);
    QTRY_COMPARE(collector->requests().size(), 1);
    // Let the reply be handled (and logged).
    client->sendEvent("Test", "marker");
    if (status == 204)
        QTRY_COMPARE(collector->requests().size(), 2);
    else
        QTRY_VERIFY(!logLines.filter("Error posting").isEmpty());
    qInstallMessageHandler(previous);

    QStringList analyticsLines = logLines.filter("[Analytics]");
    // Only the first hit's lines are compared.
    if (status == 204 && level == 0)
        analyticsLines = analyticsLines.mid(0, 3);
    QCOMPARE(analyticsLines.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i)
        QVERIFY2(analyticsLines[i].startsWith(expected[i]), qPrintable(analyticsLines[i]));
}

QTEST_MAIN(AnalyticsTest)
#include "tst_analytics.moc"
