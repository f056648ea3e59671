#pragma once
#include <QString>
#include <QUrl>

// Start-up configuration of the shared analytics client from the settings:
// the persistent client id, the property id and the collection endpoint.
class AnalyticsStartup
{
public:
    // Reads "ga_client_id", creating and storing a braced UUID when it is
    // empty, then configures and switches on GAnalytics::instance(). Returns
    // the client id in use.
    static QString run();

    // The endpoint setting as a URL; an unusable value falls back to the
    // Measurement Protocol's own endpoint.
    static QUrl endpointFromSetting(const QString& text);
};
