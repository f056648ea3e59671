// Settings store: the first start, upgrades of existing files and repairs of
// a stale current location run in a child copy of this binary (the store is
// a per-process singleton); key/value behaviour runs in this process against
// a fresh store in a temporary home.
#include "TestHome.h"
#include "app/Config.h"
#include "app/SettingsDatabase.h"
#include "app/StoragePath.h"
#include "analytics/AnalyticsStartup.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>
#include <QtTest>

namespace {

// Relative folder below a home where the store keeps its file; it starts and ends with a slash, so
// it joins a home path and a file name with no separator added.
const char* const kPrivate = "/.local/share/Plumora/.10c5d0172/dd03a29b/257bd3/ef764b/";

// Gives the store's file path for a home, that is home, then kPrivate, then the file name. The
// tests open this same file through Fixture to prepare it before a child start or to inspect it
// afterwards.
QString dbFileUnder(const QString& home) { return home + kPrivate + ".vantor.db"; }

// Child mode: open the store in the given home and print the location that
// StoragePath received.
int openStoreChild()
{
    // Set before the store is created, so any path derived from the application name resolves
    // under the name the parent test expects.
    QCoreApplication::setApplicationName("Plumora");
    // Creating the store opens, creates or repairs the file in the child's home before StoragePath
    // is read below.
    SettingsDatabase::instance();
    StoragePath* sp = StoragePath::instance();
    const QString folder = sp->currentLocation(false);
    // Prints two lines, the id first and the folder second; runChild parses them in that order.
    QTextStream(stdout) << sp->currentLocationId() << '\n' << folder << '\n';
    return 0;
}

// A connection of the test's own to a settings file, beside the store's.
class Fixture
{
public:
    // The file path doubles as the connection name, which keeps this connection apart from the
    // default one. Opening creates a 0-byte file when none exists, which the empty-file and
    // client-id tests rely on.
    explicit Fixture(const QString& file) : name(file)
    {
        QDir().mkpath(QFileInfo(file).absolutePath());
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", name);
        db.setDatabaseName(file);
        db.open();
    }
    // Drops the named connection. Tests scope a Fixture in braces so the file is released before
    // the child starts or a second Fixture for the same path is added.
    ~Fixture() { QSqlDatabase::removeDatabase(name); }
    void exec(const QString& sql)
    {
        QSqlQuery q(QSqlDatabase::database(name));
        // QVERIFY2 records a failure with the SQL text and returns from exec, so a failed setup
        // statement shows which one failed.
        QVERIFY2(q.exec(sql), qPrintable(sql));
    }
    QStringList rows(const QString& sql)
    {
        QStringList out;
        QSqlQuery q(QSqlDatabase::database(name));
        // A failed query yields the single entry "<error>", so a comparison fails visibly instead
        // of matching an expected empty list.
        if (!q.exec(sql))
            return {"<error>"};
        while (q.next()) {
            QStringList cols;
            for (int i = 0; i < q.record().count(); ++i)
                cols << q.value(i).toString();
            // Columns of a row are joined with '|'. For example, id 1 and path /h/Videos give
            // "1|/h/Videos", the form the expected lists use.
            out << cols.join('|');
        }
        return out;
    }
    void createSchema()
    {
        // Same statements, spaces included, that firstStartCreatesSchemaAndDefaults expects in
        // sqlite_master, so a file built here looks like one the store made.
        exec("CREATE TABLE location ( id  INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, path  TEXT NOT NULL)");
        exec("CREATE TABLE config ( id  INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, param  TEXT NOT NULL, value  TEXT NOT NULL)");
    }

private:
    QString name;
};

// Child mode: one application start's handling of the analytics client id.
int clientIdChild()
{
    QCoreApplication::setApplicationName("Plumora");
    QTextStream(stdout) << AnalyticsStartup::run() << '\n';
    return 0;
}

// id stays -99 when the child timed out, exited nonzero or printed fewer than two lines, so any
// comparison with a real id fails.
struct ChildResult { int id = -99; QString folder; QStringList lines; };

ChildResult runChild(const QString& home, const QString& mode = "--open-store")
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // HOME and the XDG folders all point into the temporary home, so the child's data, config and
    // cache paths land there and not in the real account.
    env.insert("HOME", home);
    env.insert("XDG_DATA_HOME", home + "/.local/share");
    env.insert("XDG_CONFIG_HOME", home + "/.config");
    env.insert("XDG_CACHE_HOME", home + "/.cache");
    // Removed so it cannot point the video folder away from home + "/Videos", which makeHome
    // creates and the tests expect.
    env.remove("XDG_VIDEOS_DIR");
    QProcess p;
    p.setProcessEnvironment(env);
    // Starts this same test binary with a mode flag; main sends the flag to openStoreChild or
    // clientIdChild instead of the test runner.
    p.start(QCoreApplication::applicationFilePath(), {mode});
    ChildResult r;
    // A child that takes longer than 60 seconds or exits nonzero leaves the result at its
    // defaults.
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return r;
    // The trailing newline leaves an empty last element, so the two printed values are lines[0]
    // and lines[1]. The --client-id mode uses only lines[0].
    const QStringList lines = QString::fromUtf8(p.readAllStandardOutput()).split('\n');
    r.lines = lines;
    if (lines.size() >= 2) {
        r.id = lines[0].toInt();
        r.folder = lines[1];
    }
    return r;
}

}  // namespace

