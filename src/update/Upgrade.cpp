/*
 * Runs one update check at a time. check() removes any old manifest, starts its download through
 * the binding and keeps the returned task id in m_callbackId. The report slots drop every report
 * with another id. Begin and progress reports move the progress dialog, and a failed state or a
 * failed start ends in fail(). The done report reads the manifest and emits sNeedUpgrade or
 * sNotNeedUpgrade. m_callbackId returns to -1 when a check ends, so late reports of it are
 * ignored.
 */
#include "Upgrade.h"

#include "CheckUpdateDlg.h"
#include "Fetchkit.h"
#include "UpdateAddress.h"
#include "UpdateLog.h"
#include "app/Config.h"
#include "app/StoragePath.h"
#include "base/UpdateManifest.h"
#include "base/Version.h"

#include <QFile>

namespace {
// A process-wide flag, read and written only through installerDownloading() and
// setInstallerDownloading().
bool s_installerDownloading = false;
// A manifest is a few hundred bytes; anything far larger is not one.
constexpr qint64 kMaxManifestBytes = 1024 * 1024;
// The operate state that ends the check as failed; any other code is ignored.
constexpr int kFailedState = 64;
}  // namespace

Upgrade* Upgrade::instance()
{
    // Created on first call and kept for the rest of the process.
    static Upgrade* s = new Upgrade;
    return s;
}

Upgrade::Upgrade()
{
    m_pool.setMaxThreadCount(1);
    connect(this, &Upgrade::sNeedUpgrade, this, &Upgrade::onNeedUpgrade);
    connectLibrary();
}

// The binding may be created after this object (tests make their own).
void Upgrade::connectLibrary()
{
    Fetchkit* fetchkit = Fetchkit::instance();
    // Calling this again for the binding already connected does nothing, so reports are never
    // connected twice.
    if (!fetchkit || fetchkit == m_connectedTo)
        return;
    // A different binding has replaced the old one: drop the old connections first so only the
    // current one reports.
    if (m_connectedTo)
        disconnect(m_connectedTo, nullptr, this, nullptr);
    m_connectedTo = fetchkit;
    connect(fetchkit, &Fetchkit::sDownloadBegin, this, &Upgrade::onDownloadBegin);
    connect(fetchkit, &Fetchkit::sDownloading, this, &Upgrade::onDownloading);
    connect(fetchkit, &Fetchkit::sDownloadDone, this, &Upgrade::onDownloadDone);
    connect(fetchkit, &Fetchkit::sDownloadOperateState, this, &Upgrade::onDownloadOperateState);
    // Forgetting a destroyed binding stops check() from calling into it, and the next
    // connectLibrary() connects afresh.
    connect(fetchkit, &QObject::destroyed, this, [this] { m_connectedTo = nullptr; });
}

QString Upgrade::currentVersion()
{
    return Config::runningVersion();
}

bool Upgrade::installerDownloading()
{
    return s_installerDownloading;
}

void Upgrade::setInstallerDownloading(bool downloading)
{
    s_installerDownloading = downloading;
}

bool Upgrade::isNewer(const QString& other) const
{
    return Version::isNewer(m_version, other);
}

void Upgrade::check(bool showDialog)
{
    // The dialog is made even for a silent check, because onDownloadDone may still show the
    // up-to-date tip.
    if (!m_dialog) {
        m_dialog = new CheckUpdateDlg;
        connect(m_dialog, &CheckUpdateDlg::cancelCheckUpdate, this, &Upgrade::onCancelChekcUpdate);
    }
    m_showDialog = showDialog;
    if (showDialog) {
        m_dialog->setShowState(CheckUpdateDlg::Progress);
        m_dialog->setProgress(0);
        m_dialog->show();
    }
    const QUrl url = UpdateAddress::manifestUrl();
    qCDebug(lcUpdate, "[checkUpdate] %s", qPrintable(url.toString()));

    const QString target = StoragePath::downloadingDir() + QStringLiteral("upgrade.json");
    // The old manifest and its ".rec" file are deleted, so a leftover file is never read as this
    // check's result.
    QFile::remove(target);
    QFile::remove(target + QStringLiteral(".rec"));
    connectLibrary();
    // A negative id means no check is running, and every report slot then ignores reports until
    // the next check.
    m_callbackId = m_connectedTo ? m_connectedTo->download(url.toString(), target) : -1;
    if (m_callbackId < 0) {
        // Without the library nothing will ever report; say so now.
        QMetaObject::invokeMethod(this, &Upgrade::fail, Qt::QueuedConnection);
    }
}

