#include "QuitProcessMessageBox.h"
#include "ui_QuitProcessMessageBox.h"

#include <QFrame>

QuitProcessMessageBox::QuitProcessMessageBox(QWidget* parent)
    : BaseDialog(parent, true)
    , ui(new Ui::QuitProcessMessageBox)
{
    setWindowFlags(windowFlags() | Qt::Tool);
    setTitleVisible(false);
    setMovable(true);
    setTitleHeight(44);
    // The form's own style sheet addresses its root by the form's name.
    contentFrame()->setObjectName(QStringLiteral("QuitProcessMessageBox"));
    ui->setupUi(contentFrame());
    fitToContent();
    setRadius(16);

    // The product name is not translated.
    ui->titleLabel->setText(QStringLiteral("Plumora"));

    connect(ui->closeBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->cancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->yesBtn, &QPushButton::clicked, this, &QDialog::accept);
}

QuitProcessMessageBox::~QuitProcessMessageBox()
{
    delete ui;
}
