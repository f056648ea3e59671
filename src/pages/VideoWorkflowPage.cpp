#include "VideoWorkflowPage.h"
#include "ui_VideoWorkflowPage.h"

#include <QAbstractButton>
#include <QDateTime>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QStackedWidget>
#include <QStandardPaths>

#include "PagesLog.h"
#include "TimeLeftLabel.h"
#include "VideoHomePage.h"
#include "WorkflowEditor.h"
#include "app/Config.h"
#include "app/DesktopUtils.h"
#include "app/StoragePath.h"
#include "base/OutputNaming.h"
#include "jobs/JobQueue.h"
#include "uikit/CancelProcessMessageBox.h"
#include "uikit/FailedMessageBox.h"
#include "uikit/FileNotExistsMessageBox.h"

VideoWorkflowPage::VideoWorkflowPage(const Setup& setup, QWidget* parent)
    : QWidget(parent), ui(new Ui::VideoWorkflowPage), m_setup(setup)
{
    ui->setupUi(this);
    ui->stackedWidget->addWidget(setup.landing);
    ui->stackedWidget->addWidget(setup.editor);
    ui->stackedWidget->setCurrentIndex(0);
    connect(setup.landing, &VideoHomePage::sOpenFile, this, &VideoWorkflowPage::openVideo);
    connect(setup.landing, &VideoHomePage::sOpenFiles, this, &VideoWorkflowPage::openFiles);
    connect(setup.editor, &WorkflowEditor::sReturn, this, &VideoWorkflowPage::returnToLanding);
    connect(setup.editor, &WorkflowEditor::sCanStart, this, &VideoWorkflowPage::setCanStart);
    setUpBar();

    // Only the last Start's jobs reach the bar: one cancelled earlier may
    // still report.
    JobQueue* queue = JobQueue::instance();
    connect(queue, &JobQueue::sProgress, this, &VideoWorkflowPage::onQueueProgress);
    connect(queue, &JobQueue::sFinished, this, &VideoWorkflowPage::onQueueFinished);
}

void VideoWorkflowPage::onQueueProgress(int id, int percent)
{
    if (!m_jobIds.contains(id))
        return;
    m_percents[id] = percent;
    int sum = 0;
    for (int p : m_percents)
        sum += p;
    onJobProcess(sum / m_jobIds.size());
}

void VideoWorkflowPage::onQueueFinished(int id, const JobResult& result)
{
    if (!m_jobIds.contains(id))
        return;
    m_results[id] = result;
    m_percents[id] = 100;
    if (m_results.size() < m_jobIds.size())
        return;
    // All ended: the first failure is told, else the last output.
    JobResult summary = m_results.value(m_jobIds.last());
    for (int jobId : m_jobIds)
        if (m_results.value(jobId).state == JobState::Failed) {
            summary = m_results.value(jobId);
            break;
        }
    onJobFinish(summary);
}

VideoWorkflowPage::~VideoWorkflowPage()
{
    delete ui;
}

bool VideoWorkflowPage::isProcessing() const
{
    if (m_preparing)
        return true;
    for (int id : m_jobIds)
        if (JobQueue::instance()->isActive(id))
            return true;
    return false;
}

void VideoWorkflowPage::setUpBar()
{
    ui->startBtn->hide();
    ui->processingWd->hide();
    ui->progressBar->setRange(0, 100);
    addTimeLeft();

    StoragePath* storage = StoragePath::instance();
    if (storage->isUseSourcePath()) {
        ui->sourceFolderCheck->toggle();
        ui->lineEdit->setEnabled(false);
    } else {
        ui->customCheck->toggle();
    }
    // Its size decides how much of the location the button shows.
    ui->lineEdit->installEventFilter(this);
    // The location is announced shortly after start-up; show it at once so
    // the field is never blank before that.
    onUseLocation(storage->currentLocationId(), storage->currentLocation(false));
    connect(storage, &StoragePath::sUseLocation, this, &VideoWorkflowPage::onUseLocation);
    connect(storage, &StoragePath::sUseSourcePath, this, &VideoWorkflowPage::onUseSourcePath);

    // The bar is set off by a hairline in its style sheet rather than a
    // drop-shadow effect: the effect re-renders the whole bar off-screen on
    // every progress step and its shadow leaked below the window's edge.
}

