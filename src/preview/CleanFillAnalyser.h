#pragma once
#include <QObject>
#include <QRect>
#include <QString>
#include <QVector>

#include <atomic>
#include <memory>

#include "cleanfill/Analysis.h"

class PictureRecording;
class QThread;

// Makes the clean-fill analysis the live result needs, one at a time on its
// own thread: the pictures from a point of the video on, as the preview
// shows them, read until kFrames or the end, and kept around the areas
// (PictureRecording) for the live result's fill. Asking for other areas or
// another file cancels the run under way and starts the new one once it
// has stopped. Progress and the end are reported on the GUI thread;
// deleting the analyser cancels the run and waits for its thread, which
// stops at the next picture.
class CleanFillAnalyser : public QObject
{
    Q_OBJECT
public:
    static constexpr int kFrames = 150;

    explicit CleanFillAnalyser(QObject* parent = nullptr);
    ~CleanFillAnalyser() override;

    // The analysis wanted: the rects of `path`, read from `seconds` on.
    // Nothing happens when it is made or under way already; no rects: none
    // is wanted.
    void request(const QString& path, const QVector<QRect>& rects, double seconds);
    // Drops what was made and stops what is under way (another file).
    void clear();

    // Whether the analysis at hand was made for these rects of this file.
    bool readyFor(const QString& path, const QVector<QRect>& rects) const;
    const Analysis& analysis() const { return m_analysis; }
    // The pictures the analysis read; null before one is made.
    std::shared_ptr<const PictureRecording> recording() const { return m_recording; }
    bool running() const { return m_thread != nullptr; }

signals:
    // 0 to 100 while pictures are read; 100 again once no run is left.
    void sProgress(int percent);
    // An analysis is at hand for what was last requested.
    void sReady();

private:
    void startWanted();
    void onThreadFinished();

    // GUI thread only.
    QThread* m_thread = nullptr;
    QString m_wantedPath;
    QVector<QRect> m_wantedRects;
    double m_wantedSeconds = 0;
    QString m_runPath;  // what the thread works on
    QVector<QRect> m_runRects;
    QString m_madePath;  // what m_analysis was made for
    QVector<QRect> m_madeRects;
    Analysis m_analysis;
    std::shared_ptr<const PictureRecording> m_recording;
    // Set on the GUI thread, read by the analysis thread between pictures.
    std::atomic_bool m_cancel {false};
    // Written by the analysis thread before it ends; read on the GUI thread
    // once the thread's finished signal has arrived.
    Analysis m_result;
    std::shared_ptr<PictureRecording> m_resultRecording;
    bool m_resultDone = false;
};
