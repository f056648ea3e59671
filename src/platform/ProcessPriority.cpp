#include "ProcessPriority.h"

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <QDir>
#include <sys/resource.h>
#endif

bool ProcessPriority::lower(qint64 pid)
{
    if (pid <= 0)
        return false;
#ifdef Q_OS_WIN
    HANDLE h = OpenProcess(PROCESS_SET_INFORMATION, FALSE, static_cast<DWORD>(pid));
    if (!h)
        return false;
    const bool ok = SetPriorityClass(h, BELOW_NORMAL_PRIORITY_CLASS) != 0;
    CloseHandle(h);
    return ok;
#else
    const int kNice = 10;
    bool ok = setpriority(PRIO_PROCESS, static_cast<id_t>(pid), kNice) == 0;
#ifdef Q_OS_LINUX
    // Linux keeps a nice value per thread; the child may already have started
    // worker threads, which would otherwise keep the normal priority.
    const QStringList tasks = QDir(QString("/proc/%1/task").arg(pid)).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& t : tasks) {
        const id_t tid = t.toUInt();
        if (tid != static_cast<id_t>(pid))
            setpriority(PRIO_PROCESS, tid, kNice);
    }
#endif
    return ok;
#endif
}
