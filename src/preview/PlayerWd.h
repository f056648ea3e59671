#pragma once
#include <QFrame>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QVector>
#include <cstdint>
#include <memory>

#include "jobs/OverlayItem.h"
#include "player/FrameMailbox.h"
#include "player/VideoPlayerCallBack.h"

class ContainerWd;
class QTimer;
class VideoPlayer;
namespace Ui { class PlayerWd; }

// The preview player of the editing pages: the picture, the overlay layer
// with the watermark boxes kept exactly over it, and a control bar (play /
// pause, five seconds back and forward, position slider, time text).
//
// It is the engine's only receiver. The engine calls it on its own threads;
// every call is turned into a callable that is queued to the GUI thread and
// runs only while the panel still exists (pictures go through a one-slot
// mailbox, so a busy GUI thread skips them). Everything else runs on the
// GUI thread. Needs FunctionTransfer::init() to have run.
class PlayerWd : public QFrame, public VideoPlayerCallBack
{
    Q_OBJECT
public:
    explicit PlayerWd(QWidget* parent = nullptr);
    ~PlayerWd() override;

    void openFile(const QString& path);
    void pause();
    void focusPlayButton();

    // Forwarded to the overlay layer.
    void clearWidgets();
    QVector<OverlayItem> getItems();
    int widgetCount();
    QVector<QRect> getRects();
    void addImageWidget(QString path);
    void addRemoveWidget();
    void addTextWidget();
    void setDrawEnabled(bool enabled);

    // "mm:ss", or "hh:mm:ss" from one hour on.
    static QString timeText(int64_t seconds);
    // Seek targets in microseconds for the back and forward buttons.
    static int64_t backwardTarget(double currentSeconds);
    static int64_t forwardTarget(double currentSeconds, int64_t durationUs);
    // Whether a dropped file has one of the accepted video extensions.
    static bool isVideoFile(const QString& fileName);

    ContainerWd* container() const { return mContainer; }
    VideoPlayer* player() const { return mPlayer; }
    QString currentFile() const { return mCurrentFile; }
    int32_t state() const { return mState; }
    int64_t totalMicroseconds() const { return mTotalUs; }
    // The stream shown (and so the one a job must process); -1 when no
    // file with pictures is open.
    int videoStreamIndex() const;

    // VideoPlayerCallBack, called on the engine's threads.
    void onOpenVideoFileFailed(const int& code) override;
    void onOpenSdlFailed(const int& code) override;
    void onTotalTimeChanged(const int64_t& uSec) override;
    void onPlayerStateChanged(const State& state, const bool& hasVideo, const bool& hasAudio) override;
    void onVideoSizeChanged(const int& width, const int& height) override;
    void onVideoFrame(std::shared_ptr<VideoFrame> videoFrame) override;

signals:
    void sWidgetCount(int count);
    void sPlayFile(QString fileName);

public slots:
    void on_playPauseBtn_clicked();
    void on_fbBtn_clicked();
    void on_ffBtn_clicked();
    void on_playSlider_sliderMoved(int position);
    void on_playSlider_valueChanged(int value);
    void onTimerTimeOut();
    void onContainerOpenFile(QString fileName);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showTotalTime(int64_t uSec);
    void showState(int32_t state);
    void seekTo(int64_t uSec);
    void placeContainer();
    void showNewestFrame();
    void dropFile();

    Ui::PlayerWd* ui;
    VideoPlayer* mPlayer;
    QString mCurrentFile;
    int32_t mState = Stop;
    QTimer* mProgressTimer;
    QString mTotalText;
    int64_t mTotalUs = 0;
    ContainerWd* mContainer;
    // The newest picture from the engine's video thread; the GUI thread
    // takes it on the one queued wake-up.
    FrameMailbox mMailbox;
    // Set once in the constructor, then only copied: the engine threads copy
    // it into every callable and the callable checks it on the GUI thread,
    // so work queued before the panel was destroyed is dropped.
    const QPointer<PlayerWd> mSelf;
};
