#pragma once
#include "uikit/BaseDialog.h"

namespace Ui { class CancelProcessMessageBox; }

// Asks before a running job is abandoned. Accepted means YES: cancel.
class CancelProcessMessageBox : public BaseDialog
{
    Q_OBJECT
public:
    explicit CancelProcessMessageBox(QWidget* parent = nullptr);
    ~CancelProcessMessageBox() override;

private:
    Ui::CancelProcessMessageBox* ui;
};
