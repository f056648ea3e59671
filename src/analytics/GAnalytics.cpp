/*
 * Front end of the analytics client: the setters forward to the owned GAnalyticsWorker, and each
 * send method builds a hit from the worker's base items plus its own items, then hands it to the
 * worker's queue for timed posting. With collecting off, each send method returns at its first
 * line, before anything is logged or queued. Session start and end are plain events that carry the
 * extra item sc.
 */
#include "GAnalytics.h"

#include "GAnalyticsWorker.h"

#include <QUrlQuery>

GAnalytics* GAnalytics::instance()
{
    // A function-local static with no parent: the first call creates it and every later call
    // returns that same object.
    static GAnalytics* self = new GAnalytics();
    return self;
}

// The worker is a child of this object, so Qt deletes it together with this object.
GAnalytics::GAnalytics(QObject* parent)
    : QObject(parent)
    , d(new GAnalyticsWorker(this))
{
}

void GAnalytics::setTrackingID(const QString& trackingId)
{
    d->setTrackingID(trackingId);
}

void GAnalytics::setClientID(const QString& clientId)
{
    d->setClientID(clientId);
}

void GAnalytics::setLogLevel(int logLevel)
{
    d->setLogLevel(logLevel);
}

void GAnalytics::setSendInterval(int milliseconds)
{
    d->setSendInterval(milliseconds);
}

void GAnalytics::setIsSending(bool doSend)
{
    d->setIsSending(doSend);
}

void GAnalytics::setTransferTimeout(int milliseconds)
{
    d->setTransferTimeout(milliseconds);
}

bool GAnalytics::isSending() const
{
    return d->sending();
}

void GAnalytics::setEndpoint(const QUrl& url)
{
    d->setEndpoint(url);
}

void GAnalytics::appendCustomValues(QUrlQuery& query, const QVariantMap& customValues) const
{
    // Each custom value goes through addItem, so it is fully percent-encoded like the standard
    // items; a QVariantMap iterates in key order.
    for (auto it = customValues.cbegin(); it != customValues.cend(); ++it)
        GAnalyticsWorker::addItem(query, it.key(), it.value().toString());
}

void GAnalytics::sendScreenView(const QString& screenName, const QVariantMap& customValues)
{
    if (!m_collecting)
        return;
    d->logMessage(GAnalyticsWorker::Info, QString("ScreenView: %1").arg(screenName));
    QUrlQuery query = d->baseQuery("screenview");
    GAnalyticsWorker::addItem(query, "cd", screenName);
    GAnalyticsWorker::addItem(query, "an", d->applicationName());
    GAnalyticsWorker::addItem(query, "av", d->applicationVersion());
    appendCustomValues(query, customValues);
    d->enqueue(query);
}

void GAnalytics::sendEvent(const QString& category, const QString& action, const QString& label,
                           const QVariant& value, const QVariantMap& customValues)
{
    if (!m_collecting)
        return;
    QUrlQuery query = d->baseQuery("event");
    GAnalyticsWorker::addItem(query, "an", d->applicationName());
    GAnalyticsWorker::addItem(query, "av", d->applicationVersion());
    GAnalyticsWorker::addItem(query, "ec", category);
    GAnalyticsWorker::addItem(query, "ea", action);
    // Label and value are optional: an empty label or an invalid QVariant adds no item at all.
    if (!label.isEmpty())
        GAnalyticsWorker::addItem(query, "el", label);
    if (value.isValid())
        GAnalyticsWorker::addItem(query, "ev", value.toString());
    appendCustomValues(query, customValues);
    d->enqueue(query);
}

void GAnalytics::sendException(const QString& exceptionDescription, bool exceptionFatal,
                               const QVariantMap& customValues)
{
    if (!m_collecting)
        return;
    QUrlQuery query = d->baseQuery("exception");
    GAnalyticsWorker::addItem(query, "an", d->applicationName());
    GAnalyticsWorker::addItem(query, "av", d->applicationVersion());
    GAnalyticsWorker::addItem(query, "exd", exceptionDescription);
    GAnalyticsWorker::addItem(query, "exf", exceptionFatal ? "1" : "0");
    appendCustomValues(query, customValues);
    d->enqueue(query);
}

void GAnalytics::startSession()
{
    QVariantMap customValues;
    // The sc item marks the session boundary on an ordinary event, so with collecting off this hit
    // is dropped as well.
    customValues.insert("sc", "start");
    sendEvent("Session", "Start", QString(), QVariant(), customValues);
}

void GAnalytics::endSession()
{
    QVariantMap customValues;
    customValues.insert("sc", "end");
    sendEvent("Session", "End", QString(), QVariant(), customValues);
}
