#include "GAnalyticsWorker.h"

#include <QCoreApplication>
#include <QDebug>
#include <QGuiApplication>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QScreen>

namespace {
// GUI thread only, like the rest of the client.
GAnalyticsWorker::Clock gClock;
}

void GAnalyticsWorker::setClock(Clock clock)
{
    gClock = std::move(clock);
}

QDateTime GAnalyticsWorker::now()
{
    return gClock ? gClock() : QDateTime::currentDateTimeUtc();
}

QUrl GAnalyticsWorker::defaultEndpoint()
{
    return QUrl("https://www.google-analytics.com/collect");
}

GAnalyticsWorker::GAnalyticsWorker(QObject* parent)
    : QObject(parent)
{
    appName = QCoreApplication::applicationName();
    appVersion = QCoreApplication::applicationVersion();
    language = QLocale::system().name().toLower().replace('_', '-');
    // Without a GUI application there is no screen to ask.
    QScreen* screen = qobject_cast<QGuiApplication*>(QCoreApplication::instance())
        ? QGuiApplication::primaryScreen() : nullptr;
    if (screen) {
        const qreal ratio = screen->devicePixelRatio();
        screenResolution = QString("%1x%2")
                               .arg(qRound(screen->size().width() * ratio))
                               .arg(qRound(screen->size().height() * ratio));
    } else {
        screenResolution = QString("%1x%2").arg(0).arg(0);
    }

    request.setUrl(defaultEndpoint());
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    request.setHeader(QNetworkRequest::UserAgentHeader, QString("%1/%2").arg(appName, appVersion));
    // Only one post is in flight at a time, so a server that accepts and
    // never answers would otherwise hold every later hit for the session.
    request.setTransferTimeout(kTransferTimeoutMs);

    timer.setInterval(timerInterval);
    connect(&timer, &QTimer::timeout, this, &GAnalyticsWorker::postMessage);
}

void GAnalyticsWorker::setEndpoint(const QUrl& url)
{
    request.setUrl(url);
}

void GAnalyticsWorker::setTransferTimeout(int milliseconds)
{
    request.setTransferTimeout(milliseconds);
}

void GAnalyticsWorker::setSendInterval(int milliseconds)
{
    timerInterval = milliseconds;
    timer.setInterval(milliseconds);
}

void GAnalyticsWorker::setIsSending(bool doSend)
{
    if (doSend == isSending)
        return;
    isSending = doSend;
    if (doSend)
        timer.start();
    else
        timer.stop();
}

QUrlQuery GAnalyticsWorker::baseQuery(const QString& type) const
{
    QUrlQuery query;
    addItem(query, "v", "1");
    addItem(query, "tid", trackingId);
    addItem(query, "cid", clientId);
    addItem(query, "t", type);
    addItem(query, "ul", language);
    addItem(query, "vp", viewportSize);
    addItem(query, "sr", screenResolution);
    return query;
}

void GAnalyticsWorker::addItem(QUrlQuery& query, const QString& key, const QString& value)
{
    // QUrlQuery would take "%xx" in a value as already encoded and leave "+"
    // alone (a form decoder reads it as a space); pre-encoding avoids both.
    // A null value would lose its "=" ("vp" instead of "vp=").
    const QString encoded = QString::fromLatin1(QUrl::toPercentEncoding(value));
    query.addQueryItem(QString::fromLatin1(QUrl::toPercentEncoding(key)),
                       encoded.isNull() ? QStringLiteral("") : encoded);
}

void GAnalyticsWorker::enqueue(const QUrlQuery& query)
{
    messageQueue.enqueue(QueuedHit{query, now()});
}

void GAnalyticsWorker::logMessage(int level, const QString& text) const
{
    if (level < logLevel)
        return;
    qDebug().noquote() << "[Analytics]" << text;
}

void GAnalyticsWorker::postMessage()
{
    // Hits wait while sending is off, also when a reply would chain the next.
    if (!isSending || m_posting)
        return;

    QByteArray connection;
    QUrlQuery query;
    for (;;) {
        if (messageQueue.isEmpty()) {
            timer.start();
            return;
        }
        timer.stop();
        connection = messageQueue.size() > 1 ? "keep-alive" : "close";
        const QueuedHit& hit = messageQueue.head();
        const qint64 age = hit.time.msecsTo(now());
        if (age > kMaxHitAgeMs) {
            messageQueue.dequeue();
            continue;
        }
        // A copy, so a retry carries its own fresh age.
        query = hit.query;
        addItem(query, "qt", QString::number(age));
        break;
    }

    const QByteArray body = query.query(QUrl::FullyEncoded).toUtf8();
    request.setRawHeader("Connection", connection);
    request.setHeader(QNetworkRequest::ContentLengthHeader, body.size());
    logMessage(Debug, "Query string = " + QString::fromUtf8(body));

    if (!networkManager)
        networkManager = new QNetworkAccessManager(this);
    m_posting = true;
    QNetworkReply* reply = networkManager->post(request, body);
    connect(reply, &QNetworkReply::finished, this, &GAnalyticsWorker::postMessageFinished);
}

void GAnalyticsWorker::postMessageFinished()
{
    auto* reply = qobject_cast<QNetworkReply*>(sender());
    if (!reply)
        return;
    m_posting = false;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    reply->deleteLater();
    if (status >= 200 && status < 300) {
        logMessage(Debug, "Message sent");
        if (!messageQueue.isEmpty())
            messageQueue.dequeue();
        postMessage();
        return;
    }
    logMessage(Error, QString("Error posting message: %1").arg(reply->errorString()));
    if (isSending)
        timer.start();
}