class TestSettings : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void firstStartCreatesSchemaAndDefaults();
    void emptyOrHalfMadeFileHeals_data();
    void emptyOrHalfMadeFileHeals();
    void clientIdKeptAcrossStarts();
    void onlyTheUserCanRead_data();
    void onlyTheUserCanRead();
    void olderSchemaSwitchesBackToSourceFolder();
    void staleCurrentLocation_data();
    void staleCurrentLocation();
    void sameKeyTwiceKeepsOneRow();
    void useLocationReusesOrInserts();
    void valuesRoundTripIntact_data();
    void valuesRoundTripIntact();
    void upgradeNotice_data();
    void upgradeNotice();
    void configAccessors();
    void outputChoices();
    void passwordComesFromUserSettings();

private:
    QTemporaryDir tmp;
    QString makeHome(const QString& name)
    {
        const QString home = tmp.path() + "/" + name;
        // Every home gets a Videos folder, so the default location exists when a child starts.
        QDir().mkpath(home + "/Videos");
        return home;
    }
    QSqlQuery query(const QString& sql)
    {
        // Runs on the default connection, the same one the in-process store's rows are counted
        // through in the tests below.
        QSqlQuery q(QSqlDatabase::database());
        q.exec(sql);
        return q;
    }
    int count(const QString& sql)
    {
        QSqlQuery q = query(sql);
        // Returns -1 when the query fails or yields no row, which never equals a real count.
        return q.next() ? q.value(0).toInt() : -1;
    }
};

void TestSettings::initTestCase()
{
    QVERIFY(tmp.isValid());
    QCoreApplication::setApplicationName("Plumora");
}

void TestSettings::firstStartCreatesSchemaAndDefaults()
{
    const QString home = makeHome("first");
    const ChildResult r = runChild(home);
    // First start: location 1 is the Videos folder, reported here without a trailing slash.
    QCOMPARE(r.id, 1);
    QCOMPARE(r.folder, home + "/Videos");

    Fixture f(dbFileUnder(home));
    // Ordering by rowid gives creation order, location before config. sqlite_sequence is left out
    // because it is SQLite's own table for AUTOINCREMENT.
    QCOMPARE(f.rows("SELECT name, sql FROM sqlite_master WHERE type = 'table' AND name != 'sqlite_sequence' ORDER BY rowid"),
             QStringList({
                 "location|CREATE TABLE location ( id  INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, path  TEXT NOT NULL)",
                 "config|CREATE TABLE config ( id  INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, param  TEXT NOT NULL, value  TEXT NOT NULL)",
             }));
    QCOMPARE(f.rows("SELECT param, value FROM config ORDER BY param"),
             QStringList({"CurLocationId|1", "dbversion|3", "is_use_source_path|1"}));
    // The first start writes exactly one location row, the Videos folder, as id 1.
    QCOMPARE(f.rows("SELECT id, path FROM location"), QStringList({"1|" + home + "/Videos"}));

    // A second start keeps the file as it is and restores location 1.
    const ChildResult again = runChild(home);
    QCOMPARE(again.id, 1);
    // On the second start the restored folder carries a trailing slash, unlike the first start's
    // value.
    QCOMPARE(again.folder, home + "/Videos/");
    // Still three config rows, so the defaults were not inserted a second time.
    QCOMPARE(f.rows("SELECT count(*) FROM config"), QStringList({"3"}));
}

