/*
 * Tracks the output folder and the interface language, and derives the application's private
 * folders below the per-user data location. The current folder and its id come from
 * SettingsDatabase through setLocation while the store opens, or are replaced by the Videos folder
 * when missing. Each change is announced with sUseLocation, and announceLater repeats the
 * announcement half a second later so listeners connected after start-up still get it. The
 * language comes from the first line of a file named after the Videos folder path with ".lan"
 * appended, or else from the system locale.
 */
#include "StoragePath.h"

#include "DesktopUtils.h"
#include "SettingsDatabase.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QStandardPaths>
#include <QTimer>

namespace {
// Names a language file may hold, with their codes; English maps to empty text.
struct LanguageName { const char* name; const char* code; };
const LanguageName kLanguages[] = {
    {"English", ""}, {"Italian", "it"}, {"German", "de"}, {"French", "fr"},
    {"Polish", "pl"}, {"Portuguese", "pt"}, {"Swedish", "sv"}, {"Spanish", "es"},
    {"Netherlands", "nl"}, {"Japanese", "ja"},
};

// Gives the same codes as kLanguages, but for the system locale; Dutch here matches the
// "Netherlands" entry there.
QString codeForLocale(QLocale::Language lang)
{
    switch (lang) {
    case QLocale::Italian: return "it";
    case QLocale::German: return "de";
    case QLocale::French: return "fr";
    case QLocale::Polish: return "pl";
    case QLocale::Portuguese: return "pt";
    case QLocale::Swedish: return "sv";
    case QLocale::Spanish: return "es";
    case QLocale::Dutch: return "nl";
    case QLocale::Japanese: return "ja";
    default: return QString();  // English and every other language
    }
}

QString videosFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::MoviesLocation);
}
}  // namespace

StoragePath* StoragePath::instance()
{
    static StoragePath* s = nullptr;
    if (!s) {
        // Created on the first call and never deleted; the first announcement is queued rather
        // than emitted, which leaves listeners time to connect.
        s = new StoragePath;
        s->announceLater();
    }
    return s;
}

StoragePath::StoragePath() : QObject(nullptr) {}

void StoragePath::announceLater()
{
    // Re-announces the folder through currentLocation(true), which also replaces a vanished folder
    // with Videos; the timer is tied to this object.
    QTimer::singleShot(500, this, [this] { currentLocation(true); });
}

QString StoragePath::dataDir()
{
    const QString dir =
        QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + "/";
    // mkpath also creates the parents; the permissions are set afterwards, so the leaf folder
    // becomes owner-only (0700) even when it already existed.
    QDir().mkpath(dir);
    // The settings and the analytics id live below: the user's alone.
    QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return dir;
}

QString StoragePath::privateDir()
{
    const QString dir = dataDir() + ".10c5d0172/dd03a29b/257bd3/ef764b/";
    // Created on each call, so callers can write into it straight away.
    QDir().mkpath(dir);
    return dir;
}

QString StoragePath::databaseFile()
{
    // Asking for the path also creates the folders that hold it.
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

QString StoragePath::languageCodeForLine(const QByteArray& line)
{
    // Only CR LF pairs are dropped; a lone LF stays part of the text.
    QString text = QString::fromUtf8(line);
    text.remove("\r\n");
    // The whole remaining line must match a name exactly and case-sensitively: "German\r\n" gives
    // "de", while text that matches no name, such as "de", is returned unchanged and taken as a
    // code.
    for (const LanguageName& l : kLanguages) {
        if (text == QLatin1String(l.name))
            return QString(l.code);
    }
    return text;
}

QString StoragePath::languageCode()
{
    QFile file(languageFile());
    // Only the first line is read; a missing or unreadable file falls back to the system locale.
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray line = file.readLine();
        file.close();
        return languageCodeForLine(line);
    }
    return codeForLocale(QLocale().language());
}

QString StoragePath::currentLocation(bool announce)
{
    // Opening the store first hands over the stored location when this
    // object was created before the settings were read.
    SettingsDatabase* db = SettingsDatabase::instance();
    // A stored folder that has since been deleted, or no stored folder at all, falls through to
    // the Videos reset.
    if (!location.isEmpty() && folderExists(location)) {
        if (announce)
            emit sUseLocation(locationId, location);
        return location;
    }
    location = videosFolder();
    // useLocation finds or adds the Videos row and stores its id as the current location.
    locationId = db->useLocation(location);
    emit sUseLocation(locationId, location);
    // The reset also re-sends the source-path flag; an unset key becomes 0 through toInt and reads
    // as false.
    emit sUseSourcePath(db->getValue("is_use_source_path").toInt() == 1);
    return location;
}

void StoragePath::setLocation(int id, const QString& folder)
{
    locationId = id;
    location = folder;
    // Checks the folder at once without emitting while it exists, replacing a missing one with
    // Videos; it then creates the downloading folder and schedules the delayed announcement.
    currentLocation(false);
    downloadingDir();
    announceLater();
}

void StoragePath::chooseLocation(QString folder)
{
    // The separator is added before back-slashes become slashes, so "C:\Out" ends up as "C:/Out/";
    // this normalized text is what the location table stores and matches on.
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
    // Emitted after the write whether or not the store took it, since the store's failures are
    // silent.
    emit sUseSourcePath(flag);
}
