#include "FfmpegJob.h"

#include <QFile>
#include <QFileInfo>
#include <QMetaEnum>
#include <QStorageInfo>
#include <QTimer>

#include "base/AppInfo.h"
#include "base/FfmpegFailure.h"
#include "JobsLog.h"
#include "OutputFile.h"
#include "analytics/GAnalytics.h"
#include "platform/GraphicsEncoder.h"
#include "platform/ProcessPriority.h"

namespace {

// Enough of ffmpeg's diagnostic output to find the cause of a failure,
// which it prints near the end.
const int kLogTail = 64 * 1024;

// Cropping the last column or row makes odd sides even, which 4:2:0 needs;
// the areas the user drew keep their coordinates.
const char* const kEvenCrop = "crop=trunc(iw/2)*2:trunc(ih/2)*2:0:0";

// The name that "(n)" is added to when the output's name is taken: the
// source's name up to its first ".", as the pages name outputs, or the
// output's own name when the caller chose another.
QString outputBaseName(const QString& sourcePath, const QString& destPath)
{
    const QString base = QFileInfo(sourcePath).fileName().section(QLatin1Char('.'), 0, 0);
    const QFileInfo dest(destPath);
    return dest.fileName().startsWith(base) ? base : dest.completeBaseName();
}

// The card is looked for once per run of the application: the test encode
// takes a second.
QString graphicsCard()
{
    static const QString device = GraphicsEncoder::find();
    if (device.isEmpty())
        qCInfo(lcJobs) << "no graphics card encodes here; encoding in software";
    return device;
}

}  // namespace

FfmpegJob::FfmpegJob(const JobSpec& spec)
    : Job(spec)
    , sourceLock(spec.sourceLockPath)
    , destLock(spec.outputLockPath)
    , destPath(spec.outputPath)
{
    m_result.outputPath = destPath;
    connect(&process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished),
            this, &FfmpegJob::onfinished);
    connect(&process, &QProcess::readyReadStandardError, this, &FfmpegJob::onReadData);
    connect(&process, &QProcess::readyReadStandardOutput, this, &FfmpegJob::onReadProgress);
    connect(&process, &QProcess::started, this, &FfmpegJob::onStarted);
    connect(&process, &QProcess::errorOccurred, this, &FfmpegJob::onError);
    process.setReadChannel(QProcess::StandardError);
}

FfmpegJob::~FfmpegJob()
{
    releaseLocks();
    stopChild();
    // Killed before its end: only the job's own unfinished file goes.
    if (m_result.state == JobState::Waiting && !m_tempPath.isEmpty())
        QFile::remove(m_tempPath);
}

void FfmpegJob::stopChild()
{
    // Nothing the child does from here on may reach this half-destroyed job.
    disconnect(&process, nullptr, this, nullptr);
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(5000);
    }
}

QStringList FfmpegJob::arguments(const QString& sourcePath, const QString& outputPath,
                                 int videoStream, bool oddSize, const Filters& filters,
                                 const EncodePlan::Plan& plan, const QString& format)
{
    QStringList args{"-nostats", "-progress", "pipe:1", "-loglevel", "level+info"};
    args += plan.inputArgs;
    args << "-i" << sourcePath << "-y";
    args += filters.inputs;
    const QString picture = videoStream >= 0 ? QString("0:%1").arg(videoStream) : QString("0:v:0");
    const auto joined = [](QString chain, const QString& next) {
        return next.isEmpty() ? chain : chain + (chain.isEmpty() ? "" : ",") + next;
    };
    if (!filters.graph.isEmpty()) {
        QString graph = filters.graph;
        QString output = filters.graphOutput;
        const QString tail = joined(oddSize ? QString(kEvenCrop) : QString(), plan.filterTail);
        if (!tail.isEmpty()) {
            graph += QString(";[%1]%2[even]").arg(output, tail);
            output = "even";
        }
        args << "-filter_complex" << graph << "-map" << "[" + output + "]";
    } else {
        QString chain = filters.chain;
        if (oddSize)
            chain = joined(chain, kEvenCrop);
        args << "-map" << picture << "-vf" << joined(chain, plan.filterTail);
    }
    args += plan.videoArgs;
    args += plan.streamArgs;
    args << "-f" << format << outputPath;
    return args;
}

EncodePlan::Plan FfmpegJob::plan(const MediaInfo& source, const EncodePlan::Choice& choice)
{
    EncodePlan::Choice c = choice;
    c.encoderName = QString("%1 %2").arg(AppInfo::kName, AppInfo::kVersion);
    return EncodePlan::make(source.streams, c);
}

