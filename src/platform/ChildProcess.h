#pragma once
#include <QProcess>

// A child process that never outlives this application: on Linux the kernel
// kills it when the parent dies, so a crash cannot leave an encoder running.
class ChildProcess : public QProcess
{
    Q_OBJECT
public:
    // Exit code the jobs report when the program could not be run at all,
    // the same a shell gives for a command it cannot execute.
    static constexpr int kNotStartedExitCode = 127;

    explicit ChildProcess(QObject* parent = nullptr);

protected:
    // Runs in the forked child just before exec.
    void setupChildProcess() override;

private:
    qint64 m_parentPid;
};
