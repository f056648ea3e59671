#include "PlayerWd.h"
#include "ui_PlayerWd.h"

#include "ContainerWd.h"
#include "EngineLogCategory.h"
#include "ShowVideoWidget.h"
#include "analytics/GAnalytics.h"
#include "common/FunctionTransfer.h"
#include "pages/dialogs/AutoCloseFloatTip.h"
#include "player/VideoPlayer.h"

#include <QDebug>
#include <QResizeEvent>
#include <QTimer>
#include <algorithm>

PlayerWd::PlayerWd(QWidget* parent)
    : QFrame(parent)
    , ui(new Ui::PlayerWd)
    , mSelf(this)
{
    ui->setupUi(this);
    installEngineLog();
    mTotalText = QStringLiteral("00:00:00");

    mPlayer = new VideoPlayer();
    mPlayer->setCallBack(this);

    ui->videoPlayerWd->setMouseTracking(true);
    QTimer::singleShot(500, this, [this] { focusPlayButton(); });

    mContainer = new ContainerWd(this);
    connect(mContainer, &ContainerWd::sWidgetCount, this, &PlayerWd::sWidgetCount);
    connect(mContainer, &ContainerWd::sOpenFile, this, &PlayerWd::onContainerOpenFile);
    // The layout moves the view without resizing the panel (a bar changing
    // height, the first layout pass); follow the view itself as well.
    ui->videoPlayerWd->installEventFilter(this);
    placeContainer();

    mProgressTimer = new QTimer(this);
    mProgressTimer->setInterval(1000);
    connect(mProgressTimer, &QTimer::timeout, this, &PlayerWd::onTimerTimeOut);
}

PlayerWd::~PlayerWd()
{
    // The engine goes first: its threads must not call into a half-destroyed
    // panel. Deleting it quits the file (also one still opening) and joins
    // its threads.
    mPlayer->setCallBack(nullptr);
    delete mPlayer;
    mProgressTimer->stop();
    delete mProgressTimer;
    delete ui;
}

void PlayerWd::placeContainer()
{
    // Exactly the picture area: the view inside the frame's border.
    QWidget* view = ui->videoPlayerWd;
    mContainer->setGeometry(QRect(view->mapTo(this, QPoint(0, 0)), view->size()));
    mContainer->raise();
}

void PlayerWd::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    placeContainer();
}

bool PlayerWd::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->videoPlayerWd
        && (event->type() == QEvent::Resize || event->type() == QEvent::Move))
        placeContainer();
    return QFrame::eventFilter(watched, event);
}

void PlayerWd::openFile(const QString& path)
{
    mContainer->clearWidgets();
    mCurrentFile = path;
    GAnalytics::instance()->sendEvent(QStringLiteral("General"), QStringLiteral("G_import_files"));
    mPlayer->stop(false);
    mPlayer->startPlayback(path.toUtf8().toStdString());
    emit sPlayFile(path);
}

int PlayerWd::videoStreamIndex() const
{
    return mPlayer->videoStreamIndex();
}

void PlayerWd::pause()
{
    mPlayer->pause();
}

void PlayerWd::focusPlayButton()
{
    ui->playPauseBtn->setFocus(Qt::OtherFocusReason);
}

void PlayerWd::clearWidgets() { mContainer->clearWidgets(); }
QVector<OverlayItem> PlayerWd::getItems() { return mContainer->getItems(); }
int PlayerWd::widgetCount() { return mContainer->widgetCount(); }
QVector<QRect> PlayerWd::getRects() { return mContainer->getRects(); }
void PlayerWd::addImageWidget(QString path) { mContainer->addImageWidget(path); }
void PlayerWd::addRemoveWidget() { mContainer->addRemoveWidget(); }
void PlayerWd::addTextWidget() { mContainer->addTextWidget(); }
void PlayerWd::setDrawEnabled(bool enabled) { mContainer->setDrawEnabled(enabled); }

QString PlayerWd::timeText(int64_t seconds)
{
    const int64_t h = seconds / 3600;
    const int64_t m = (seconds / 60) % 60;
    const int64_t s = seconds % 60;
    // At least two digits for the hours; ten hours and more keep all theirs.
    const QString hText = QString("%1").arg(h, 2, 10, QLatin1Char('0'));
    const QString mText = QString("0%1").arg(m).right(2);
    const QString sText = QString("0%1").arg(s).right(2);
    if (hText == QLatin1String("00"))
        return QString("%1:%2").arg(mText, sText);
    return QString("%1:%2:%3").arg(hText, mText, sText);
}

int64_t PlayerWd::backwardTarget(double currentSeconds)
{
    const int64_t target = int64_t(currentSeconds * 1000000) - 5000000;
    return std::max<int64_t>(target, 0);
}

int64_t PlayerWd::forwardTarget(double currentSeconds, int64_t durationUs)
{
    return std::min<int64_t>(int64_t(currentSeconds * 1000000) + 5000000, durationUs);
}

bool PlayerWd::isVideoFile(const QString& fileName)
{
    static const char* const kExtensions[] = {".mp4", ".mov", ".avi", ".webm",
                                              ".3gp", ".flv", ".rmvb", ".mkv"};
    for (const char* ext : kExtensions)
        if (fileName.endsWith(QLatin1String(ext), Qt::CaseInsensitive))
            return true;
    return false;
}

void PlayerWd::onContainerOpenFile(QString fileName)
{
    if (isVideoFile(fileName))
        openFile(fileName);
    else
        AutoCloseFloatTip::showAddVideoTip();
}

