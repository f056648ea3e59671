/*
 * Drives the removal marking page: the player panel holds the loaded video or photo and the areas
 * drawn over it, and this class reads them back for the workflow's jobs. Opening a file first
 * stops any watermark search and photo learning. A find button runs WatermarkFinder over a video,
 * shows its percent in the button text and turns each found box into a timed area. At Start,
 * prepareJobs may learn one see-through watermark across a photo batch before calling ready, and
 * describeJob then writes the areas, the stream and any learnt blend into the job spec.
 */
#include "RemoveVideoMarkPage.h"
#include "ui_RemoveVideoMarkPage.h"

#include <QEvent>
#include <QFileInfo>
#include <QPushButton>
#include <algorithm>

#include "PagesLog.h"
#include "PreviewToggle.h"
#include "WatermarkFinder.h"
#include "base/OutputNaming.h"
#include "jobs/JobSpec.h"
#include "uikit/AutoCloseFloatTip.h"

RemoveVideoMarkPage::RemoveVideoMarkPage(QWidget* parent)
    : WorkflowEditor(parent), ui(new Ui::RemoveVideoMarkPage)
{
    ui->setupUi(this);
    // The eye toggle goes right after the mark button, and its checked state is passed straight to
    // the player's setResultPreview.
    auto* preview = new PreviewToggle(this);
    ui->horizontalLayout->insertWidget(ui->horizontalLayout->indexOf(ui->markBtn) + 1, preview);
    connect(preview, &QPushButton::toggled, ui->playerWd, &PlayerWd::setResultPreview);
    // Fill progress below 100 shows as a percent on the toggle, while 100 or more becomes -1,
    // which the toggle takes as nothing under way: 40 shows 40, and 100 clears it.
    connect(ui->playerWd, &PlayerWd::sCleanFillProgress, preview,
            [preview](int percent) { preview->setPreparing(percent < 100 ? percent : -1); });

    // The file name gives up width so the search button's text fits in
    // every language at the window's smallest size.
    ui->titleLabel->setMinimumWidth(480);
    m_findBtn = new QPushButton(this);
    m_findBtn->setObjectName(QStringLiteral("findBtn"));
    m_findBtn->setCursor(Qt::PointingHandCursor);
    m_findBtn->setStyleSheet(QStringLiteral(
        "QPushButton { font-size: 14px; font-family: Open Sans; color: #5C5C66; border: 0;"
        " padding: 2px 6px; min-height: 0; border-radius: 4px; background: transparent; }"
        "QPushButton:hover { background: #F0F3FA; }"
        "QPushButton:pressed { background: #CCCCCC; }"));
    // The index is looked up after the toggle was inserted, so the find button follows it in the
    // row.
    ui->horizontalLayout->insertWidget(ui->horizontalLayout->indexOf(preview) + 1, m_findBtn);
    m_finder = new WatermarkFinder(this);
    connect(m_findBtn, &QPushButton::clicked, this, &RemoveVideoMarkPage::onFindClicked);
    // Each report stores the percent and rewrites the button text, which reads it while the search
    // runs.
    connect(m_finder, &WatermarkFinder::sProgress, this, [this](int percent) {
        m_findPercent = percent;
        retranslate();
    });
    // The text is refreshed from the finder's running state first; a cancelled search adds no
    // areas.
    connect(m_finder, &WatermarkFinder::sFinished, this,
            [this](const WatermarkDetector::Result& result) {
                retranslate();
                if (!result.cancelled)
                    addFound(result.boxes, result.durationSeconds);
            });
    // Gives the button its first text, since it was created without one.
    retranslate();
}

RemoveVideoMarkPage::~RemoveVideoMarkPage()
{
    delete ui;
}

void RemoveVideoMarkPage::openFile(QString path)
{
    // Any search or photo learning tied to the previous file is stopped before the new file loads.
    m_finder->cancel();
    m_photoBatch.cancel();
    const bool photo = OutputNaming::isImageFile(path);
    // The search reads videos over time; a photo has no time.
    m_findBtn->setVisible(!photo);
    if (photo)
        ui->playerWd->openPicture(path);
    else
        ui->playerWd->openFile(path);
    ui->titleLabel->setText(QFileInfo(path).fileName());
}

QVector<DelogoArea> RemoveVideoMarkPage::photoAreas()
{
    QVector<DelogoArea> areas = getAreas();
    for (DelogoArea& area : areas)
        if (area.method == CleanFillMethod::Delogo || area.method == CleanFillMethod::Motion)
            area.method = CleanFillMethod::Automatic;
    return areas;
}

