/*
 * Builds the removal-finished dialog from its form and keeps the output path. The folder and file
 * buttons pass that path to the desktop helpers without closing the dialog; only the close button
 * ends it, with a reject.
 */
#include "RemoveSuccessMessageBox.h"
#include "ui_RemoveSuccessMessageBox.h"

#include "app/DesktopUtils.h"
#include "AutoCloseFloatTip.h"

#include <QFrame>

RemoveSuccessMessageBox::RemoveSuccessMessageBox(const QString& destPath, QWidget* parent)
    : BaseDialog(parent, true)
    , ui(new Ui::RemoveSuccessMessageBox)
    , m_destPath(destPath)
{
    setupMessageForm(ui, "RemoveSuccessMessageBox");

    connect(ui->closeBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->folderBtn, &QPushButton::clicked, this, &RemoveSuccessMessageBox::on_folderBtn_clicked);
    connect(ui->fileBtn, &QPushButton::clicked, this, &RemoveSuccessMessageBox::on_fileBtn_clicked);

    // A job may end while the user works in another application; bring ours
    // to the front.
    bringToFront(parent ? parent->window() : AutoCloseFloatTip::mainWindow());
}

RemoveSuccessMessageBox::~RemoveSuccessMessageBox()
{
    delete ui;
}

// Hands the stored output path to showInFolder; the dialog stays open.
void RemoveSuccessMessageBox::on_folderBtn_clicked()
{
    showInFolder(m_destPath);
}

// Hands the stored output path to openWithDefaultApp; the dialog stays open.
void RemoveSuccessMessageBox::on_fileBtn_clicked()
{
    openWithDefaultApp(m_destPath);
}
