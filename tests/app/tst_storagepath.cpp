// Storage paths: data folder layout, the language file and locale fallback,
// and the current output folder with its announcements.
#include "TestHome.h"
#include "app/SettingsDatabase.h"
#include "app/StoragePath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>

// QtTest runs these slots in the order they are declared, and the order matters here:
// localeFallback checks that no language file exists, which holds only because languageFile
// deletes it after each of its rows.
class TestStoragePath : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void folderLayout();
    void languageFile_data();
    void languageFile();
    void localeFallback_data();
    void localeFallback();
    void chooseBackslashedFolderAndReuseId();
    void deletedOutputFolderFallsBackToVideos();

private:
    // Both are set once in initTestCase; videos is also the location the fallback test expects
    // back, written without a trailing slash.
    QString home;
    QString videos;
};

// The application name is set before any StoragePath call, because the expected data folder
// carries that name.
void TestStoragePath::initTestCase()
{
    QCoreApplication::setApplicationName("Plumora");
    home = QDir::homePath();
    videos = QStandardPaths::writableLocation(QStandardPaths::MoviesLocation);
    // Checks the test's own setup: the movies location must be home + "/Videos", which the
    // language file path and the fallback test both depend on.
    QCOMPARE(videos, home + "/Videos");
}

void TestStoragePath::folderLayout()
{
    // Paths from dataDir and downloadingDir end with a separator; databaseFile names a file, so
    // its path does not.
    const QString data = home + "/.local/share/Plumora/";
    QCOMPARE(StoragePath::dataDir(), data);
    QCOMPARE(StoragePath::databaseFile(),
             data + ".10c5d0172/dd03a29b/257bd3/ef764b/.vantor.db");
    // After these calls, the database's folder and the downloading folder must exist on disk, not
    // only as path strings.
    QVERIFY(QDir(data + ".10c5d0172/dd03a29b/257bd3/ef764b").exists());
    QCOMPARE(StoragePath::downloadingDir(), data + ".10c5d0172/5a869/58bb80/downloading/");
    QVERIFY(QDir(StoragePath::downloadingDir()).exists());
    // The language file sits in home next to the Videos folder, outside the data folder.
    QCOMPARE(StoragePath::languageFile(), home + "/Videos.lan");
}

void TestStoragePath::languageFile_data()
{
    // Each row is the file's raw bytes and the code languageCode must return for them. The rows
    // fix these rules: a trailing CR LF is cut but a lone LF is not, only the first line counts,
    // names match case-sensitively, an unknown name comes back as written, and English or an empty
    // file give an empty code.
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("code");
    QTest::newRow("German CR LF") << QByteArray("German\r\n") << "de";
    QTest::newRow("English") << QByteArray("English") << "";
    QTest::newRow("Netherlands") << QByteArray("Netherlands\r\n") << "nl";
    QTest::newRow("unknown name") << QByteArray("xx") << "xx";
    QTest::newRow("lone LF kept") << QByteArray("German\n") << "German\n";
    QTest::newRow("first line only") << QByteArray("Japanese\r\nGerman\r\n") << "ja";
    QTest::newRow("case matters") << QByteArray("german") << "german";
    QTest::newRow("empty file") << QByteArray() << "";
}

void TestStoragePath::languageFile()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, code);
    QFile f(StoragePath::languageFile());
    // Truncate stops a shorter row from keeping bytes left over from the row before it.
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(content);
    f.close();
    // The system locale must not matter while the file exists.
    QLocale::setDefault(QLocale(QLocale::French));
    QCOMPARE(StoragePath::languageCode(), code);
    // Putting back the C locale and deleting the file lets the next row and localeFallback start
    // with no file. A failing QCOMPARE returns before these lines and leaves both behind.
    QLocale::setDefault(QLocale::c());
    QFile::remove(StoragePath::languageFile());
}

void TestStoragePath::localeFallback_data()
{
    // The language is stored as an int in the table and cast back to QLocale::Language in
    // localeFallback.
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("code");
    QTest::newRow("Dutch") << int(QLocale::Dutch) << "nl";
    QTest::newRow("Japanese") << int(QLocale::Japanese) << "ja";
    QTest::newRow("Portuguese") << int(QLocale::Portuguese) << "pt";
    // English and Chinese both give an empty code, so only some languages map to a code.
    QTest::newRow("English") << int(QLocale::English) << "";
    QTest::newRow("Chinese") << int(QLocale::Chinese) << "";
}

