#include "FileNotExistsMessageBox.h"
#include "ui_FileNotExistsMessageBox.h"

#include <QFrame>

FileNotExistsMessageBox::FileNotExistsMessageBox(QWidget* parent)
    : BaseDialog(parent, true)
    , ui(new Ui::FileNotExistsMessageBox)
{
    setWindowFlags(windowFlags() | Qt::Tool);
    setTitleVisible(false);
    setMovable(true);
    setTitleHeight(44);
    // The form's own style sheet addresses its root by the form's name.
    contentFrame()->setObjectName(QStringLiteral("FileNotExistsMessageBox"));
    ui->setupUi(contentFrame());
    fitToContent();
    setRadius(16);

    // The product name is not translated.
    ui->titleLabel->setText(QStringLiteral("Plumora"));

    connect(ui->closeBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->cancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

FileNotExistsMessageBox::~FileNotExistsMessageBox()
{
    delete ui;
}
