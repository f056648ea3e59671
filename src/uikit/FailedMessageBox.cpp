/*
 * Builds the failure notice from its generated form; the caption close button rejects and OK
 * accepts, and the destructor frees the form.
 */
#include "FailedMessageBox.h"
#include "ui_FailedMessageBox.h"

#include <QFrame>

FailedMessageBox::FailedMessageBox(QWidget* parent)
    : BaseDialog(parent, true)
    , ui(new Ui::FailedMessageBox)
{
    setupMessageForm(ui, "FailedMessageBox");

    connect(ui->closeBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->okBtn, &QPushButton::clicked, this, &QDialog::accept);
}

FailedMessageBox::~FailedMessageBox()
{
    delete ui;
}
