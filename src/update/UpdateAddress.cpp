/*
 * Builds the update service addresses. The base comes from settings and is checked on every call,
 * and each platform's fixed path is appended to it. Nothing is cached: a changed settings row
 * takes effect on the next call.
 */
#include "UpdateAddress.h"

#include "app/SettingsDatabase.h"

#include <QHostAddress>

namespace {
#ifdef Q_OS_WIN
const char* const kManifestPath = "/download-software/updates/plumora-win.json";
const char* const kInstallerPath = "/download-software/plumora-win.exe";
const char* const kPagePath = "/download-win.html";
const char* const kInstallerName = "plumora-win.exe";
#else
const char* const kManifestPath = "/download-software/updates/plumora-linux.json";
const char* const kInstallerPath = "/download-software/plumora-linux.deb";
const char* const kPagePath = "/download-linux.html";
const char* const kInstallerName = "plumora-linux.deb";
#endif

QUrl join(const char* path)
{
    return QUrl(UpdateAddress::base() + QLatin1String(path));
}
}  // namespace

QString UpdateAddress::defaultBase()
{
    return QStringLiteral("https://www.plumora.app");
}

bool UpdateAddress::isAcceptableBase(const QString& base)
{
    const QUrl url(base, QUrl::StrictMode);
    // A base carrying a query, fragment or user name is refused, so a path appended by join()
    // cannot land inside one of them.
    if (!url.isValid() || url.host().isEmpty() || url.hasQuery() || url.hasFragment()
        || !url.userInfo().isEmpty())
        return false;
    if (url.scheme() == QLatin1String("https"))
        return true;
    if (url.scheme() != QLatin1String("http"))
        return false;
    // Plain http only where nothing leaves the machine (test servers).
    const QString host = url.host();
    return host == QLatin1String("localhost") || QHostAddress(host).isLoopback();
}

QString UpdateAddress::base()
{
    QString stored = SettingsDatabase::instance()->getValue(QStringLiteral("update_base_url")).trimmed();
    while (stored.endsWith(QLatin1Char('/')))
        stored.chop(1);
    return !stored.isEmpty() && isAcceptableBase(stored) ? stored : defaultBase();
}

QUrl UpdateAddress::manifestUrl() { return join(kManifestPath); }
QUrl UpdateAddress::installerUrl() { return join(kInstallerPath); }
QUrl UpdateAddress::downloadPageUrl() { return join(kPagePath); }
QString UpdateAddress::installerFileName() { return QLatin1String(kInstallerName); }
