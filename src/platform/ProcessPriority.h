#pragma once
#include <QtGlobal>

// Lowers the scheduling priority of a running process so a long encode
// leaves the desktop responsive.
class ProcessPriority
{
public:
    // Below-normal priority for the process `pid` (nice 10 on Linux, every
    // thread it has so far; threads it starts later inherit it). Returns false
    // when the process could not be reached.
    static bool lower(qint64 pid);
};
