#pragma once
#include "uikit/BaseDialog.h"

namespace Ui { class FailedMessageBox; }

// Shown when a job ended with an error (not when it was cancelled).
class FailedMessageBox : public BaseDialog
{
    Q_OBJECT
public:
    explicit FailedMessageBox(QWidget* parent = nullptr);
    ~FailedMessageBox() override;

private:
    Ui::FailedMessageBox* ui;
};
