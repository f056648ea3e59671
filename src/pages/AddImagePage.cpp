/*
 * Couples each slider to its number box through SliderNumberLink and relays their changes as
 * signals. The opacity control shows visibility, so values are turned by 100 − x when shown and
 * when sent.
 */
#include "AddImagePage.h"
#include "ui_AddImagePage.h"

#include "SliderNumberLink.h"

#include <QEvent>

AddImagePage::AddImagePage(QWidget* parent) : QWidget(parent), ui(new Ui::AddImagePage)
{
    ui->setupUi(this);
    m_size = new SliderNumberLink(ui->sizeSlider, ui->sizeEdit, this);
    m_opacity = new SliderNumberLink(ui->opacitySlider, ui->opacityEdit, this);
    connect(m_size, &SliderNumberLink::sChanged, this, &AddImagePage::sScaled);
    connect(m_opacity, &SliderNumberLink::sChanged, this,
            [this](int opacity) { emit sOpacity(100 - opacity); });
}

AddImagePage::~AddImagePage()
{
    delete ui;
}

void AddImagePage::setValue(int nScaled, int nOpacity)
{
    // The box's transparency of 30 shows as 70.
    m_opacity->show(100 - nOpacity, QString::number(100 - nOpacity));
    m_size->show(nScaled, QString::number(nScaled));
}

void AddImagePage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QWidget::changeEvent(event);
}
