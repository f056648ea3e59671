#pragma once
#include "UpdateWindow.h"
#include "i18n/LanguageNotify.h"

class QLabel;
class QTextBrowser;

// The optional update prompt: the new version and its notes, "Update"
// (opens the download window) or "Not Now".
class Upgrade10Dlg : public UpdateWindow, public LanguageNotify
{
    Q_OBJECT
public:
    explicit Upgrade10Dlg(QWidget* parent = nullptr);
    void onLanguageChanged() override { retranslate(); }

    void setVersion(const QString& version);
    void setReleaseNotes(const QString& notes);

private slots:
    void onCloseClicked();
    void onUpdateClicked();

protected:
    void retranslate() override;

private:
    QString m_version;
    QLabel* m_versionText;
    QTextBrowser* m_notes;
    StdLabel* m_update;
    StdLabel* m_cancel;
};