void RemoveVideoMarkPage::prepareJobs(const QStringList& files, std::function<void()> ready)
{
    // Cleared at every Start, so a video, or a batch that skips learning, never carries an older
    // blend into its jobs.
    m_blend.clear();
    if (!ui->playerWd->showsPicture()) {
        // A video needs no preparation, so ready runs at once, before this method returns.
        ready();
        return;
    }
    // The converted areas are used, so a Delogo or Motion area counts as Automatic here.
    const QVector<DelogoArea> areas = photoAreas();
    const bool unblend = std::any_of(areas.begin(), areas.end(), [](const DelogoArea& a) {
        return a.method == CleanFillMethod::Automatic || a.method == CleanFillMethod::Unblend;
    });
    // PhotoBatch judges from the file list and from whether any area asks for unblending; when it
    // declines, Start goes on with an empty blend.
    if (!PhotoBatch::worthLearning(files, unblend)) {
        ready();
        return;
    }
    QVector<QRect> rects;
    for (const DelogoArea& a : areas)
        rects << a.rect;
    // Learning gets only the rectangles. Ready is held back until the callback has stored the
    // learnt bytes, so a describeJob after ready sees them.
    m_photoBatch.learn(files, rects, this, [this, ready](const QByteArray& blend) {
        m_blend = blend;
        ready();
    });
}

void RemoveVideoMarkPage::cancelPrepare()
{
    // Stops any photo learning that prepareJobs began.
    m_photoBatch.cancel();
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
    // The video's areas are taken first; for a photo they are replaced below by the converted
    // areas.
    spec.areas = getAreas();
    spec.videoStream = videoStreamIndex();
    if (ui->playerWd->showsPicture()) {
        spec.areas = photoAreas();
        // Carried to the other photos of the batch as it is; the job uses
        // it only on photos of the size it was learnt on.
        spec.imageBlend = m_blend;
    }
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
    // A running search is cancelled before the workflow is asked to go back, and the workflow may
    // still keep the page if a job is running and the user declines.
    m_finder->cancel();
    emit sReturn();
}

void RemoveVideoMarkPage::on_markBtn_clicked()
{
    // The overlay enforces the limit of ten and shows the tip itself.
    ui->playerWd->addRemoveWidget();
}

void RemoveVideoMarkPage::onFindClicked()
{
    // The button doubles as Stop: a click while the search runs only cancels it.
    if (m_finder->running()) {
        m_finder->cancel();
        return;
    }
    const QString path = ui->playerWd->currentFile();
    // With nothing loaded there is nothing to search.
    if (path.isEmpty())
        return;
    // Reset so the button does not show the previous search's percent before the first report
    // arrives.
    m_findPercent = 0;
    m_finder->start(path);
    retranslate();
}

void RemoveVideoMarkPage::addFound(const QVector<DetectedBox>& boxes, double durationSeconds)
{
    // An empty result is reported to the user rather than silently adding nothing.
    if (boxes.isEmpty()) {
        AutoCloseFloatTip::showNoWatermarkTip();
        return;
    }
    for (const DetectedBox& found : boxes) {
        // A span from the first picture to the last is the whole video.
        const double start = found.start > 0.05 ? found.start : 0.0;
        // The snapping allows 0.05 s at either end: in a 60 s video, a box seen from 0.03 s to
        // 59.98 s becomes start 0 and end -1.
        const double end = found.end < durationSeconds - 0.05 ? found.end : -1.0;
        // The player refuses once its area limit is reached; the tip then shows once and the
        // remaining boxes are dropped.
        if (!ui->playerWd->addRemoveArea(found.box, start, end)) {
            AutoCloseFloatTip::showAreaLimitTip();
            break;
        }
    }
}

void RemoveVideoMarkPage::on_playerWd_sWidgetCount(int count)
{
    // Start is offered only while at least one area exists.
    emit sCanStart(count != 0);
}

void RemoveVideoMarkPage::on_playerWd_sPlayFile(QString fileName)
{
    // The player can switch files by itself, and the title follows the file it reports.
    ui->titleLabel->setText(QFileInfo(fileName).fileName());
}

void RemoveVideoMarkPage::retranslate()
{
    // While searching, the button shows how far it got and stops it.
    m_findBtn->setText(m_finder->running() ? tr("Stop search (%1%)").arg(m_findPercent)
                                           : tr("Find watermark"));
}

// The form's texts are retranslated first, then the find button's text, which the form does not
// hold.
void RemoveVideoMarkPage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        retranslate();
    }
    WorkflowEditor::changeEvent(event);
}
