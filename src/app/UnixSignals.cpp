/*
 * Sets up a socket pair, marks both ends close-on-exec and the handler's end non-blocking, and
 * watches the other end with a socket notifier. Only then does it install one handler for SIGTERM
 * and SIGINT. readSignal turns each byte it reads into terminateRequested.
 */
#include "UnixSignals.h"

#include <QSocketNotifier>

#ifndef Q_OS_WIN
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int gSignalFds[2] = {-1, -1}; // [0] written by the handler, [1] read by the GUI thread

void onSignal(int)
{
    const char byte = 1;
    // Nothing else is safe here; a full pipe already has a wake-up queued.
    const ssize_t written = ::write(gSignalFds[0], &byte, 1);
    (void)written;
}

} // namespace
#endif

UnixSignals* UnixSignals::install(QObject* parent)
{
    return new UnixSignals(parent);
}

UnixSignals::UnixSignals(QObject* parent)
    : QObject(parent)
{
#ifndef Q_OS_WIN
    // On failure no handler is installed, so both signals keep their default action.
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, gSignalFds) != 0)
        return;
    for (int fd : gSignalFds)
        ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    ::fcntl(gSignalFds[0], F_SETFL, O_NONBLOCK);
    m_notifier = new QSocketNotifier(gSignalFds[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &UnixSignals::readSignal);
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    // SA_RESTART restarts system calls the signal interrupts instead of letting them fail.
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
#endif
}

void UnixSignals::readSignal()
{
#ifndef Q_OS_WIN
    char byte;
    if (::read(gSignalFds[1], &byte, 1) > 0)
        emit terminateRequested();
#endif
}
