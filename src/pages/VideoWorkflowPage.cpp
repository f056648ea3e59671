/*
 * Hosts a workflow's two pages in a stack, the landing page first and the marking editor second,
 * together with a bottom bar for the output location, the quality choice, a batch note and Start.
 * A file chosen on the landing page opens in the editor, and any further files are kept as the
 * batch. Start checks the editor and the file, then hands the batch to WorkflowRun, whose queued,
 * progress, finished and batch-ended signals drive the bar. The output location lives in
 * StoragePath: the radio choices write to it, and its announcements update the elided button text
 * and the tooltips. m_canStart remembers whether the editor has areas, so the idle bar shows
 * either Start or the none button.
 */
#include "VideoWorkflowPage.h"
#include "ui_VideoWorkflowPage.h"

#include <QAbstractButton>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QStackedWidget>
#include <QStandardPaths>

#include "BatchSpecs.h"
#include "OutputQualityControl.h"
#include "PagesLog.h"
#include "TimeLeftLabel.h"
#include "VideoHomePage.h"
#include "WorkflowEditor.h"
#include "WorkflowRun.h"
#include "app/Config.h"
#include "app/DesktopUtils.h"
#include "app/StoragePath.h"
#include "base/OutputNaming.h"
#include "uikit/CancelProcessMessageBox.h"
#include "uikit/FailedMessageBox.h"
#include "uikit/FileNotExistsMessageBox.h"

VideoWorkflowPage::VideoWorkflowPage(const Setup& setup, QWidget* parent)
    : QWidget(parent), ui(new Ui::VideoWorkflowPage), m_setup(setup)
{
    ui->setupUi(this);
    // This order fixes the indices used throughout: 0 is the landing page and 1 is the editor.
    ui->stackedWidget->addWidget(setup.landing);
    ui->stackedWidget->addWidget(setup.editor);
    ui->stackedWidget->setCurrentIndex(0);
    connect(setup.landing, &VideoHomePage::sOpenFile, this, &VideoWorkflowPage::openVideo);
    connect(setup.editor, &WorkflowEditor::sReturn, this, &VideoWorkflowPage::returnToLanding);
    connect(setup.editor, &WorkflowEditor::sCanStart, this, &VideoWorkflowPage::setCanStart);
    setUpBar();

    m_run = new WorkflowRun(setup.editor, this);
    connect(m_run, &WorkflowRun::sQueued, this, &VideoWorkflowPage::onQueued);
    connect(m_run, &WorkflowRun::sProgress, this, &VideoWorkflowPage::onJobProcess);
    connect(m_run, &WorkflowRun::sFinished, this, &VideoWorkflowPage::onJobFinish);
    // The end of a batch also returns the bar to idle.
    connect(m_run, &WorkflowRun::sBatchEnded, this, &VideoWorkflowPage::showIdle);
}

VideoWorkflowPage::~VideoWorkflowPage()
{
    delete ui;
}

bool VideoWorkflowPage::isProcessing() const
{
    return m_run->isActive();
}

QStringList VideoWorkflowPage::batchFiles() const
{
    // The remembered batch counts only while the editor still shows the file it was chosen with.
    // After the player switches to another file, Start runs on that file alone.
    return m_batchFirst == m_setup.editor->fileName() ? m_batchMore : QStringList();
}

