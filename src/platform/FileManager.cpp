/*
 * Two desktop helpers. defaultHandler asks xdg-mime, or the program set by setMimeQueryProgram,
 * for the default application of a file's type. showItem reveals a file in the file manager:
 * through Explorer's /select on Windows, and through the FileManager1 D-Bus service elsewhere,
 * falling back to opening the containing folder.
 */
#include "FileManager.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QUrl>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#include <shellapi.h>
#else
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#endif

namespace {
void openContainingFolder(const QString& filePath)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(filePath).absolutePath()));
}

// Empty means xdg-mime is used; the function-local static is built on first use.
QString& mimeQueryProgram()
{
    static QString program;
    return program;
}
}  // namespace

void FileManager::setMimeQueryProgram(const QString& program)
{
    mimeQueryProgram() = program;
}

FileManager::Handler FileManager::defaultHandler(const QString& filePath)
{
#ifdef Q_OS_WIN
    Q_UNUSED(filePath);
    return Handler::Unknown;
#else
    // MatchExtension looks only at the name, so the file need not exist or be readable.
    const QString type = QMimeDatabase().mimeTypeForFile(filePath, QMimeDatabase::MatchExtension).name();
    QProcess query;
    const QString program = mimeQueryProgram().isEmpty() ? QStringLiteral("xdg-mime") : mimeQueryProgram();
    query.start(program, {QStringLiteral("query"), QStringLiteral("default"), type}, QIODevice::ReadOnly);
    // A short wait: the answer is read from a few small files.
    if (!query.waitForFinished(3000) || query.exitStatus() != QProcess::NormalExit
        || query.exitCode() != 0) {
        // A timeout or failing run counts as Unknown, not None; the kill and short wait end a
        // query that still runs before its QProcess goes.
        query.kill();
        query.waitForFinished(1000);
        return Handler::Unknown;
    }
    // No program for the type: xdg-mime says nothing, with status 0.
    return query.readAllStandardOutput().trimmed().isEmpty() ? Handler::None : Handler::Known;
#endif
}

void FileManager::showItem(const QString& filePath)
{
#ifdef Q_OS_WIN
    QString native = filePath;
    native.replace('/', '\\');
    const QString params = " /select,\"" + native + "\"";
    ShellExecuteW(nullptr, L"open", L"explorer", reinterpret_cast<LPCWSTR>(params.utf16()),
                  nullptr, 10);
#else
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        openContainingFolder(filePath);
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(
        "org.freedesktop.FileManager1", "/org/freedesktop/FileManager1",
        "org.freedesktop.FileManager1", "ShowItems");
    // ShowItems takes a list of file URIs and a startup id, left empty here.
    call << QStringList{QUrl::fromLocalFile(filePath).toString()} << QString();
    // Asynchronous: starting a file manager through the bus can take a while
    // and must not freeze the window.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
                     [filePath](QDBusPendingCallWatcher* w) {
                         // Any bus error, such as no service owning the name, opens the containing
                         // folder instead.
                         if (w->isError())
                             openContainingFolder(filePath);
                         w->deleteLater();
                     });
#endif
}
