/*
 * Downloads the update installer, verifies it and runs it, switching one window between several
 * views. The constructor builds the widgets, registers itself as s_current and marks a download in
 * progress. It then starts the download, or shows the web-only view when no SHA-256 digest is
 * known. Fetchkit signals drive progress, failure and completion; they are filtered by
 * m_callbackId and by the whole-task threadIdx -1. Completion checks the file's size and digest
 * before startInstaller launches it through ElevatedStart. showView sets m_view and widget
 * visibility and then calls retranslate, which reads m_view, m_readyToInstall and m_failed, so
 * those flags must be set before showView.
 */
#include "UpgradeProgress10Dlg.h"

#include "Fetchkit.h"
#include "UpdateAddress.h"
#include "UpdateLog.h"
#include "Upgrade.h"
#include "app/Config.h"
#include "app/DesktopUtils.h"
#include "app/StoragePath.h"
#include "platform/ElevatedStart.h"
#include "uikit/StdLabel.h"

#include <QCloseEvent>
#include <QCryptographicHash>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {
// Points at the dialog made most recently. current() returns it, and the destructor clears it only
// while it still points at that dialog, so destroying an older dialog does not unregister a newer
// one.
UpgradeProgress10Dlg* s_current = nullptr;
// The operate code that onSDownloadOperateState treats as a failed download; it ignores every
// other code.
constexpr int kFailedState = 64;
}  // namespace

// The digest and size are taken from Upgrade once, here, and every later integrity check of this
// dialog compares against these stored values.
UpgradeProgress10Dlg::UpgradeProgress10Dlg(const QString& notes, QWidget* parent)
    : UpdateWindow(parent),
      m_sha256(Upgrade::instance()->sha256()),
      m_size(Upgrade::instance()->size())
{
    setObjectName(QStringLiteral("UpgradeProgress10Dlg"));
    s_current = this;
    // Paired with the destructor, which sets the flag back to false however the dialog ends.
    Upgrade::setInstallerDownloading(true);

    m_heading = addText("headingLabel", 14, "#333333");
    m_progressWd = new QWidget(contentFrame());
    m_progressWd->setObjectName(QStringLiteral("progressWd"));
    auto* row = new QHBoxLayout(m_progressWd);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    m_bar = makeProgressBar("progressBar");
    m_percent = new QLabel(m_progressWd);
    m_percent->setObjectName(QStringLiteral("progressLabel"));
    m_percent->setMinimumWidth(40);
    m_percent->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_percent->setStyleSheet(QStringLiteral("font-size: 14px;\nfont-family: Open Sans;\ncolor: #128CF1;"));
    row->addWidget(m_bar, 1);
    row->addWidget(m_percent);
    body()->addWidget(m_progressWd);
    m_failedLabel = addText("failedLabel", 14, "#E5484D");
    m_notes = addNotes("textBrowser");
    m_notes->setPlainText(notes);

    m_clickHere = new StdLabel(contentFrame());
    m_clickHere->setObjectName(QStringLiteral("clickHereDownloadBtn"));
    m_clickHere->setCursor(Qt::PointingHandCursor);
    m_clickHere->setStyleSheet(QStringLiteral("font-size: 14px;\nfont-family: Open Sans;\ncolor: #51B1F3;"));
    // Inserted at index 0 so the link sits ahead of whatever the button row already holds.
    buttonRow()->insertWidget(0, m_clickHere);
    m_showPackage = new StdLabel(contentFrame());
    m_showPackage->setObjectName(QStringLiteral("showPackageBtn"));
    m_showPackage->setCursor(Qt::PointingHandCursor);
    // Reuses the first link's style so both links look the same.
    m_showPackage->setStyleSheet(m_clickHere->styleSheet());
    // Below the heading that says why, where a long translation has room.
    body()->insertWidget(body()->indexOf(m_heading) + 1, m_showPackage, 0, Qt::AlignLeft);
    m_cancel = addButton("cancelBtnLabel", false);
    m_retry = addButton("retryBtnLabel", true);

    connect(m_retry, &StdLabel::sClicked, this, &UpgradeProgress10Dlg::onRetryBtnClicked);
    // The lambdas make a virtual call to onCloseClicked, so a subclass override such as the forced
    // dialog's exit question also takes effect for the close button and Cancel.
    connect(closeButton(), &QPushButton::clicked, this, [this] { onCloseClicked(); });
    connect(m_cancel, &StdLabel::sClicked, this, [this] { onCloseClicked(); });
    connect(m_clickHere, &StdLabel::sClicked, this, &UpgradeProgress10Dlg::onClickHereDownloadClicked);
    connect(m_showPackage, &StdLabel::sClicked, this, [this] { showInFolder(m_installerPath); });
    // Without a Fetchkit instance no download signals are connected, and startDownload then fails
    // at once and shows the Failed view.
    if (Fetchkit* fetchkit = Fetchkit::instance()) {
        connect(fetchkit, &Fetchkit::sDownloading, this, &UpgradeProgress10Dlg::onDownloading);
        connect(fetchkit, &Fetchkit::sDownloadDone, this, &UpgradeProgress10Dlg::onDownloadDone);
        connect(fetchkit, &Fetchkit::sDownloadOperateState, this,
                &UpgradeProgress10Dlg::onSDownloadOperateState);
    }

    // Every attempt reuses this one fixed path, which is why startDownload deletes any earlier
    // file before fetching.
    m_installerPath = StoragePath::downloadingDir() + UpdateAddress::installerFileName();
    // Without a digest the file could not be checked, so it is never
    // fetched: the user gets the web page instead.
    if (m_sha256.isEmpty())
        showView(View::WebOnly);
    else
        startDownload();
}

