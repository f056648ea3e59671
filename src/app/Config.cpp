/*
 * Maps each typed setting onto a text key in the SettingsDatabase singleton, reading and writing
 * through it on every call without caching anything. Booleans are stored as "1" or "0", the
 * quality goes through EncodePlan's name conversions, and the job queue is kept as UTF-8 text.
 * Version reads fall back to the running version, which in turn falls back to the built-in one.
 * The two slots reach any key by name, and a read is answered through configValueChanged.
 */
#include "Config.h"

#include "base/Version.h"
#include "SettingsDatabase.h"

#include <QCoreApplication>

Config* Config::instance()
{
    // Created on the first call and never deleted; constructing it opens the settings store
    // through SettingsDatabase::instance.
    static Config* s = new Config;
    return s;
}

Config::Config() : m_db(SettingsDatabase::instance()) {}

QString Config::gaClientId() { return m_db->getValue("ga_client_id"); }
void Config::setGaClientId(const QString& id) { m_db->setValue("ga_client_id", id); }

QString Config::openVideoDir() { return m_db->getValue("open_video_dir"); }
void Config::setOpenVideoDir(const QString& folder) { m_db->setValue("open_video_dir", folder); }

QString Config::openImageDir() { return m_db->getValue("open_image_dir"); }
void Config::setOpenImageDir(const QString& folder) { m_db->setValue("open_image_dir", folder); }

EncodePlan::Quality Config::outputQuality()
{
    return EncodePlan::qualityFromName(m_db->getValue("output_quality"));
}
void Config::setOutputQuality(EncodePlan::Quality quality)
{
    m_db->setValue("output_quality", EncodePlan::qualityName(quality));
}

// Only the exact text "1" reads as true; empty text for an unset key, or any other value, reads as
// false.
bool Config::keepSourceCodec() { return m_db->getValue("keep_source_codec") == QLatin1String("1"); }
void Config::setKeepSourceCodec(bool keep) { m_db->setValue("keep_source_codec", keep ? "1" : "0"); }

bool Config::useGraphicsCard() { return m_db->getValue("use_graphics_card") == QLatin1String("1"); }
void Config::setUseGraphicsCard(bool use) { m_db->setValue("use_graphics_card", use ? "1" : "0"); }

QByteArray Config::storedJobs() { return m_db->getValue("job_queue").toUtf8(); }
void Config::setStoredJobs(const QByteArray& json) { m_db->setValue("job_queue", QString::fromUtf8(json)); }

QString Config::appVersion()
{
    const QString v = m_db->getValue("APP_VERSION");
    return v.isEmpty() ? runningVersion() : v;
}
void Config::setAppVersion(const QString& version) { m_db->setValue("APP_VERSION", version); }

QString Config::runningVersion()
{
    const QString v = QCoreApplication::applicationVersion();
    return v.isEmpty() ? Version::current() : v;
}

// Both keys are written on every call, so clearing the flag also overwrites the stored earlier
// version.
void Config::setUpgradeNotice(bool pending, const QString& versionBefore)
{
    m_db->setValue("version_upgrade_success_dialog", pending ? "1" : "0");
    m_db->setValue("version_before_upgrade", versionBefore);
}

// The update dialogs store the running version before the installer runs;
// the notice is due once a newer version runs. Compared part by part, so
// 1.0.10 counts as newer than 1.0.9.
bool Config::isUpgradeNoticePending()
{
    // Checked before the flag: when 1.0.9 still runs against a stored 1.0.9, no notice is due
    // whatever the flag holds.
    if (!Version::isNewer(runningVersion(), m_db->getValue("version_before_upgrade")))
        return false;
    // toInt gives 0 for empty or non-numeric text, so an unset flag counts as not pending.
    return m_db->getValue("version_upgrade_success_dialog").toInt() == 1;
}

QString Config::analyticsEndpoint()
{
    const QString v = m_db->getValue("ga_endpoint");
    // An empty stored value, including an unset key, selects the built-in endpoint.
    return v.isEmpty() ? QStringLiteral("https://www.google-analytics.com/collect") : v;
}

QString Config::analyticsTrackingId()
{
    // Empty until the maker's property id is stored under "ga_tracking_id";
    // without one nothing is posted anywhere.
    return m_db->getValue("ga_tracking_id");
}

void Config::readConfigKey(QString key)
{
    // The value is delivered through the signal rather than returned; a missing key is sent as
    // empty text.
    emit configValueChanged(key, m_db->getValue(key));
}

void Config::setConfigKeyValue(QString key, QString value)
{
    // Writes through the store without emitting configValueChanged.
    m_db->setValue(key, value);
}
