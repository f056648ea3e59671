#pragma once
#include <QLockFile>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>

#include "base/EncodePlan.h"
#include "base/FfmpegFailure.h"
#include "base/FfmpegProgress.h"
#include "Job.h"
#include "MediaProbe.h"
#include "platform/ChildProcess.h"

// One run of ffmpeg over a source video into an MP4, shared by the removal
// and the overlay job, which only supply their inputs and filters. Made from
// a JobSpec and waiting until start(): then it holds the lock files, probes
// the source, runs ffmpeg below normal priority into a hidden temporary
// file, reports progress, checks the result against the source and gives it
// its final name, or removes only the temporary file. GUI thread only.
class FfmpegJob : public Job
{
    Q_OBJECT
public:
    using Kind = JobSpec::Kind;

    // What a job adds to the command line. Either `chain`, applied with
    // "-vf" to the mapped picture stream, or `graph`, a "-filter_complex"
    // graph whose picture output is labelled `graphOutput`; `inputs` are
    // the arguments of further inputs ("-i", file, ...), placed after the
    // source.
    struct Filters {
        QStringList inputs;
        QString chain;
        QString graph;
        QString graphOutput;
    };

    // Exit codes of runs that ffmpeg itself did not fail.
    static constexpr int kIncompleteExitCode = 65;  // output shorter or silent
    static constexpr int kNotPreparedExitCode = 70;  // inputs could not be made
    static constexpr int kNotSavedExitCode = 73;     // output could not be named

    // The full ffmpeg command line for one run. `videoStream` -1 maps the
    // source's first picture stream; `oddSize` adds the crop to even sides;
    // `plan` encodes the picture and carries the sound, subtitle and
    // metadata over.
    static QStringList arguments(const QString& sourcePath, const QString& outputPath,
                                 int videoStream, bool oddSize, const Filters& filters,
                                 const EncodePlan::Plan& plan, const QString& format = QStringLiteral("mp4"));
    // The plan for a source as the probe read it.
    static EncodePlan::Plan plan(const MediaInfo& source, const EncodePlan::Choice& choice);
    // The planner's choice for a job: the spec's, a card only when one
    // passes the test encode.
    static EncodePlan::Choice choice(const JobSpec& spec);

    ~FfmpegJob() override;

    // Why the run failed, for the failure dialog; empty after a success or a
    // cancel.
    QString failureReason() const { return m_result.reason; }
    // Whether the output folder is to blame for the failure.
    FfmpegFailure::Cause failureCause() const { return m_result.cause; }

    void start() override;

    static qint64 timeStrToMillisecond(QString hhmmss);

public slots:
    // Kills the child and deletes the job.
    void cancel() override;

private slots:
    void onStarted();
    void onReadData();
    void onReadProgress();
    void onfinished(int exitCode, QProcess::ExitStatus exitStatus);
    void onError(QProcess::ProcessError error);
    void onNotStarted();

protected:
    explicit FfmpegJob(const JobSpec& spec);

    // The job's own inputs and filters over the picture stream `videoStream`
    // (-1: none found); false, with the reason, when they cannot be made.
    virtual bool prepare(int videoStream, Filters* filters, QString* error) = 0;
    // Ends the child and waits for it, with no notification reaching the
    // job; for subclasses whose members the child still reads.
    void stopChild();
    // The source as probed by start(), before prepare() is called.
    const MediaInfo& source() const { return m_source; }
    // The ffmpeg run, for a job that feeds its standard input.
    QProcess& child() { return process; }
    // ffmpeg's own progress in percent; a job whose run is only part of the
    // work reports its own instead.
    virtual void encoderProgress(int percent) { emit sProcess(percent); }

private:
    void fail(int exitCode, const QString& reason, FfmpegFailure::Cause cause, const QString& statusName);
    void finish(int exitCode, const QString& statusName);
    int checkAndPublish();
    FfmpegFailure::Folder outputFolder() const;
    void releaseLocks();

    QLockFile sourceLock;
    QLockFile destLock;
    ChildProcess process;
    QString destPath;
    QString m_tempPath;
    MediaInfo m_source;
    FfmpegProgress m_progress;
    // The tail of ffmpeg's diagnostic output, for the failure reason.
    QByteArray m_log;
};
