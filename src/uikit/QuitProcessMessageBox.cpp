/*
 * Builds the quit-during-a-job question from its generated form, shows the product name as title,
 * and makes close and cancel reject while the yes button accepts.
 */
#include "QuitProcessMessageBox.h"
#include "ui_QuitProcessMessageBox.h"

#include <QFrame>

QuitProcessMessageBox::QuitProcessMessageBox(QWidget* parent)
    : BaseDialog(parent, true)
    , ui(new Ui::QuitProcessMessageBox)
{
    setupMessageForm(ui, "QuitProcessMessageBox");

    // The product name is not translated.
    ui->titleLabel->setText(QStringLiteral("Plumora"));

    connect(ui->closeBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->cancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->yesBtn, &QPushButton::clicked, this, &QDialog::accept);
}

// Frees the form object the constructor allocated.
QuitProcessMessageBox::~QuitProcessMessageBox()
{
    delete ui;
}
