// Desktop helpers: path helpers, rich-text tips, fonts, the system proxy and
// the hand-offs to the desktop. The hand-offs are observed through a URL
// handler for "file" and a stand-in file manager on a private session bus.
#include "TestHome.h"
#include "app/DesktopUtils.h"
#include "platform/FileManager.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

// Records what the application hands to the desktop.
class UrlRecorder : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls << url; }
};

// Stands in for the desktop's file manager service.
class FakeFileManager : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")
public:
    QList<QStringList> shown;
public slots:
    void ShowItems(const QStringList& uris, const QString& startupId)
    {
        Q_UNUSED(startupId);
        shown << uris;
    }
};

class TestDesktopUtils : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void uniqueFileName_data();
    void uniqueFileName();
    void folderPaths_data();
    void folderPaths();
    void htmlTipWrapsText();
    void loadFontFamily_data();
    void loadFontFamily();
    void pickProxy_data();
    void pickProxy();
    void systemProxyFromEnvironment_data();
    void systemProxyFromEnvironment();
    void openersBuildLocalFileUrls();
    void openFileNeedsAProgram_data();
    void openFileNeedsAProgram();
    void showInFolderAsksFileManager();
    void showInFolderOutsideBmpOpensFolder();
    void showInFolderFallsBackWithoutFileManager();

private:
    QTemporaryDir tmp;
    QProcess bus;
    UrlRecorder recorder;
    FakeFileManager fileManager;
};

void TestDesktopUtils::initTestCase()
{
    QVERIFY(tmp.isValid());
    // A private bus without service activation, so only our stand-in answers.
    const QString config = tmp.path() + "/bus.conf";
    QFile conf(config);
    QVERIFY(conf.open(QIODevice::WriteOnly));
    conf.write("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-BUS Bus Configuration 1.0//EN\" "
               "\"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
               "<busconfig><type>session</type>"
               "<listen>unix:tmpdir=" + tmp.path().toUtf8() + "</listen>"
               "<auth>EXTERNAL</auth>"
               "<policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
               "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n");
    conf.close();
    bus.start("dbus-daemon", {"--config-file=" + config, "--nofork", "--print-address=1"});
    QVERIFY(bus.waitForStarted());
    QVERIFY(bus.waitForReadyRead(10000));
    const QByteArray address = bus.readLine().trimmed();
    QVERIFY(!address.isEmpty());
    qputenv("DBUS_SESSION_BUS_ADDRESS", address);

    QDBusConnection service = QDBusConnection::connectToBus(QString(address), "filemanager");
    QVERIFY(service.isConnected());
    QVERIFY(service.registerObject("/org/freedesktop/FileManager1", &fileManager,
                                   QDBusConnection::ExportAllSlots));
    QVERIFY(service.registerService("org.freedesktop.FileManager1"));
    QVERIFY(QDBusConnection::sessionBus().isConnected());

    QDesktopServices::setUrlHandler("file", &recorder, "open");
}

void TestDesktopUtils::cleanupTestCase()
{
    QDesktopServices::unsetUrlHandler("file");
    QDBusConnection::disconnectFromBus("filemanager");
    bus.kill();
    bus.waitForFinished();
}

void TestDesktopUtils::uniqueFileName_data()
{
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty folder") << QStringList() << "clip" << "clip.mp4";
    QTest::newRow("two taken") << QStringList({"clip.mp4", "clip(1).mp4"}) << "clip" << "clip(2).mp4";
    QTest::newRow("gap is reused") << QStringList({"clip.mp4", "clip(2).mp4"}) << "clip" << "clip(1).mp4";
    QTest::newRow("only numbered taken") << QStringList({"clip(1).mp4"}) << "clip" << "clip.mp4";
    QTest::newRow("other extension") << QStringList({"clip.mov"}) << "clip" << "clip.mp4";
    QTest::newRow("apostrophe and blank") << QStringList({"Don't stop.mp4"}) << "Don't stop"
                                          << "Don't stop(1).mp4";
}

void TestDesktopUtils::uniqueFileName()
{
    QFETCH(QStringList, existing);
    QFETCH(QString, base);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    for (const QString& name : existing) {
        QFile f(dir.path() + "/" + name);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    QCOMPARE(::uniqueFileName(dir.path() + "/", base, ".mp4"), expected);
}

void TestDesktopUtils::folderPaths_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("folderPath");
    QTest::addColumn<QString>("nativePath");
#ifdef Q_OS_WIN
    QTest::newRow("back-slashes") << "C:\\Videos" << "C:/Videos/" << "C:\\Videos";
    QTest::newRow("already a folder path") << "C:/Videos/" << "C:/Videos/" << "C:\\Videos\\";
    QTest::newRow("trailing back-slash") << "C:\\Videos\\" << "C:/Videos/" << "C:\\Videos\\";
#else
    // Shown as the system writes paths: a Linux folder keeps its slashes.
    QTest::newRow("back-slashes") << "C:\\Videos" << "C:/Videos/" << "C:\\Videos";
    QTest::newRow("already a folder path") << "C:/Videos/" << "C:/Videos/" << "C:/Videos/";
    QTest::newRow("unix") << "/home/u/Out" << "/home/u/Out/" << "/home/u/Out";
#endif
}