void TestStoragePath::localeFallback()
{
    QFETCH(int, language);
    QFETCH(QString, code);
    // This is a precondition: if a language file were present, its content would decide the code
    // instead of the locale.
    QVERIFY(!QFile::exists(StoragePath::languageFile()));
    QLocale::setDefault(QLocale(QLocale::Language(language)));
    QCOMPARE(StoragePath::languageCode(), code);
    QLocale::setDefault(QLocale::c());
}

// Choosing a folder stores it under a location id above 1, saves that id as CurLocationId in the
// settings, and later announces it through sUseLocation. The same folder spelled with backslashes,
// with a trailing slash or without one finds the same id and adds no new one.
void TestStoragePath::chooseBackslashedFolderAndReuseId()
{
    const QString out = home + "/Out";
    QVERIFY(QDir().mkpath(out));
    StoragePath* sp = StoragePath::instance();
    SettingsDatabase* db = SettingsDatabase::instance();
    // The spy is attached before chooseLocation so that the later emission is recorded.
    QSignalSpy located(sp, &StoragePath::sUseLocation);

    sp->chooseLocation(QString(out).replace('/', '\\'));
    const int id = sp->currentLocationId();
    // Id 1 is the Videos location, as the fallback test shows, so a chosen folder gets a higher
    // id.
    QVERIFY(id > 1);
    QCOMPARE(sp->currentLocation(false), out + "/");
    QCOMPARE(db->getValue("CurLocationId"), QString::number(id));
    // The delayed announcement names the normalised folder.
    QVERIFY(located.wait(5000));
    // The signal carries the id as its first argument and the normalised path, with its trailing
    // slash, as its second.
    QCOMPARE(located.last()[0].toInt(), id);
    QCOMPARE(located.last()[1].toString(), out + "/");

    // Both spellings resolve to the folder already stored, so neither the id nor the saved setting
    // changes.
    sp->chooseLocation(out + "/");
    QCOMPARE(sp->currentLocationId(), id);
    sp->chooseLocation(out);
    QCOMPARE(sp->currentLocationId(), id);
    QCOMPARE(db->getValue("CurLocationId"), QString::number(id));
}

// When the stored folder has been deleted, asking for the current location switches back to
// Videos. The call returns the Videos path, emits sUseLocation(1, Videos) and
// sUseSourcePath(false) once each, and saves 1 as CurLocationId.
void TestStoragePath::deletedOutputFolderFallsBackToVideos()
{
    const QString gone = home + "/Gone";
    QVERIFY(QDir().mkpath(gone));
    StoragePath* sp = StoragePath::instance();
    sp->chooseLocation(gone);
    // This is set before the spies exist, so any signal it sends is not counted below.
    sp->setUseSourcePath(false);
    QVERIFY(sp->currentLocationId() > 1);
    QVERIFY(QDir(gone).removeRecursively());

    QSignalSpy located(sp, &StoragePath::sUseLocation);
    QSignalSpy mode(sp, &StoragePath::sUseSourcePath);
    // Videos comes back exactly as QStandardPaths gives it, without the trailing slash that a
    // chosen folder has.
    QCOMPARE(sp->currentLocation(false), videos);
    // The counts are checked without waiting, so both signals must be emitted within the
    // currentLocation call itself.
    QCOMPARE(located.count(), 1);
    QCOMPARE(located[0][0].toInt(), 1);
    QCOMPARE(located[0][1].toString(), videos);
    QCOMPARE(mode.count(), 1);
    QCOMPARE(mode[0][0].toBool(), false);
    QCOMPARE(sp->currentLocationId(), 1);
    QCOMPARE(SettingsDatabase::instance()->getValue("CurLocationId"), QString("1"));
    QVERIFY(!sp->isUseSourcePath());
}

PLUMORA_TEST_MAIN_WITH_HOME(TestStoragePath, QCoreApplication)

#include "tst_storagepath.moc"
