#pragma once
#include <QObject>
#include <QString>
#include <QUrl>
#include <QUrlQuery>
#include <QVariant>
#include <QVariantMap>

class GAnalyticsWorker;

// Usage reporting through the Measurement Protocol (v1). Callers send events,
// screen views and exceptions; the worker queues and posts them. GUI thread
// only.
class GAnalytics : public QObject
{
    Q_OBJECT
public:
    static GAnalytics* instance();

    // The application uses instance(); separate objects serve tests.
    explicit GAnalytics(QObject* parent = nullptr);

    void setTrackingID(const QString& trackingId);
    void setClientID(const QString& clientId);
    void setLogLevel(int logLevel);
    void setSendInterval(int milliseconds);
    void setIsSending(bool doSend);
    bool isSending() const;
    // Off: every hit is dropped where it is made, never queued or sent; for
    // programs that report no usage (the command line).
    void setCollecting(bool on) { m_collecting = on; }
    // The collection URL; the Measurement Protocol's own until set.
    void setEndpoint(const QUrl& url);
    void setTransferTimeout(int milliseconds);

public slots:
    void sendScreenView(const QString& screenName,
                        const QVariantMap& customValues = QVariantMap());
    void sendEvent(const QString& category, const QString& action,
                   const QString& label = QString(), const QVariant& value = QVariant(),
                   const QVariantMap& customValues = QVariantMap());
    void sendException(const QString& exceptionDescription, bool exceptionFatal = true,
                       const QVariantMap& customValues = QVariantMap());
    void startSession();
    void endSession();

private:
    void appendCustomValues(QUrlQuery& query, const QVariantMap& customValues) const;

    GAnalyticsWorker* d;
    bool m_collecting = true;
};