void PlayerWd::on_playPauseBtn_clicked()
{
    if (mPlayer->mIsQuit)
        mPlayer->restartPlayback();
    else if (mPlayer->mIsPause)
        mPlayer->play();
    else
        mPlayer->pause();
}

void PlayerWd::seekTo(int64_t uSec)
{
    // While the engine shows the one picture after a paused seek its pause
    // flag is briefly clear; the reported state still says paused.
    const bool paused = mPlayer->mIsPause || mState == Pause;
    if (!paused) {
        mPlayer->pause();
        mPlayer->seek(uSec);
        mPlayer->play();
    } else {
        // Pause first: a pause after the seek could land after the engine
        // has begun the seek and keep it from showing the new picture.
        mPlayer->pause();
        mPlayer->seek(uSec);
    }
}

void PlayerWd::on_fbBtn_clicked()
{
    seekTo(backwardTarget(mPlayer->currentPositionSeconds()));
}

void PlayerWd::on_ffBtn_clicked()
{
    seekTo(forwardTarget(mPlayer->currentPositionSeconds(), mPlayer->durationMicroseconds()));
}

void PlayerWd::on_playSlider_sliderMoved(int position)
{
    if (mPlayer->mIsQuit)
        return;
    seekTo(int64_t(position) * 1000000);
}

void PlayerWd::on_playSlider_valueChanged(int value)
{
    Q_UNUSED(value);
}

void PlayerWd::onTimerTimeOut()
{
    const int64_t s = int64_t(mPlayer->currentPositionSeconds());
    ui->playSlider->setValue(int(s));
    QString current = timeText(s);
    // Keep one form on both sides once the total runs into hours.
    if (mTotalText.count(QLatin1Char(':')) == 2 && current.count(QLatin1Char(':')) == 1)
        current.prepend(QLatin1String("00:"));
    ui->durationLabel->setText(current + "/" + mTotalText);
}

void PlayerWd::showTotalTime(int64_t uSec)
{
    const int64_t s = uSec / 1000000;
    mTotalText = timeText(s);
    const bool hours = mTotalText.count(QLatin1Char(':')) == 2;
    ui->durationLabel->setText((hours ? QStringLiteral("00:00:00/") : QStringLiteral("00:00/"))
                               + mTotalText);
    mTotalUs = uSec;
    ui->playSlider->setRange(0, int(s));
    ui->playSlider->setPageStep(0);
}

void PlayerWd::showState(int32_t state)
{
    qCDebug(lcEngine) << "PlayerWd::onPlayerStateChanged" << state;
    mState = state;
    switch (state) {
    case Playing:
        qCDebug(lcEngine) << "Playing";
        ui->playPauseBtn->setChecked(true);
        mProgressTimer->start();
        break;
    case Pause:
        qCDebug(lcEngine) << "Pause";
        ui->playPauseBtn->setChecked(false);
        break;
    case Stop:
        qCDebug(lcEngine) << "Stop";
        ui->playPauseBtn->setChecked(false);
        ui->playSlider->setValue(ui->playSlider->maximum());
        ui->durationLabel->setText(mTotalText + "/" + mTotalText);
        mProgressTimer->stop();
        break;
    default:
        break;
    }
}

void PlayerWd::onOpenVideoFileFailed(const int& code)
{
    const int c = code;
    const QPointer<PlayerWd> self = mSelf;
    FunctionTransfer::runInMainThread([self, c] {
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
    mMailbox.take();
    mContainer->clearWidgets();
    mContainer->setVideoSize(0, 0);
    ui->videoPlayerWd->showFrame(nullptr);
    mCurrentFile.clear();
    mTotalText.clear();
    mTotalUs = 0;
    ui->playSlider->setRange(0, 0);
    mState = Stop;
    ui->playPauseBtn->setChecked(false);
    mProgressTimer->stop();
    ui->durationLabel->clear();
    AutoCloseFloatTip::showCannotOpenTip();
}

void PlayerWd::onOpenSdlFailed(const int& code)
{
    qCInfo(lcEngine) << "no sound output" << code;
}

void PlayerWd::onTotalTimeChanged(const int64_t& uSec)
{
    const int64_t us = uSec;
    const QPointer<PlayerWd> self = mSelf;
    FunctionTransfer::runInMainThread([self, us] {
        if (self)
            self->showTotalTime(us);
    });
}

void PlayerWd::onPlayerStateChanged(const State& state, const bool& hasVideo, const bool& hasAudio)
{
    Q_UNUSED(hasVideo);
    Q_UNUSED(hasAudio);
    const int32_t s = state;
    const QPointer<PlayerWd> self = mSelf;
    FunctionTransfer::runInMainThread([self, s] {
        if (self)
            self->showState(s);
    });
}

void PlayerWd::onVideoSizeChanged(const int& width, const int& height)
{
    const int w = width;
    const int h = height;
    const QPointer<PlayerWd> self = mSelf;
    FunctionTransfer::runInMainThread([self, w, h] {
        if (self)
            self->mContainer->setVideoSize(w, h);
    });
}

void PlayerWd::onVideoFrame(std::shared_ptr<VideoFrame> videoFrame)
{
    if (!videoFrame || !mMailbox.put(std::move(videoFrame)))
        return;
    const QPointer<PlayerWd> self = mSelf;
    FunctionTransfer::runInMainThread([self] {
        if (self)
            self->showNewestFrame();
    });
}

void PlayerWd::showNewestFrame()
{
    std::shared_ptr<VideoFrame> frame = mMailbox.take();
    if (!frame)
        return;
    // Size first, so a box drawn on this picture maps with its size.
    mContainer->setVideoSize(frame->width, frame->height);
    ui->videoPlayerWd->showFrame(std::move(frame));
}