void VideoWorkflowPage::setUpBar()
{
    ui->startBtn->hide();
    ui->processingWd->hide();
    ui->progressBar->setRange(0, 100);
    // The time-left label is placed while the processing panel is still hidden.
    addTimeLeft();
    // The quality choice shares the location's title line, where the row of
    // choices below leaves room; the bar has none to spare at its narrowest.
    m_quality = new OutputQualityControl(ui->bottomBar);
    // The title label leaves the location column and goes back at the same index inside a row that
    // ends with the quality control.
    const int titleAt = ui->locationLayout->indexOf(ui->label);
    ui->locationLayout->removeWidget(ui->label);
    auto* titleLine = new QHBoxLayout;
    titleLine->setSpacing(16);
    titleLine->addWidget(ui->label);
    titleLine->addStretch(1);
    titleLine->addWidget(m_quality);
    ui->locationLayout->insertLayout(titleAt, titleLine);
    // Photos keep their own format and quality; the choice is a video one.
    m_quality->setVisible(!m_setup.landing->takesPhotos());
    // The batch note sits above Start.
    m_batchLabel = new QLabel(ui->bottomBar);
    m_batchLabel->setObjectName(QStringLiteral("batchLabel"));
    m_batchLabel->setStyleSheet(QStringLiteral("font-size: 12px; font-family: Open Sans; color: #5C5C66;"));
    m_batchLabel->setAlignment(Qt::AlignCenter);
    m_batchLabel->hide();
    // Start and the none button leave the bar's row and return at Start's old index as a column
    // under the batch note, with a stretch above and below to centre them vertically.
    const int startAt = ui->horizontalLayout->indexOf(ui->startBtn);
    ui->horizontalLayout->removeWidget(ui->startBtn);
    ui->horizontalLayout->removeWidget(ui->noneBtn);
    auto* startColumn = new QVBoxLayout;
    startColumn->setSpacing(2);
    startColumn->addStretch(1);
    startColumn->addWidget(m_batchLabel);
    startColumn->addWidget(ui->startBtn);
    startColumn->addWidget(ui->noneBtn);
    startColumn->addStretch(1);
    ui->horizontalLayout->insertLayout(startAt, startColumn);

    StoragePath* storage = StoragePath::instance();
    // The radio choice mirrors the mode StoragePath holds, and in source-folder mode the custom
    // location button is disabled.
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
    // Later changes made elsewhere arrive through these signals and keep this page's row in step.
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
    // The first label found directly in the processing panel's box layout is taken as the title.
    auto* column = qobject_cast<QBoxLayout*>(ui->processingWd->layout());
    QLabel* title = nullptr;
    for (int i = 0; column && i < column->count() && !title; ++i)
        title = qobject_cast<QLabel*>(column->itemAt(i)->widget());
    // Without a title label the time left goes at the end of the column; if the layout is not a
    // box layout, the label is only a child of the panel.
    if (!title) {
        if (column)
            column->addWidget(m_timeLeft);
        return;
    }
    // The title is replaced at its own index by a row of title, stretch and time left.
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
    // A refusal from hasWork comes with its own tip.
    if (!m_setup.editor->hasWork())
        return;
    // A source deleted or moved since it was opened stops Start with a message.
    if (!fileExists(m_setup.editor->fileName())) {
        FileNotExistsMessageBox box(this);
        box.exec();
        return;
    }
    // The bar starts from zero so a previous job's numbers never show before the first report.
    ui->progressBar->setValue(0);
    ui->numberLabel->setText("0");
    m_timeLeft->start();
    ui->processingWd->show();
    ui->startBtn->hide();
    // Only the files beyond the current one are passed, and the list is empty when the editor has
    // moved to another file.
    m_run->start(batchFiles());
}

void VideoWorkflowPage::onQueued(const BatchSpecs& batch)
{
    // The batch is the queue's now; the panel lists it.
    m_batchMore.clear();
    // With the list cleared, the batch note hides.
    showBatch();
    // Files that the batch left out are reported to the user here, with this page as the parent.
    batch.tellRefused(this);
}

void VideoWorkflowPage::on_cancelBtn_clicked()
{
    cancelProcess();
}

void VideoWorkflowPage::cancelProcess()
{
    // The run is cancelled first, and then the bar is reset at once rather than waiting for a
    // finished signal.
    m_run->cancel();
    showIdle();
}

void VideoWorkflowPage::showIdle()
{
    ui->processingWd->hide();
    m_timeLeft->stop();
    // Exactly one of Start and the none button shows, chosen by whether the editor last reported
    // any areas.
    ui->startBtn->setVisible(m_canStart);
    ui->noneBtn->setVisible(!m_canStart);
}

void VideoWorkflowPage::showBatch()
{
    const QStringList more = batchFiles();
    m_batchLabel->setVisible(!more.isEmpty());
    if (more.isEmpty())
        return;
    // %n picks the plural form, so three extra files read "+ 3 more file(s)" in the source text.
    m_batchLabel->setText(tr("+ %n more file(s)", nullptr, more.size()));
    QStringList names;
    // Names are escaped because the tooltip is HTML, and a file name may contain '<' or '&'.
    for (const QString& path : more)
        names << QFileInfo(path).fileName().toHtmlEscaped();
    m_batchLabel->setToolTip(htmlTip(tr("Start queues these too, with the same marks:") + "<br/>"
                                     + names.join("<br/>")));
}

