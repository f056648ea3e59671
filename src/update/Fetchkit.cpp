/*
 * Loads the download library by absolute path from one folder, resolves its entry points and
 * registers plain static callbacks that turn each library report into a Qt signal on the current
 * instance. The constructor publishes that instance before loading, and the destructor withdraws
 * it only if it is still the current one. Downloads that download registers are tracked by a
 * monitor whose last completion is re-emitted as sAllTaskFinished. Any entry point may be absent;
 * each wrapper then does nothing, and download returns -1.
 */
#include "Fetchkit.h"

#include "DownloadTaskMonitor.h"

#include <QAtomicPointer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>

#include <algorithm>

Q_LOGGING_CATEGORY(lcFetchkit, "plumora.fetchkit", QtWarningMsg)

namespace {
// The one instance the callbacks report to, written with release and read with acquire, because
// the callbacks run on the library's threads.
QAtomicPointer<Fetchkit> s_instance;
}

// The plain C functions registered with the library. They run on the
// library's threads; each emits on the current binding, so receivers on the
// GUI thread get the reports queued.
struct FetchkitCallbacks
{
    static void downloading(int id, int threadbits, int threadIdx, long long total, long long block,
                            long long downloaded, int speed)
    {
        qCDebug(lcFetchkit).noquote()
            << "onDownloading threadIdx: " + QString::number(threadIdx) + ", totoalSize:"
                   + QString::number(total) + ", threadBlocksize:" + QString::number(block)
                   + ", downloadedSize:" + QString::number(downloaded)
                   + ",downloadSpeed:" + QString::number(speed);
        // With no current instance, the report is dropped.
        if (Fetchkit* f = s_instance.loadAcquire())
            emit f->sDownloading(id, threadbits, threadIdx, total, block, downloaded, speed);
    }
    static void begin(int id, int httpCode, long long total, int isHttpLive)
    {
        if (Fetchkit* f = s_instance.loadAcquire())
            emit f->sDownloadBegin(id, httpCode, total, isHttpLive != 0);
    }
    // The signal goes out first; the monitor is updated under m_registerLock, which download holds
    // from the library call through addTask, so a done report for a new id cannot reach the
    // monitor before that id is registered and leave a task that never finishes.
    static void done(int id, int threadIdx)
    {
        if (Fetchkit* f = s_instance.loadAcquire()) {
            emit f->sDownloadDone(id, threadIdx);
            QMutexLocker lock(&f->m_registerLock);
            f->m_monitor->taskDone(id, threadIdx);
        }
    }
    static void operateState(int id, int code)
    {
        if (Fetchkit* f = s_instance.loadAcquire())
            emit f->sDownloadOperateState(id, code);
    }
    // Each text the library passes is converted from UTF-8 before it is emitted.
    static void parseUtubedlUrl(int id, int httpcode, const char* response, int page, int downloadIdx)
    {
        if (Fetchkit* f = s_instance.loadAcquire())
            emit f->sParseUtubedlUrl(id, httpcode, QString::fromUtf8(response), page, downloadIdx);
    }
    static void requestFromRemoteWwebServer(int id, int httperror, const char* response)
    {
        if (Fetchkit* f = s_instance.loadAcquire())
            emit f->sRequestFromRemoteWwebServer(id, httperror, QString::fromUtf8(response));
    }
    static void searchResult(int searchId, int datetime, int siteType, int httpcode, const char* response)
    {
        if (Fetchkit* f = s_instance.loadAcquire())
            emit f->sSearchResult(searchId, datetime, siteType, httpcode, QString::fromUtf8(response));
    }
    static void associate(int id, const char* arrayJson)
    {
        if (Fetchkit* f = s_instance.loadAcquire())
            emit f->sAssociate(id, QString::fromUtf8(arrayJson));
    }
    static void associateHistory(int id, const char* historyArrayJson)
    {
        if (Fetchkit* f = s_instance.loadAcquire())
            emit f->sAssociateHistory(id, QString::fromUtf8(historyArrayJson));
    }
    static void performRemoteUrl(int id, int httperror, const char* response)
    {
        if (Fetchkit* f = s_instance.loadAcquire())
            emit f->sPerformRemoteUrl(id, httperror, QString::fromUtf8(response));
    }
    static void convertProgress(int id, int filetype, int progress)
    {
        if (Fetchkit* f = s_instance.loadAcquire())
            emit f->sConvertProgress(id, filetype, progress);
    }
};

// Without a folder, the library is looked up next to the executable.
Fetchkit::Fetchkit() : Fetchkit(QCoreApplication::applicationDirPath()) {}

Fetchkit::Fetchkit(const QString& folder)
{
    // The monitor is a child of this object; its allTaskFinished is forwarded directly as this
    // object's sAllTaskFinished.
    m_monitor = new DownloadTaskMonitor(this);
    connect(m_monitor, &DownloadTaskMonitor::allTaskFinished, this, &Fetchkit::sAllTaskFinished);
    // Published before load, so callbacks the library fires while registering already find this
    // instance.
    s_instance.storeRelease(this);
    load(folder);
}

Fetchkit::~Fetchkit()
{
    // Clears the binding only if it still points here, so a newer instance stays bound.
    s_instance.testAndSetOrdered(this, nullptr);
}

// Null when no instance exists.
Fetchkit* Fetchkit::instance()
{
    return s_instance.loadAcquire();
}

// The platform's file name for the library, joined to the folder.
QString Fetchkit::libraryPath(const QString& folder)
{
#ifdef Q_OS_WIN
    return QDir(folder).absoluteFilePath("fetchkit.dll");
#else
    return QDir(folder).absoluteFilePath("libfetchkit.so");
#endif
}

