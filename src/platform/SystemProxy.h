#pragma once
#include <QList>
#include <QNetworkProxy>
#include <QUrl>

// The proxies the system would use for a plain-HTTP request to the URL.
class SystemProxy
{
public:
    // Windows: the system settings. Linux: the http_proxy variable as Qt
    // reads it, with a missing port reported as 0.
    static QList<QNetworkProxy> forUrl(const QUrl& url);
};
