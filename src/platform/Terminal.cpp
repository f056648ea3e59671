/*
 * Asks the C runtime whether file descriptor 2 is a terminal.
 */
#include "Terminal.h"

#include <QtGlobal>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

bool Terminal::stderrIsTerminal()
{
#ifdef Q_OS_WIN
    return _isatty(2) != 0;
#else
    return ::isatty(2) == 1;
#endif
}
