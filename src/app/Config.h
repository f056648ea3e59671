#pragma once
#include <QObject>
#include <QString>

#include "base/EncodePlan.h"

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
    // How outputs are encoded (keys "output_quality", "keep_source_codec",
    // "use_graphics_card"): "Same as source", the source's codec not kept
    // and the card not used while unset.
    EncodePlan::Quality outputQuality();
    void setOutputQuality(EncodePlan::Quality quality);
    bool keepSourceCodec();
    void setKeepSourceCodec(bool keep);
    bool useGraphicsCard();
    void setUseGraphicsCard(bool use);
    // The unfinished jobs of the queue as a JSON array of job specs (key
    // "job_queue"); empty while none is stored.
    QByteArray storedJobs();
    void setStoredJobs(const QByteArray& json);
    // Manifest version of the last update check that found nothing newer;
    // reads as the running version while unset.
    QString appVersion();
    void setAppVersion(const QString& version);

    // Stored just before an installer starts: the notice flag and the
    // version that was running then ("1.0.1").
    void setUpgradeNotice(bool pending, const QString& versionBefore);
    // Pending when the notice flag is set and the running version is newer,
    // part by part, than the stored one.
    bool isUpgradeNoticePending();

    // The running application's version; the built-in one when the
    // application object carries none.
    static QString runningVersion();

    // Analytics collection endpoint and property id (keys "ga_endpoint",
    // "ga_tracking_id"); changeable without rebuilding. The id is empty
    // until one is stored.
    QString analyticsEndpoint();
    QString analyticsTrackingId();

    // Not stored: the silent update check of this run has been started.
    bool isUpdateChecked = false;

public slots:
    void readConfigKey(QString key);
    void setConfigKeyValue(QString key, QString value);

signals:
    void configValueChanged(QString key, QString value);

private:
    Config();
    SettingsDatabase* m_db;
};
