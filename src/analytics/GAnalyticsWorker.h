#pragma once
#include "QueuedHit.h"

#include <QDateTime>
#include <QNetworkRequest>
#include <QObject>
#include <QQueue>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <functional>

class QNetworkAccessManager;
class QNetworkReply;

// Owns the hit queue and posts the hits one at a time, oldest first, from a
// timer on the thread it lives on (the GUI thread). Not thread-safe.
class GAnalyticsWorker : public QObject
{
    Q_OBJECT
public:
    enum LogLevel { Debug = 0, Info = 1, Error = 2 };

    // Hits older than this at a send attempt are dropped unsent.
    static constexpr qint64 kMaxHitAgeMs = 4LL * 60 * 60 * 1000;

    using Clock = std::function<QDateTime()>;
    // The one source of "now" for queueing and ageing hits; tests replace it
    // to age hits without waiting. An empty function restores the real clock.
    static void setClock(Clock clock);
    static QDateTime now();

    static QUrl defaultEndpoint();

    explicit GAnalyticsWorker(QObject* parent = nullptr);

    void setEndpoint(const QUrl& url);
    // A post without any reply for this long fails and is retried later.
    static constexpr int kTransferTimeoutMs = 30000;
    void setTransferTimeout(int milliseconds);
    void setTrackingID(const QString& id) { trackingId = id; }
    void setClientID(const QString& id) { clientId = id; }
    void setLogLevel(int level) { logLevel = level; }
    void setSendInterval(int milliseconds);
    void setIsSending(bool doSend);
    bool sending() const { return isSending; }

    QString applicationName() const { return appName; }
    QString applicationVersion() const { return appVersion; }

    // The items every hit starts with, for the given hit type.
    QUrlQuery baseQuery(const QString& type) const;
    // Appends one item, percent-encoding key and value completely so that
    // "%", "+" and "&" in a value reach the collector unchanged.
    static void addItem(QUrlQuery& query, const QString& key, const QString& value);
    void enqueue(const QUrlQuery& query);
    void logMessage(int level, const QString& text) const;

public slots:
    void postMessage();
    void postMessageFinished();

private:
    QNetworkAccessManager* networkManager = nullptr;
    QQueue<QueuedHit> messageQueue;
    QTimer timer;
    QNetworkRequest request;
    int logLevel = Error;
    QString trackingId;
    QString clientId;
    QString appName;
    QString appVersion;
    QString language;
    QString screenResolution;
    QString viewportSize;
    bool isSending = false;
    int timerInterval = 30000;
    // A post is on the wire; no second one may start before its reply, even
    // if sending is switched off and on again meanwhile.
    bool m_posting = false;
};