UpgradeProgress10Dlg::~UpgradeProgress10Dlg()
{
    if (s_current == this)
        s_current = nullptr;
    Upgrade::setInstallerDownloading(false);
}

UpgradeProgress10Dlg* UpgradeProgress10Dlg::current()
{
    return s_current;
}

void UpgradeProgress10Dlg::startDownload()
{
    // The installer and its .rec and .part side files are deleted, so each fresh attempt starts
    // from an empty path.
    QFile::remove(m_installerPath);
    QFile::remove(m_installerPath + QStringLiteral(".rec"));
    QFile::remove(m_installerPath + QStringLiteral(".part"));
    // The flags are reset before showView because retranslate reads them to label the Retry
    // button: Run in Background while downloading.
    m_failed = false;
    m_readyToInstall = false;
    setPercent(0);
    showView(View::Progress);
    Fetchkit* fetchkit = Fetchkit::instance();
    // A negative id means no download started, either because there is no Fetchkit or because
    // download() returned one. The id also filters every later signal.
    m_callbackId = fetchkit ? fetchkit->download(UpdateAddress::installerUrl().toString(), m_installerPath) : -1;
    if (m_callbackId < 0) {
        m_failed = true;
        showView(View::Failed);
    }
}

void UpgradeProgress10Dlg::retranslate()
{
    titleLabel()->setText(tr("Downloading Updates"));
    // The heading depends only on m_view. Failed and Damaged share it and are told apart by
    // m_failedLabel's text below.
    switch (m_view) {
    case View::Progress:
        m_heading->setText(tr("Downloading the new version..."));
        break;
    case View::Failed:
    case View::Damaged:
        m_heading->setText(tr("The download did not finish."));
        break;
    case View::WebOnly:
        m_heading->setText(tr("Please download the new version from our website."));
        break;
    case View::Installing:
        m_heading->setText(tr("The download is complete. Installing the new version..."));
        break;
    case View::Installed:
#ifdef Q_OS_WIN
        // The shell only reports that the installer runs.
        m_heading->setText(tr("The installer of the new version has been started."));
#else
        m_heading->setText(tr("The new version has been installed."));
#endif
        break;
    case View::NotInstalled:
        // onInstallerOutcome sets m_installOutcome before this view is shown. Any outcome other
        // than Failed is worded as refused administrator rights.
        if (m_installOutcome == ElevatedStart::Outcome::Failed)
            m_heading->setText(tr("The new version could not be installed."));
        else
            m_heading->setText(tr("The new version needs administrator rights to install, "
                                  "and they were not given."));
        break;
    }
    m_showPackage->setText(tr("Show the package in its folder"));
    m_failedLabel->setText(m_view == View::Damaged ? tr("The download is damaged. Please try again.")
                                                   : tr("Failed"));
    m_clickHere->setText(tr("Click here to download >"));
    m_cancel->setText(tr("Cancel"));
    // Order matters: after an install attempt m_readyToInstall wins over m_failed, so the button
    // reads Install. A damaged file sets m_readyToInstall false and m_failed true, which gives
    // Retry.
    if (m_readyToInstall)
        m_retry->setText(tr("Install"));
    else if (m_failed)
        m_retry->setText(tr("Retry"));
    else
        m_retry->setText(tr("Run in Background"));
    finish(480);
}

void UpgradeProgress10Dlg::showView(View view)
{
    m_view = view;
    const bool progress = view == View::Progress;
    // Damaged reuses the failed label, and retranslate gives it the damaged wording.
    m_failedLabel->setVisible(view == View::Failed || view == View::Damaged);
    const bool installing = view == View::Installing || view == View::Installed;
    // The progress row stays visible while installing, so the bar keeps showing 100%.
    m_progressWd->setVisible(progress || installing);
    // The package is here already when only its installation failed.
    m_clickHere->setVisible(!progress && !installing && view != View::NotInstalled);
    m_showPackage->setVisible(view == View::NotInstalled);
    // Hidden in WebOnly, where no download ever starts, and while Installing, where the installer
    // is already running; there the button would only minimize the window.
    m_retry->setVisible(view != View::WebOnly && view != View::Installing);
    retranslate();
}

void UpgradeProgress10Dlg::setPercent(int percent)
{
    m_percent->setText(QString::number(percent) + QLatin1Char('%'));
    m_bar->setValue(percent);
}

