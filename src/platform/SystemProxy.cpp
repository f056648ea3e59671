#include "SystemProxy.h"

#include <QNetworkProxyFactory>
#include <QNetworkProxyQuery>

QList<QNetworkProxy> SystemProxy::forUrl(const QUrl& url)
{
    QList<QNetworkProxy> proxies = QNetworkProxyFactory::systemProxyForQuery(
        QNetworkProxyQuery(url, QNetworkProxyQuery::UrlRequest));
#ifndef Q_OS_WIN
    // Qt turns a proxy variable without a port into port 65535 (the unset
    // port -1 as an unsigned number). Report it as "no port" instead.
    const QByteArray env = qgetenv("http_proxy");
    if (!env.isEmpty()) {
        const QUrl proxyUrl(QString::fromLocal8Bit(env));
        if (proxyUrl.port() == -1) {
            for (QNetworkProxy& p : proxies) {
                if (p.port() == 65535 && p.hostName() == proxyUrl.host())
                    p.setPort(0);
            }
        }
    }
#endif
    return proxies;
}
