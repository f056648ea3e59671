#include "AddImagePage.h"
#include "ui_AddImagePage.h"

#include <QEvent>

AddImagePage::AddImagePage(QWidget* parent) : QWidget(parent), ui(new Ui::AddImagePage)
{
    ui->setupUi(this);
}

AddImagePage::~AddImagePage()
{
    delete ui;
}

void AddImagePage::setValue(int nScaled, int nOpacity)
{
    ui->opacityEdit->setText(QString::number(nOpacity));
    ui->opacitySlider->setValue(nOpacity);
    // Some styles keep the old groove fill until the sheet is set again.
    ui->opacitySlider->setStyleSheet(ui->opacitySlider->styleSheet());
    ui->sizeEdit->setText(QString::number(nScaled));
    ui->sizeSlider->setValue(nScaled);
    ui->sizeSlider->setStyleSheet(ui->sizeSlider->styleSheet());
}

void AddImagePage::on_sizeSlider_sliderMoved(int position)
{
    ui->sizeEdit->setText(QString::number(position));
    emit sScaled(position);
}

void AddImagePage::on_opacitySlider_sliderMoved(int position)
{
    ui->opacityEdit->setText(QString::number(position));
    emit sOpacity(position);
}

void AddImagePage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QWidget::changeEvent(event);
}
