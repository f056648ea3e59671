#include "ChildProcess.h"

#include <QCoreApplication>

#ifdef Q_OS_LINUX
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>
#endif

ChildProcess::ChildProcess(QObject* parent)
    : QProcess(parent)
    , m_parentPid(QCoreApplication::applicationPid())
{
}

void ChildProcess::setupChildProcess()
{
#ifdef Q_OS_LINUX
    // Only async-signal-safe calls here: we are between fork and exec.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The parent may have died before the request was in place.
    if (getppid() != static_cast<pid_t>(m_parentPid))
        _exit(1);
#endif
}
