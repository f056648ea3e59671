/*
 * Runs the preview panel. It owns the playback engine and registers itself as the engine's
 * callback. It keeps the overlay layer placed exactly over the view, and turns the control bar's
 * clicks, slider drags and track presses into pause, seek and play calls. Area edits from the
 * overlay go through onAreasChanged. That method redraws the slider bands, asks the analyser for
 * clean-fill data and sends the engine a new filter chain and picture hook only when the plan
 * differs from the last one sent. Opening a photo stops the engine, hides the bar and redraws the
 * still through showPicture instead of waiting for engine pictures.
 */
#include "PlayerWd.h"
#include "ui_PlayerWd.h"

#include "CleanFillAnalyser.h"
#include "ContainerWd.h"
#include "PictureFrame.h"
#include "EngineLogCategory.h"
#include "PreviewCleaner.h"
#include "RangeBands.h"
#include "ResultPreviewPlan.h"
#include "TContainer.h"
#include "ShowVideoWidget.h"
#include "SliderPress.h"
#include "analytics/GAnalytics.h"
#include "common/FunctionTransfer.h"
#include "jobs/ImageEdit.h"
#include "jobs/ImageFile.h"
#include "base/OutputNaming.h"
#include "base/PlaybackTime.h"
#include "uikit/AutoCloseFloatTip.h"
#include "player/VideoPlayer.h"

#include <QMouseEvent>
#include <QResizeEvent>
#include <QTimer>
#include <algorithm>
#include <cmath>

PlayerWd::PlayerWd(QWidget* parent)
    : QFrame(parent)
    , ui(new Ui::PlayerWd)
    , m_self(this)
{
    ui->setupUi(this);
    installEngineLog();

    // Not parented to the panel: the destructor deletes it explicitly, after detaching the
    // callback.
    m_player = new VideoPlayer();
    m_player->setCallBack(this);

    ui->videoPlayerWd->setMouseTracking(true);
    // Focus is given once the event loop runs, half a second later, not while the panel is still
    // being built.
    QTimer::singleShot(500, this, [this] { focusPlayButton(); });

    m_analyser = new CleanFillAnalyser(this);
    connect(m_analyser, &CleanFillAnalyser::sReady, this, &PlayerWd::onAreasChanged);
    connect(m_analyser, &CleanFillAnalyser::sProgress, this, &PlayerWd::sCleanFillProgress);
    m_bands = new RangeBands(ui->playSlider);
    m_container = new ContainerWd(this);
    connect(m_container, &ContainerWd::sWidgetCount, this, &PlayerWd::sWidgetCount);
    connect(m_container, &ContainerWd::sOpenFile, this, &PlayerWd::onContainerOpenFile);
    connect(m_container, &ContainerWd::sAreasChanged, this, &PlayerWd::onAreasChanged);
    // The overlay pulls the time on demand; shownTime prefers the displayed picture's own stamp
    // over the engine position.
    m_container->setPositionSource([this] { return shownTime(); });
    ui->playSlider->installEventFilter(this);
    // The layout moves the view without resizing the panel (a bar changing
    // height, the first layout pass); follow the view itself as well.
    ui->videoPlayerWd->installEventFilter(this);
    // First placement only; the resize and event-filter paths keep it aligned afterwards.
    placeContainer();

    m_progressTimer = new QTimer(this);
    // One tick per second matches the slider, whose range is set in whole seconds by
    // showTotalTime.
    m_progressTimer->setInterval(1000);
    connect(m_progressTimer, &QTimer::timeout, this, &PlayerWd::onTimerTimeOut);
}

PlayerWd::~PlayerWd()
{
    // The engine goes first: its threads must not call into a half-destroyed
    // panel. Deleting it quits the file (also one still opening) and joins
    // its threads.
    m_player->setCallBack(nullptr);
    delete m_player;
    m_progressTimer->stop();
    delete m_progressTimer;
    delete ui;
}