void TestDesktopUtils::folderPaths()
{
    QFETCH(QString, path);
    QFETCH(QString, folderPath);
    QFETCH(QString, nativePath);
    QCOMPARE(toFolderPath(path), folderPath);
    QCOMPARE(toNativePath(path), nativePath);
}

void TestDesktopUtils::htmlTipWrapsText()
{
    QCOMPARE(htmlTip("Close"),
             QString("<html><head/><body><p><span style=\" font-family:'Open Sans','Arial'; "
                     "font-size:8pt; color:#333333;\">Close</span></p></body></html>"));
}

void TestDesktopUtils::loadFontFamily_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("unreadable");
    QTest::newRow("regular") << ":/font/OpenSans-Regular.ttf" << "Open Sans" << false;
    QTest::newRow("not a font") << ":/qss/tessaly.qss" << "" << false;
    QTest::newRow("missing") << ":/font/None.ttf" << "" << true;
}

void TestDesktopUtils::loadFontFamily()
{
    QFETCH(QString, path);
    QFETCH(QString, family);
    QFETCH(bool, unreadable);
    if (unreadable)
        QTest::ignoreMessage(QtWarningMsg, "Open font file error");
    QCOMPARE(::loadFontFamily(path), family);
}

void TestDesktopUtils::pickProxy_data()
{
    QTest::addColumn<QList<QNetworkProxy>>("proxies");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("credentials");
    const QNetworkProxy direct(QNetworkProxy::NoProxy);
    const QNetworkProxy deflt(QNetworkProxy::DefaultProxy);
    QTest::newRow("direct only") << QList<QNetworkProxy>{direct, deflt} << false << "" << "";
    QTest::newRow("port 0: host only")
        << QList<QNetworkProxy>{direct, QNetworkProxy(QNetworkProxy::HttpProxy, "proxy", 0)}
        << true << "proxy" << "";
    QTest::newRow("trimmed, with credentials")
        << QList<QNetworkProxy>{QNetworkProxy(QNetworkProxy::HttpProxy, " proxy ", 3128, " bob ", " pw ")}
        << true << "proxy:3128" << "bob:pw";
    QTest::newRow("user without password")
        << QList<QNetworkProxy>{QNetworkProxy(QNetworkProxy::HttpProxy, "proxy", 8080, "bob", "")}
        << true << "proxy:8080" << "";
    QTest::newRow("blank host skipped, first host wins")
        << QList<QNetworkProxy>{QNetworkProxy(QNetworkProxy::HttpProxy, "  ", 1),
                                QNetworkProxy(QNetworkProxy::HttpProxy, "a", 1),
                                QNetworkProxy(QNetworkProxy::HttpProxy, "b", 2)}
        << true << "a:1" << "";
}

void TestDesktopUtils::pickProxy()
{
    QFETCH(QList<QNetworkProxy>, proxies);
    QFETCH(bool, found);
    QFETCH(QString, address);
    QFETCH(QString, credentials);
    QString a = "stale", c = "stale";
    QCOMPARE(::pickProxy(proxies, a, c), found);
    QCOMPARE(a, address);
    QCOMPARE(c, credentials);
}

// On Linux the system proxy is the http_proxy variable.
void TestDesktopUtils::systemProxyFromEnvironment_data()
{
    QTest::addColumn<QByteArray>("env");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("credentials");
    QTest::newRow("none") << QByteArray() << false << "" << "";
    QTest::newRow("host only") << QByteArray("http://proxy.lan") << true << "proxy.lan" << "";
    QTest::newRow("host and port") << QByteArray("http://proxy.lan:3128") << true << "proxy.lan:3128" << "";
    QTest::newRow("user without password") << QByteArray("http://bob@proxy.lan:3128") << true
                                           << "proxy.lan:3128" << "";
    QTest::newRow("port 65535 given") << QByteArray("http://proxy.lan:65535") << true
                                      << "proxy.lan:65535" << "";
    QTest::newRow("user and password") << QByteArray("http://bob:s3cret@proxy.lan:3128") << true
                                       << "proxy.lan:3128" << "bob:s3cret";
}

void TestDesktopUtils::systemProxyFromEnvironment()
{
    QFETCH(QByteArray, env);
    QFETCH(bool, found);
    QFETCH(QString, address);
    QFETCH(QString, credentials);
    qunsetenv("all_proxy");
    qunsetenv("no_proxy");
    qunsetenv("http_proxy");
    if (!env.isEmpty())
        qputenv("http_proxy", env);
    QString a, c;
    const bool ok = querySystemProxy(a, c);
    qunsetenv("http_proxy");
    QCOMPARE(ok, found);
    QCOMPARE(a, address);
    QCOMPARE(c, credentials);
}