void TestSettings::emptyOrHalfMadeFileHeals_data()
{
    QTest::addColumn<QString>("state");
    QTest::newRow("0-byte file") << "empty";
    QTest::newRow("first start cut after one table") << "location only";
    QTest::newRow("tables without rows") << "tables";
}

void TestSettings::emptyOrHalfMadeFileHeals()
{
    QFETCH(QString, state);
    // The home name is built from the state with spaces replaced, for example
    // "heal-location-only".
    const QString home = makeHome("heal-" + QString(state).replace(' ', '-'));
    {
        Fixture f(dbFileUnder(home));
        if (state == "location only")
            f.exec("CREATE TABLE location ( id  INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, path  TEXT NOT NULL)");
        else if (state == "tables")
            f.createSchema();
    }
    // Checks the setup itself: only the "empty" state leaves a 0-byte file, while the other two
    // states have written tables.
    QCOMPARE(QFileInfo(dbFileUnder(home)).size() == 0, state == "empty");
    const ChildResult r = runChild(home);
    QCOMPARE(r.id, 1);

    Fixture f(dbFileUnder(home));
    QCOMPARE(f.rows("SELECT name FROM sqlite_master WHERE type = 'table' AND name != 'sqlite_sequence' ORDER BY name"),
             QStringList({"config", "location"}));
    QCOMPARE(f.rows("SELECT param, value FROM config ORDER BY param"),
             QStringList({"CurLocationId|1", "dbversion|3", "is_use_source_path|1"}));
    QCOMPARE(f.rows("SELECT id, path FROM location"), QStringList({"1|" + home + "/Videos"}));
}

void TestSettings::clientIdKeptAcrossStarts()
{
    const QString home = makeHome("client-id");
    { Fixture f(dbFileUnder(home)); }
    QCOMPARE(QFileInfo(dbFileUnder(home)).size(), 0);
    const QString first = runChild(home, "--client-id").lines.value(0);
    const QString second = runChild(home, "--client-id").lines.value(0);
    // The first start must print a lowercase GUID in braces, and the second start must print the
    // same one, read back from the store.
    QVERIFY2(QRegularExpression("^\\{[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}\\}$").match(first).hasMatch(),
             qPrintable(first));
    QCOMPARE(second, first);
}

void TestSettings::onlyTheUserCanRead_data()
{
    QTest::addColumn<bool>("existingLoose");
    QTest::newRow("first start") << false;
    QTest::newRow("files of an older start, readable by all") << true;
}

