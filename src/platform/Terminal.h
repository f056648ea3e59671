#pragma once

// Whether the process's standard error is a terminal a person watches, so
// progress lines are worth drawing there.
class Terminal
{
public:
    static bool stderrIsTerminal();
};