void TestDesktopUtils::openersBuildLocalFileUrls()
{
    recorder.urls.clear();
    const QString folder = tmp.path() + "/My Videos/Don't #1";
    const QString file = folder + "/clip 50%.mp4";
    openFolder(folder);
    openWithDefaultApp(file);
    QCOMPARE(recorder.urls.size(), 2);
    QVERIFY(recorder.urls[0].isValid() && recorder.urls[0].isLocalFile());
    QCOMPARE(recorder.urls[0].toLocalFile(), folder);
    QVERIFY(recorder.urls[1].isValid() && recorder.urls[1].isLocalFile());
    QCOMPARE(recorder.urls[1].toLocalFile(), file);
    QVERIFY(recorder.urls[1].toString(QUrl::FullyEncoded).startsWith("file://" + QUrl::toPercentEncoding(tmp.path(), "/")));
}

// A stand-in for "xdg-mime query default <type>": `body` is the script's
// text after the shebang; the arguments it got are written beside it.
QString mimeQueryScript(const QString& dir, const QByteArray& body)
{
    const QString path = dir + "/xdg-mime-standin";
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString();
    f.write("#!/bin/sh\necho \"$@\" > '" + QFile::encodeName(path) + ".args'\n" + body + "\n");
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

void TestDesktopUtils::openFileNeedsAProgram_data()
{
    QTest::addColumn<QByteArray>("script");  // empty: no such program
    QTest::addColumn<bool>("opened");
    QTest::newRow("a program for MP4") << QByteArray("echo player.desktop") << true;
    QTest::newRow("none for MP4") << QByteArray("exit 0") << false;
    // Nothing known: the desktop's opener has its try.
    QTest::newRow("query fails") << QByteArray("echo oops >&2; exit 4") << true;
    QTest::newRow("no xdg-mime") << QByteArray() << true;
}

void TestDesktopUtils::openFileNeedsAProgram()
{
    QFETCH(QByteArray, script);
    QFETCH(bool, opened);
    recorder.urls.clear();
    const QString program = script.isEmpty() ? tmp.path() + "/no-such-program" : mimeQueryScript(tmp.path(), script);
    QVERIFY(!program.isEmpty());
    FileManager::setMimeQueryProgram(program);
    const QString file = tmp.path() + "/result.mp4";
    const bool result = openWithDefaultApp(file);
    FileManager::setMimeQueryProgram(QString());
    QCOMPARE(result, opened);
    QCOMPARE(recorder.urls.size(), opened ? 1 : 0);
    if (!script.isEmpty()) {
        QFile args(program + ".args");
        QVERIFY(args.open(QIODevice::ReadOnly));
        QCOMPARE(args.readAll(), QByteArray("query default video/mp4\n"));
    }
}

void TestDesktopUtils::showInFolderAsksFileManager()
{
    recorder.urls.clear();
    fileManager.shown.clear();
    const QString file = tmp.path() + "/out dir/clip.mp4";
    showInFolder(file);
    QTRY_COMPARE_WITH_TIMEOUT(fileManager.shown.size(), 1, 10000);
    QCOMPARE(fileManager.shown[0].size(), 1);
    const QUrl shown(fileManager.shown[0][0]);
    QVERIFY(shown.isLocalFile());
    QCOMPARE(shown.toLocalFile(), file);
    // Let a wrong fallback show up before checking that none happened.
    QTest::qWait(200);
    QVERIFY(recorder.urls.isEmpty());
}

void TestDesktopUtils::showInFolderOutsideBmpOpensFolder()
{
    recorder.urls.clear();
    fileManager.shown.clear();
    const QString folder = tmp.path() + QString::fromUtf8("/party \xF0\x9F\x8E\x89");
    showInFolder(folder + "/clip.mp4");
    QCOMPARE(recorder.urls.size(), 1);
    QCOMPARE(recorder.urls[0].toLocalFile(), folder);
    // Let a wrong call to the file manager show up before checking that none happened.
    QTest::qWait(200);
    QVERIFY(fileManager.shown.isEmpty());
}

void TestDesktopUtils::showInFolderFallsBackWithoutFileManager()
{
    QDBusConnection service = QDBusConnection(QStringLiteral("filemanager"));
    QVERIFY(service.unregisterService("org.freedesktop.FileManager1"));
    recorder.urls.clear();
    fileManager.shown.clear();
    const QString folder = tmp.path() + "/plain";
    showInFolder(folder + "/clip.mp4");
    QTRY_COMPARE_WITH_TIMEOUT(recorder.urls.size(), 1, 10000);
    QCOMPARE(recorder.urls[0].toLocalFile(), folder);
    QVERIFY(fileManager.shown.isEmpty());
}

PLUMORA_TEST_MAIN_WITH_HOME(TestDesktopUtils, QApplication)

#include "tst_desktoputils.moc"
