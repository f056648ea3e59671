#pragma once
#include <QMutex>
#include <QSqlDatabase>
#include <QString>

// The SQLite settings file: table "config" (key/value text) and table
// "location" (output folders the user has chosen). Created on first use on the
// GUI thread and kept open for the life of the process. Failures are silent:
// reads then give empty text and writes have no effect.
class SettingsDatabase
{
public:
    static SettingsDatabase* instance();

    // Value of the key, or empty text when missing or on failure.
    QString getValue(const QString& param);
    // Updates the key's row, or adds one when the key is new.
    void setValue(const QString& param, const QString& value);
    // Finds or adds the folder's row in "location", makes it CurLocationId and
    // returns its id.
    int useLocation(const QString& path);
    // Adds the Videos folder as location 1 and makes it current.
    int createDefaultLocation();

    // Connection password; kept as a user setting instead of in the code.
    static QString connectionPassword();

private:
    SettingsDatabase();
    SettingsDatabase(const SettingsDatabase&) = delete;
    SettingsDatabase& operator=(const SettingsDatabase&) = delete;
    void open();

    QSqlDatabase m_db;
    QMutex m_mutex;
};
