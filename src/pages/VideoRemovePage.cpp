#include "VideoRemovePage.h"
#include "ui_VideoRemovePage.h"

#include <QDateTime>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

#include "PagesLog.h"
#include "TimeLeftLabel.h"
#include "app/Config.h"
#include "app/DesktopUtils.h"
#include "app/StoragePath.h"
#include "base/OutputNaming.h"
#include "jobs/RemoveProcess.h"
#include "uikit/AutoCloseFloatTip.h"
#include "uikit/CancelProcessMessageBox.h"
#include "uikit/FailedMessageBox.h"
#include "uikit/FileNotExistsMessageBox.h"
#include "uikit/RemoveSuccessMessageBox.h"

VideoRemovePage::VideoRemovePage(QWidget* parent)
    : QWidget(parent), ui(new Ui::VideoRemovePage)
{
    ui->setupUi(this);
    ui->startBtn->hide();
    ui->processingWd->hide();
    ui->progressBar->setRange(0, 100);
    // The time left sits on the "Processing…" line, at its right.
    m_timeLeft = new TimeLeftLabel(ui->processingWd);
    auto* statusLine = new QHBoxLayout;
    statusLine->setSpacing(8);
    const int at = ui->processingLayout->indexOf(ui->label_6);
    ui->processingLayout->removeWidget(ui->label_6);
    statusLine->addWidget(ui->label_6);
    statusLine->addStretch(1);
    statusLine->addWidget(m_timeLeft);
    ui->processingLayout->insertLayout(at, statusLine);

    StoragePath* storage = StoragePath::instance();
    if (storage->isUseSourcePath()) {
        ui->sourceFolderCheck->toggle();
        ui->lineEdit->setEnabled(false);
    } else {
        ui->customCheck->toggle();
    }
    // The location is announced shortly after start-up; show it at once so
    // the field is never blank before that.
    onUseLocation(storage->currentLocationId(), storage->currentLocation(false));
    connect(storage, &StoragePath::sUseLocation, this, &VideoRemovePage::onUseLocation);
    connect(storage, &StoragePath::sUseSourcePath, this, &VideoRemovePage::onUseSourcePath);

    // The bar is set off by a hairline in its style sheet rather than a
    // drop-shadow effect: the effect re-renders the whole bar off-screen on
    // every progress step and its shadow leaked below the window's edge.
}

VideoRemovePage::~VideoRemovePage()
{
    delete ui;
}

void VideoRemovePage::pausePlayer()
{
    ui->removeVideoMarkPage->pausePlayer();
}

void VideoRemovePage::focusPlayer()
{
    ui->removeVideoMarkPage->focusPlayer();
}

void VideoRemovePage::on_startBtn_clicked()
{
    const QVector<DelogoArea> rects = ui->removeVideoMarkPage->getAreas();
    const QString videoPath = ui->removeVideoMarkPage->fileName();
    // Areas drawn only over the black bars clean nothing; ffmpeg would get no
    // filter and fail, so say why instead of starting.
    if (rects.isEmpty()) {
        AutoCloseFloatTip::showNoAreaTip();
        return;
    }

    const QString folder = OutputNaming::outputFolder(
        ui->customCheck->isChecked(), StoragePath::instance()->currentLocation(false), videoPath);
    const QString destPath = OutputNaming::destPath(folder, videoPath);

    if (!fileExists(videoPath)) {
        FileNotExistsMessageBox box(this);
        box.exec();
        return;
    }

    const qint64 stamp = QDateTime::currentMSecsSinceEpoch();
    const QString sourceLockPath = OutputNaming::lockPath(QFileInfo(videoPath).absolutePath(), stamp);
    const QString destFolder = ensureFolder(QFileInfo(destPath).absolutePath());
    const QString destLockPath = OutputNaming::lockPath(destFolder, stamp);

    qCDebug(lcPages) << "[DEST]" << destPath << "[VideoFile]" << videoPath << "[areas]" << DelogoArea::chain(rects);

    auto* job = new RemoveProcess(destPath, videoPath, rects, sourceLockPath, destLockPath,
                                  ui->removeVideoMarkPage->videoStreamIndex());
    connect(job, &RemoveProcess::sFinish, this, &VideoRemovePage::on_removeProcess_sFinish);
    connect(job, &RemoveProcess::sProcess, this, &VideoRemovePage::on_removeProcess_sProcess);
    // The job keeps its cancel slot private; a connection by name reaches it.
    connect(this, SIGNAL(sCancelProcess()), job, SLOT(on_cancelProcess()));

    if (job->bValid) {
        m_currentJob = job;
        m_processing = true;
        ui->progressBar->setValue(0);
        ui->numberLabel->setText("0");
        m_timeLeft->start();
        ui->processingWd->show();
        ui->startBtn->hide();
    }
}

void VideoRemovePage::on_cancelBtn_clicked()
{
    cancelProcess();
}

void VideoRemovePage::cancelProcess()
{
    m_currentJob = nullptr;
    emit sCancelProcess();
    showIdle();
}

