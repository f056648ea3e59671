#pragma once
#include "UpgradeProgress10Dlg.h"

// The download window of a mandatory update: closing it asks the exit
// question, and Escape, Alt+F4 or the window manager cannot close it.
class UpgradeProgressForce10Dlg : public UpgradeProgress10Dlg
{
    Q_OBJECT
public:
    explicit UpgradeProgressForce10Dlg(const QString& notes, QWidget* parent = nullptr);

public slots:
    void onCloseClicked() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};
