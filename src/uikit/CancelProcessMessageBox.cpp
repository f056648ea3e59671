/*
 * Builds the cancel question from its generated form, with the untranslated product name as
 * caption; the caption close button and NO both reject, YES accepts. The destructor frees the form
 * it owns.
 */
#include "CancelProcessMessageBox.h"
#include "ui_CancelProcessMessageBox.h"

#include <QFrame>

CancelProcessMessageBox::CancelProcessMessageBox(QWidget* parent)
    : BaseDialog(parent, true)
    , ui(new Ui::CancelProcessMessageBox)
{
    setupMessageForm(ui, "CancelProcessMessageBox");

    // The product name is not translated.
    ui->titleLabel->setText(QStringLiteral("Plumora"));

    connect(ui->closeBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->cancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->yesBtn, &QPushButton::clicked, this, &QDialog::accept);
}

CancelProcessMessageBox::~CancelProcessMessageBox()
{
    delete ui;
}