EncodePlan::Choice FfmpegJob::choice(const JobSpec& spec)
{
    EncodePlan::Choice c;
    c.quality = spec.encode.quality;
    c.keepCodec = spec.encode.keepSourceCodec;
    if (spec.encode.useGraphicsCard)
        c.hardwareDevice = graphicsCard();
    c.capToSource = spec.kind == JobSpec::Kind::Removal;
    return c;
}

qint64 FfmpegJob::timeStrToMillisecond(QString hhmmss)
{
    return FfmpegProgress::timeStrToMillisecond(hhmmss);
}

void FfmpegJob::start()
{
    if (m_state != JobState::Waiting)
        return;
    m_state = JobState::Running;
    // Both paths are equal when source and destination share a folder; the
    // second attempt then fails, which is harmless.
    sourceLock.tryLock(0);
    destLock.tryLock(0);
    m_source = MediaProbe::probe(m_spec.sourcePath, m_spec.videoStream);
    m_progress = FfmpegProgress(m_source.durationUs);
    qCDebug(lcJobs) << "[source]" << m_spec.sourcePath << "stream" << m_source.videoStream
                    << m_source.frameSize << "duration us" << m_source.durationUs
                    << "sound tracks" << m_source.audioStreams;
    Filters filters;
    QString error;
    if (!prepare(m_source.videoStream, &filters, &error)) {
        fail(kNotPreparedExitCode, error, FfmpegFailure::Cause::Other, QStringLiteral("NotPrepared"));
        return;
    }
    m_tempPath = OutputFile::reserveTemporary(destPath);
    if (m_tempPath.isEmpty()) {
        fail(kNotSavedExitCode,
             tr("The output folder does not accept new files: %1").arg(QFileInfo(destPath).absolutePath()),
             FfmpegFailure::Cause::OutputFolder, QStringLiteral("NotStarted"));
        return;
    }
    const QSize size = m_source.frameSize;
    const bool odd = (size.width() % 2) || (size.height() % 2);
    const EncodePlan::Plan encode = plan(m_source, choice(m_spec));
    for (const QString& note : encode.notes)
        qCInfo(lcJobs).noquote() << note;
    const QStringList args = arguments(m_spec.sourcePath, m_tempPath, m_source.videoStream, odd, filters,
                                       encode, m_spec.encode.format);
    qCDebug(lcJobs) << "[arguments]" << args;
    process.start(QStringLiteral("ffmpeg"), args, QIODevice::ReadWrite);

    GAnalytics::instance()->sendEvent("General",
                                      m_spec.kind == Kind::Removal ? "M_remove_video" : "M_add_video");
}

void FfmpegJob::fail(int exitCode, const QString& reason, FfmpegFailure::Cause cause, const QString& statusName)
{
    m_result.reason = reason;
    m_result.cause = cause;
    // Queued, so whoever started the job has connected to it by then.
    QTimer::singleShot(0, this, [this, exitCode, statusName] { finish(exitCode, statusName); });
}

void FfmpegJob::onStarted()
{
    ProcessPriority::lower(process.processId());
}

void FfmpegJob::onReadData()
{
    const QByteArray bytes = process.readAllStandardError();
    qCDebug(lcJobs).noquote() << "[FFmpeg log]" << QString::fromUtf8(bytes);
    // Kept as bytes: a character cut between two reads is whole again when
    // the text is decoded at the end.
    m_log += bytes;
    if (m_log.size() > 2 * kLogTail)
        m_log.remove(0, m_log.size() - kLogTail);
}

void FfmpegJob::onReadProgress()
{
    if (m_progress.feed(process.readAllStandardOutput()))
        encoderProgress(m_progress.percent());
}

void FfmpegJob::onfinished(int exitCode, QProcess::ExitStatus exitStatus)
{
    // Whatever is still in the pipes belongs to this run.
    onReadData();
    onReadProgress();
    int code = exitCode;
    // A child killed from outside can report 0; that is no success.
    if (exitStatus == QProcess::CrashExit && code == 0)
        code = 255;
    finish(code, QString::fromLatin1(QMetaEnum::fromType<QProcess::ExitStatus>().valueToKey(exitStatus)));
}

void FfmpegJob::onError(QProcess::ProcessError error)
{
    // A program that cannot be run never finishes; report it as a failed run.
    // Queued, so a failure seen inside the constructor still reaches the
    // connections the page makes right after it.
    if (error == QProcess::FailedToStart)
        QTimer::singleShot(0, this, &FfmpegJob::onNotStarted);
}

