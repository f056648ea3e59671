#pragma once
#include "uikit/BaseDialog.h"

namespace Ui { class QuitProcessMessageBox; }

// Asks before the application closes during a job. Accepted means YES: quit.
class QuitProcessMessageBox : public BaseDialog
{
    Q_OBJECT
public:
    explicit QuitProcessMessageBox(QWidget* parent = nullptr);
    ~QuitProcessMessageBox() override;

private:
    Ui::QuitProcessMessageBox* ui;
};