void PlayerWd::placeContainer()
{
    // Exactly the picture area: the view inside the frame's border.
    QWidget* view = ui->videoPlayerWd;
    // The container is a child of the panel, not of the view, so the view's origin is mapped
    // through the frame's border. For example, a 640x360 view inside a 2 px border gives the
    // container the rect (2, 2, 640, 360).
    m_container->setGeometry(QRect(view->mapTo(this, QPoint(0, 0)), view->size()));
    // Kept above the view so boxes stay clickable and visible.
    m_container->raise();
}

void PlayerWd::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    placeContainer();
}

void PlayerWd::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QFrame::changeEvent(event);
}

bool PlayerWd::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->videoPlayerWd
        && (event->type() == QEvent::Resize || event->type() == QEvent::Move))
        placeContainer();
    if (watched == ui->playSlider && event->type() == QEvent::MouseButtonPress) {
        auto* press = static_cast<QMouseEvent*>(event);
        if (press->button() == Qt::LeftButton)
            jumpToPress(press->pos());
    }
    // The base result is returned, so the press still reaches the slider and starts a drag from
    // the new place.
    return QFrame::eventFilter(watched, event);
}

void PlayerWd::jumpToPress(const QPoint& pos)
{
    QSlider* slider = ui->playSlider;
    double seconds = 0;
    // An ended file, an empty range (dropFile sets 0..0) or a point off the track leaves the press
    // to the slider alone.
    if (m_player->ended() || slider->maximum() <= slider->minimum()
        || !SliderPress::valueAt(slider, pos, &seconds))
        return;
    // The handle gets the rounded second, but the seek keeps the fraction. For example, 12.6 s
    // sets the value 13 and seeks to 12 600 000 µs.
    slider->setValue(int(std::lround(seconds)));
    seekTo(int64_t(seconds * 1e6));
}

void PlayerWd::openFile(const QString& path)
{
    // Clearing the photo turns showsPicture() off, so engine pictures are shown again.
    m_picture = QImage();
    setControlsVisible(true);
    m_container->clearWidgets();
    // Until the first picture arrives, shownTime falls back to the engine's position.
    m_shown.reset();
    m_analyser->clear();
    m_currentFile = path;
    GAnalytics::instance()->sendEvent(QStringLiteral("General"), QStringLiteral("G_import_files"));
    m_player->stop(false);
    // The engine takes the path as a UTF-8 std::string.
    m_player->startPlayback(path.toUtf8().toStdString());
    emit sPlayFile(path);
}

bool PlayerWd::openPicture(const QString& path)
{
    QString error;
    const ImageFile::Source source = ImageFile::load(path, &error);
    // A null image means the load failed; the loader's error text is logged.
    if (source.image.isNull()) {
        qCWarning(lcEngine) << error;
        AutoCloseFloatTip::showBadImageTip();
        return false;
    }
    m_player->stop(false);
    // A picture still waiting from the video is discarded so it cannot replace the photo.
    m_mailbox.take();
    m_container->clearWidgets();
    m_currentFile = path;
    m_picture = source.image;
    // A photo has no duration, so no bands and no time text.
    m_totalUs = 0;
    setControlsVisible(false);
    // Boxes map to the photo's own pixel size.
    m_container->setVideoSize(m_picture.width(), m_picture.height());
    showPicture();
    emit sPlayFile(path);
    return true;
}

void PlayerWd::showPicture()
{
    // QImage is implicitly shared, so writing into this copy detaches it and m_picture keeps the
    // unedited photo for later redraws.
    QImage shown = m_picture;
    if (m_resultPreview)
        ImageEdit::removeAreas(shown, m_container->getAreas(), nullptr);
    m_shown = PictureFrame::fromImage(shown);
    ui->videoPlayerWd->showFrame(m_shown);
}

void PlayerWd::setControlsVisible(bool visible)
{
    // The whole bar, so the picture takes its room.
    ui->widget_2->setVisible(visible);
}