void VideoWorkflowPage::on_folderBtn_clicked()
{
    if (ui->sourceFolderCheck->isChecked()) {
        // In source-folder mode there is no single output folder. On the landing page the last
        // open folder opens, or else the standard Pictures or Movies folder; in the editor the
        // current file is shown in its folder.
        if (ui->stackedWidget->currentIndex() == 0) {
            QString dir = Config::instance()->openVideoDir();
            if (dir.isEmpty() || !folderExists(dir))
                dir = QStandardPaths::writableLocation(m_setup.landing->takesPhotos()
                                                           ? QStandardPaths::PicturesLocation
                                                           : QStandardPaths::MoviesLocation);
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
    // An empty result means the dialog was cancelled, and the location stays as it was.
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
    // A click on the row's text sets the mode and checks the matching choice, just as a click on
    // the radio button would.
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
    // Only the choice being checked acts; the one being unchecked returns at once.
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
        // The full path is added only when the button's text was elided, for example a long path
        // shortened in the middle.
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
    showBatch();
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
    // The id is not needed here, and the path is kept with native separators for the button and
    // its tooltip.
    m_location = toNativePath(location);
    showLocationText();
}

void VideoWorkflowPage::showLocationText()
{
    // The form's style gives the button 12 px padding and a 1 px border a side.
    constexpr int kChrome = 2 * 12 + 2 * 1;
    QAbstractButton* button = ui->lineEdit;
    // With the chrome at 26 px, a 300 px wide button leaves 274 px for text, and a longer path is
    // cut in the middle.
    const int room = button->width() - kChrome;
    QString shown = button->fontMetrics().elidedText(m_location, Qt::ElideMiddle, room);
    // Remembered so the tooltip adds the full path only when the text was cut.
    m_locationCut = shown != m_location;
    // A '&' in a folder name is a letter, not a shortcut mark.
    button->setText(shown.replace('&', QLatin1String("&&")));
    showLocationTips();
}

bool VideoWorkflowPage::eventFilter(QObject* watched, QEvent* event)
{
    // Size, font and style changes alter the room available for the path, so the text is elided
    // again; the event itself is passed on, not consumed.
    if (watched == ui->lineEdit
        && (event->type() == QEvent::Resize || event->type() == QEvent::FontChange
            || event->type() == QEvent::StyleChange))
        showLocationText();
    return QWidget::eventFilter(watched, event);
}

void VideoWorkflowPage::onUseSourcePath(bool flag)
{
    // Mirrors a mode change made elsewhere into the radio choice, whose toggled handlers then
    // update the field and the tooltips.
    if (flag)
        ui->sourceFolderCheck->toggle();
    else
        ui->customCheck->toggle();
}

void VideoWorkflowPage::openVideo(const QString& fileName, const QStringList& more)
{
    // The editor is shown before the file opens in it.
    ui->stackedWidget->setCurrentIndex(1);
    m_setup.editor->openFile(fileName);
    // The editor's own name for the file is stored, because batchFiles compares against that value
    // later.
    m_batchFirst = m_setup.editor->fileName();
    m_batchMore = more;
    showBatch();
}

void VideoWorkflowPage::returnToLanding()
{
    // While a job runs, leaving needs confirmation. Declining keeps the editor and the job as they
    // are, while confirming clears the editor and cancels the run.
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
    // The batch is dropped on every return, so the landing page starts afresh.
    m_batchMore.clear();
    showBatch();
    ui->stackedWidget->setCurrentIndex(0);
}

void VideoWorkflowPage::setCanStart(bool flag)
{
    m_canStart = flag;
    // While a job is processing the buttons stay as they are, and showIdle applies the stored
    // value when the run ends.
    if (isProcessing())
        return;
    ui->startBtn->setVisible(flag);
    ui->noneBtn->setVisible(!flag);
}

void VideoWorkflowPage::onJobProcess(int process)
{
    // Reports outside 0 to 100 are clamped before the bar, the number and the estimate get them;
    // 104 shows as 100, and -1 shows as 0.
    const int value = qBound(0, process, 100);
    ui->progressBar->setValue(value);
    // The same style sheet is set again so the bar's fill is restyled for the new value.
    ui->progressBar->setStyleSheet(ui->progressBar->styleSheet());
    ui->numberLabel->setText(QString::number(value));
    m_timeLeft->setProgress(value);
}

void VideoWorkflowPage::onJobFinish(const JobResult& result)
{
    // The bar goes idle before any dialog appears, and a cancelled job ends without one.
    showIdle();
    if (result.state == JobState::Cancelled)
        return;
    // Success shows the workflow's own box with the output path. Any other state shows the failure
    // box with its cause and reason.
    if (result.state == JobState::Succeeded) {
        m_setup.showSuccess(result.outputPath, this);
    } else {
        FailedMessageBox box(this, result.cause);
        box.setReason(result.reason);
        box.exec();
    }
}
