/*
 * Runs the clean-fill loop on its own thread and hands cleaned yuv420p frames to the GUI one at a
 * time. run() first makes an analysis by decoding the whole clip, unless the setup brought one
 * that parses. It then decodes the source twice: the ahead reader feeds the engine's look-ahead,
 * and the behind reader supplies each frame to fill. Areas not active at a frame's time are copied
 * out before the fill and written back after it. Every field the GUI reads is guarded by m_mutex,
 * and stop() wakes a loop blocked in hand().
 */
#include "CleanFillWorker.h"

#include <QCoreApplication>
#include <QMutexLocker>

#include "JobsLog.h"
#include "RawFrameReader.h"
#include "cleanfill/CleanFillEngine.h"

namespace {

// Progress is reported every few frames of the analysis; each report is an
// event for the GUI thread.
const int kReportEvery = 8;

// The pixels of one area in a frame, to put back where the area is not
// active.
struct Patch
{
    QRect rect;
    cv::Mat planes[3];
};

// Copies the luma rectangle and the chroma rectangle at half the coordinates, as 4:2:0 needs:
// x=10,y=6,w=20,h=8 gives chroma 5,3,10,4. clone() detaches the copy, so the fill cannot change
// it.
Patch keep(const YuvFrame& f, const QRect& r)
{
    Patch p;
    p.rect = r;
    p.planes[0] = f.planes[0](cv::Rect(r.x(), r.y(), r.width(), r.height())).clone();
    const cv::Rect c(r.x() / 2, r.y() / 2, r.width() / 2, r.height() / 2);
    p.planes[1] = f.planes[1](c).clone();
    p.planes[2] = f.planes[2](c).clone();
    return p;
}

// Writes the patch back into the very rectangles keep() cut it from.
void restore(YuvFrame* f, const Patch& p)
{
    const QRect& r = p.rect;
    p.planes[0].copyTo(f->planes[0](cv::Rect(r.x(), r.y(), r.width(), r.height())));
    const cv::Rect c(r.x() / 2, r.y() / 2, r.width() / 2, r.height() / 2);
    p.planes[1].copyTo(f->planes[1](c));
    p.planes[2].copyTo(f->planes[2](c));
}

// A fault of our own with no ffmpeg text to show: the generic failure line.
QString unexplained()
{
    return QCoreApplication::translate("FfmpegJob", "ffmpeg stopped with exit code %1.").arg(1);
}

}  // namespace

CleanFillWorker::CleanFillWorker(const Setup& setup, QObject* parent)
    : QThread(parent)
    , m_setup(setup)
{
}

CleanFillWorker::~CleanFillWorker()
{
    // stop() comes first so that a hand() blocked on an untaken frame wakes and run() returns;
    // otherwise wait() could block for good.
    stop();
    wait();
}

void CleanFillWorker::stop()
{
    QMutexLocker lock(&m_mutex);
    m_stop = true;
    m_taken.wakeAll();
}

bool CleanFillWorker::stopped() const
{
    QMutexLocker lock(&m_mutex);
    return m_stop;
}

QByteArray CleanFillWorker::takeFrame()
{
    QMutexLocker lock(&m_mutex);
    QByteArray frame;
    // Swapping empties m_ready, which is the condition hand() waits on; the wake is sent only when
    // a frame was really taken.
    frame.swap(m_ready);
    if (!frame.isEmpty())
        m_taken.wakeAll();
    return frame;
}

bool CleanFillWorker::drained() const
{
    QMutexLocker lock(&m_mutex);
    // fail() also sets m_done, so this turns true after a failure too.
    return m_done && m_ready.isEmpty();
}

QString CleanFillWorker::error() const
{
    QMutexLocker lock(&m_mutex);
    return m_error;
}

QByteArray CleanFillWorker::analysis() const
{
    QMutexLocker lock(&m_mutex);
    return m_analysis;
}

int CleanFillWorker::framesAnalysed() const
{
    QMutexLocker lock(&m_mutex);
    return m_analysed;
}

int CleanFillWorker::framesFilled() const
{
    QMutexLocker lock(&m_mutex);
    return m_filled;
}

void CleanFillWorker::fail(const QString& reason)
{
    qCDebug(lcJobs).noquote() << "[clean fill] failed:" << reason;
    {
        QMutexLocker lock(&m_mutex);
        m_error = reason;
        m_done = true;
    }
    emit sChanged();
}