int PlayerWd::videoStreamIndex() const
{
    if (showsPicture())
        return -1;
    return m_player->videoStreamIndex();
}

double PlayerWd::shownTime() const
{
    // A NaN stamp means the picture has none; a negative one is clamped, so -0.04 gives 0.
    if (m_shown && !std::isnan(m_shown->pts))
        return std::max(0.0, m_shown->pts);
    return m_player->currentPositionSeconds();
}

void PlayerWd::pause()
{
    m_player->pause();
}

void PlayerWd::focusPlayButton()
{
    ui->playPauseBtn->setFocus(Qt::OtherFocusReason);
}

void PlayerWd::clearWidgets() { m_container->clearWidgets(); }
QVector<OverlayItem> PlayerWd::getItems() { return m_container->getItems(); }
BoxList* PlayerWd::boxList() { return m_container->boxList(); }
int PlayerWd::widgetCount() { return m_container->widgetCount(); }
QVector<QRect> PlayerWd::getRects() { return m_container->getRects(); }
void PlayerWd::addImageWidget(QString path) { m_container->addImageWidget(path); }
void PlayerWd::addRemoveWidget() { m_container->addRemoveWidget(); }
bool PlayerWd::addRemoveArea(QRect videoRect, double start, double end)
{
    return m_container->addRemoveArea(videoRect, start, end);
}
void PlayerWd::addTextWidget() { m_container->addTextWidget(); }
void PlayerWd::setDrawEnabled(bool enabled) { m_container->setDrawEnabled(enabled); }
QVector<DelogoArea> PlayerWd::getAreas() { return m_container->getAreas(); }

void PlayerWd::setResultPreview(bool on)
{
    m_resultPreview = on;
    m_container->setOutlineOnly(on);
    onAreasChanged();
}

void PlayerWd::onAreasChanged()
{
    // A photo has no bands or engine filter; it is only redrawn when the live result is on.
    if (showsPicture()) {
        if (m_resultPreview)
            showPicture();
        return;
    }
    QVector<QPair<double, double>> ranges;
    // Only selected boxes whose time is limited get a band.
    for (TContainer* box : m_container->widgets())
        if (box->isSelected() && box->model().limited())
            ranges.append({box->model().start, box->model().end});
    m_bands->setRanges(ranges, m_totalUs / 1e6);

    const QVector<DelogoArea> areas = m_container->getAreas();
    const QVector<QRect> engineRects = ResultPreviewPlan::engineRects(areas);
    // Asked on every change; when the analysis is done, sReady calls back here and the plan is
    // rebuilt with it ready.
    m_analyser->request(m_currentFile, engineRects, shownTime());
    const ResultPreviewPlan plan =
        ResultPreviewPlan::of(areas, m_analyser->readyFor(m_currentFile, engineRects), m_resultPreview);
    // An unchanged plan sends nothing, so moving a box within the same plan does not reset the
    // engine's filter.
    if (plan == m_plan)
        return;
    m_plan = plan;
    std::shared_ptr<const PictureHook> hook;
    if (!plan.hookKey.isEmpty()) {
        const std::shared_ptr<PreviewCleaner> cleaner = PreviewCleaner::forAreas(m_analyser->analysis(), m_analyser->recording(), areas);
        // The lambda shares ownership of the cleaner, so it lives as long as the engine keeps the
        // hook and runs on the engine's video thread.
        hook = std::make_shared<const PictureHook>([cleaner](VideoFrame& picture) { cleaner->clean(picture); });
    }
    m_player->setPreviewFilter(plan.chain.toStdString(), std::move(hook));
}

void PlayerWd::onContainerOpenFile(QString fileName)
{
    // What may be dropped depends on what is open: photo mode accepts images only, video mode
    // accepts videos only.
    if (showsPicture()) {
        if (OutputNaming::isImageFile(fileName))
            openPicture(fileName);
        else
            AutoCloseFloatTip::showBadImageTip();
    } else if (OutputNaming::isVideoFile(fileName))
        openFile(fileName);
    else
        AutoCloseFloatTip::showAddVideoTip();
}