void TestSettings::onlyTheUserCanRead()
{
    QFETCH(bool, existingLoose);
    const QString home = makeHome(QString("modes%1").arg(existingLoose));
    const QString dataDir = home + "/.local/share/Plumora";
    if (existingLoose) {
        { Fixture f(dbFileUnder(home)); f.createSchema(); }
        // Loose modes from an older start: the file is readable by group and others, and the
        // folder is listable by others.
        QVERIFY(QFile::setPermissions(dbFileUnder(home), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                      | QFileDevice::ReadGroup | QFileDevice::ReadOther));
        QVERIFY(QFile::setPermissions(dataDir, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                      | QFileDevice::ExeOwner | QFileDevice::ReadOther | QFileDevice::ExeOther));
    }
    QCOMPARE(runChild(home).id, 1);
    const auto owner = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    // Mask of all nine permission bits, so the comparisons ignore Qt's separate user bits.
    const auto all = owner | QFileDevice::ExeOwner | QFileDevice::ReadGroup | QFileDevice::WriteGroup
                   | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::WriteOther
                   | QFileDevice::ExeOther;
    // After one start, whether fresh or over loose files, the folder is owner-only with execute
    // (0700) and the file is owner read/write only (0600).
    QCOMPARE(QFileInfo(dataDir).permissions() & all, owner | QFileDevice::ExeOwner);
    QCOMPARE(QFileInfo(dbFileUnder(home)).permissions() & all, owner);
}

void TestSettings::olderSchemaSwitchesBackToSourceFolder()
{
    const QString home = makeHome("v2");
    QDir().mkpath(home + "/out");
    {
        Fixture f(dbFileUnder(home));
        f.createSchema();
        f.exec("INSERT INTO location(id, path) VALUES(1, '" + home + "/Videos')");
        f.exec("INSERT INTO location(id, path) VALUES(2, '" + home + "/out')");
        // A version 2 file with is_use_source_path off and location 2 as current.
        f.exec("INSERT INTO config(param, value) VALUES('dbversion', '2')");
        f.exec("INSERT INTO config(param, value) VALUES('is_use_source_path', '0')");
        f.exec("INSERT INTO config(param, value) VALUES('CurLocationId', '2')");
        f.exec("INSERT INTO config(param, value) VALUES('open_video_dir', '/clips')");
    }
    const ChildResult r = runChild(home);
    // Location 2 stays current and is reported with a trailing slash.
    QCOMPARE(r.id, 2);
    QCOMPARE(r.folder, home + "/out/");

    Fixture f(dbFileUnder(home));
    // The upgrade raises dbversion to 3 and sets is_use_source_path to 1. It keeps CurLocationId
    // and unrelated keys such as open_video_dir.
    QCOMPARE(f.rows("SELECT param, value FROM config ORDER BY param"),
             QStringList({"CurLocationId|2", "dbversion|3", "is_use_source_path|1",
                          "open_video_dir|/clips"}));
}

void TestSettings::staleCurrentLocation_data()
{
    QTest::addColumn<bool>("rowOneTaken");
    QTest::addColumn<int>("expectedId");
    QTest::addColumn<QStringList>("expectedRows");
    // "@" stands for the home folder.
    QTest::newRow("no row 1: Videos becomes row 1") << false << 1
        << QStringList({"1|@/Videos", "5|/elsewhere"});
    // With id 1 occupied, inserting the Videos folder as id 1 fails and the store records id 0.
    // The folder still reports home + "/Videos".
    QTest::newRow("row 1 taken: insert fails, id 0") << true << 0
        << QStringList({"1|/first", "5|/elsewhere"});
}

void TestSettings::staleCurrentLocation()
{
    QFETCH(bool, rowOneTaken);
    QFETCH(int, expectedId);
    QFETCH(QStringList, expectedRows);
    const QString home = makeHome(QString("stale%1").arg(rowOneTaken));
    {
        Fixture f(dbFileUnder(home));
        f.createSchema();
        if (rowOneTaken)
            f.exec("INSERT INTO location(id, path) VALUES(1, '/first')");
        f.exec("INSERT INTO location(id, path) VALUES(5, '/elsewhere')");
        f.exec("INSERT INTO config(param, value) VALUES('dbversion', '3')");
        // CurLocationId 9 points at no location row, so the start has to repair it.
        f.exec("INSERT INTO config(param, value) VALUES('CurLocationId', '9')");
    }
    const ChildResult r = runChild(home);
    QCOMPARE(r.id, expectedId);
    QCOMPARE(r.folder, home + "/Videos");

    Fixture f(dbFileUnder(home));
    // Fills in the home folder for "@" now that the home path is known.
    expectedRows.replaceInStrings("@", home);
    // Row 5 survives in both cases. Only a free id 1 receives the Videos folder.
    QCOMPARE(f.rows("SELECT id, path FROM location ORDER BY id"), expectedRows);
    // The stored current id matches what the child reported: 1 or 0.
    QCOMPARE(f.rows("SELECT value FROM config WHERE param = 'CurLocationId'"),
             QStringList({QString::number(expectedId)}));
}

