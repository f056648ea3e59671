#pragma once
#include "UpdateWindow.h"
#include "platform/ElevatedStart.h"

class QLabel;
class QProgressBar;
class QTextBrowser;
class QWidget;

// Downloads the installer through the download library, checks it against
// the manifest's SHA-256 and starts it elevated. Offers Retry after a
// failure and the download web page as a fallback. While one exists,
// Upgrade::installerDownloading() is true and current() finds it.
class UpgradeProgress10Dlg : public UpdateWindow
{
    Q_OBJECT
public:
    explicit UpgradeProgress10Dlg(const QString& notes, QWidget* parent = nullptr);
    ~UpgradeProgress10Dlg() override;

    static UpgradeProgress10Dlg* current();

    int callbackId() const { return m_callbackId; }
    QString installerPath() const { return m_installerPath; }
    bool readyToInstall() const { return m_readyToInstall; }
    bool failed() const { return m_failed; }

public slots:
    virtual void onCloseClicked();
    void onClickHereDownloadClicked();
    void onRetryBtnClicked();
    void onDownloading(int callbackId, int threadbits, int threadIdx, qlonglong totoalSize,
                       qlonglong threadBlocksize, qlonglong downloadedSize, int downloadSpeed);
    void onDownloadDone(int callbackId, int threadIdx);
    void onSDownloadOperateState(int callbackId, int operatecode);

protected:
    void retranslate() override;
    void closeEvent(QCloseEvent* event) override;

private:
    enum class View { Progress, Failed, Damaged, WebOnly, Installing, Installed, NotInstalled };
    void startDownload();
    void showView(View view);
    void setPercent(int percent);
    // The file's size and SHA-256 match the manifest.
    bool installerIsIntact() const;
    void startInstaller();
    void onInstallerOutcome(ElevatedStart::Outcome outcome);

    QLabel* m_heading;
    QWidget* m_progressWd;
    QProgressBar* m_bar;
    QLabel* m_percent;
    QLabel* m_failedLabel;
    QTextBrowser* m_notes;
    StdLabel* m_clickHere;
    StdLabel* m_cancel;
    StdLabel* m_retry;
    StdLabel* m_showPackage;

    int m_callbackId = -1;
    QString m_installerPath;
    QString m_sha256;
    qint64 m_size = 0;
    bool m_readyToInstall = false;
    bool m_failed = false;
    View m_view = View::Progress;
    ElevatedStart::Outcome m_installOutcome = ElevatedStart::Outcome::Done;
};
