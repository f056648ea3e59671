#include "StdMessageBox.h"
#include "ui_StdMessageBox.h"

#include <QFrame>

StdMessageBox::StdMessageBox(QWidget* parent)
    : BaseDialog(parent, true)
    , ui(new Ui::StdMessageBox)
{
    setupMessageForm(ui, "StdMessageBox");

    ui->secondBtn->hide();
    connect(ui->firstBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->secondBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->whiteBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->closeBtn, &QPushButton::clicked, this, &QDialog::reject);
}

StdMessageBox::~StdMessageBox()
{
    delete ui;
}

void StdMessageBox::setFirstButtonText(const QString& text)
{
    ui->firstBtn->setText(text);
}

void StdMessageBox::setMessage(const QString& text)
{
    ui->msgLabel->setText(text);
}

void StdMessageBox::setWhiteButtonText(const QString& text)
{
    ui->whiteBtn->setText(text);
}
