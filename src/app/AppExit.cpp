#include "AppExit.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>

void exitApplication()
{
    QCoreApplication::quit();
    std::fflush(nullptr);
    std::_Exit(0);
}
