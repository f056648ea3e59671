#pragma once
#include <QStringList>

class Reporter;

// The commands that only read: probe (what a job would use of each input)
// and detect (the watermarks found in each). They return the exit status:
// 0 when every input was read, 1 otherwise (each failure reported).
class InfoCommands
{
public:
    static int probe(const QStringList& inputs, Reporter* reporter);
    static int detect(const QStringList& inputs, Reporter* reporter);
};
