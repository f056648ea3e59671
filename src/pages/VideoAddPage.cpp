#include "VideoAddPage.h"
#include "ui_VideoAddPage.h"

#include "uikit/SuccessMessageBox.h"
#include "jobs/AddProcess.h"

VideoAddPage::VideoAddPage(QWidget* parent)
    : VideoWorkflowPage(parent), ui(new Ui::VideoAddPage)
{
    ui->setupUi(this);
    setUpBar({ui->stackedWidget, ui->startBtn, ui->noneBtn, ui->processingWd, ui->progressBar,
              ui->numberLabel, ui->lineEdit, ui->folderBtn, ui->sourceFolderCheck, ui->customCheck},
             ui->addVideoMarkPage);
}

VideoAddPage::~VideoAddPage()
{
    delete ui;
}

void VideoAddPage::retranslate()
{
    ui->retranslateUi(this);
    VideoWorkflowPage::retranslate();
}

JobSpec VideoAddPage::jobSpec(const QString& destPath, const QString& videoPath,
                              const QString& sourceLockPath, const QString& destLockPath)
{
    JobSpec spec;
    spec.kind = JobSpec::Kind::Overlay;
    spec.outputPath = destPath;
    spec.sourcePath = videoPath;
    spec.sourceLockPath = sourceLockPath;
    spec.outputLockPath = destLockPath;
    spec.items = ui->addVideoMarkPage->getItems();
    spec.videoStream = ui->addVideoMarkPage->videoStreamIndex();
    return spec;
}

void VideoAddPage::on_addHomePage_sOpenFile(QString fileName)
{
    openVideo(fileName);
}

void VideoAddPage::on_addVideoMarkPage_sReturn()
{
    returnToLanding();
}

void VideoAddPage::on_addVideoMarkPage_sCanStart(bool flag)
{
    setCanStart(flag);
}

void VideoAddPage::on_addProcess_sProcess(int process)
{
    onJobProcess(process);
}

void VideoAddPage::on_addProcess_sFinish(int retCode, bool bCancel, QString destPath)
{
    onJobFinish(retCode, bCancel, destPath);
}

void VideoAddPage::showSuccess(const QString& destPath)
{
    SuccessMessageBox box(destPath, this);
    box.exec();
}
