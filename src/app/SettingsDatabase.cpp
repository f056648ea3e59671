#include "SettingsDatabase.h"

#include "DesktopUtils.h"
#include "StoragePath.h"

#include <QFile>
#include <QSettings>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QVariant>

namespace {
// A null QString binds as SQL NULL, which the NOT NULL columns refuse; bind
// it as empty text like any other empty value.
QString text(const QString& s)
{
    return s.isNull() ? QStringLiteral("") : s;
}
}  // namespace

SettingsDatabase* SettingsDatabase::instance()
{
    static SettingsDatabase* s = nullptr;
    if (!s) {
        // Published before the open: StoragePath calls back into the store
        // while the open is under way and must reach this same object.
        s = new SettingsDatabase;
        s->open();
    }
    return s;
}

SettingsDatabase::SettingsDatabase() = default;

// The password sits in the user's config folder (Plumora/Plumora.ini, key
// database/password) so it can be changed without rebuilding; the SQLite
// driver itself does not use it.
QString SettingsDatabase::connectionPassword()
{
    QSettings ini(QSettings::IniFormat, QSettings::UserScope, "Plumora", "Plumora");
    return ini.value("database/password", QStringLiteral("wqzp7316")).toString();
}

void SettingsDatabase::open()
{
    const QString path = StoragePath::databaseFile();
    // Only the user may read the settings; the file is made private before
    // SQLite writes anything into it (its journals take the same mode).
    if (!QFile::exists(path)) {
        QFile create(path);
        create.open(QIODevice::WriteOnly | QIODevice::NewOnly);
    }
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    m_db = QSqlDatabase::addDatabase("QSQLITE");
    m_db.setDatabaseName(path);
    m_db.setUserName("root");
    m_db.setPassword(connectionPassword());
    m_db.open();

    // At every start, so a file that is empty or was cut short while it was
    // first made gets its tables and default rows.
    QSqlQuery q1(m_db);
    q1.prepare("CREATE TABLE IF NOT EXISTS location ( id  INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, path  TEXT NOT NULL)");
    q1.exec();
    QSqlQuery q2(m_db);
    q2.prepare("CREATE TABLE IF NOT EXISTS config ( id  INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, param  TEXT NOT NULL, value  TEXT NOT NULL)");
    q2.exec();
    if (getValue("is_use_source_path").isEmpty())
        setValue("is_use_source_path", "1");
    // Older schemas (and a file without a version) default to output next
    // to the source again.
    if (getValue("dbversion").toInt() < 3) {
        setValue("is_use_source_path", "1");
        setValue("dbversion", "3");
    }

    QSqlQuery q(m_db);
    q.exec("select id, path from location where id in (select value from config where param = 'CurLocationId');");
    if (q.next()) {
        const int id = q.value("id").toInt();
        const QString folder = toFolderPath(q.value("path").toString());
        StoragePath::instance()->setLocation(id, folder);
    } else {
        createDefaultLocation();
    }
}

// Every value is bound as a parameter, so quotes in folder names survive and
// no value can alter a statement.
QString SettingsDatabase::getValue(const QString& param)
{
    QSqlQuery q(m_db);
    q.prepare("SELECT value FROM config WHERE param = ?;");
    q.addBindValue(text(param));
    if (q.exec() && q.next())
        return q.value("value").toString();
    return QString();
}

void SettingsDatabase::setValue(const QString& param, const QString& value)
{
    QSqlQuery find(m_db);
    find.prepare("SELECT value FROM config WHERE param = ?;");
    find.addBindValue(text(param));
    const bool exists = find.exec() && find.next();
    find.finish();

    QSqlQuery q(m_db);
    if (exists) {
        q.prepare("UPDATE config SET value = ? WHERE param = ?");
        q.addBindValue(text(value));
        q.addBindValue(text(param));
    } else {
        q.prepare("INSERT INTO config(param, value) VALUES(?, ?)");
        q.addBindValue(text(param));
        q.addBindValue(text(value));
    }
    q.exec();
}

int SettingsDatabase::useLocation(const QString& path)
{
    int id = 0;
    QSqlQuery find(m_db);
    find.prepare("SELECT id FROM location WHERE path = ?");
    find.addBindValue(text(path));
    if (find.exec() && find.next()) {
        id = find.value("id").toInt();
    } else {
        find.finish();
        QSqlQuery ins(m_db);
        ins.prepare("INSERT INTO location(path) values(?)");
        ins.addBindValue(text(path));
        ins.exec();
        id = ins.lastInsertId().toInt();
    }
    setValue("CurLocationId", QString::number(id));
    return id;
}

int SettingsDatabase::createDefaultLocation()
{
    const QString videos = QStandardPaths::writableLocation(QStandardPaths::MoviesLocation);
    QSqlQuery ins(m_db);
    ins.prepare("INSERT INTO location(id, path) values(?, ?)");
    ins.addBindValue(1);
    ins.addBindValue(text(videos));
    ins.exec();
    // When row 1 is taken the insert fails and there is no new id: the
    // current location becomes 0 with the Videos folder.
    const int id = ins.lastInsertId().toInt();
    setValue("CurLocationId", QString::number(id));
    StoragePath::instance()->setLocation(id, videos);
    return id;
}
