#include "AnalyticsStartup.h"

#include "GAnalytics.h"
#include "GAnalyticsWorker.h"
#include "app/Config.h"

#include <QUuid>

QString AnalyticsStartup::run()
{
    Config* config = Config::instance();
    QString clientId = config->gaClientId();
    if (clientId.isEmpty()) {
        clientId = QUuid::createUuid().toString();
        config->setGaClientId(clientId);
    }

    GAnalytics* analytics = GAnalytics::instance();
    analytics->setClientID(clientId);
    const QString trackingId = config->analyticsTrackingId();
    analytics->setTrackingID(trackingId);
    // Before sending starts, so no hit goes anywhere else.
    analytics->setEndpoint(endpointFromSetting(config->analyticsEndpoint()));
    // Hits without a property id would be thrown away by the collector, so a
    // build without one keeps them here instead of contacting it.
    analytics->setIsSending(!trackingId.isEmpty());
    analytics->setSendInterval(3000);
    analytics->setLogLevel(GAnalyticsWorker::Debug);
    return clientId;
}

QUrl AnalyticsStartup::endpointFromSetting(const QString& text)
{
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (url.isValid() && !url.host().isEmpty() && (scheme == "https" || scheme == "http"))
        return url;
    return GAnalyticsWorker::defaultEndpoint();
}
