#include "CleanFillJob.h"

#include "CleanFillWorker.h"
#include "JobsLog.h"
#include "RawFrameReader.h"

namespace {

// The engine keeps a border of 2 pixels and rounds areas to even sides; an
// area with less than 4 x 4 pixels inside that border has nothing it fills,
// and the analysis would leave it out.
bool usable(const QRect& r, const QSize& size)
{
    const QRect inside = r.intersected(QRect(2, 2, size.width() - 4, size.height() - 4));
    return inside.width() >= 4 && inside.height() >= 4;
}

double rateValue(const QString& rate)
{
    const double num = rate.section('/', 0, 0).toDouble();
    const double den = rate.contains('/') ? rate.section('/', 1, 1).toDouble() : 1.0;
    return num > 0 && den > 0 ? num / den : 0;
}

}  // namespace

CleanFillJob::CleanFillJob(const JobSpec& spec)
    : FfmpegJob(spec)
{
}

CleanFillJob::~CleanFillJob()
{
    // The encoder is FfmpegJob's to end; the worker's readers end with its
    // loop. A loop still running stops at its next frame, but an analysis
    // already read finishes first: the GUI does not wait for that, the
    // worker deletes itself when its thread ends.
    if (!m_worker || !m_worker->isRunning())
        return;
    CleanFillWorker* worker = m_worker.release();
    disconnect(worker, nullptr, this, nullptr);
    disconnect(&child(), nullptr, worker, nullptr);
    worker->stop();
    connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    // Ended meanwhile: finished may have come before the connection.
    if (worker->isFinished())
        worker->deleteLater();
}

bool CleanFillJob::wanted(const JobSpec& spec)
{
    if (spec.kind != JobSpec::Kind::Removal)
        return false;
    for (const DelogoArea& a : spec.areas)
        if (a.method != CleanFillMethod::Delogo)
            return true;
    return false;
}

bool CleanFillJob::fits(const Analysis& analysis, const QSize& size, const QVector<QRect>& rects)
{
    if (analysis.width != size.width() || analysis.height != size.height()
        || analysis.areas.size() != rects.size())
        return false;
    // The engine rounds a rectangle out to even sides and keeps it off the
    // frame's edge: each analysed one lies within a pixel or two of its own.
    for (int i = 0; i < rects.size(); ++i) {
        const QRect a = analysis.areas[i].rect;
        if (!rects[i].adjusted(-2, -2, 2, 2).contains(a)
            || !a.adjusted(-2, -2, 2, 2)
                    .contains(rects[i].intersected(QRect(QPoint(2, 2), size - QSize(4, 4)))))
            return false;
    }
    return true;
}

bool CleanFillJob::prepare(int videoStream, Filters* filters, QString*)
{
    const MediaInfo& info = source();
    const QSize size = RawFrameReader::uprightEvenSize(info.frameSize, info.rotation);
    // Without a known rate the frames are taken at 25 a second; a wrong
    // guess shows in the result check as a length that does not match.
    const QString rate = rateValue(info.frameRate) > 0 ? info.frameRate : QStringLiteral("25/1");

    CleanFillWorker::Setup setup;
    setup.size = size;
    setup.framesPerSecond = rateValue(rate);
    setup.decodeArgs = RawFrameReader::arguments(spec().sourcePath, videoStream, rate);
    QVector<DelogoArea> delogo;
    QVector<QRect> rects;
    for (const DelogoArea& a : spec().areas) {
        if (a.method == CleanFillMethod::Delogo) {
            delogo.append(a);
        } else if (usable(a.rect, size)) {
            setup.areas.append(a);
            rects.append(a.rect);
        } else {
            qCInfo(lcJobs) << "area" << a.rect << "lies outside the picture" << size << "and is left out";
        }
    }
    Analysis stored;
    if (!spec().analysis.isEmpty()) {
        if (Analysis::fromBytes(spec().analysis, &stored) && fits(stored, size, rects))
            setup.analysis = spec().analysis;
        else
            qCInfo(lcJobs) << "the stored analysis does not fit the areas; analysing again";
    }
    m_analyses = setup.analysis.isEmpty();
    m_frames = qMax(1, int(info.durationUs * setup.framesPerSecond / 1e6 + 0.5));
    m_frameBytes = YuvFrame::rawSize(size.width(), size.height());

    filters->inputs = QStringList {"-f", "rawvideo", "-pix_fmt", "yuv420p", "-s",
        QString("%1x%2").arg(size.width()).arg(size.height()), "-framerate", rate, "-i", "pipe:0"};
    const QString chain = DelogoArea::chain(delogo);
    filters->graph = QString("[1:v]%1[cleaned]").arg(chain.isEmpty() ? QStringLiteral("null") : chain);
    filters->graphOutput = QStringLiteral("cleaned");

    m_worker.reset(new CleanFillWorker(setup));
    connect(m_worker.get(), &CleanFillWorker::sChanged, this, &CleanFillJob::feed);
    connect(&child(), &QProcess::bytesWritten, this, &CleanFillJob::feed);
    // Frames are made only for an encoder that runs.
    connect(&child(), &QProcess::started, m_worker.get(), [this] { m_worker->start(); });
    return true;
}

void CleanFillJob::feed()
{
    if (!m_worker || m_inputClosed)
        return;
    if (m_analyses && m_spec.analysis.isEmpty())
        m_spec.analysis = m_worker->analysis();
    QProcess& encoder = child();
    if (encoder.state() != QProcess::Running)
        return;
    const QString error = m_worker->error();
    if (!error.isEmpty()) {
        // The run ends as a failure with the worker's reason.
        m_inputClosed = true;
        m_result.reason = error;
        encoder.kill();
        return;
    }
    if (encoder.bytesToWrite() == 0) {
        const QByteArray frame = m_worker->takeFrame();
        if (frame.size() == m_frameBytes) {
            encoder.write(frame);
            ++m_written;
        } else if (m_worker->drained()) {
            m_inputClosed = true;
            encoder.closeWriteChannel();
        }
    }
    report();
}

void CleanFillJob::report()
{
    const int done
        = (m_analyses ? qMin(m_frames, m_worker->framesAnalysed()) : 0) + qMin(m_frames, m_written);
    const int total = m_analyses ? 2 * m_frames : m_frames;
    // 100 belongs to the encoder's end.
    const int percent = qMin(99, int(100.0 * done / total));
    if (percent > m_percent) {
        m_percent = percent;
        emit sProcess(percent);
    }
}

void CleanFillJob::encoderProgress(int percent)
{
    if (percent >= 100)
        emit sProcess(100);
}
