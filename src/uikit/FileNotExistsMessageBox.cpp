/*
 * Builds the missing-video notice from its generated form with the untranslated product name as
 * caption; the caption close button and OK both reject, and the destructor frees the form.
 */
#include "FileNotExistsMessageBox.h"
#include "ui_FileNotExistsMessageBox.h"

#include <QFrame>

FileNotExistsMessageBox::FileNotExistsMessageBox(QWidget* parent)
    : BaseDialog(parent, true)
    , ui(new Ui::FileNotExistsMessageBox)
{
    setupMessageForm(ui, "FileNotExistsMessageBox");

    // The product name is not translated.
    ui->titleLabel->setText(QStringLiteral("Plumora"));

    connect(ui->closeBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->cancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

FileNotExistsMessageBox::~FileNotExistsMessageBox()
{
    delete ui;
}
