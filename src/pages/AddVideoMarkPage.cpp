#include "AddVideoMarkPage.h"
#include "ui_AddVideoMarkPage.h"

#include <QEvent>
#include <QFileInfo>

#include "PagesLog.h"
#include "preview/Controls.h"
#include "uikit/AutoCloseFloatTip.h"

namespace {
// The kind of an image box in the selection signal.
const int kImageBox = 2;
}

AddVideoMarkPage::AddVideoMarkPage(QWidget* parent)
    : QFrame(parent), ui(new Ui::AddVideoMarkPage)
{
    ui->setupUi(this);
    ui->playerWd->setDrawEnabled(false);
    ui->editWd->reset();
    Controls* controls = Controls::instance();
    connect(controls, &Controls::sWidgetValue, this, &AddVideoMarkPage::on_controls_sWidgetValue);
    connect(controls, &Controls::sTextValueChange, this,
            &AddVideoMarkPage::on_controls_sTextValueChange);
    connect(controls, &Controls::sWidgetDelete, this, &AddVideoMarkPage::on_controls_sWidgetDelete);
}

AddVideoMarkPage::~AddVideoMarkPage()
{
    delete ui;
}

void AddVideoMarkPage::openFile(QString path)
{
    ui->playerWd->openFile(path);
    ui->editWd->reset();
    ui->titleLabel->setText(QFileInfo(path).fileName());
}

QVector<OverlayItem> AddVideoMarkPage::getItems()
{
    return ui->playerWd->getItems();
}

QString AddVideoMarkPage::fileName()
{
    return ui->playerWd->currentFile();
}

int AddVideoMarkPage::videoStreamIndex() const
{
    return ui->playerWd->videoStreamIndex();
}

void AddVideoMarkPage::clearWidgets()
{
    ui->playerWd->clearWidgets();
    ui->editWd->reset();
}

void AddVideoMarkPage::pausePlayer()
{
    ui->playerWd->pause();
}

void AddVideoMarkPage::focusPlayer()
{
    ui->playerWd->focusPlayButton();
}

void AddVideoMarkPage::on_returnBtn_clicked()
{
    emit sReturn();
}

void AddVideoMarkPage::on_playerWd_sWidgetCount(int count)
{
    emit sCanStart(count != 0);
}

void AddVideoMarkPage::on_playerWd_sPlayFile(QString fileName)
{
    ui->titleLabel->setText(QFileInfo(fileName).fileName());
    ui->playerWd->clearWidgets();
    ui->editWd->reset();
}

bool AddVideoMarkPage::roomForBox()
{
    if (ui->playerWd->widgetCount() >= kMaxBoxes) {
        AutoCloseFloatTip::showAreaLimitTip();
        return false;
    }
    return true;
}

void AddVideoMarkPage::on_editWd_sNewText()
{
    if (roomForBox())
        ui->playerWd->addTextWidget();
}

void AddVideoMarkPage::on_editWd_sNewImage(QString fileName)
{
    qCDebug(lcPages) << "[Image]" << fileName;
    if (roomForBox())
        ui->playerWd->addImageWidget(fileName);
}

void AddVideoMarkPage::on_controls_sWidgetValue(int nId, int nType, double scaled, int opacity)
{
    if (nType == kImageBox)
        ui->editWd->showImageValue(nId, int(scaled), opacity);
}

void AddVideoMarkPage::on_controls_sTextValueChange(int nId, QString text, QFont font,
                                                    int nFontSize, QColor color, int nOpacity)
{
    ui->editWd->showTextValue(nId, text, font, nFontSize, color, nOpacity);
}

void AddVideoMarkPage::on_controls_sWidgetDelete()
{
    ui->editWd->reset();
}

void AddVideoMarkPage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QFrame::changeEvent(event);
}
