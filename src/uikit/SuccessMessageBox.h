#pragma once
#include "uikit/BaseDialog.h"

namespace Ui { class SuccessMessageBox; }

// Shown when an addition job has finished: the output can be opened or shown
// in its folder; the dialog stays open until closed.
class SuccessMessageBox : public BaseDialog
{
    Q_OBJECT
public:
    explicit SuccessMessageBox(const QString& destPath, QWidget* parent = nullptr);
    ~SuccessMessageBox() override;

    QString destPath() const { return m_destPath; }

private slots:
    void on_folderBtn_clicked();
    void on_fileBtn_clicked();

private:
    Ui::SuccessMessageBox* ui;
    QString m_destPath;
};
