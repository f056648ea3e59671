#pragma once
#include "shell/base/BaseDialog.h"

class QLabel;
namespace Ui { class FailedMessageBox; }

// Shown when a job ended with an error (not when it was cancelled).
class FailedMessageBox : public BaseDialog
{
    Q_OBJECT
public:
    explicit FailedMessageBox(QWidget* parent = nullptr);
    ~FailedMessageBox() override;

    // What went wrong, shown below the message in a smaller grey font and
    // selectable so it can be copied; hidden while empty.
    void setReason(const QString& reason);

private:
    Ui::FailedMessageBox* ui;
    QLabel* reasonLabel;
    int m_formHeight = 0;
};