bool CleanFillWorker::hand(QByteArray frame)
{
    QMutexLocker lock(&m_mutex);
    // The loop re-checks after every wake, so a spurious wake cannot overwrite an untaken frame.
    while (!m_ready.isEmpty() && !m_stop)
        m_taken.wait(&m_mutex);
    if (m_stop)
        return false;
    m_ready = std::move(frame);
    // Counts frames handed over, not frames taken.
    ++m_filled;
    return true;
}

void CleanFillWorker::run()
{
    const auto isStopped = [this] { return stopped(); };
    QVector<QRect> rects;
    QVector<CleanFillMethod> methods;
    for (const DelogoArea& a : m_setup.areas) {
        rects.append(a.rect);
        methods.append(a.method);
    }
    const int width = m_setup.size.width(), height = m_setup.size.height();

    Analysis analysis;
    // A brought analysis is used only when it parses; otherwise the pass runs and m_analysis is
    // filled for the job to store.
    if (m_setup.analysis.isEmpty() || !Analysis::fromBytes(m_setup.analysis, &analysis)) {
        RawFrameReader reader(m_setup.decodeArgs, m_setup.size, isStopped);
        int count = 0;
        analysis = CleanFillEngine::analyse(
            [&](YuvFrame* f) {
                if (!reader.read(f))
                    return false;
                ++count;
                // Reports at 8, 16, 24 frames; the exact final count is stored after the pass.
                if (count % kReportEvery == 0) {
                    {
                        QMutexLocker lock(&m_mutex);
                        m_analysed = count;
                    }
                    emit sChanged();
                }
                return true;
            },
            width, height, rects);
        // Stop is checked before the reader's error, since a stop can make the read fail.
        if (stopped())
            return;
        if (!reader.error().isEmpty())
            return fail(reader.error());
        // The fill below indexes analysis.areas by the setup's area index, so the counts must
        // match.
        if (analysis.areas.size() != rects.size()) {
            qCWarning(lcJobs) << "the analysis found" << analysis.areas.size() << "of" << rects.size()
                              << "areas";
            return fail(unexplained());
        }
        QMutexLocker lock(&m_mutex);
        m_analysed = count;
        m_analysis = analysis.toBytes();
    }
    emit sChanged();

    CleanFillEngine engine(analysis, methods);
    RawFrameReader ahead(m_setup.decodeArgs, m_setup.size, isStopped);
    RawFrameReader behind(m_setup.decodeArgs, m_setup.size, isStopped);
    int looked = 0, filled = 0;
    bool aheadEnded = false;
    YuvFrame frame;
    while (!stopped()) {
        // Keeps the look-ahead at most kFuture+1 frames past the next frame to fill, or stops when
        // the source ends.
        while (!aheadEnded && looked - filled <= CleanFillEngine::kFuture) {
            if (ahead.read(&frame)) {
                engine.look(frame);
                ++looked;
            } else {
                aheadEnded = true;
            }
        }
        if (stopped())
            return;
        if (!ahead.error().isEmpty())
            return fail(ahead.error());
        // Once the ahead reader has ended, equal counts mean every frame was filled; breaking out
        // sets m_done.
        if (filled == looked)
            break;
        if (!behind.read(&frame)) {
            if (stopped())
                return;
            // Both read the same file alike; one giving fewer frames is a
            // fault, not an end.
            return fail(behind.error().isEmpty() ? unexplained() : behind.error());
        }
        // The frame's time comes from its index: frame 50 at 25 fps is 2.0 s.
        const double seconds = filled / m_setup.framesPerSecond;
        QVector<Patch> idle;
        for (int a = 0; a < m_setup.areas.size(); ++a)
            if (!m_setup.areas[a].activeAt(seconds))
                idle.append(keep(frame, analysis.areas[a].rect));
        engine.fill(&frame);
        for (const Patch& p : idle)
            restore(&frame, p);
        // A stop while waiting returns without setting m_done.
        if (!hand(frame.toRaw()))
            return;
        ++filled;
        emit sChanged();
    }
    {
        QMutexLocker lock(&m_mutex);
        m_done = true;
    }
    emit sChanged();
}
