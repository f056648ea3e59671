#pragma once
#include <QLockFile>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>

#include "base/EncodePlan.h"
#include "base/FfmpegFailure.h"
#include "base/FfmpegProgress.h"
#include "MediaProbe.h"
#include "platform/ChildProcess.h"

// One run of ffmpeg over a source video into an MP4, shared by the removal
// and the overlay job, which only supply their inputs and filters. It holds
// the lock files, probes the source, runs ffmpeg below normal priority into a
// hidden temporary file, reports progress, checks the result against the
// source and gives it its final name, or removes only the temporary file.
// Reports the end once, then deletes itself. GUI thread only.
class FfmpegJob : public QObject
{
    Q_OBJECT
public:
    enum class Kind { Removal, Overlay };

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
    static constexpr int kNotSavedExitCode = 73;     // output could not be named

    // The full ffmpeg command line for one run. `videoStream` -1 maps the
    // source's first picture stream; `oddSize` adds the crop to even sides;
    // `plan` encodes the picture and carries the sound, subtitle and
    // metadata over.
    static QStringList arguments(const QString& sourcePath, const QString& outputPath,
                                 int videoStream, bool oddSize, const Filters& filters,
                                 const EncodePlan::Plan& plan);
    // The plan for a source as the probe read it.
    static EncodePlan::Plan plan(const MediaInfo& source, const EncodePlan::Choice& choice);

    ~FfmpegJob() override;

    // Read by the page right after construction: the run has been started.
    bool bValid = false;

    // Why the run failed, for the failure dialog; empty after a success or a
    // cancel.
    QString failureReason() const { return m_failureReason; }
    // Whether the output folder is to blame for the failure.
    FfmpegFailure::Cause failureCause() const { return m_failureCause; }

signals:
    void sProcess(int process);
    void sFinish(int exitCode, bool bCancel, QString destPath);

public slots:
    static qint64 timeStrToMillisecond(QString hhmmss);

private slots:
    void onStarted();
    void onReadData();
    void onReadProgress();
    void onfinished(int exitCode, QProcess::ExitStatus exitStatus);
    void on_cancelProcess();
    void onError(QProcess::ProcessError error);
    void onNotStarted();

protected:
    FfmpegJob(Kind kind, QString destPath, QString sourcePath, QString sourceLockPath,
              QString destLockPath);

    // Probes the source and returns the picture stream to map: `requested`
    // when it is one, else the best one (cover pictures skipped).
    int resolveVideoStream(int requested);
    // Starts ffmpeg with the job's filters; call once, after
    // resolveVideoStream.
    void start(const Filters& filters);
    // Ends the child and waits for it, with no notification reaching the
    // job; for subclasses whose members the child still reads.
    void stopChild();

private:
    void finish(int exitCode, const QString& statusName);
    int checkAndPublish();
    FfmpegFailure::Folder outputFolder() const;
    void releaseLocks();
    bool& runningFlag();

    Kind m_kind;
    QLockFile sourceLock;
    QLockFile destLock;
    ChildProcess process;
    QString destPath;
    QString m_sourcePath;
    QString m_tempPath;
    MediaInfo m_source;
    EncodePlan::Choice m_choice;
    FfmpegProgress m_progress;
    // The tail of ffmpeg's diagnostic output, for the failure reason.
    QByteArray m_log;
    QString m_failureReason;
    FfmpegFailure::Cause m_failureCause = FfmpegFailure::Cause::Other;
    bool bCancelled = false;
    bool m_finished = false;
};
