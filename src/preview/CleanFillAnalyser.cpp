/*
 * Runs the clean-fill analysis for one set of areas of one file on a worker thread and hands the
 * result to the GUI thread. request records what is wanted and starts a run only when no thread
 * exists; a new wish during a run raises m_cancel, and onThreadFinished then either publishes the
 * result or starts the wanted run. The thread fills m_result, m_resultRecording and m_resultDone,
 * which the GUI thread reads only after the finished signal. The same recording is passed to the
 * engine as pictures are read.
 */
#include "CleanFillAnalyser.h"

#include "PictureRecording.h"
#include "PreviewLog.h"
#include "cleanfill/CleanFillEngine.h"
#include "player/PictureReader.h"

#include <QThread>

#include <algorithm>
#include <cmath>

namespace {
// Seconds of pictures read: start early enough before the end for them.
constexpr double kSpan = 6.0;
}  // namespace

CleanFillAnalyser::CleanFillAnalyser(QObject* parent)
    : QObject(parent)
{
}

CleanFillAnalyser::~CleanFillAnalyser()
{
    // The reader and the picture source both watch m_cancel, so the wait ends at the next picture;
    // the thread is deleted here directly because no finished slot will run any more.
    if (m_thread) {
        m_cancel = true;
        m_thread->wait();
        delete m_thread;
    }
}

void CleanFillAnalyser::request(const QString& path, const QVector<QRect>& rects, double seconds)
{
    // Only path and rects are compared, so a new `seconds` alone starts nothing.
    if (path == m_wantedPath && rects == m_wantedRects)
        return;
    m_wantedPath = path;
    m_wantedRects = rects;
    m_wantedSeconds = seconds;
    if (m_thread) {
        // Only the flag is raised here; onThreadFinished starts the wanted run once this thread
        // has ended.
        m_cancel = true;  // the new one starts when this one has stopped
        return;
    }
    startWanted();
}

void CleanFillAnalyser::clear()
{
    m_wantedPath.clear();
    m_wantedRects.clear();
    m_madePath.clear();
    m_madeRects.clear();
    m_analysis = Analysis();
    m_recording.reset();
    // With no thread this flag is cleared again by the next startWanted; with one, its result is
    // dropped in onThreadFinished.
    m_cancel = true;
}

bool CleanFillAnalyser::readyFor(const QString& path, const QVector<QRect>& rects) const
{
    return !rects.isEmpty() && path == m_madePath && rects == m_madeRects;
}

void CleanFillAnalyser::startWanted()
{
    // An empty wish, or one already made, starts no thread, and m_thread stays null.
    if (m_wantedPath.isEmpty() || m_wantedRects.isEmpty() || readyFor(m_wantedPath, m_wantedRects))
        return;
    m_cancel = false;
    m_runPath = m_wantedPath;
    m_runRects = m_wantedRects;
    const QString path = m_runPath;
    const QVector<QRect> rects = m_runRects;
    const double from = m_wantedSeconds;
    // Path, rects and start time are captured by value, so a later request cannot change what this
    // run reads.
    m_thread = QThread::create([this, path, rects, from] {
        // Reset first, so a run that returns early leaves m_resultDone false and nothing is
        // published.
        m_result = Analysis();
        m_resultRecording.reset();
        m_resultDone = false;
        PictureReader reader;
        if (!reader.open(path.toStdString(), &m_cancel))
            return;
        const double duration = reader.durationSeconds();
        // The start is pulled back so kSpan seconds remain before the end. For example, duration
        // 10 and from 8 give min(8, 4) = 4; from 2 gives 2; duration 3 gives max(0, -3) = 0; an
        // unknown duration (0 or less) reads from the start.
        const double start = duration > 0 ? std::max(0.0, std::min(from, duration - kSpan)) : 0.0;
        if (start > 0)
            reader.seek(start);
        // The size comes from the first picture.
        std::shared_ptr<VideoFrame> pending = reader.next();
        // A missing first picture, or an odd width or height, ends the run without a result.
        if (!pending || pending->width % 2 || pending->height % 2)
            return;
        const int width = pending->width, height = pending->height;
        auto recording = std::make_shared<PictureRecording>(width, height, rects);
        int read = 0, shown = -1;
        // Pulled by CleanFillEngine::analyse; returning false ends reading. The first picture is
        // kept in `pending`, so it is handed out first. The source stops on cancel, after kFrames,
        // at the end, or when the picture size changes.
        auto source = [&](YuvFrame* out) {
            if (m_cancel || read >= kFrames)
                return false;
            if (!pending)
                pending = reader.next();
            if (!pending || pending->width != width || pending->height != height)
                return false;
            *out = YuvFrame::fromRaw(reinterpret_cast<const char*>(pending->buffer), width, height);
            recording->add(*out, std::isnan(pending->pts) ? 0.0 : pending->pts);
            pending.reset();
            // For example, reads 3 and 4 both give 300/150 = 400/150 = 2, so each percent is sent
            // only once.
            const int percent = ++read * 100 / kFrames;
            if (percent != shown) {
                shown = percent;
                // Queued: an analyser deleted meanwhile takes its pending calls with it.
                QMetaObject::invokeMethod(
                    this, [this, percent] { emit sProgress(percent); }, Qt::QueuedConnection);
            }
            return true;
        };
        const Analysis made = CleanFillEngine::analyse(source, width, height, rects);
        // A cancelled run writes nothing, so stale areas never reach m_result.
        if (!m_cancel) {
            recording->narrow(made);
            m_result = made;
            m_resultRecording = recording;
            m_resultDone = true;
        }
    });
    // The QThread object belongs to the GUI thread, so this slot runs there after the thread has
    // ended.
    connect(m_thread, &QThread::finished, this, &CleanFillAnalyser::onThreadFinished);
    m_thread->start(QThread::LowPriority);
}

void CleanFillAnalyser::onThreadFinished()
{
    // deleteLater, because the thread's own finished signal is still being delivered.
    m_thread->deleteLater();
    m_thread = nullptr;
    // m_cancel is checked again here, because a request or clear may have come after the thread's
    // last check.
    const bool done = m_resultDone && !m_cancel;
    if (done) {
        m_analysis = m_result;
        m_recording = std::move(m_resultRecording);
        m_madePath = m_runPath;
        m_madeRects = m_runRects;
    } else {
        qCDebug(lcPreview) << "clean-fill analysis stopped or failed for" << m_runPath;
    }
    m_result = Analysis();
    m_resultRecording.reset();
    if (done && readyFor(m_wantedPath, m_wantedRects))
        emit sReady();
    else
        startWanted();
    // Reports 100 only when no follow-up run was started.
    if (!m_thread)
        emit sProgress(100);
}
