#pragma once
#include <QObject>
#include <QString>

class SettingsDatabase;

// Typed access to every stored setting, plus flags that live only in memory.
// GUI thread only.
class Config : public QObject
{
    Q_OBJECT
public:
    static Config* instance();

    QString gaClientId();
    void setGaClientId(const QString& id);
    QString openVideoDir();
    void setOpenVideoDir(const QString& folder);
    QString openImageDir();
    void setOpenImageDir(const QString& folder);
    // Manifest version of the last update check that found nothing newer;
    // reads as the running version while unset.
    QString appVersion();
    void setAppVersion(const QString& version);

    void setUpgradeNotice(bool pending, int versionBefore);
    // Pending when the stored version number is below the running one's and
    // the notice flag is set.
    bool isUpgradeNoticePending();

    // The running application's version (falls back to the built-in one when
    // the application object carries none) and a version's number with the
    // dots removed (101 for "1.0.1").
    static QString runningVersion();
    static int versionNumber(const QString& version);

    // Analytics collection endpoint and property id (keys "ga_endpoint",
    // "ga_tracking_id"); changeable without rebuilding. The id is empty
    // until one is stored.
    QString analyticsEndpoint();
    QString analyticsTrackingId();

    // Not stored: a removal / overlay job is running; the silent update check
    // of this run has been started.
    bool isRemoving = false;
    bool isAdding = false;
    bool isUpdateChecked = false;

public slots:
    void readConfigKey(QString key);
    void setConfigKeyValue(QString key, QString value);

signals:
    void configValueChanged(QString key, QString value);

private:
    Config();
    SettingsDatabase* db;
};