void TestSettings::sameKeyTwiceKeepsOneRow()
{
    SettingsDatabase* db = SettingsDatabase::instance();
    db->setValue("open_video_dir", "/a");
    // A second set on the same key replaces the value instead of adding a row; the count below
    // checks it.
    db->setValue("open_video_dir", "/b");
    QCOMPARE(db->getValue("open_video_dir"), QString("/b"));
    QCOMPARE(count("SELECT count(*) FROM config WHERE param = 'open_video_dir'"), 1);
    // A missing key reads as an empty string, so callers that convert it with toInt get 0.
    QCOMPARE(db->getValue("no_such_key"), QString());
    QCOMPARE(db->getValue("no_such_key").toInt(), 0);
}

void TestSettings::useLocationReusesOrInserts()
{
    SettingsDatabase* db = SettingsDatabase::instance();
    const QString videos = QStandardPaths::writableLocation(QStandardPaths::MoviesLocation);
    // Expects row 1 of this process's store to hold the movies location, and choosing it makes id
    // 1 current.
    QCOMPARE(db->useLocation(videos), 1);
    QCOMPARE(db->getValue("CurLocationId"), QString("1"));

    const int rowsBefore = count("SELECT count(*) FROM location");
    // An unknown path is inserted and becomes current; its id is above 1 because row 1 is taken.
    const int added = db->useLocation("/srv/new/");
    QVERIFY(added > 1);
    QCOMPARE(db->getValue("CurLocationId"), QString::number(added));
    QCOMPARE(count("SELECT count(*) FROM location"), rowsBefore + 1);

    // Both paths are found again by lookup, so no row is added. The last call leaves the new id as
    // current.
    QCOMPARE(db->useLocation(videos), 1);
    QCOMPARE(db->useLocation("/srv/new/"), added);
    QCOMPARE(db->getValue("CurLocationId"), QString::number(added));
    QCOMPARE(count("SELECT count(*) FROM location"), rowsBefore + 1);
}

void TestSettings::valuesRoundTripIntact_data()
{
    QTest::addColumn<QString>("value");
    QTest::newRow("apostrophe") << "/home/u/Don't/out/";
    // Value shaped like SQL. It must be stored as text, and the table check at the end shows that
    // config still exists.
    QTest::newRow("injection") << "x'); DROP TABLE config;--";
    QTest::newRow("quotes and placeholders") << "\"%1\" '%2' ? :param";
    QTest::newRow("non-ASCII") << QString::fromUtf8("/home/ü/Vidéos/\xF0\x9F\x8E\xAC/");
    // A null QString, which must also come back equal.
    QTest::newRow("empty") << QString();
}

void TestSettings::valuesRoundTripIntact()
{
    QFETCH(QString, value);
    SettingsDatabase* db = SettingsDatabase::instance();
    db->setValue("open_image_dir", value);
    QCOMPARE(db->getValue("open_image_dir"), value);
    // The same value used as a key must work too.
    db->setValue(value, "as key");
    QCOMPARE(db->getValue(value), QString("as key"));

    // Choosing the value as a path twice gives the same id, so the lookup matches it exactly.
    const int id = db->useLocation(value);
    QVERIFY(id > 0);
    QCOMPARE(db->useLocation(value), id);
    QSqlQuery q(QSqlDatabase::database());
    // Reads the path back through a bound query that bypasses the store, so it sees the raw stored
    // text.
    q.prepare("SELECT path FROM location WHERE id = ?");
    q.addBindValue(id);
    QVERIFY(q.exec() && q.next());
    QCOMPARE(q.value(0).toString(), value);

    QCOMPARE(count("SELECT count(*) FROM sqlite_master WHERE name IN ('config', 'location')"), 2);
}

