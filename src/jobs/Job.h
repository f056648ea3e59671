#pragma once
#include <QObject>
#include <QString>

#include "JobResult.h"
#include "JobSpec.h"

// One job the queue can run: made from a JobSpec, waiting until start(),
// then reporting progress and its end once (sFinish); it deletes itself
// after reporting the end, and cancel() deletes it at once. How the work is
// done (one ffmpeg run, a decode-process-encode pipe, a picture in memory)
// is the subclass's. GUI thread only.
class Job : public QObject
{
    Q_OBJECT
public:
    const JobSpec& spec() const { return m_spec; }
    // Waiting until start(), Running, then how it ended. A cancelled job is
    // Cancelled at once.
    JobState state() const { return m_state; }
    // How it ended; read from sFinish.
    const JobResult& result() const { return m_result; }

    // Runs the job; call once. Every start ends in one sFinish, also one
    // that fails before any work (reported from the event loop).
    virtual void start() = 0;

public slots:
    // Stops the work and deletes the job; only its own unfinished file goes.
    // A job that has reported its end is left alone.
    virtual void cancel() = 0;

signals:
    void sProcess(int process);
    void sFinish(int exitCode, bool bCancel, QString destPath);

protected:
    explicit Job(const JobSpec& spec) : m_spec(spec) {}

    JobSpec m_spec;
    JobState m_state = JobState::Waiting;
    // Filled when the end is reported; its state stays Waiting until then.
    JobResult m_result;
};
