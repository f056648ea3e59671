#include "AddHomePage.h"
#include "ui_AddHomePage.h"

#include <QEvent>

static AddHomePage* s_instance = nullptr;

AddHomePage::AddHomePage(QWidget* parent)
    : VideoHomePage(parent), ui(new Ui::AddHomePage)
{
    ui->setupUi(this);
    s_instance = this;
}

AddHomePage::~AddHomePage()
{
    if (s_instance == this)
        s_instance = nullptr;
    delete ui;
}

AddHomePage* AddHomePage::instance()
{
    return s_instance;
}

void AddHomePage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    VideoHomePage::changeEvent(event);
}