// The time left sits on the processing bar's title line, at its right.
void VideoWorkflowPage::addTimeLeft()
{
    m_timeLeft = new TimeLeftLabel(ui->processingWd);
    auto* column = qobject_cast<QBoxLayout*>(ui->processingWd->layout());
    QLabel* title = nullptr;
    for (int i = 0; column && i < column->count() && !title; ++i)
        title = qobject_cast<QLabel*>(column->itemAt(i)->widget());
    if (!title) {
        if (column)
            column->addWidget(m_timeLeft);
        return;
    }
    const int at = column->indexOf(title);
    column->removeWidget(title);
    auto* line = new QHBoxLayout;
    line->setSpacing(8);
    line->addWidget(title);
    line->addStretch(1);
    line->addWidget(m_timeLeft);
    column->insertLayout(at, line);
}

void VideoWorkflowPage::pausePlayer()
{
    m_setup.editor->pausePlayer();
}

void VideoWorkflowPage::focusPlayer()
{
    m_setup.editor->focusPlayer();
}

void VideoWorkflowPage::on_startBtn_clicked()
{
    if (!m_setup.editor->hasWork())
        return;
    const QStringList sources = m_setup.editor->sourceFiles();
    for (const QString& source : sources) {
        if (!fileExists(source)) {
            FileNotExistsMessageBox box(this);
            box.exec();
            return;
        }
    }
    ui->progressBar->setValue(0);
    ui->numberLabel->setText("0");
    m_timeLeft->start();
    ui->processingWd->show();
    ui->startBtn->hide();
    m_jobIds.clear();
    m_percents.clear();
    m_results.clear();
    m_preparing = true;
    const int start = ++m_startCount;
    m_setup.editor->prepareJobs([this, start, sources] {
        if (start == m_startCount && m_preparing)
            queueJobs(sources);
    });
}

void VideoWorkflowPage::queueJobs(const QStringList& sources)
{
    m_preparing = false;
    const qint64 stamp = QDateTime::currentMSecsSinceEpoch();
    // The encode as the user last chose it, fixed for these jobs.
    Config* config = Config::instance();
    for (const QString& source : sources) {
        const QString folder = OutputNaming::outputFolder(
            ui->customCheck->isChecked(), StoragePath::instance()->currentLocation(false), source);
        const QString destPath = OutputNaming::destPath(folder, source);
        const QString destFolder = ensureFolder(QFileInfo(destPath).absolutePath());
        JobSpec spec;
        spec.outputPath = destPath;
        spec.sourcePath = source;
        spec.sourceLockPath = OutputNaming::lockPath(QFileInfo(source).absolutePath(), stamp);
        spec.outputLockPath = OutputNaming::lockPath(destFolder, stamp);
        m_setup.editor->describeJob(spec);
        spec.encode.quality = config->outputQuality();
        spec.encode.keepSourceCodec = config->keepSourceCodec();
        spec.encode.useGraphicsCard = config->useGraphicsCard();
        m_jobIds << JobQueue::instance()->add(spec);
    }
}

void VideoWorkflowPage::on_cancelBtn_clicked()
{
    cancelProcess();
}

void VideoWorkflowPage::cancelProcess()
{
    // The queue reports the cancels, which show the idle bar.
    if (m_preparing) {
        m_preparing = false;
        m_setup.editor->cancelPrepare();
    }
    // The last first, so none of the waiting ones starts on the way.
    for (int i = m_jobIds.size() - 1; i >= 0; --i)
        JobQueue::instance()->cancel(m_jobIds[i]);
    showIdle();
}

void VideoWorkflowPage::showIdle()
{
    ui->processingWd->hide();
    m_timeLeft->stop();
    ui->startBtn->setVisible(m_canStart);
    ui->noneBtn->setVisible(!m_canStart);
}

void VideoWorkflowPage::on_folderBtn_clicked()
{
    if (ui->sourceFolderCheck->isChecked()) {
        if (ui->stackedWidget->currentIndex() == 0) {
            QString dir = Config::instance()->openVideoDir();
            if (dir.isEmpty() || !folderExists(dir))
                dir = QStandardPaths::writableLocation(QStandardPaths::MoviesLocation);
            openFolder(dir);
        } else {
            showInFolder(m_setup.editor->fileName());
        }
        return;
    }
    openFolder(StoragePath::instance()->currentLocation(false));
}

void VideoWorkflowPage::on_lineEdit_clicked()
{
    const QString dir = QFileDialog::getExistingDirectory(
        this, tr("Change file location"), StoragePath::instance()->currentLocation(false),
        QFileDialog::ShowDirsOnly);
    if (dir.isEmpty())
        return;
    StoragePath::instance()->chooseLocation(toFolderPath(dir));
}

void VideoWorkflowPage::on_sourceFolderCheck_clicked()
{
    StoragePath::instance()->setUseSourcePath(true);
}