void PlayerWd::on_playPauseBtn_clicked()
{
    // Decided from the engine's own state, not m_state: ended restarts, paused plays, otherwise
    // pauses.
    if (m_player->ended())
        m_player->restartPlayback();
    else if (m_player->paused())
        m_player->play();
    else
        m_player->pause();
}

void PlayerWd::seekTo(int64_t uSec)
{
    // The overlay learns the target time first, so boxes active there show at once.
    m_container->setPlaybackTime(uSec / 1e6);
    // While playing, the engine is paused around the seek and then resumed.
    if (!m_player->paused()) {
        m_player->pause();
        m_player->seek(uSec);
        m_player->play();
    } else {
        // Pause first: a pause after the seek could land after the engine
        // has begun the seek and keep it from showing the new picture.
        m_player->pause();
        m_player->seek(uSec);
    }
}

void PlayerWd::on_fbBtn_clicked()
{
    // seekTo takes microseconds, so the target helpers are expected to return them.
    seekTo(PlaybackTime::backwardTarget(m_player->currentPositionSeconds()));
}

void PlayerWd::on_ffBtn_clicked()
{
    seekTo(PlaybackTime::forwardTarget(m_player->currentPositionSeconds(), m_player->durationMicroseconds()));
}

void PlayerWd::on_playSlider_sliderMoved(int position)
{
    if (m_player->ended())
        return;
    // The slider counts seconds; 75 becomes 75 000 000 µs.
    seekTo(int64_t(position) * 1000000);
}

void PlayerWd::on_playSlider_valueChanged(int value)
{
    // Presses are handled by the event filter and drags by sliderMoved, so value changes need
    // nothing here.
    Q_UNUSED(value);
}

void PlayerWd::onTimerTimeOut()
{
    // Truncated to whole seconds for the slider and label, so 12.9 shows as 12, while the overlay
    // below gets the exact 12.9.
    const int64_t s = int64_t(m_player->currentPositionSeconds());
    ui->playSlider->setValue(int(s));
    ui->durationLabel->setText(PlaybackTime::positionText(s, m_totalUs / 1000000));
    m_container->setPlaybackTime(m_player->currentPositionSeconds());
}

void PlayerWd::showTotalTime(int64_t uSec)
{
    // For example, 90 500 000 µs gives 90 s and a slider range of 0..90.
    const int64_t s = uSec / 1000000;
    m_totalUs = uSec;
    ui->durationLabel->setText(PlaybackTime::positionText(0, s));
    ui->playSlider->setRange(0, int(s));
    // With a page step of 0, a track click does not step the value; jumpToPress moves the handle
    // instead.
    ui->playSlider->setPageStep(0);
    // The bands need the duration, which was 0 until now.
    onAreasChanged();
}

void PlayerWd::showState()
{
    // The engine's state now, not the one reported: reports made at about
    // the same time (the previous file's close, a pause as a file opens)
    // may arrive out of order, and the last one handled must show the truth.
    const int32_t state = m_player->state();
    qCDebug(lcEngine) << "PlayerWd::onPlayerStateChanged" << state;
    m_state = state;
    switch (state) {
    case Playing:
        qCDebug(lcEngine) << "Playing";
        ui->playPauseBtn->setChecked(true);
        // Only Playing starts the timer and only Stop stops it; while paused, it keeps rewriting
        // the same position.
        m_progressTimer->start();
        break;
    case Pause:
        qCDebug(lcEngine) << "Pause";
        ui->playPauseBtn->setChecked(false);
        break;
    case Stop:
        qCDebug(lcEngine) << "Stop";
        ui->playPauseBtn->setChecked(false);
        // A finished file leaves the handle at the end and the label at total/total.
        ui->playSlider->setValue(ui->playSlider->maximum());
        // A file that could not be opened leaves the label empty.
        if (!m_currentFile.isEmpty())
            ui->durationLabel->setText(PlaybackTime::positionText(m_totalUs / 1000000, m_totalUs / 1000000));
        m_progressTimer->stop();
        break;
    default:
        break;
    }
}

