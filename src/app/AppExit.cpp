/*
 * Runs the registered exit steps in order, each function once, then ends the process at once.
 */
#include "AppExit.h"

#include <QCoreApplication>
#include <QVector>
#include <cstdio>
#include <cstdlib>

namespace {
QVector<void (*)()>& exitSteps()
{
    static QVector<void (*)()> steps;
    return steps;
}
}  // namespace

void addExitStep(void (*step)())
{
    if (step && !exitSteps().contains(step))
        exitSteps().append(step);
}

void exitApplication()
{
    for (auto step : exitSteps())
        step();
    QCoreApplication::quit();
    // _Exit doesn't flush stdio buffers, so pending output is written here first.
    std::fflush(nullptr);
    std::_Exit(0);
}