void Upgrade::onDownloadBegin(int callbackId, int httpCode, qlonglong, bool)
{
    if (callbackId != m_callbackId || httpCode != 200 || !m_dialog)
        return;
    // Only a begin report with HTTP 200 moves the bar, and always to the fixed value 35.
    m_dialog->setProgress(35);
}

void Upgrade::onDownloading(int callbackId, int, int threadIdx, qlonglong totoalSize, qlonglong,
                            qlonglong downloadedSize, int)
{
    // Only reports with threadIdx -1 drive the bar; reports carrying any other thread index are
    // dropped.
    if (callbackId != m_callbackId || threadIdx != -1 || !m_dialog)
        return;
    // An unknown length is reported as 0: assume a small file.
    const double total = totoalSize > 0 ? double(totoalSize) : 102400.0;
    // For example, a size of 0 with 51200 bytes downloaded gives 51200 / 102400 * 100 = 50.
    m_dialog->setProgress(int(double(downloadedSize) / total * 100.0));
}

void Upgrade::onDownloadOperateState(int callbackId, int operatecode)
{
    if (callbackId != m_callbackId || operatecode != kFailedState)
        return;
    // The id is cleared before fail(), so further reports of this task are dropped.
    m_callbackId = -1;
    fail();
}

void Upgrade::fail()
{
    qCWarning(lcUpdate, "update check failed");
    // The dialog is closed only when this check showed it; a silent check leaves it alone.
    if (m_dialog && m_showDialog)
        m_dialog->close();
    emit sCheckFailed();
}

void Upgrade::onDownloadDone(int callbackId, int threadIdx)
{
    if (callbackId != m_callbackId || threadIdx != -1)
        return;
    m_callbackId = -1;
    if (m_dialog)
        m_dialog->setProgress(100);
    if (!readManifest(StoragePath::downloadingDir() + QStringLiteral("upgrade.json"))) {
        fail();
        return;
    }
    const QString running = currentVersion();
    // The manifest version is newer than the running one, so the prompt path takes over and
    // onNeedUpgrade closes the dialog.
    if (isNewer(running)) {
        emit sNeedUpgrade();
        return;
    }
    emit sNotNeedUpgrade();
    if (m_dialog) {
        m_dialog->setShowState(CheckUpdateDlg::Tip);
        m_dialog->setLatestVersion(running);
        if (m_showDialog || Version::isNewer(m_version, Config::instance()->appVersion()))
            m_dialog->show();
    }
    Config::instance()->setAppVersion(m_version);
}

bool Upgrade::readManifest(const QString& path)
{
    QFile file(path);
    // The size is checked after opening, so a missing file and an oversized file both end in
    // fail().
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxManifestBytes)
        return false;
    const std::optional<UpdateManifest> manifest = UpdateManifest::parse(file.readAll());
    if (!manifest)
        return false;
    // Fields change only after a successful parse, so a failed read keeps the previous check's
    // values.
    m_forceUpdate = manifest->forceUpdate;
    m_version = manifest->version;
    m_date = manifest->date;
    m_remark = manifest->remark;
    m_sha256 = manifest->sha256;
    m_size = manifest->size;
    return true;
}

void Upgrade::onCancelChekcUpdate()
{
    // The library is asked to cancel only when a task id is held.
    if (m_connectedTo && m_callbackId >= 0)
        m_connectedTo->cancel(m_callbackId);
    m_callbackId = -1;
    if (m_dialog) {
        // Clearing m_showDialog keeps a later fail() from closing the dialog again.
        m_showDialog = false;
        m_dialog->close();
    }
}

void Upgrade::onNeedUpgrade()
{
    // The prompt takes over from the progress dialog.
    if (m_dialog)
        m_dialog->close();
}
