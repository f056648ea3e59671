#include "VideoRemovePage.h"
#include "ui_VideoRemovePage.h"

#include "PagesLog.h"
#include "uikit/RemoveSuccessMessageBox.h"
#include "jobs/RemoveProcess.h"
#include "uikit/AutoCloseFloatTip.h"

VideoRemovePage::VideoRemovePage(QWidget* parent)
    : VideoWorkflowPage(parent), ui(new Ui::VideoRemovePage)
{
    ui->setupUi(this);
    setUpBar({ui->stackedWidget, ui->startBtn, ui->noneBtn, ui->processingWd, ui->progressBar,
              ui->numberLabel, ui->lineEdit, ui->folderBtn, ui->sourceFolderCheck, ui->customCheck},
             ui->removeVideoMarkPage);
}

VideoRemovePage::~VideoRemovePage()
{
    delete ui;
}

void VideoRemovePage::retranslate()
{
    ui->retranslateUi(this);
    VideoWorkflowPage::retranslate();
}

bool VideoRemovePage::hasWork()
{
    // Areas drawn only over the black bars clean nothing; ffmpeg would get no
    // filter and fail, so say why instead of starting.
    if (ui->removeVideoMarkPage->getRects().isEmpty()) {
        AutoCloseFloatTip::showNoAreaTip();
        return false;
    }
    return true;
}

JobSpec VideoRemovePage::jobSpec(const QString& destPath, const QString& videoPath,
                                 const QString& sourceLockPath, const QString& destLockPath)
{
    JobSpec spec;
    spec.kind = JobSpec::Kind::Removal;
    spec.outputPath = destPath;
    spec.sourcePath = videoPath;
    spec.sourceLockPath = sourceLockPath;
    spec.outputLockPath = destLockPath;
    spec.areas = ui->removeVideoMarkPage->getAreas();
    spec.videoStream = ui->removeVideoMarkPage->videoStreamIndex();
    qCDebug(lcPages) << "[DEST]" << destPath << "[VideoFile]" << videoPath << "[areas]" << DelogoArea::chain(spec.areas);
    return spec;
}

void VideoRemovePage::on_removeHomePage_sOpenFile(QString fileName)
{
    openVideo(fileName);
}

void VideoRemovePage::on_removeVideoMarkPage_sReturn()
{
    returnToLanding();
}

void VideoRemovePage::on_removeVideoMarkPage_sCanStart(bool flag)
{
    setCanStart(flag);
}

void VideoRemovePage::on_removeProcess_sProcess(int process)
{
    onJobProcess(process);
}

void VideoRemovePage::on_removeProcess_sFinish(int retCode, bool bCancel, QString destPath)
{
    onJobFinish(retCode, bCancel, destPath);
}

void VideoRemovePage::showSuccess(const QString& destPath)
{
    RemoveSuccessMessageBox box(destPath, this);
    box.exec();
}
