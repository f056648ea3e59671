#pragma once
#include <QObject>
#include <QString>
#include <QThreadPool>

class CheckUpdateDlg;
class Fetchkit;

// Decides whether a newer version exists: downloads the manifest into the
// downloading folder through the download library, reads it and announces
// the result. One per process; GUI thread (the library's reports arrive
// queued).
class Upgrade : public QObject
{
    Q_OBJECT
public:
    static Upgrade* instance();

    // Starts a check; with showDialog the progress dialog is shown.
    void check(bool showDialog);
    // The manifest's version is newer than `other`, part by part.
    bool isNewer(const QString& other) const;

    bool forceUpdate() const { return m_forceUpdate; }
    QString version() const { return m_version; }
    QString remark() const { return m_remark; }
    QString date() const { return m_date; }
    // Lower-case hex SHA-256 of the installer; empty when the manifest gave
    // none (then only the download web page is offered).
    QString sha256() const { return m_sha256; }
    // Installer size in bytes; 0 when the manifest gave none.
    qint64 size() const { return m_size; }
    static QString currentVersion();

    CheckUpdateDlg* progressDialog() const { return m_dialog; }
    // An installer download window exists (set and cleared by it).
    static bool installerDownloading();
    static void setInstallerDownloading(bool downloading);

signals:
    void sNeedUpgrade();
    void sNotNeedUpgrade();
    // The check ended without an answer: no connection, an HTTP error or a
    // manifest that cannot be read.
    void sCheckFailed();

public slots:
    void onDownloadBegin(int callbackId, int httpCode, qlonglong totoalSize, bool isHttpLive);
    void onDownloadDone(int callbackId, int threadIdx);
    void onCancelChekcUpdate();
    void onDownloading(int callbackId, int threadbits, int threadIdx, qlonglong totoalSize,
                       qlonglong threadBlocksize, qlonglong downloadedSize, int downloadSpeed);
    void onDownloadOperateState(int callbackId, int operatecode);

private slots:
    void onNeedUpgrade();

private:
    Upgrade();
    void connectLibrary();
    bool readManifest(const QString& path);
    void fail();

    CheckUpdateDlg* m_dialog = nullptr;
    QThreadPool m_pool;
    bool m_showDialog = false;
    int m_callbackId = -1;
    bool m_forceUpdate = false;
    QString m_remark;
    QString m_version;
    QString m_date;
    QString m_sha256;
    qint64 m_size = 0;
    Fetchkit* m_connectedTo = nullptr;
};
