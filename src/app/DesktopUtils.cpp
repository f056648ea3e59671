#include "DesktopUtils.h"

#include "AppLog.h"
#include "base/OutputNaming.h"

#include "platform/FileManager.h"
#include "platform/SystemProxy.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QUrl>

bool folderExists(const QString& path) { return QDir().exists(path); }

bool fileExists(const QString& path) { return QFile(path).exists(); }

QString folderOf(const QString& filePath) { return QFileInfo(filePath).absolutePath(); }

QString toFolderPath(QString path)
{
    path.replace('\\', '/');
    if (!path.endsWith('/'))
        path += '/';
    return path;
}

// Back-slashes on Windows; elsewhere the path already is in native form.
QString toNativePath(QString path) { return QDir::toNativeSeparators(path); }

QString ensureFolder(const QString& path)
{
    if (!QDir().exists(path))
        QDir().mkpath(path);
    return path;
}

QString uniqueFileName(const QString& folder, const QString& base, const QString& ext)
{
    return OutputNaming::uniqueFileName(folder, base, ext);
}

// QUrl::fromLocalFile gives a valid file URL on every system; gluing
// "file:///" to an absolute Unix path does not.
void openFolder(const QString& folder) { QDesktopServices::openUrl(QUrl::fromLocalFile(folder)); }

bool openWithDefaultApp(const QString& filePath)
{
    // The desktop's opener starts even without a program for the type and
    // then shows nothing, so the type's program is asked for first.
    if (FileManager::defaultHandler(filePath) == FileManager::Handler::None)
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(filePath));
}

void openWebPage(const QString& url) { QDesktopServices::openUrl(QUrl(url)); }

void showInFolder(const QString& filePath)
{
    // The shell call cannot take characters outside the BMP; open the folder.
    if (filePath.toUcs4().size() < filePath.size()) {
        openFolder(folderOf(filePath));
        return;
    }
    FileManager::showItem(filePath);
}

QString htmlTip(const QString& text)
{
    return "<html><head/><body><p><span style=\" font-family:'Open Sans','Arial'; "
           "font-size:8pt; color:#333333;\">"
        + text + "</span></p></body></html>";
}

int textWidth(const QFont& font, const QString& text)
{
    return QFontMetrics(font).horizontalAdvance(text);
}

QString loadFontFamily(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcApp) << "Open font file error";
        return QString();
    }
    const int id = QFontDatabase::addApplicationFontFromData(file.readAll());
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    file.close();
    return families.isEmpty() ? QString() : families.first();
}

bool pickProxy(const QList<QNetworkProxy>& proxies, QString& address, QString& credentials)
{
    for (const QNetworkProxy& p : proxies) {
        const QString host = p.hostName().trimmed();
        if (host.isEmpty())
            continue;  // direct connection or default proxy
        address = host;
        if (p.port() != 0)
            address += ":" + QString::number(p.port());
        const QString user = p.user().trimmed();
        const QString password = p.password().trimmed();
        credentials = (!user.isEmpty() && !password.isEmpty()) ? user + ":" + password : QString();
        return true;
    }
    address.clear();
    credentials.clear();
    return false;
}

bool querySystemProxy(QString& address, QString& credentials)
{
    return pickProxy(SystemProxy::forUrl(QUrl("http://www.example.com/")), address, credentials);
}
