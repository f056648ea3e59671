#include "StoragePath.h"

#include "DesktopUtils.h"
#include "SettingsDatabase.h"
#include "base/LanguageFile.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QStandardPaths>
#include <QTimer>

namespace {
QString videosFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::MoviesLocation);
}
}  // namespace

StoragePath* StoragePath::instance()
{
    static StoragePath* s = nullptr;
    if (!s) {
        s = new StoragePath;
        s->announceLater();
    }
    return s;
}

StoragePath::StoragePath() : QObject(nullptr) {}

void StoragePath::announceLater()
{
    QTimer::singleShot(500, this, [this] { currentLocation(true); });
}

QString StoragePath::dataDir()
{
    const QString dir =
        QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + "/";
    QDir().mkpath(dir);
    // The settings and the analytics id live below: the user's alone.
    QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return dir;
}

QString StoragePath::privateDir()
{
    const QString dir = dataDir() + ".10c5d0172/dd03a29b/257bd3/ef764b/";
    QDir().mkpath(dir);
    return dir;
}

QString StoragePath::databaseFile()
{
    return privateDir() + ".vantor.db";
}

QString StoragePath::downloadingDir()
{
    const QString dir = dataDir() + ".10c5d0172/5a869/58bb80/downloading/";
    QDir().mkpath(dir);
    return dir;
}

QString StoragePath::languageFile()
{
    return videosFolder() + ".lan";
}

QString StoragePath::languageCode()
{
    QFile file(languageFile());
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray line = file.readLine();
        file.close();
        return LanguageFile::codeForLine(line);
    }
    return LanguageFile::codeForLocale(QLocale().language());
}

QString StoragePath::currentLocation(bool announce)
{
    // Opening the store first hands over the stored location when this
    // object was created before the settings were read.
    SettingsDatabase* db = SettingsDatabase::instance();
    if (!m_location.isEmpty() && folderExists(m_location)) {
        if (announce)
            emit sUseLocation(m_locationId, m_location);
        return m_location;
    }
    m_location = videosFolder();
    m_locationId = db->useLocation(m_location);
    emit sUseLocation(m_locationId, m_location);
    emit sUseSourcePath(db->getValue("is_use_source_path").toInt() == 1);
    return m_location;
}

void StoragePath::setLocation(int id, const QString& folder)
{
    m_locationId = id;
    m_location = folder;
    currentLocation(false);
    downloadingDir();
    announceLater();
}

void StoragePath::chooseLocation(QString folder)
{
    if (!folder.endsWith('\\') && !folder.endsWith('/'))
        folder += '/';
    folder.replace('\\', '/');
    const int id = SettingsDatabase::instance()->useLocation(folder);
    setLocation(id, folder);
}

bool StoragePath::isUseSourcePath()
{
    return SettingsDatabase::instance()->getValue("is_use_source_path").toInt() == 1;
}

void StoragePath::setUseSourcePath(bool flag)
{
    SettingsDatabase::instance()->setValue("is_use_source_path", flag ? "1" : "0");
    emit sUseSourcePath(flag);
}
