#pragma once
#include "uikit/BaseDialog.h"

namespace Ui { class FileNotExistsMessageBox; }

// Shown when the source video vanished before a job could start.
class FileNotExistsMessageBox : public BaseDialog
{
    Q_OBJECT
public:
    explicit FileNotExistsMessageBox(QWidget* parent = nullptr);
    ~FileNotExistsMessageBox() override;

private:
    Ui::FileNotExistsMessageBox* ui;
};
