#include "FailedMessageBox.h"
#include "ui_FailedMessageBox.h"

#include <QFrame>

FailedMessageBox::FailedMessageBox(QWidget* parent)
    : BaseDialog(parent, true)
    , ui(new Ui::FailedMessageBox)
{
    setWindowFlags(windowFlags() | Qt::Tool);
    setTitleVisible(false);
    setMovable(true);
    setTitleHeight(44);
    // The form's own style sheet addresses its root by the form's name.
    contentFrame()->setObjectName(QStringLiteral("FailedMessageBox"));
    ui->setupUi(contentFrame());
    fitToContent();
    setRadius(16);

    connect(ui->closeBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->okBtn, &QPushButton::clicked, this, &QDialog::accept);
}

FailedMessageBox::~FailedMessageBox()
{
    delete ui;
}
