#pragma once
#include <QObject>
#include <QString>

// Where things live: the per-user data folders, the settings file, the
// language file, and the current output folder and output mode, which it
// announces to the workflow pages. GUI thread only.
class StoragePath : public QObject
{
    Q_OBJECT
public:
    static StoragePath* instance();

    // Folders are created when missing; every folder path ends with "/".
    static QString dataDir();
    static QString privateDir();
    static QString databaseFile();
    static QString downloadingDir();
    // The file beside the Videos folder, named after it with ".lan".
    static QString languageFile();
    // Code of the language named in the language file, else of the system
    // locale; empty means English.
    static QString languageCode();

    // The current output folder; falls back to Videos when the folder is gone.
    QString currentLocation(bool announce);
    int currentLocationId() const { return m_locationId; }
    void setLocation(int id, const QString& folder);
    void chooseLocation(QString folder);
    bool isUseSourcePath();
    void setUseSourcePath(bool flag);

signals:
    void sUseLocation(int locationId, QString location);
    void sUseSourcePath(bool flag);

private:
    StoragePath();
    void announceLater();

    int m_locationId = 0;
    QString m_location;
};
