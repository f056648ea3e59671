#include "RemoveVideoMarkPage.h"
#include "ui_RemoveVideoMarkPage.h"

#include <QEvent>
#include <QFileInfo>

#include "PagesLog.h"
#include "PreviewToggle.h"
#include "jobs/JobSpec.h"
#include "uikit/AutoCloseFloatTip.h"

RemoveVideoMarkPage::RemoveVideoMarkPage(QWidget* parent)
    : WorkflowEditor(parent), ui(new Ui::RemoveVideoMarkPage)
{
    ui->setupUi(this);
    auto* preview = new PreviewToggle(this);
    ui->horizontalLayout->insertWidget(ui->horizontalLayout->indexOf(ui->markBtn) + 1, preview);
    connect(preview, &QPushButton::toggled, ui->playerWd, &PlayerWd::setResultPreview);
}

RemoveVideoMarkPage::~RemoveVideoMarkPage()
{
    delete ui;
}

void RemoveVideoMarkPage::openFile(QString path)
{
    ui->playerWd->openFile(path);
    ui->titleLabel->setText(QFileInfo(path).fileName());
}

QVector<QRect> RemoveVideoMarkPage::getRects()
{
    return ui->playerWd->getRects();
}

QVector<DelogoArea> RemoveVideoMarkPage::getAreas()
{
    return ui->playerWd->getAreas();
}

bool RemoveVideoMarkPage::hasWork()
{
    // Areas drawn only over the black bars clean nothing; ffmpeg would get no
    // filter and fail, so say why instead of starting.
    if (getRects().isEmpty()) {
        AutoCloseFloatTip::showNoAreaTip();
        return false;
    }
    return true;
}

void RemoveVideoMarkPage::describeJob(JobSpec& spec)
{
    spec.kind = JobSpec::Kind::Removal;
    spec.areas = getAreas();
    spec.videoStream = videoStreamIndex();
    qCDebug(lcPages) << "[DEST]" << spec.outputPath << "[VideoFile]" << spec.sourcePath << "[areas]"
                     << DelogoArea::chain(spec.areas);
}

int RemoveVideoMarkPage::videoStreamIndex() const
{
    return ui->playerWd->videoStreamIndex();
}

QString RemoveVideoMarkPage::fileName()
{
    return ui->playerWd->currentFile();
}

void RemoveVideoMarkPage::clearWidgets()
{
    ui->playerWd->clearWidgets();
}

void RemoveVideoMarkPage::pausePlayer()
{
    ui->playerWd->pause();
}

void RemoveVideoMarkPage::focusPlayer()
{
    ui->playerWd->focusPlayButton();
}

void RemoveVideoMarkPage::on_returnBtn_clicked()
{
    emit sReturn();
}

void RemoveVideoMarkPage::on_markBtn_clicked()
{
    // The overlay enforces the limit of ten and shows the tip itself.
    ui->playerWd->addRemoveWidget();
}

void RemoveVideoMarkPage::on_playerWd_sWidgetCount(int count)
{
    emit sCanStart(count != 0);
}

void RemoveVideoMarkPage::on_playerWd_sPlayFile(QString fileName)
{
    ui->titleLabel->setText(QFileInfo(fileName).fileName());
}

void RemoveVideoMarkPage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    WorkflowEditor::changeEvent(event);
}
