#include "RemoveHomePage.h"
#include "ui_RemoveHomePage.h"

#include <QEvent>

static RemoveHomePage* s_instance = nullptr;

RemoveHomePage::RemoveHomePage(QWidget* parent)
    : VideoHomePage(parent), ui(new Ui::RemoveHomePage)
{
    ui->setupUi(this);
    s_instance = this;
}

RemoveHomePage::~RemoveHomePage()
{
    if (s_instance == this)
        s_instance = nullptr;
    delete ui;
}

RemoveHomePage* RemoveHomePage::instance()
{
    return s_instance;
}

void RemoveHomePage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    VideoHomePage::changeEvent(event);
}
