/*
 * Runs ffmpeg on the first read and pulls fixed-size yuv420p frames from its standard output,
 * keeping a bounded tail of its error output. read waits until a whole frame is buffered, then
 * fills the Y, U and V planes; end waits for ffmpeg to exit and turns a failed exit into a message
 * from that log.
 */
#include "RawFrameReader.h"

#include <QCoreApplication>
#include <QtMath>

#include "JobsLog.h"
#include "base/FfmpegFailure.h"
#include "platform/ProcessPriority.h"

namespace {
// keepLog lets the log grow to twice this before cutting it back to this many bytes, so it trims
// once per 16 KiB instead of on each read.
const int kLogTail = 16 * 1024;
}

QStringList RawFrameReader::arguments(const QString& sourcePath, int videoStream, const QString& rate)
{
    // -1 maps the first picture stream.
    const QString picture = videoStream >= 0 ? QString("0:%1").arg(videoStream) : QString("0:v:0");
    // ffmpeg turns the picture upright before the filters, as in the removal
    // job, so the areas keep the coordinates the user drew them in.
    return {"-nostdin", "-hide_banner", "-loglevel", "level+error", "-i", sourcePath, "-map", picture, "-vf",
        "crop=trunc(iw/2)*2:trunc(ih/2)*2:0:0", "-pix_fmt", "yuv420p", "-r", rate, "-fps_mode", "cfr", "-an",
        "-sn", "-dn", "-f", "rawvideo", "pipe:1"};
}

QSize RawFrameReader::uprightEvenSize(const QSize& coded, double rotation)
{
    // quarter is 1 for odd multiples of 90 degrees, which swap the sides. Example: coded 1081x1921
    // at 90 degrees gives 1921x1081, made even as 1920x1080, as the crop in arguments does.
    const int quarter = qAbs(qRound(rotation / 90.0)) % 2;
    const QSize upright = quarter ? coded.transposed() : coded;
    return QSize(upright.width() & ~1, upright.height() & ~1);
}

RawFrameReader::RawFrameReader(const QStringList& args, const QSize& size, std::function<bool()> stopped)
    : m_args(args)
    , m_size(size)
    , m_frameBytes(YuvFrame::rawSize(size.width(), size.height()))
    , m_stopped(std::move(stopped))
{
}

RawFrameReader::~RawFrameReader()
{
    // A running ffmpeg is killed and waited for, so no process outlives the reader.
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(-1);
    }
}

bool RawFrameReader::read(YuvFrame* frame)
{
    if (m_ended)
        return false;
    if (!m_started) {
        m_started = true;
        // Started on the first read, not in the constructor; all waits have no timeout.
        m_process.start(QStringLiteral("ffmpeg"), m_args, QIODevice::ReadOnly);
        if (!m_process.waitForStarted(-1)) {
            m_ended = true;
            m_error = QStringLiteral("ffmpeg could not be started");
            return false;
        }
        ProcessPriority::lower(m_process.processId());
    }
    // No picture size (no picture stream): ffmpeg's own end says why.
    if (m_frameBytes <= 0) {
        end();
        // ffmpeg exited cleanly yet gave no picture: the message still names exit code 0.
        if (m_error.isEmpty())
            m_error = QCoreApplication::translate("FfmpegJob", "ffmpeg stopped with exit code %1.").arg(0);
        return false;
    }
    // Each turn drains standard error, so ffmpeg does not block on that pipe while this loop waits
    // on standard output, and asks stopped before the next wait.
    while (m_process.bytesAvailable() < m_frameBytes) {
        keepLog();
        if (m_stopped()) {
            m_ended = true;
            return false;
        }
        // The wait fails once ffmpeg has closed its output or ended.
        if (!m_process.waitForReadyRead(-1))
            break;
    }
    // Less than one frame left means ffmpeg has ended; end decides whether that was a failure.
    if (m_process.bytesAvailable() < m_frameBytes) {
        end();
        return false;
    }
    // Straight into new planes: no copy of the whole frame in between.
    const int w = m_size.width(), h = m_size.height();
    YuvFrame f;
    // Y is h x w and U and V are h/2 x w/2, read in that order as yuv420p stores them; even sides
    // make the halves exact.
    f.planes[0].create(h, w, CV_8UC1);
    f.planes[1].create(h / 2, w / 2, CV_8UC1);
    f.planes[2].create(h / 2, w / 2, CV_8UC1);
    for (cv::Mat& plane : f.planes)
        m_process.read(reinterpret_cast<char*>(plane.data), qint64(plane.total()));
    *frame = f;
    return true;
}

void RawFrameReader::keepLog()
{
    m_log += m_process.readAllStandardError();
    // Example: at 33 KiB the log is cut to its last 16 KiB.
    if (m_log.size() > 2 * kLogTail)
        m_log.remove(0, m_log.size() - kLogTail);
}

void RawFrameReader::end()
{
    m_ended = true;
    m_process.waitForFinished(-1);
    keepLog();
    // A clean exit leaves m_error as it is.
    if (m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == 0)
        return;
    qCDebug(lcJobs).noquote() << "[decode]" << QString::fromUtf8(m_log);
    m_error = FfmpegFailure::reasonFrom(QString::fromUtf8(m_log));
    // Without a reason in the log, the exit code is named; a crash reports 255.
    if (m_error.isEmpty())
        m_error = QCoreApplication::translate("FfmpegJob", "ffmpeg stopped with exit code %1.")
                      .arg(m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : 255);
}
