#pragma once
#include <QByteArray>
#include <QLibrary>
#include <QMutex>
#include <QObject>
#include <QString>

class DownloadTaskMonitor;

// The application's side of the download library: loads it from the
// application's own folder, resolves its entry points by name (a missing one
// stays null and is never called), registers the report callbacks and turns
// the reports, which arrive on the library's threads, into signals. One per
// process; instance() is the last one created.
class Fetchkit : public QObject
{
    Q_OBJECT
public:
    // Size of the task record handed to the library.
    static constexpr int kTaskRecordSize = 2160;
    // What download() returns when another download, of this process or
    // another, is writing to the same destination.
    static constexpr int kDestinationBusy = -2;

    // Loads the library from QCoreApplication::applicationDirPath().
    Fetchkit();
    // Loads the library from the given folder (absolute) instead.
    explicit Fetchkit(const QString& folder);
    ~Fetchkit() override;

    static Fetchkit* instance();
    // The library's file name in a folder, e.g. ".../libfetchkit.so".
    static QString libraryPath(const QString& folder);

    bool isLoaded() const { return m_library.isLoaded(); }

    void checkUpdateYoutbueDl(const QByteArray& workingFolder);
    void setProxyServer(const QByteArray& address, const QByteArray& credentials);
    // The task id the reports repeat; negative when nothing was started
    // (kDestinationBusy when the destination is in use).
    int download(const QString& url, const QString& destination, int a = 0, int b = 0, int c = 0);
    void cancel(int id);
    void resume(int id);
    void terminationAll();

    // The url as handed to the library: cut at the last "&corvel_quality=".
    static QString trimmedUrl(const QString& url);

signals:
    void sDownloading(int callbackId, int threadbits, int threadIdx, qlonglong totoalSize,
                      qlonglong threadBlocksize, qlonglong downloadedSize, int downloadSpeed);
    void sDownloadBegin(int callbackId, int httpCode, qlonglong totoalSize, bool isHttpLive);
    void sDownloadDone(int callbackId, int threadIdx);
    void sDownloadOperateState(int callbackId, int operatecode);
    void sParseUtubedlUrl(int callbackId, int httpcode, QString response, int page, int downloadIdx);
    void sRequestFromRemoteWwebServer(int callbackId, int httperror, QString response);
    void sSearchResult(int searchIndxId, int datetime, int searchSiteType, int httpcode, QString response);
    void sConvertProgress(int callbackId, int filetype, int progress);
    void sAllTaskFinished();
    void sAssociate(int callbackId, QString arrayJson);
    void sAssociateHistory(int callbackId, QString historyArrayJson);
    void sPerformRemoteUrl(int callbackId, int httperror, QString response);

private:
    friend struct FetchkitCallbacks;
    void load(const QString& folder);
    QFunctionPointer resolve(const char* name);
    void registerCallbacks();

    DownloadTaskMonitor* m_monitor = nullptr;
    // Held from the start of a monitored download until it is registered,
    // and by the done report before it tells the monitor, so a download
    // that ends at once is never reported before it is known.
    QMutex m_registerLock;
    QLibrary m_library;

    using DownloadFileFn = int (*)(const char*, char*, int, int, int);
    using IdFn = int (*)(int);
    using VoidFn = void (*)();
    using TextFn = int (*)(const char*);
    using ProxyFn = int (*)(const char*, const char*);

    DownloadFileFn m_downloadFile = nullptr;
    IdFn m_goonDownload = nullptr;
    IdFn m_cancelDownoad = nullptr;
    VoidFn m_terminationAll = nullptr;
    TextFn m_checkUpdateYoutbueDl = nullptr;
    ProxyFn m_setProxyServer = nullptr;
};
