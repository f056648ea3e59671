#pragma once
#include "UpdateWindow.h"

class QLabel;
class QProgressBar;
class QTimer;

// The manual check: a small modal window while the manifest is fetched,
// which then gives way to the prompt or the up-to-date notice, or says that
// the check failed.
class UpgradeChecking : public UpdateWindow
{
    Q_OBJECT
public:
    explicit UpgradeChecking(QWidget* parent = nullptr);

    QString text() const;

public slots:
    void onCloseClicked();
    void onNeedUpgrade();
    void onNotNeedUpgrade();
    void onTimeout();
    void onCheckFailed();

protected:
    void retranslate() override;

private:
    QLabel* m_label;
    QProgressBar* m_bar;
    StdLabel* m_cancel;
    QTimer* m_timer;
    int m_ticks = 0;
    bool m_failed = false;
};