void TestSettings::upgradeNotice_data()
{
    QTest::addColumn<QString>("storedVersion");  // null: key absent
    QTest::addColumn<int>("flag");               // -1: key absent
    QTest::addColumn<QString>("running");
    QTest::addColumn<bool>("pending");
    QTest::newRow("clean account") << QString() << -1 << "1.0.1" << false;
    QTest::newRow("after upgrade 1.0.1 -> 1.0.2") << "1.0.1" << 1 << "1.0.2" << true;
    QTest::newRow("installer never ran") << "1.0.1" << 1 << "1.0.1" << false;
    QTest::newRow("already shown") << "1.0.1" << 0 << "1.0.2" << false;
    QTest::newRow("older version before") << "1.0.0" << 1 << "1.0.1" << true;
    QTest::newRow("downgrade") << "1.0.2" << 1 << "1.0.1" << false;
    // Removing the dots made 1.0.10 (1010) look newer than 1.1.0 (110).
    QTest::newRow("1.0.9 -> 1.0.10") << "1.0.9" << 1 << "1.0.10" << true;
    QTest::newRow("1.1.0 -> 1.0.10 is a downgrade") << "1.1.0" << 1 << "1.0.10" << false;
    // Nothing to compare with: no notice rather than a wrong one.
    QTest::newRow("flag without version") << QString() << 1 << "1.0.1" << false;
}

void TestSettings::upgradeNotice()
{
    QFETCH(QString, storedVersion);
    QFETCH(int, flag);
    QFETCH(QString, running);
    QFETCH(bool, pending);
    // The store is shared by all rows, so both keys are cleared for each row to start from its own
    // data.
    query("DELETE FROM config WHERE param IN ('version_before_upgrade', 'version_upgrade_success_dialog')");
    SettingsDatabase* db = SettingsDatabase::instance();
    if (!storedVersion.isNull())
        db->setValue("version_before_upgrade", storedVersion);
    if (flag >= 0)
        db->setValue("version_upgrade_success_dialog", QString::number(flag));
    // The version of the running build, the one compared with the stored one.
    QCoreApplication::setApplicationVersion(running);
    QCOMPARE(Config::instance()->isUpgradeNoticePending(), pending);

    // Shown once: the main window stores (false, current) afterwards.
    Config::instance()->setUpgradeNotice(false, running);
    QCOMPARE(db->getValue("version_upgrade_success_dialog"), QString("0"));
    QCOMPARE(db->getValue("version_before_upgrade"), running);
    QVERIFY(!Config::instance()->isUpgradeNoticePending());
    // Clears the version set for this row so later tests do not read it.
    QCoreApplication::setApplicationVersion(QString());
}

void TestSettings::configAccessors()
{
    Config* c = Config::instance();
    // This in-process store starts with no client id.
    QCOMPARE(c->gaClientId(), QString());
    c->setGaClientId("{1b4e28ba-2fa1-11d2-883f-0016d3cca427}");
    QCOMPARE(c->gaClientId(), QString("{1b4e28ba-2fa1-11d2-883f-0016d3cca427}"));
    c->setOpenVideoDir("/v/");
    QCOMPARE(c->openVideoDir(), QString("/v/"));

    // Unset manifest version reads as the running one.
    QCOMPARE(c->appVersion(), QString("1.0.1"));
    c->setAppVersion("1.2.0");
    QCOMPARE(c->appVersion(), QString("1.2.0"));

    // Records a pending notice from the running version; the next line shows that version is
    // 1.0.1.
    c->setUpgradeNotice(true, Config::runningVersion());
    QCOMPARE(SettingsDatabase::instance()->getValue("version_upgrade_success_dialog"), QString("1"));
    QCOMPARE(SettingsDatabase::instance()->getValue("version_before_upgrade"), QString("1.0.1"));

    // Endpoint used when no ga_endpoint key is stored; the tracking id is empty by default. Both
    // are overridden by setConfigKeyValue below.
    QCOMPARE(c->analyticsEndpoint(), QString("https://www.google-analytics.com/collect"));
    QCOMPARE(c->analyticsTrackingId(), QString());
    c->setConfigKeyValue("ga_endpoint", "http://127.0.0.1:9/collect");
    c->setConfigKeyValue("ga_tracking_id", "UA-1-2");
    QCOMPARE(c->analyticsEndpoint(), QString("http://127.0.0.1:9/collect"));
    QCOMPARE(c->analyticsTrackingId(), QString("UA-1-2"));

    // readConfigKey must emit configValueChanged once, carrying the key and its stored value.
    QSignalSpy spy(c, &Config::configValueChanged);
    c->readConfigKey("ga_tracking_id");
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy[0][0].toString(), QString("ga_tracking_id"));
    QCOMPARE(spy[0][1].toString(), QString("UA-1-2"));
}