void PlayerWd::onOpenVideoFileFailed(const int& code)
{
    // The value is copied out of the reference before queueing, because the referenced int belongs
    // to the engine's call and may be gone when the callable runs.
    const int c = code;
    const QPointer<PlayerWd> self = m_self;
    FunctionTransfer::runInMainThread([self, c] {
        // The panel was destroyed while the callable waited, so there is nothing to update.
        if (!self)
            return;
        qCDebug(lcEngine).noquote() << QString("open file failed %1").arg(c);
        self->dropFile();
    });
}

// The file cannot be previewed (unreadable, no picture): nothing of it or
// of the file before may stay to be marked or processed.
void PlayerWd::dropFile()
{
    // The mailbox is emptied first, so a wake-up already queued finds no picture to show.
    m_mailbox.take();
    m_shown.reset();
    m_analyser->clear();
    m_container->clearWidgets();
    m_container->setVideoSize(0, 0);
    ui->videoPlayerWd->showFrame(nullptr);
    m_currentFile.clear();
    m_totalUs = 0;
    // A 0..0 range makes jumpToPress ignore presses until a new duration arrives.
    ui->playSlider->setRange(0, 0);
    // Set directly, since no further engine report is awaited for this file.
    m_state = Stop;
    ui->playPauseBtn->setChecked(false);
    m_progressTimer->stop();
    ui->durationLabel->clear();
    AutoCloseFloatTip::showCannotOpenTip();
}

void PlayerWd::onOpenSdlFailed(const int& code)
{
    // No sound output is only logged; pictures still play.
    qCInfo(lcEngine) << "no sound output" << code;
}

void PlayerWd::onTotalTimeChanged(const int64_t& uSec)
{
    const int64_t us = uSec;
    const QPointer<PlayerWd> self = m_self;
    FunctionTransfer::runInMainThread([self, us] {
        if (self)
            self->showTotalTime(us);
    });
}

void PlayerWd::onPlayerStateChanged(const State& state, const bool& hasVideo, const bool& hasAudio)
{
    // The reported values are ignored; showState reads the engine when the callable runs.
    Q_UNUSED(state);
    Q_UNUSED(hasVideo);
    Q_UNUSED(hasAudio);
    const QPointer<PlayerWd> self = m_self;
    FunctionTransfer::runInMainThread([self] {
        if (self)
            self->showState();
    });
}

void PlayerWd::onVideoSizeChanged(const int& width, const int& height)
{
    const int w = width;
    const int h = height;
    const QPointer<PlayerWd> self = m_self;
    FunctionTransfer::runInMainThread([self, w, h] {
        if (self)
            self->m_container->setVideoSize(w, h);
    });
}

void PlayerWd::onVideoFrame(std::shared_ptr<VideoFrame> videoFrame)
{
    // A wake-up is queued only when put reports true. When put reports false, a wake-up already on
    // its way takes the newest picture, so a burst of pictures costs one GUI call.
    if (!videoFrame || !m_mailbox.put(std::move(videoFrame)))
        return;
    const QPointer<PlayerWd> self = m_self;
    FunctionTransfer::runInMainThread([self] {
        if (self)
            self->showNewestFrame();
    });
}

void PlayerWd::showNewestFrame()
{
    // take empties the slot, so the next put queues a new wake-up.
    std::shared_ptr<VideoFrame> frame = m_mailbox.take();
    // A video closing behind a photo may still deliver a picture.
    if (!frame || showsPicture())
        return;
    // Size first, so a box drawn on this picture maps with its size.
    m_container->setVideoSize(frame->width, frame->height);
    // From now on, shownTime uses this picture's stamp.
    m_shown = frame;
    ui->videoPlayerWd->showFrame(std::move(frame));
}