void FfmpegJob::onNotStarted()
{
    qCDebug(lcJobs).noquote() << "ffmpeg could not be started:" << process.errorString();
    m_result.reason = QStringLiteral("ffmpeg could not be started");
    finish(ChildProcess::kNotStartedExitCode, QStringLiteral("FailedToStart"));
}

void FfmpegJob::finish(int exitCode, const QString& statusName)
{
    if (m_result.state != JobState::Waiting)
        return;
    qCDebug(lcJobs).noquote() << QString("process finished. exit code: %1, exit status: %2").arg(exitCode).arg(statusName);

    const bool cancelled = m_state == JobState::Cancelled;
    if (cancelled) {
        m_result.reason.clear();
        // Ended on its own just before the cancel: still not kept.
        if (exitCode == 0)
            exitCode = 255;
    } else if (exitCode != 0) {
        if (m_result.reason.isEmpty())
            m_result.reason = FfmpegFailure::reasonFrom(QString::fromUtf8(m_log));
        if (m_result.reason.isEmpty())
            m_result.reason = tr("ffmpeg stopped with exit code %1.").arg(exitCode);
    } else {
        exitCode = checkAndPublish();
    }
    if (exitCode != 0 && !cancelled && m_result.cause == FfmpegFailure::Cause::Other)
        m_result.cause = FfmpegFailure::causeOf(m_result.reason, m_tempPath, outputFolder());
    // The child has ended: its unfinished file can go, and nothing else.
    if (exitCode != 0 && !m_tempPath.isEmpty())
        QFile::remove(m_tempPath);
    if (exitCode == 0)
        GAnalytics::instance()->sendEvent("General", "G_export_files");
    m_state = cancelled ? JobState::Cancelled : exitCode == 0 ? JobState::Succeeded : JobState::Failed;
    m_result.state = m_state;
    m_result.exitCode = exitCode;
    m_result.outputPath = destPath;
    // Before the page opens its result dialog.
    releaseLocks();
    emit sFinish(exitCode, cancelled, destPath);
    deleteLater();
}

// ffmpeg can end with 0 on a source it could only partly read; the output
// is then compared with the source before it gets the final name.
int FfmpegJob::checkAndPublish()
{
    const MediaInfo out = MediaProbe::probe(m_tempPath);
    if (!out.opened || out.videoStream < 0) {
        m_result.reason = tr("The result could not be read back.");
        return kIncompleteExitCode;
    }
    const qint64 tolerance = qMax<qint64>(250000, qMin<qint64>(1000000, m_source.durationUs / 50));
    if (m_source.durationUs > 0 && m_source.durationUs - out.durationUs > tolerance) {
        m_result.reason = tr("The result is shorter than the video (%1 s of %2 s).")
                              .arg(out.durationUs / 1e6, 0, 'f', 1)
                              .arg(m_source.durationUs / 1e6, 0, 'f', 1);
        return kIncompleteExitCode;
    }
    if (m_source.hasAudio() && !out.hasAudio()) {
        m_result.reason = tr("The result has no sound, although the video has.");
        return kIncompleteExitCode;
    }
    const QString finalPath = OutputFile::publish(m_tempPath, destPath, outputBaseName(m_spec.sourcePath, destPath));
    if (finalPath.isEmpty()) {
        m_result.reason = tr("The result could not be saved as %1.").arg(QFileInfo(destPath).fileName());
        m_result.cause = FfmpegFailure::Cause::OutputFolder;
        return kNotSavedExitCode;
    }
    destPath = finalPath;
    return 0;
}

FfmpegFailure::Folder FfmpegJob::outputFolder() const
{
    const QFileInfo dir(QFileInfo(destPath).absolutePath());
    FfmpegFailure::Folder folder;
    folder.exists = dir.isDir();
    folder.writable = folder.exists && dir.isWritable();
    if (folder.exists) {
        const QStorageInfo storage(dir.absoluteFilePath());
        if (storage.isValid())
            folder.freeBytes = storage.bytesAvailable();
    }
    return folder;
}

void FfmpegJob::releaseLocks()
{
    sourceLock.unlock();
    destLock.unlock();
}

void FfmpegJob::cancel()
{
    // A click that races the end must not take away a finished result.
    if (m_result.state != JobState::Waiting || m_state == JobState::Cancelled)
        return;
    m_state = JobState::Cancelled;
    process.kill();
    // The destructor waits for the child and only then removes its file; a
    // finish that arrives first reports the cancel and does the same.
    deleteLater();
}
