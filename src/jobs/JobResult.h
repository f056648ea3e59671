#pragma once
#include <QMetaType>
#include <QString>

#include "base/FfmpegFailure.h"

// Where a job is: waiting in the queue, running, or ended in one of three
// ways.
enum class JobState { Waiting, Running, Succeeded, Failed, Cancelled };

// How a job ended.
struct JobResult
{
    JobState state = JobState::Waiting;
    // ffmpeg's exit code, or one of FfmpegJob's own; 0 after a success.
    int exitCode = 0;
    // Why it failed, for the failure dialog; empty otherwise.
    QString reason;
    FfmpegFailure::Cause cause = FfmpegFailure::Cause::Other;
    // The name the output got (a success), else the name asked for.
    QString outputPath;
};

Q_DECLARE_METATYPE(JobResult)