void VideoRemovePage::showIdle()
{
    ui->processingWd->hide();
    m_timeLeft->stop();
    m_processing = false;
    ui->startBtn->setVisible(m_canStart);
    ui->noneBtn->setVisible(!m_canStart);
}

void VideoRemovePage::on_folderBtn_clicked()
{
    if (ui->sourceFolderCheck->isChecked()) {
        if (ui->stackedWidget->currentIndex() == 0) {
            QString dir = Config::instance()->openVideoDir();
            if (dir.isEmpty() || !folderExists(dir))
                dir = QStandardPaths::writableLocation(QStandardPaths::MoviesLocation);
            openFolder(dir);
        } else {
            showInFolder(ui->removeVideoMarkPage->fileName());
        }
        return;
    }
    openFolder(StoragePath::instance()->currentLocation(false));
}

void VideoRemovePage::on_lineEdit_clicked()
{
    const QString dir = QFileDialog::getExistingDirectory(
        this, tr("Change file location"), StoragePath::instance()->currentLocation(false),
        QFileDialog::ShowDirsOnly);
    if (dir.isEmpty())
        return;
    StoragePath::instance()->chooseLocation(toFolderPath(dir));
}

void VideoRemovePage::on_sourceFolderCheck_clicked()
{
    StoragePath::instance()->setUseSourcePath(true);
}

void VideoRemovePage::on_customCheck_clicked()
{
    StoragePath::instance()->setUseSourcePath(false);
}

void VideoRemovePage::on_sourceFolderWd_sClicked()
{
    StoragePath::instance()->setUseSourcePath(true);
    ui->sourceFolderCheck->toggle();
}

void VideoRemovePage::on_customWd_sClicked()
{
    StoragePath::instance()->setUseSourcePath(false);
    ui->customCheck->toggle();
}

void VideoRemovePage::on_sourceFolderCheck_toggled(bool flag)
{
    if (!flag)
        return;
    ui->lineEdit->setEnabled(false);
    ui->lineEdit->setToolTip(QString());
    ui->folderBtn->setToolTip(htmlTip(tr("Open folder")));
}

void VideoRemovePage::on_customCheck_toggled(bool flag)
{
    if (!flag)
        return;
    ui->lineEdit->setEnabled(true);
    ui->lineEdit->setToolTip(htmlTip(tr("Change path")));
    ui->folderBtn->setToolTip(htmlTip(tr("Open saved folder")));
}

void VideoRemovePage::onUseLocation(int locationId, QString location)
{
    Q_UNUSED(locationId);
    ui->lineEdit->setText(toNativePath(location));
}

void VideoRemovePage::onUseSourcePath(bool flag)
{
    if (flag)
        ui->sourceFolderCheck->toggle();
    else
        ui->customCheck->toggle();
}

void VideoRemovePage::on_removeHomePage_sOpenFile(QString fileName)
{
    ui->stackedWidget->setCurrentIndex(1);
    ui->removeVideoMarkPage->openFile(fileName);
}

void VideoRemovePage::on_removeVideoMarkPage_sReturn()
{
    if (m_processing) {
        CancelProcessMessageBox box(this);
        if (box.exec() != QDialog::Accepted)
            return;
        ui->removeVideoMarkPage->pausePlayer();
        ui->removeVideoMarkPage->clearWidgets();
        cancelProcess();
    } else {
        ui->removeVideoMarkPage->pausePlayer();
        ui->removeVideoMarkPage->clearWidgets();
    }
    ui->stackedWidget->setCurrentIndex(0);
}

void VideoRemovePage::on_removeVideoMarkPage_sCanStart(bool flag)
{
    m_canStart = flag;
    if (m_processing)
        return;
    ui->startBtn->setVisible(flag);
    ui->noneBtn->setVisible(!flag);
}

void VideoRemovePage::on_removeProcess_sProcess(int process)
{
    if (sender() && sender() != m_currentJob)
        return;
    const int value = qBound(0, process, 100);
    ui->progressBar->setValue(value);
    ui->progressBar->setStyleSheet(ui->progressBar->styleSheet());
    ui->numberLabel->setText(QString::number(value));
    m_timeLeft->setProgress(value);
}

void VideoRemovePage::on_removeProcess_sFinish(int retCode, bool bCancel, QString destPath)
{
    // A job cancelled earlier may still report its end after a new Start;
    // it must not end the new job's progress view.
    if (sender() && sender() != m_currentJob)
        return;
    // Read now: the job deletes itself once this returns.
    const auto* job = qobject_cast<FfmpegJob*>(sender());
    const QString reason = job ? job->failureReason() : QString();
    m_currentJob = nullptr;
    showIdle();
    if (bCancel)
        return;
    if (retCode == 0) {
        RemoveSuccessMessageBox box(destPath, this);
        box.exec();
    } else {
        FailedMessageBox box(this);
        box.setReason(reason);
        box.exec();
    }
}
