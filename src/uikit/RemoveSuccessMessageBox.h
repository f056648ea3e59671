#pragma once
#include "uikit/BaseDialog.h"

namespace Ui { class RemoveSuccessMessageBox; }

// Shown when a removal job has finished: the output can be opened or shown
// in its folder; the dialog stays open until closed.
class RemoveSuccessMessageBox : public BaseDialog
{
    Q_OBJECT
public:
    explicit RemoveSuccessMessageBox(const QString& destPath, QWidget* parent = nullptr);
    ~RemoveSuccessMessageBox() override;

    QString destPath() const { return m_destPath; }

private slots:
    void on_folderBtn_clicked();
    void on_fileBtn_clicked();

private:
    Ui::RemoveSuccessMessageBox* ui;
    QString m_destPath;
};