// The output's encode choices are stored in the settings database and
// read as "Same as source" from an empty or foreign value.
void TestSettings::outputChoices()
{
    Config* c = Config::instance();
    SettingsDatabase* db = SettingsDatabase::instance();
    // With the keys removed, the defaults apply: same quality as the source, and both switches
    // off.
    query("DELETE FROM config WHERE param IN ('output_quality', 'keep_source_codec', 'use_graphics_card')");
    QCOMPARE(c->outputQuality(), EncodePlan::Quality::SameAsSource);
    QVERIFY(!c->keepSourceCodec());
    QVERIFY(!c->useGraphicsCard());

    c->setOutputQuality(EncodePlan::Quality::Lossless);
    c->setKeepSourceCodec(true);
    c->setUseGraphicsCard(true);
    // The quality is stored as a lowercase word, "lossless" for Lossless.
    QCOMPARE(db->getValue("output_quality"), QString("lossless"));
    QCOMPARE(c->outputQuality(), EncodePlan::Quality::Lossless);
    QVERIFY(c->keepSourceCodec());
    QVERIFY(c->useGraphicsCard());
    c->setOutputQuality(EncodePlan::Quality::Smaller);
    QCOMPARE(c->outputQuality(), EncodePlan::Quality::Smaller);
    c->setKeepSourceCodec(false);
    QVERIFY(!c->keepSourceCodec());

    // A word that names no quality reads back as SameAsSource.
    db->setValue("output_quality", "ultra");
    QCOMPARE(c->outputQuality(), EncodePlan::Quality::SameAsSource);
}

void TestSettings::passwordComesFromUserSettings()
{
    // With no database/password key in the user INI file the built-in default is returned. A new
    // value is returned after the key is written, so the setting is read on each call.
    QCOMPARE(SettingsDatabase::connectionPassword(), QString("wqzp7316"));
    {
        QSettings ini(QSettings::IniFormat, QSettings::UserScope, "Plumora", "Plumora");
        // Checks that the INI file lies under this process's XDG_CONFIG_HOME before writing to it.
        QVERIFY(ini.fileName().startsWith(qEnvironmentVariable("XDG_CONFIG_HOME")));
        // The closing brace destroys the QSettings object, which writes the change out before the
        // read below.
        ini.setValue("database/password", "changed");
    }
    QCOMPARE(SettingsDatabase::connectionPassword(), QString("changed"));
}

int main(int argc, char** argv)
{
    // Child modes run without TestHome or the test runner; the environment set by runChild decides
    // their home.
    if (argc > 1 && qstrcmp(argv[1], "--open-store") == 0) {
        QCoreApplication app(argc, argv);
        return openStoreChild();
    }
    if (argc > 1 && qstrcmp(argv[1], "--client-id") == 0) {
        QCoreApplication app(argc, argv);
        return clientIdChild();
    }
    TestHome home;
    QCoreApplication app(argc, argv);
    TestSettings tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_settings.moc"