void Fetchkit::load(const QString& folder)
{
    // Only ever the application's own folder, by absolute path: a library
    // planted in the folder the user starts from is never picked up.
    const QString path = libraryPath(folder);
    // A missing file or relative path returns before any entry point is resolved or any callback
    // registered.
    if (!QDir::isAbsolutePath(path) || !QFileInfo::exists(path)) {
        qCWarning(lcFetchkit) << "download library missing:" << path;
        return;
    }
    m_library.setFileName(path);
    if (!m_library.load()) {
        qCWarning(lcFetchkit) << "download library not loaded:" << m_library.errorString();
        return;
    }
    // Each resolve yields null for a symbol the library lacks; every wrapper checks its pointer
    // before calling.
    m_downloadFile = reinterpret_cast<DownloadFileFn>(resolve("downloadFile"));
    m_goonDownload = reinterpret_cast<IdFn>(resolve("goonDownload"));
    m_cancelDownoad = reinterpret_cast<IdFn>(resolve("cancelDownoad"));
    m_terminationAll = reinterpret_cast<VoidFn>(resolve("terminationAll"));
    m_checkUpdateYoutbueDl = reinterpret_cast<TextFn>(resolve("checkUpdateYoutbueDl"));
    m_setProxyServer = reinterpret_cast<ProxyFn>(resolve("setProxyServer"));
    registerCallbacks();
}

QFunctionPointer Fetchkit::resolve(const char* name)
{
    // Null when the library never loaded, so registerCallbacks finds no setters then.
    return m_library.isLoaded() ? m_library.resolve(name) : nullptr;
}

void Fetchkit::registerCallbacks()
{
    // Each setter takes one callback; a setter the library lacks is skipped.
    auto set = [this](const char* setter, auto callback) {
        using Setter = void (*)(decltype(callback));
        // The setter's type is built from the callback's type: a function that takes that callback
        // pointer.
        if (auto fn = reinterpret_cast<Setter>(resolve(setter)))
            fn(callback);
    };
    set("setDownloadingCallback", &FetchkitCallbacks::downloading);
    set("setDownloadBeginCallback", &FetchkitCallbacks::begin);
    set("setDownloadDoneCallback", &FetchkitCallbacks::done);
    set("setDownloadOperateStateCallback", &FetchkitCallbacks::operateState);
    set("setParseUtubedlUrlCallback", &FetchkitCallbacks::parseUtubedlUrl);
    set("setRequestFromRemoteWwebServerCallback", &FetchkitCallbacks::requestFromRemoteWwebServer);
    set("setSearchResultCallback", &FetchkitCallbacks::searchResult);
    set("setAssociateCallback", &FetchkitCallbacks::associate);
    set("setAssociateHistoryCallback", &FetchkitCallbacks::associateHistory);
    set("setPerformRemoteUrlCallback", &FetchkitCallbacks::performRemoteUrl);
    set("setConvertProgressCallback", &FetchkitCallbacks::convertProgress);
}

void Fetchkit::checkUpdateYoutbueDl(const QByteArray& workingFolder)
{
    // The bytes are only valid for the duration of this call.
    if (m_checkUpdateYoutbueDl)
        m_checkUpdateYoutbueDl(workingFolder.constData());
}

void Fetchkit::setProxyServer(const QByteArray& address, const QByteArray& credentials)
{
    if (m_setProxyServer)
        m_setProxyServer(address.constData(), credentials.constData());
}

QString Fetchkit::trimmedUrl(const QString& url)
{
    const int at = url.lastIndexOf(QLatin1String("&corvel_quality="));
    return at > 0 ? url.left(at) : url;
}

int Fetchkit::download(const QString& url, const QString& destination, int a, int b, int c)
{
    // -1 when the library has no downloadFile entry point.
    if (!m_downloadFile)
        return -1;
    const QByteArray path = destination.toLocal8Bit();
    // The path and its terminating zero must fit; a cut path names another file.
    if (path.isEmpty() || path.size() >= kTaskRecordSize) {
        qCWarning(lcFetchkit) << "download destination too long:" << path.size() << "bytes";
        return -1;
    }
    // The path fills the start of a zeroed record; because it is shorter than the record, at least
    // one terminating zero always follows it.
    QByteArray record(kTaskRecordSize, '\0');
    std::copy(path.cbegin(), path.cend(), record.begin());
    // Held through the library call and addTask; see the done callback.
    QMutexLocker lock(&m_registerLock);
    const int id = m_downloadFile(trimmedUrl(url).toLocal8Bit().constData(), record.data(), a, b, c);
    // The busy id is logged but still returned to the caller.
    if (id == kDestinationBusy)
        qCWarning(lcFetchkit) << "download destination in use by another download:" << destination;
    // Only a non-negative id with b nonzero is watched, recorded with a as its kind.
    if (id >= 0 && b != 0)
        m_monitor->addTask(id, a);
    return id;
}

void Fetchkit::cancel(int id)
{
    // The monitor forgets the id even when the entry point is missing, so a cancelled download
    // cannot keep sAllTaskFinished from firing; forgetting the last one emits it.
    if (m_cancelDownoad)
        m_cancelDownoad(id);
    m_monitor->forget(id);
}

void Fetchkit::resume(int id)
{
    // Does nothing when the library lacks goonDownload.
    if (m_goonDownload)
        m_goonDownload(id);
}

void Fetchkit::terminationAll()
{
    // Does nothing when the library lacks terminationAll; the monitor's entries are left as they
    // are.
    if (m_terminationAll)
        m_terminationAll();
}