void VideoWorkflowPage::on_customCheck_clicked()
{
    StoragePath::instance()->setUseSourcePath(false);
}

void VideoWorkflowPage::on_sourceFolderWd_sClicked()
{
    StoragePath::instance()->setUseSourcePath(true);
    ui->sourceFolderCheck->toggle();
}

void VideoWorkflowPage::on_customWd_sClicked()
{
    StoragePath::instance()->setUseSourcePath(false);
    ui->customCheck->toggle();
}

void VideoWorkflowPage::on_sourceFolderCheck_toggled(bool flag)
{
    if (!flag)
        return;
    ui->lineEdit->setEnabled(false);
    showLocationTips();
}

void VideoWorkflowPage::on_customCheck_toggled(bool flag)
{
    if (!flag)
        return;
    ui->lineEdit->setEnabled(true);
    showLocationTips();
}

void VideoWorkflowPage::showLocationTips()
{
    if (ui->customCheck->isChecked()) {
        QString tip = tr("Change path");
        if (m_locationCut)
            tip += "<br/>" + m_location.toHtmlEscaped();
        ui->lineEdit->setToolTip(htmlTip(tip));
        ui->folderBtn->setToolTip(htmlTip(tr("Open saved folder")));
    } else {
        ui->lineEdit->setToolTip(QString());
        ui->folderBtn->setToolTip(htmlTip(tr("Open folder")));
    }
}

void VideoWorkflowPage::retranslate()
{
    ui->retranslateUi(this);
    // The form's own tooltips for the row are those of one choice only.
    showLocationTips();
}

void VideoWorkflowPage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void VideoWorkflowPage::onUseLocation(int locationId, QString location)
{
    Q_UNUSED(locationId);
    m_location = toNativePath(location);
    showLocationText();
}

void VideoWorkflowPage::showLocationText()
{
    // The form's style gives the button 12 px padding and a 1 px border a side.
    constexpr int kChrome = 2 * 12 + 2 * 1;
    QAbstractButton* button = ui->lineEdit;
    const int room = button->width() - kChrome;
    QString shown = button->fontMetrics().elidedText(m_location, Qt::ElideMiddle, room);
    m_locationCut = shown != m_location;
    // A '&' in a folder name is a letter, not a shortcut mark.
    button->setText(shown.replace('&', QLatin1String("&&")));
    showLocationTips();
}

bool VideoWorkflowPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->lineEdit
        && (event->type() == QEvent::Resize || event->type() == QEvent::FontChange
            || event->type() == QEvent::StyleChange))
        showLocationText();
    return QWidget::eventFilter(watched, event);
}

void VideoWorkflowPage::onUseSourcePath(bool flag)
{
    if (flag)
        ui->sourceFolderCheck->toggle();
    else
        ui->customCheck->toggle();
}

void VideoWorkflowPage::openVideo(const QString& fileName)
{
    ui->stackedWidget->setCurrentIndex(1);
    m_setup.editor->openFile(fileName);
}

void VideoWorkflowPage::openFiles(const QStringList& paths)
{
    ui->stackedWidget->setCurrentIndex(1);
    m_setup.editor->openFiles(paths);
}

void VideoWorkflowPage::returnToLanding()
{
    if (isProcessing()) {
        CancelProcessMessageBox box(this);
        if (box.exec() != QDialog::Accepted)
            return;
        m_setup.editor->pausePlayer();
        m_setup.editor->clearWidgets();
        cancelProcess();
    } else {
        m_setup.editor->pausePlayer();
        m_setup.editor->clearWidgets();
    }
    ui->stackedWidget->setCurrentIndex(0);
}

void VideoWorkflowPage::setCanStart(bool flag)
{
    m_canStart = flag;
    if (isProcessing())
        return;
    ui->startBtn->setVisible(flag);
    ui->noneBtn->setVisible(!flag);
}

void VideoWorkflowPage::onJobProcess(int process)
{
    const int value = qBound(0, process, 100);
    ui->progressBar->setValue(value);
    ui->progressBar->setStyleSheet(ui->progressBar->styleSheet());
    ui->numberLabel->setText(QString::number(value));
    m_timeLeft->setProgress(value);
}

void VideoWorkflowPage::onJobFinish(const JobResult& result)
{
    showIdle();
    if (result.state == JobState::Cancelled)
        return;
    if (result.state == JobState::Succeeded) {
        m_setup.showSuccess(result.outputPath, this);
    } else {
        FailedMessageBox box(this, result.cause);
        box.setReason(result.reason);
        box.exec();
    }
}
