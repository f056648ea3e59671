#pragma once
#include <QFrame>
#include <QImage>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QVector>
#include <cstdint>
#include <memory>

#include "base/DelogoArea.h"
#include "model/BoxList.h"
#include "model/OverlayItem.h"
#include "player/FrameMailbox.h"
#include "player/VideoPlayerCallBack.h"
#include "ResultPreviewPlan.h"

class CleanFillAnalyser;
class ContainerWd;
class RangeBands;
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
    // A photo instead of a video: shown upright and still, without the
    // control bar; the live result cleans its areas as the job will. False
    // (and a tip) when it cannot be read.
    bool openPicture(const QString& path);
    bool showsPicture() const { return !m_picture.isNull(); }
    void pause();
    void focusPlayButton();

    // Forwarded to the overlay layer.
    void clearWidgets();
    QVector<OverlayItem> getItems();
    BoxList* boxList();
    int widgetCount();
    QVector<QRect> getRects();
    void addImageWidget(QString path);
    void addRemoveWidget();
    bool addRemoveArea(QRect videoRect, double start, double end);
    void addTextWidget();
    void setDrawEnabled(bool enabled);
    QVector<DelogoArea> getAreas();

    // The live result: the engine cleans every removal area as the job
    // will, and the areas draw only their frame. Off by default. Areas
    // with a method other than Delogo are cleaned by the clean-fill
    // engine once their analysis is made (CleanFillAnalyser, started as
    // soon as such an area exists or changes); until then the filter
    // chain's delogo stands in for them.
    void setResultPreview(bool on);
    bool resultPreview() const { return m_resultPreview; }
    // The filter chain the engine is given for the areas (empty when off).
    QString previewChain() const { return m_plan.chain; }
    RangeBands* rangeBands() const { return m_bands; }
    CleanFillAnalyser* cleanFillAnalyser() const { return m_analyser; }

    // The picture on screen (null before the first), and its time: what
    // "Start here" and "End here" take. Without a time stamp on the
    // picture, the playback position.
    std::shared_ptr<VideoFrame> shownFrame() const { return m_shown; }
    double shownTime() const;

    ContainerWd* container() const { return m_container; }
    VideoPlayer* player() const { return m_player; }
    QString currentFile() const { return m_currentFile; }
    // The state the panel shows (see m_state).
    int32_t state() const { return m_state; }
    int64_t totalMicroseconds() const { return m_totalUs; }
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
    // How far the analysis for the live result got, 0 to 100 (and 100
    // once none is left to make).
    void sCleanFillProgress(int percent);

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
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showTotalTime(int64_t uSec);
    // A state report reached the GUI thread: shows the engine's state.
    void showState();
    void seekTo(int64_t uSec);
    // A press on the slider's track away from the handle: the handle jumps
    // there (and the press goes on to drag it from there).
    void jumpToPress(const QPoint& pos);
    void placeContainer();
    void showNewestFrame();
    void dropFile();
    // Areas changed: the slider's bands and the engine's filters follow.
    void onAreasChanged();
    // The open photo, cleaned when the live result is on.
    void showPicture();
    void setControlsVisible(bool visible);

    Ui::PlayerWd* ui;
    VideoPlayer* m_player;
    QString m_currentFile;
    QImage m_picture; // the open photo, upright; null while a video is open
    // The engine owns the play state (VideoPlayer::state()); the panel's
    // controls read it there. This is only what the button, the timer and
    // the label show: the engine's state as of the last report handled on
    // the GUI thread. It trails the engine's by the queued hand-over, and
    // must: a caller that reads Playing here finds the button checked and
    // the timer running, which reading the engine could not promise.
    int32_t m_state = Stop;
    QTimer* m_progressTimer;
    int64_t m_totalUs = 0;
    ContainerWd* m_container;
    RangeBands* m_bands;
    bool m_resultPreview = false;
    CleanFillAnalyser* m_analyser;
    // What the live result last sent to the engine.
    ResultPreviewPlan m_plan;
    // The newest picture from the engine's video thread; the GUI thread
    // takes it on the one queued wake-up.
    FrameMailbox m_mailbox;
    std::shared_ptr<VideoFrame> m_shown; // GUI thread: the picture handed to the view
    // Set once in the constructor, then only copied: the engine threads copy
    // it into every callable and the callable checks it on the GUI thread,
    // so work queued before the panel was destroyed is dropped.
    const QPointer<PlayerWd> m_self;
};
