#pragma once
#include "UpdateWindow.h"

class QLabel;
class QTextBrowser;

// The mandatory update prompt. Only "Update" or "YES" in the exit question
// leave it; Escape, Alt+F4 and the window manager's close are ignored.
class UpgradeForce10Dlg : public UpdateWindow
{
    Q_OBJECT
public:
    explicit UpgradeForce10Dlg(QWidget* parent = nullptr);

    void setVersion(const QString& version);
    void setReleaseNotes(const QString& notes);

private slots:
    void onUpdateClicked();
    void onCloseClicked();

protected:
    void retranslate() override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString m_version;
    QLabel* m_versionText;
    QTextBrowser* m_notes;
    StdLabel* m_update;
    bool m_leaving = false;
};
