/*
 * Builds the failure dialog from its form and adds a hidden, selectable label for the reason.
 * setReason fills the label and grows the content frame from the height it had when built, so
 * repeated calls never pile up extra height.
 */
#include "FailedMessageBox.h"
#include "ui_FailedMessageBox.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

FailedMessageBox::FailedMessageBox(QWidget* parent)
    : BaseDialog(parent, true)
    , ui(new Ui::FailedMessageBox)
{
    setupMessageForm(ui, "FailedMessageBox");

    reasonLabel = new QLabel(ui->widget_2);
    reasonLabel->setObjectName("reasonLabel");
    reasonLabel->setStyleSheet("font-size: 12px; font-family: Open Sans; color: #8C8C8C;");
    reasonLabel->setAlignment(Qt::AlignCenter);
    reasonLabel->setWordWrap(true);
    // Plain text: ffmpeg's line may hold anything, markup included.
    reasonLabel->setTextFormat(Qt::PlainText);
    reasonLabel->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    reasonLabel->hide();
    ui->verticalLayout_2->addWidget(reasonLabel);
    // Recorded before any reason is set, as the base that setReason adds to on every call.
    m_formHeight = contentFrame()->height();

    connect(ui->closeBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->okBtn, &QPushButton::clicked, this, &QDialog::accept);
}

void FailedMessageBox::setReason(const QString& reason)
{
    reasonLabel->setText(reason);
    reasonLabel->setVisible(!reason.isEmpty());
    // The form has a fixed height; grow it by the lines the reason takes.
    const int margins = ui->verticalLayout_2->contentsMargins().left() + ui->verticalLayout_2->contentsMargins().right();
    // heightForWidth at the frame's inner width gives the wrapped text's height. For example, a
    // reason that wraps to 40 pixels with spacing 6 adds 46 to the saved height; an empty reason
    // restores it.
    const int extra = reason.isEmpty() ? 0
        : reasonLabel->heightForWidth(contentFrame()->width() - margins) + ui->verticalLayout_2->spacing();
    contentFrame()->resize(contentFrame()->width(), m_formHeight + extra);
    fitToContent();
}

FailedMessageBox::~FailedMessageBox()
{
    delete ui;
}
