#pragma once
#include "UpdateWindow.h"

class QLabel;

// Tells the user that the running version is the newest.
class UpgradeLatestVersion : public UpdateWindow
{
    Q_OBJECT
public:
    explicit UpgradeLatestVersion(QWidget* parent = nullptr);
    void setVersion(const QString& version);

protected:
    void retranslate() override;

private:
    QString m_version;
    QLabel* m_upToDate;
    QLabel* m_versionLabel;
    StdLabel* m_ok;
};
