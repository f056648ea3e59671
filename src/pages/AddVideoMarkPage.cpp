/*
 * Editing page of the addition workflow. It holds the player with its boxes and the property
 * column, and connects the two through the player's BoxList. Adding a text or image box is checked
 * against kMaxBoxes. Opening or playing a new file clears the panel. The box count from the player
 * enables Start. describeJob turns the player's boxes into an overlay job.
 */
#include "AddVideoMarkPage.h"
#include "ui_AddVideoMarkPage.h"

#include <QEvent>
#include <QFileInfo>

#include "PagesLog.h"
#include "base/OutputNaming.h"
#include "jobs/JobSpec.h"
#include "uikit/AutoCloseFloatTip.h"

AddVideoMarkPage::AddVideoMarkPage(QWidget* parent)
    : WorkflowEditor(parent), ui(new Ui::AddVideoMarkPage)
{
    ui->setupUi(this);
    ui->playerWd->setDrawEnabled(false);
    ui->editWd->reset();
    // The column shows and changes the player's boxes, so both work on the same list.
    ui->editWd->setBoxList(ui->playerWd->boxList());
}

AddVideoMarkPage::~AddVideoMarkPage()
{
    delete ui;
}

void AddVideoMarkPage::describeJob(JobSpec& spec)
{
    spec.kind = JobSpec::Kind::Overlay;
    // The items come from the player, already in video pixels.
    spec.items = getItems();
    spec.videoStream = videoStreamIndex();
}

void AddVideoMarkPage::openFile(QString path)
{
    // Photos are opened as a still picture; any other path is opened as a video.
    if (OutputNaming::isImageFile(path))
        ui->playerWd->openPicture(path);
    else
        ui->playerWd->openFile(path);
    // The panel shows no box after a new file is opened.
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
    // Start can be used only while at least one box exists.
    emit sCanStart(count != 0);
}

void AddVideoMarkPage::on_playerWd_sPlayFile(QString fileName)
{
    ui->titleLabel->setText(QFileInfo(fileName).fileName());
    // Another file in the player drops every box and the panel.
    ui->playerWd->clearWidgets();
    ui->editWd->reset();
}

bool AddVideoMarkPage::roomForBox()
{
    // Refuses a new box of any kind once the player holds kMaxBoxes of them, and tells the user.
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

void AddVideoMarkPage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    WorkflowEditor::changeEvent(event);
}
