#pragma once
#include <QByteArray>
#include <QMutex>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QVector>
#include <QWaitCondition>

#include "base/DelogoArea.h"

// The clean-fill frame loop of one job, on a thread of its own so the GUI
// never waits for a frame. First the analysis pass over the clip, unless the
// job brought a fitting analysis; then the source is read twice at once: one
// reader runs ahead and shows each frame to the engine's look-ahead, which
// keeps only the areas' neighbourhoods, and a second one follows the
// look-ahead window behind and supplies the whole frame to fill. So no
// whole frame waits in memory for its look-ahead, at the cost of a second
// decode. Cleaned frames are handed to the job one at a time: the loop waits
// while the one before has not been taken.
//
// Shared with the GUI thread, all under m_mutex: m_stop (GUI writes),
// m_ready, m_analysis, m_analysed, m_filled, m_done and m_error (the loop
// writes; the GUI takes m_ready). The loop waits on m_taken.
class CleanFillWorker : public QThread
{
    Q_OBJECT
public:
    struct Setup
    {
        // ffmpeg's arguments for the raw frames (RawFrameReader::arguments).
        QStringList decodeArgs;
        QSize size;
        double framesPerSecond = 25;
        // The areas the engine cleans, each with its method and time range.
        QVector<DelogoArea> areas;
        // A fitting analysis of those areas, or empty to make one.
        QByteArray analysis;
    };

    explicit CleanFillWorker(const Setup& setup, QObject* parent = nullptr);
    // Stops the loop and waits for it.
    ~CleanFillWorker() override;

    // GUI side. The next cleaned frame as raw yuv420p bytes, empty when none
    // is ready; taking it lets the loop go on.
    QByteArray takeFrame();
    // The loop has ended and every frame was taken; check error() first.
    bool drained() const;
    // Why the loop failed; empty while it runs or after a success.
    QString error() const;
    // The analysis it made, as bytes; empty until the pass is done or when
    // the job brought one.
    QByteArray analysis() const;
    int framesAnalysed() const;
    int framesFilled() const;

    void stop();

signals:
    // A frame is ready, the work moved on, or the loop ended.
    void sChanged();

protected:
    void run() override;

private:
    bool stopped() const;
    void fail(const QString& reason);
    // Waits until the frame before is taken; false when stopped.
    bool hand(QByteArray frame);

    const Setup m_setup;
    mutable QMutex m_mutex;
    QWaitCondition m_taken;
    bool m_stop = false;
    QByteArray m_ready;
    QByteArray m_analysis;
    int m_analysed = 0;
    int m_filled = 0;
    bool m_done = false;
    QString m_error;
};