// Only whole-task reports (threadIdx -1) for this dialog's id move the bar; per-thread reports are
// ignored.
void UpgradeProgress10Dlg::onDownloading(int callbackId, int, int threadIdx, qlonglong totoalSize,
                                         qlonglong, qlonglong downloadedSize, int)
{
    // An unknown length gives no percentage (and no division by zero).
    if (callbackId != m_callbackId || threadIdx != -1 || totoalSize <= 0)
        return;
    // Multiplying before dividing keeps integer precision: 3 of 8 bytes gives 300 / 8 = 37%. The
    // bound holds an over-report at 100.
    setPercent(int(qBound<qlonglong>(0, downloadedSize * 100 / totoalSize, 100)));
}

void UpgradeProgress10Dlg::onSDownloadOperateState(int callbackId, int operatecode)
{
    // Once the installer has been verified, a late failure report does not send the window back to
    // Failed.
    if (callbackId != m_callbackId || operatecode != kFailedState || m_readyToInstall)
        return;
    m_failed = true;
    showView(View::Failed);
}

void UpgradeProgress10Dlg::onDownloadDone(int callbackId, int threadIdx)
{
    if (callbackId != m_callbackId || threadIdx != -1)
        return;
    // A finished download is not enough: the size and digest must match before anything runs.
    if (!installerIsIntact()) {
        qCWarning(lcUpdate, "installer does not match the manifest's digest; deleted");
        // Removed at once so an unverified file is not left at the path that Install would start.
        QFile::remove(m_installerPath);
        m_failed = true;
        showView(View::Damaged);
        return;
    }
    setPercent(100);
    startInstaller();
}

bool UpgradeProgress10Dlg::installerIsIntact() const
{
    QFile file(m_installerPath);
    // An empty digest fails the check, so no file is ever called intact without a hash to compare.
    if (m_sha256.isEmpty() || !file.open(QIODevice::ReadOnly))
        return false;
    // A stored size of 0 or less skips the size test and leaves only the digest.
    if (m_size > 0 && file.size() != m_size)
        return false;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // Reads the whole file through the open device; a read error counts as damage.
    if (!hash.addData(&file))
        return false;
    // toHex yields lower-case hex, so the manifest's digest matches only if it is lower-case too.
    return QString::fromLatin1(hash.result().toHex()) == m_sha256;
}

void UpgradeProgress10Dlg::startInstaller()
{
    // Written first: the installer may end this process.
    Config::instance()->setUpgradeNotice(true, Config::runningVersion());
    showView(View::Installing);
    // The outcome comes back through the callback, which moves the window to Installed or
    // NotInstalled.
    ElevatedStart::start(m_installerPath, this,
                         [this](ElevatedStart::Outcome outcome) { onInstallerOutcome(outcome); });
}

void UpgradeProgress10Dlg::onInstallerOutcome(ElevatedStart::Outcome outcome)
{
    // Stored before showView because retranslate picks the NotInstalled heading by it.
    m_installOutcome = outcome;
    // "Install" starts it again, whatever came of this run.
    m_readyToInstall = true;
    if (outcome != ElevatedStart::Outcome::Done)
        qCWarning(lcUpdate) << "installer not run to its end:" << int(outcome);
    showView(outcome == ElevatedStart::Outcome::Done ? View::Installed : View::NotInstalled);
}

void UpgradeProgress10Dlg::onRetryBtnClicked()
{
    // One button with three roles, tested in the same order as its label in retranslate: Install,
    // Retry, Run in Background.
    if (m_readyToInstall) {
        // Checked again: the file may have changed since it was verified.
        if (installerIsIntact()) {
            startInstaller();
        } else {
            QFile::remove(m_installerPath);
            m_readyToInstall = false;
            m_failed = true;
            showView(View::Damaged);
        }
        return;
    }
    if (m_failed) {
        // A Damaged file has been deleted and a negative id has no task, so both start over. Any
        // other failure resumes the existing task by its id.
        if (m_view == View::Damaged || m_callbackId < 0) {
            // The finished task cannot continue: fetch it again from the start.
            startDownload();
            return;
        }
        m_failed = false;
        showView(View::Progress);
        if (Fetchkit* fetchkit = Fetchkit::instance())
            fetchkit->resume(m_callbackId);
        return;
    }
    // Run in Background: a normal frame so it waits in the task bar.
    setWindowFlags(windowFlags() & ~Qt::FramelessWindowHint);
    showMinimized();
}

void UpgradeProgress10Dlg::onClickHereDownloadClicked()
{
    openWebPage(UpdateAddress::downloadPageUrl().toString());
}

void UpgradeProgress10Dlg::onCloseClicked()
{
    // Deleted later rather than only closed, so the destructor runs and clears s_current and the
    // downloading flag.
    deleteLater();
}

void UpgradeProgress10Dlg::closeEvent(QCloseEvent* event)
{
    // The window manager's close abandons the window like the close button.
    UpdateWindow::closeEvent(event);
    // Deleted only if the base accepted the close. The forced subclass replaces closeEvent
    // entirely and never reaches this.
    if (event->isAccepted())
        deleteLater();
}
