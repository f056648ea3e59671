/*
 * Builds the addition-finished dialog from its form and keeps the output path. The folder and file
 * buttons pass that path to the desktop helpers and leave the dialog open, so both can be used in
 * turn; only the close button ends it, with a reject.
 */
#include "SuccessMessageBox.h"
#include "ui_SuccessMessageBox.h"

#include "app/DesktopUtils.h"
#include "AutoCloseFloatTip.h"

#include <QFrame>

SuccessMessageBox::SuccessMessageBox(const QString& destPath, QWidget* parent)
    : BaseDialog(parent, true)
    , ui(new Ui::SuccessMessageBox)
    , m_destPath(destPath)
{
    setupMessageForm(ui, "SuccessMessageBox");

    connect(ui->closeBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->folderBtn, &QPushButton::clicked, this, &SuccessMessageBox::on_folderBtn_clicked);
    connect(ui->fileBtn, &QPushButton::clicked, this, &SuccessMessageBox::on_fileBtn_clicked);

    // A job may end while the user works in another application; bring ours
    // to the front.
    bringToFront(parent ? parent->window() : AutoCloseFloatTip::mainWindow());
}

SuccessMessageBox::~SuccessMessageBox()
{
    delete ui;
}

// Hands the stored output path to showInFolder without closing.
void SuccessMessageBox::on_folderBtn_clicked()
{
    showInFolder(m_destPath);
}

// Hands the stored output path to openWithDefaultApp without closing.
void SuccessMessageBox::on_fileBtn_clicked()
{
    openWithDefaultApp(m_destPath);
}
